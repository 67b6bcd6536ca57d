#include "NamedProcess.h"
#include "ProcessLookup.h"
#include "SystemProcessTable.h"

#include <QThread>

#include <gtest/gtest.h>

TEST(ProcessLookup, findsARunningProgramByItsExecutableName)
{
    SystemProcessTable table;
    ProcessLookup lookup(table);
    NamedProcess decoder(QStringLiteral("orvtest-dec"));
    NamedProcess windowsStyle(QStringLiteral("OrvTestHelper.exe"));
    ASSERT_TRUE(decoder.running());

    // Without ".exe" on this system, the Windows name still finds it; letter case counts.
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("orvtest-dec.exe")), decoder.pid());
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("orvtest-dec")), decoder.pid());
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("ORVTEST-DEC.EXE")), 0);
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("OrvTestHelper.exe")), windowsStyle.pid());
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("orvtesthelper.exe")), 0);
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("orvtest")), 0);
}

TEST(ProcessLookup, killEndsEveryMatchIgnoringCaseAndFolders)
{
    SystemProcessTable table;
    ProcessLookup lookup(table);
    NamedProcess first(QStringLiteral("OrvGridTracker.exe"));
    NamedProcess second(QStringLiteral("OrvGridTracker.exe"));
    NamedProcess bystander(QStringLiteral("OrvBystander"));

    EXPECT_TRUE(lookup.KillProcessByEXE(QStringLiteral("orvgridtracker.exe")));
    EXPECT_TRUE(first.waitForEnd(5000));
    EXPECT_TRUE(second.waitForEnd(5000));
    EXPECT_TRUE(bystander.running());

    NamedProcess third(QStringLiteral("OrvGridTracker.exe"));
    EXPECT_TRUE(lookup.KillProcessByEXE(QStringLiteral("C:\\Program Files\\GT\\ORVGRIDTRACKER.EXE")));
    EXPECT_TRUE(third.waitForEnd(5000));

    EXPECT_FALSE(lookup.KillProcessByEXE(QStringLiteral("OrvNothingLikeThis.exe")));
}

TEST(ProcessLookup, nameMatchingRules)
{
    struct Case
    {
        const char *exe, *task, *wanted;
        Qt::CaseSensitivity cs;
        bool match;
    };
    const Case cases[] = {
        {"wsjtx", "", "wsjtx.exe", Qt::CaseSensitive, true},
        {"wsjtx.exe", "", "wsjtx.exe", Qt::CaseSensitive, true},
        {"wsjtx", "", "WSJTX.EXE", Qt::CaseSensitive, false},
        {"wsjtx", "", "WSJTX.EXE", Qt::CaseInsensitive, true},
        {"wsjtx.exe", "", "wsjtx", Qt::CaseSensitive, false},
        {"jt9", "", "wsjtx.exe", Qt::CaseSensitive, false},
        {"", "", "", Qt::CaseSensitive, false},
        // The task name, and the kernel's 15-character cut of it.
        {"wine-preloader", "JTAlert.exe", "JTAlert.exe", Qt::CaseSensitive, true},
        {"wine64", "JTAlertHelper.e", "JTAlertHelper.exe", Qt::CaseSensitive, true},
        {"", "JTAlertHelper.e", "JTAlertHelper.exe", Qt::CaseSensitive, true},
        {"", "JTAlertHelper", "JTAlertHelper.exe", Qt::CaseSensitive, true},
        {"", "JTAlertHelp", "JTAlertHelper.exe", Qt::CaseSensitive, false},
        {"JTAlertHelper.e", "", "JTAlertHelper.exe", Qt::CaseSensitive, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProcessLookup::matches(QLatin1String(c.exe), QLatin1String(c.task), QLatin1String(c.wanted), c.cs),
                  c.match)
            << c.exe << " / " << c.task << " vs " << c.wanted;
}
