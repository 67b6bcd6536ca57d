// The launcher core: a program started in a folder of its own with arguments that
// no shell reads, checked by the program itself (the reporter helper writes what
// it was given); a missing program reported with the system's text; a batch file
// through the shell's "open" action.

#include "Win32LauncherCore.h"
#include "Win32TestSupport.h"

#include <gtest/gtest.h>

using namespace win32test;

namespace {

std::vector<std::wstring> waitForReport(const std::wstring &folder)
{
    const std::wstring path = folder + L"report.txt";
    eventually([&] { return fileExists(path); }, 15000);
    return readLines(path);
}

std::wstring withoutSlash(std::wstring folder)
{
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

} // namespace

TEST(LauncherContract, aProgramStartsInItsFolderWithItsArgumentsUnread)
{
    TempFolder programs(L"Program Files");
    TempFolder work(L"work folder");
    const std::wstring exe = programs.path() + L"wsjtx reporter.exe";
    ASSERT_TRUE(CopyFileW((programFolder() + L"orvtest-reporter.exe").c_str(), exe.c_str(), FALSE));

    const std::vector<std::wstring> arguments{L"-style=windows",       L"two words", L"",
                                              L"$(touch pwned); rm -rf x & del /q *", L"\"quoted\"",
                                              L"back\\slash\\",        L"C:\\My Dir\\", L"%PATH% !x! a^b|c<d>e",
                                              L"Ärger ☃"};
    Win32LauncherCore core;
    std::wstring error;
    ASSERT_TRUE(core.start(exe, arguments, withoutSlash(work.path()), &error)) << utf8(error);

    const auto report = waitForReport(work.path());
    ASSERT_EQ(report.size(), 1 + arguments.size() + 1 + arguments.size());
    EXPECT_EQ(lstrcmpiW(withoutSlash(report[0]).c_str(), withoutSlash(work.path()).c_str()), 0) << utf8(report[0]);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        EXPECT_EQ(report[1 + i], arguments[i]) << "CommandLineToArgvW, argument " << i;
        EXPECT_EQ(report[2 + arguments.size() + i], arguments[i]) << "C runtime, argument " << i;
    }
    EXPECT_FALSE(fileExists(work.path() + L"pwned"));
}

TEST(LauncherContract, aProgramThatIsNotThereIsReportedWithTheSystemsText)
{
    TempFolder folder;
    Win32LauncherCore core;
    for (const std::wstring &file : {folder.path() + L"gone.exe", folder.path() + L"gone.lnk"}) {
        std::wstring error;
        EXPECT_FALSE(core.start(file, {L"-x"}, folder.path(), &error)) << utf8(file);
        EXPECT_FALSE(error.empty()) << utf8(file);
    }
    EXPECT_FALSE(Win32LauncherCore::systemText(ERROR_FILE_NOT_FOUND).empty());
}

// Files that are no programs go through the shell's "open" action; for a batch file
// that is cmd.exe, so arguments it would read as commands are refused.
TEST(LauncherContract, aBatchFileOpensThroughTheShellWithPlainArgumentsOnly)
{
    TempFolder programs;
    TempFolder work;
    const std::wstring batch = programs.path() + L"start-tracker.bat";
    ASSERT_TRUE(writeFile(batch, "@echo off\r\n"
                                 "cd > report.tmp\r\n"
                                 "echo %~1>> report.tmp\r\n"
                                 "move /y report.tmp report.txt > nul\r\n"));
    Win32LauncherCore core;
    std::wstring error;
    ASSERT_TRUE(core.start(batch, {L"two words"}, withoutSlash(work.path()), &error)) << utf8(error);
    const auto report = waitForReport(work.path());
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(lstrcmpiW(withoutSlash(report[0]).c_str(), withoutSlash(work.path()).c_str()), 0) << utf8(report[0]);
    EXPECT_EQ(report[1], L"two words");

    TempFolder other;
    EXPECT_FALSE(core.start(batch, {L"x & echo pwned > pwned.txt"}, withoutSlash(other.path()), &error));
    EXPECT_NE(error.find(L"cmd.exe"), std::wstring::npos);
    Sleep(500);
    EXPECT_FALSE(fileExists(other.path() + L"report.txt"));
    EXPECT_FALSE(fileExists(other.path() + L"pwned.txt"));
}
