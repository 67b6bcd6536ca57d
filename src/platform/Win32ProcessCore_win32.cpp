#include "Win32ProcessCore.h"

#include <windows.h>

#include <tlhelp32.h>

std::vector<ProcessCore::Process> Win32ProcessCore::processes()
{
    std::vector<Process> result;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return result;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        std::wstring name(entry.szExeFile);
        // The list gives the file name; older systems gave a path.
        if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring::npos)
            name.erase(0, slash + 1);
        result.push_back({static_cast<std::uint32_t>(entry.th32ProcessID), std::move(name)});
    }
    CloseHandle(snapshot);
    return result;
}

bool Win32ProcessCore::terminate(std::uint32_t pid, std::uint32_t exitCode)
{
    if (pid == 0)
        return false;
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, pid);
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, exitCode) != FALSE;
    CloseHandle(process);
    return ended;
}
