#include "StandInProcess.h"

using namespace win32test;

namespace {
constexpr const wchar_t *EditorKey = L"Software\\Lumbra_Log3\\TfmEditNewQso";
}

StandInProcess::StandInProcess()
    : StandInProcess(Options())
{
}

StandInProcess::StandInProcess(Options options)
    : m_options(std::move(options))
{
}

StandInProcess::~StandInProcess()
{
    m_process.terminate();
}

std::wstring StandInProcess::exe()
{
    return programFolder() + L"Lumbra_Log3.exe";
}

bool StandInProcess::start()
{
    const std::string ini = "[EditNewQso]\r\nLogName=" + utf8(m_options.logName) + "\r\nStandardInterface="
        + (m_options.standardInterface ? "True" : "False") + "\r\n";
    if (!writeFile(folder() + L"Lumbra_Log3.ini", ini))
        return false;
    setEditorValue(L"OmniRigCAT_Checked", m_options.catOn ? L"True" : L"False");
    setEditorValue(L"IfShowOmniRig", m_options.showOmniRig ? L"True" : L"False");

    std::wstring line = L"\"" + exe() + L"\"";
    if (m_options.installOption)
        line += L" --install \"" + folder() + L"\\\"";
    line += L" --logs \"" + m_options.logs + L"\"";
    if (!m_process.start(exe(), line))
        return false;
    WaitForInputIdle(m_process.process(), 10000);
    return eventually([&] { return windowOfProcess(L"TfmEditNewQso", m_process.pid()) != nullptr; }, 15000);
}

HWND StandInProcess::editor() const
{
    return FindWindowW(L"TfmEditNewQso", nullptr);
}

std::vector<std::wstring> StandInProcess::savedQsos() const
{
    return readLines(folder() + L"saved-qsos.txt");
}

std::string StandInProcess::iniText() const
{
    return readFile(folder() + L"Lumbra_Log3.ini");
}

std::optional<std::wstring> StandInProcess::editorValue(const wchar_t *name)
{
    wchar_t text[512] = {};
    DWORD bytes = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, EditorKey, name, RRF_RT_REG_SZ, nullptr, text, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(text);
}

void StandInProcess::setEditorValue(const wchar_t *name, const std::wstring &value)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, EditorKey, name, REG_SZ, value.c_str(),
                    DWORD((value.size() + 1) * sizeof(wchar_t)));
}
