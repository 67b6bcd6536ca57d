#include "Win32TerminationCore.h"

#include <windows.h>

// The console calls its handler on a thread of its own: it reaches the one request
// function of the process under a lock, so stop() can be sure no such call is
// still running when it returns. The window procedure runs on the thread that
// starts and stops listening, so it needs no lock (and may even stop listening
// from within the request).

namespace {

SRWLOCK g_lock = SRWLOCK_INIT;
std::function<void()> g_request;
HANDLE g_stopped = nullptr;

void passOnFromConsole()
{
    AcquireSRWLockShared(&g_lock);
    if (g_request)
        g_request();
    ReleaseSRWLockShared(&g_lock);
}

void passOnFromWindow()
{
    const std::function<void()> request = g_request;
    if (request)
        request();
}

BOOL WINAPI onConsoleEvent(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        passOnFromConsole();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        // Returning ends the process at once: hold on while the program closes.
        passOnFromConsole();
        if (g_stopped)
            WaitForSingleObject(g_stopped, Win32TerminationCore::CloseWaitMs);
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // The program decides how to end; the window stays until then.
        passOnFromWindow();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // The session may end the process once this returns: close now.
        if (wParam)
            passOnFromWindow();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND makeWindow()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = Win32TerminationCore::WindowClass;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    // A top-level window, never shown: only those hear of the session's end.
    return CreateWindowExW(WS_EX_TOOLWINDOW, Win32TerminationCore::WindowClass, L"Orvanta", WS_POPUP, 0, 0, 0, 0,
                           nullptr, nullptr, instance, nullptr);
}

} // namespace

Win32TerminationCore::~Win32TerminationCore()
{
    stop();
}

bool Win32TerminationCore::start(std::function<void()> request)
{
    if (m_started)
        return false;
    AcquireSRWLockExclusive(&g_lock);
    g_request = std::move(request);
    if (!g_stopped)
        g_stopped = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    else
        ResetEvent(g_stopped);
    ReleaseSRWLockExclusive(&g_lock);

    const bool console = SetConsoleCtrlHandler(onConsoleEvent, TRUE) != FALSE;
    HWND w = makeWindow();
    m_window = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(w));
    m_started = console || w;
    return m_started;
}

void Win32TerminationCore::stop()
{
    if (!m_started)
        return;
    m_started = false;
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    if (m_window)
        DestroyWindow(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(m_window)));
    m_window = 0;
    AcquireSRWLockExclusive(&g_lock);
    g_request = nullptr;
    if (g_stopped)
        SetEvent(g_stopped);
    ReleaseSRWLockExclusive(&g_lock);
}
