// The process core (Toolhelp, TerminateProcess) on real processes: this one and
// copies of a helper program under chosen names.

#include "Win32ProcessCore.h"
#include "Win32TestSupport.h"

#include <gtest/gtest.h>

using namespace win32test;

namespace {

// A copy of the sleeper under the name, started from its folder.
class NamedProcess
{
public:
    NamedProcess(const TempFolder &folder, const std::wstring &name)
    {
        const std::wstring exe = folder.path() + name;
        CopyFileW((programFolder() + L"orvtest-sleeper.exe").c_str(), exe.c_str(), FALSE);
        m_started = m_process.start(exe, L"\"" + exe + L"\"", folder.path());
    }
    bool started() const { return m_started; }
    ChildProcess &process() { return m_process; }

private:
    ChildProcess m_process;
    bool m_started = false;
};

const ProcessCore::Process *find(const std::vector<ProcessCore::Process> &list, std::uint32_t pid)
{
    for (const auto &p : list)
        if (p.pid == pid)
            return &p;
    return nullptr;
}

} // namespace

TEST(ProcessContract, listsThisProcessAndOthersByTheirFileNames)
{
    TempFolder folder;
    NamedProcess tracker(folder, L"GridTracker.exe");
    NamedProcess decoder(folder, L"wsjtx.exe");
    ASSERT_TRUE(tracker.started());
    ASSERT_TRUE(decoder.started());

    Win32ProcessCore core;
    const auto list = core.processes();
    const auto *self = find(list, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->exeName, L"process_contract_tests.exe");
    const auto *t = find(list, tracker.process().pid());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->exeName, L"GridTracker.exe"); // as it stands, letter case and all
    const auto *d = find(list, decoder.process().pid());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->exeName, L"wsjtx.exe");
}

TEST(ProcessContract, aProcessFoundByNameIsEndedWithExitCodeZero)
{
    TempFolder folder;
    NamedProcess victim(folder, L"JTAlert.exe");
    NamedProcess bystander(folder, L"JTAlertHelper.exe");
    ASSERT_TRUE(victim.started());

    Win32ProcessCore core;
    std::uint32_t found = 0;
    for (const auto &p : core.processes())
        if (p.exeName == L"JTAlert.exe")
            found = p.pid;
    ASSERT_EQ(found, victim.process().pid());
    EXPECT_TRUE(core.terminate(found, 0));
    ASSERT_TRUE(victim.process().waitForEnd(5000));
    EXPECT_EQ(victim.process().exitCode(), 0u);
    EXPECT_EQ(find(core.processes(), found), nullptr);
    EXPECT_EQ(bystander.process().exitCode(), DWORD(STILL_ACTIVE));

    EXPECT_FALSE(core.terminate(0, 0));
}
