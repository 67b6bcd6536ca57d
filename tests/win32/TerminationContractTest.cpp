// The termination core in a child process (the termination helper), asked to end
// the ways Windows asks: WM_CLOSE to its window (as "taskkill" without /F), the
// session's end, and Ctrl+C on the console it shares with this process.

#include "Win32TerminationCore.h"
#include "Win32TestSupport.h"

#include <gtest/gtest.h>

using namespace win32test;

namespace {

class TerminationChild
{
public:
    explicit TerminationChild(DWORD flags = 0)
    {
        const std::wstring exe = programFolder() + L"orvtest-termination-child.exe";
        m_started = m_process.start(exe, L"\"" + exe + L"\" \"" + report() + L"\"", m_folder.path(), flags);
    }
    bool waitForWindow()
    {
        return m_started
            && eventually([&] { return (m_window = windowOfProcess(Win32TerminationCore::WindowClass, m_process.pid())); },
                          10000);
    }
    std::wstring report() const { return m_folder.path() + L"report.txt"; }
    HWND window() const { return m_window; }
    ChildProcess &process() { return m_process; }

private:
    TempFolder m_folder{L"termination"};
    ChildProcess m_process;
    HWND m_window = nullptr;
    bool m_started = false;
};

} // namespace

TEST(TerminationContract, closeMessageAsTaskkillSendsIt)
{
    TerminationChild child;
    ASSERT_TRUE(child.waitForWindow());
    EXPECT_FALSE(IsWindowVisible(child.window())); // never shown
    ASSERT_TRUE(PostMessageW(child.window(), WM_CLOSE, 0, 0));
    ASSERT_TRUE(child.process().waitForEnd(10000));
    EXPECT_EQ(child.process().exitCode(), 0u);
    EXPECT_EQ(readFile(child.report()), "requested\n");
}

TEST(TerminationContract, theSessionsEndIsHandledBeforeItsMessageReturns)
{
    TerminationChild child;
    ASSERT_TRUE(child.waitForWindow());
    EXPECT_EQ(SendMessageW(child.window(), WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_FALSE(fileExists(child.report()));
    SendMessageW(child.window(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(readFile(child.report()), "requested\n");
    ASSERT_TRUE(child.process().waitForEnd(10000));
    EXPECT_EQ(child.process().exitCode(), 0u);
}

TEST(TerminationContract, ctrlCOnTheSharedConsole)
{
    // A console of our own, shared with the child; Ctrl+C goes to every process on it.
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    TerminationChild child;
    ASSERT_TRUE(child.waitForWindow());
    SetConsoleCtrlHandler(nullptr, TRUE); // this process lets it pass
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    ASSERT_TRUE(child.process().waitForEnd(10000));
    SetConsoleCtrlHandler(nullptr, FALSE);
    EXPECT_EQ(child.process().exitCode(), 0u);
    EXPECT_EQ(readFile(child.report()), "requested\n");
    FreeConsole();
}

TEST(TerminationContract, afterStopNoRequestComesAndTheWindowIsGone)
{
    int requests = 0;
    Win32TerminationCore core;
    ASSERT_TRUE(core.start([&] { ++requests; }));
    HWND window = hwnd(core.window());
    ASSERT_TRUE(IsWindow(window));
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(IsWindow(window)); // the program decides how to end, not the window
    core.stop();
    EXPECT_FALSE(IsWindow(window));

    // Listening again later works as the first time; a program may stop listening
    // while it handles the request (it closes and ends).
    ASSERT_TRUE(core.start([&] {
        requests += 10;
        core.stop();
    }));
    window = hwnd(core.window());
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(requests, 11);
    EXPECT_FALSE(IsWindow(window));
}
