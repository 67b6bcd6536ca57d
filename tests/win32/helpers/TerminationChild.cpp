// orvtest-termination-child REPORT: listens for termination requests through the
// Win32 termination core, as the program does; at the first request it writes
// "requested" to REPORT (before the request's sender gets its answer) and ends
// with exit code 0. Ends with 4 when nothing came within a minute.
#include "Win32TerminationCore.h"

#include <windows.h>

#include <string>

namespace {
DWORD g_mainThread = 0;
std::wstring g_report;

void requested()
{
    HANDLE f = CreateFileW(g_report.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(f, "requested\n", 10, &written, nullptr);
        CloseHandle(f);
    }
    PostThreadMessageW(g_mainThread, WM_APP, 0, 0);
}
} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2)
        return 2;
    g_report = argv[1];
    g_mainThread = GetCurrentThreadId();
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue, before anyone posts to it

    Win32TerminationCore core;
    if (!core.start(requested))
        return 3;
    SetTimer(nullptr, 0, 60000, nullptr);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_APP)
            return 0;
        if (message.message == WM_TIMER)
            return 4;
        DispatchMessageW(&message);
    }
    return 0;
}
