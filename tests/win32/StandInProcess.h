#pragma once

#include "Win32TestSupport.h"

#include <optional>
#include <string>
#include <vector>

// The Win32 stand-in host log (Lumbra_Log3.exe) started as a separate process on
// an install folder of its own: its settings file, the registry values it starts
// from, and what it saved.
class StandInProcess
{
public:
    struct Options
    {
        bool standardInterface = true;
        std::wstring logName = L"Main";
        std::wstring logs = L"Main|Portable";
        // OmniRig on and chosen in the set-up, as a user of the rig control has it.
        bool catOn = true;
        bool showOmniRig = true;
        // Without it the stand-in finds its folder through the registry's InstallPath.
        bool installOption = true;
    };

    StandInProcess();
    explicit StandInProcess(Options options);
    ~StandInProcess();

    // Writes the folder's settings and the registry values, starts the stand-in and
    // waits for its editor; false when it did not come up.
    bool start();

    HWND editor() const;
    const std::wstring &folder() const { return m_folder.path(); }
    win32test::ChildProcess &process() { return m_process; }

    // saved-qsos.txt: one line per save, log name then the editor's texts.
    std::vector<std::wstring> savedQsos() const;
    std::string iniText() const;
    static std::optional<std::wstring> editorValue(const wchar_t *name);
    static void setEditorValue(const wchar_t *name, const std::wstring &value);

    static std::wstring exe();

private:
    Options m_options;
    win32test::TempFolder m_folder{L"lumbra"};
    win32test::ChildProcess m_process;
};
