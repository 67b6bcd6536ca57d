#include "Win32LauncherCore.h"

#include "WindowsCommandLine.h"

#include <windows.h>

#include <shellapi.h>

namespace {

// ERROR_ELEVATION_REQUIRED, which not every SDK's headers name.
constexpr DWORD ElevationRequired = 740;

bool fail(std::wstring *error, const std::wstring &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

std::wstring Win32LauncherCore::systemText(unsigned long code)
{
    wchar_t *buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = n && buffer ? std::wstring(buffer, n) : std::wstring();
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        text = L"Error " + std::to_wstring(code);
    return text;
}

bool Win32LauncherCore::start(const std::wstring &file, const std::vector<std::wstring> &arguments,
                              const std::wstring &folder, std::wstring *error)
{
    const wchar_t *directory = folder.empty() ? nullptr : folder.c_str();

    if (WindowsCommandLine::isExecutable(file)) {
        std::wstring commandLine = WindowsCommandLine::join(file, arguments);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        // A process group of its own: a console break meant for this program does
        // not end the programs it started.
        if (CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                           CREATE_NEW_PROCESS_GROUP | CREATE_DEFAULT_ERROR_MODE, nullptr, directory, &startup,
                           &process)) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
            return true;
        }
        // A program that asks for administrator rights is only started by the
        // shell, which asks the user; the same quoted arguments go with it.
        const DWORD code = GetLastError();
        if (code != ElevationRequired)
            return fail(error, systemText(code));
    }

    if (WindowsCommandLine::isBatchFile(file) && !WindowsCommandLine::safeForBatchFile(arguments))
        return fail(error, L"A batch file's arguments may not hold \" % ! ^ & | < > or a line break: "
                           L"cmd.exe would read them as commands.");

    const std::wstring parameters = WindowsCommandLine::arguments(arguments);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // No message boxes of the shell's own: the caller reports the error.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.lpDirectory = directory;
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info))
        return fail(error, systemText(GetLastError()));
    return true;
}
