#pragma once

// What the Win32 contract tests share: folders and files, waiting while this
// thread's windows keep working, and child processes started plainly with
// CreateProcessW (not through the cores under test).

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace win32test {

// The folder of the running test program, with a trailing backslash: the stand-in
// and the helper programs are built beside it.
std::wstring programFolder();

std::string utf8(const std::wstring &text);
std::wstring utf16(const std::string &text);

bool writeFile(const std::wstring &path, const std::string &bytes);
// The file's bytes; empty when it cannot be read.
std::string readFile(const std::wstring &path);
bool fileExists(const std::wstring &path);
// The lines of a UTF-8 text file, without their line ends.
std::vector<std::wstring> readLines(const std::wstring &path);

// True when the program runs under Wine rather than Windows.
bool underWine();

std::uint64_t handle(HWND window);
HWND hwnd(std::uint64_t handle);

// Waits until done() holds, for at most ms milliseconds, handling this thread's
// window messages meanwhile.
template <typename Predicate>
bool eventually(Predicate done, unsigned ms = 5000)
{
    const ULONGLONG end = GetTickCount64() + ms;
    while (!done()) {
        if (GetTickCount64() > end)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
    return true;
}

// A new folder under the user's temporary folder, removed with what it holds.
class TempFolder
{
public:
    explicit TempFolder(const std::wstring &name = L"orvtest");
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // With a trailing backslash.
    const std::wstring &path() const { return m_path; }

private:
    std::wstring m_path;
};

// A program started with CreateProcessW; ended when the object goes.
class ChildProcess
{
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // commandLine holds the program's quoted path and its arguments.
    bool start(const std::wstring &program, const std::wstring &commandLine, const std::wstring &folder = {},
               DWORD flags = 0);
    DWORD pid() const { return m_info.dwProcessId; }
    HANDLE process() const { return m_info.hProcess; }
    bool waitForEnd(DWORD ms);
    // STILL_ACTIVE while it runs.
    DWORD exitCode() const;
    void terminate();

private:
    PROCESS_INFORMATION m_info{};
};

// The first top-level window of the class that belongs to the process.
HWND windowOfProcess(const wchar_t *windowClass, DWORD pid);

} // namespace win32test
