#pragma once

#include "HostLogFolder.h"
#include "RigRegistryValues.h"

#include <memory>
#include <string>
#include <vector>

class EditorWindow;
class ExistingQsoWindow;
class GlobalSetupWindow;
class OmniRigWindow;

// Responsibility: the Win32 stand-in of the host log Lumbra_Log3: its windows
// (the new-QSO editor, the rig window, the global set-up, the editor of a saved
// QSO), its settings file and registry values, and what its menu items and
// buttons do. It has no database: saved QSOs go to a text file of the folder.
class LumbraStandIn
{
public:
    struct Options
    {
        HostLogFolder folder{std::wstring()};
        // The logs its selector offers; the ini's LogName is added when missing.
        std::vector<std::wstring> logs;
        // Whether closing the editor ends the message loop (the program), or only
        // the editor (a test that holds the stand-in in its own process).
        bool quitWithEditor = true;
    };

    explicit LumbraStandIn(Options options);
    ~LumbraStandIn();

    // Registers the window classes and opens the editor; false when the classes
    // could not be registered.
    bool start();

    EditorWindow *editor() const { return m_editor.get(); }
    const HostLogFolder &folder() const { return m_options.folder; }
    const RigRegistryValues &rig() const { return m_rig; }

    // What the windows ask of the program.
    void saveQso();
    void switchLog(const std::wstring &name);
    void setCatOn(bool on);
    void setStandardInterface(bool standard);
    void openGlobalSetup();
    void confirmSetup(bool useOmniRig);
    void openExistingQsoEditor();
    void showRigWindow();
    void editorGone();
    void setupGone();
    void existingQsoEditorGone();

private:
    void applyRigState();

    Options m_options;
    RigRegistryValues m_rig;
    std::wstring m_log;
    std::wstring m_lastQso;
    std::unique_ptr<EditorWindow> m_editor;
    std::unique_ptr<OmniRigWindow> m_rigWindow;
    std::unique_ptr<GlobalSetupWindow> m_setup;
    std::unique_ptr<ExistingQsoWindow> m_existingQso;
};
