// The command line a Windows program is started with: split back by the C
// runtime's rules (as CommandLineToArgvW does; under Wine the real call checks
// it too), it gives exactly the arguments handed over.

#include "WindowsCommandLine.h"

#include <gtest/gtest.h>

namespace {

// The Microsoft C runtime's splitting of the arguments after the program's name.
std::vector<std::wstring> split(const std::wstring &line)
{
    std::vector<std::wstring> result;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == L' ' || line[i] == L'\t'))
            ++i;
        if (i >= line.size())
            return result;
        std::wstring arg;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t'))) {
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == L'\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == L'"') {
                arg.append(backslashes / 2, L'\\');
                if (backslashes % 2) {
                    arg += L'"';
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                arg.append(backslashes, L'\\');
                if (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t')))
                    arg += line[i++];
            }
        }
        result.push_back(arg);
    }
}

} // namespace

TEST(WindowsCommandLine, quotesOnlyWhatNeedsIt)
{
    const struct
    {
        const wchar_t *argument;
        const wchar_t *quoted;
    } cases[] = {
        {L"-style=windows", L"-style=windows"},
        {L"C:\\dir\\", L"C:\\dir\\"},
        {L"two words", L"\"two words\""},
        {L"", L"\"\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"C:\\My Dir\\", L"\"C:\\My Dir\\\\\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"tab\there", L"\"tab\there\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowsCommandLine::quote(c.argument), c.quoted) << std::wstring(c.argument).size();
}

TEST(WindowsCommandLine, splitBackGivesTheArgumentsUnchanged)
{
    const std::vector<std::wstring> arguments{L"-style=windows", L"two words", L"", L"$(touch pwned); rm -rf x",
                                              L"\"quoted\"", L"back\\slash\\", L"\\\\server\\share\\",
                                              L"a&b|c<d>e^f%PATH%!x!", L"trailing space\\ ", L"☃ Ärger"};
    const std::wstring line = WindowsCommandLine::join(L"C:\\Program Files\\WSJT-X\\bin\\wsjtx.exe", arguments);
    const std::wstring program = L"\"C:\\Program Files\\WSJT-X\\bin\\wsjtx.exe\"";
    ASSERT_EQ(line.substr(0, program.size()), program);
    EXPECT_EQ(split(line.substr(program.size())), arguments);
    EXPECT_EQ(WindowsCommandLine::join(L"C:\\x.exe", {}), L"\"C:\\x.exe\"");
}

TEST(WindowsCommandLine, batchFilesTakeOnlyArgumentsCmdLeavesAlone)
{
    EXPECT_TRUE(WindowsCommandLine::safeForBatchFile({L"-style=windows", L"two words", L"C:\\dir\\"}));
    for (const wchar_t *bad : {L"\"", L"%PATH%", L"!x!", L"a^b", L"a&b", L"a|b", L"<in", L">out", L"line\nbreak"})
        EXPECT_FALSE(WindowsCommandLine::safeForBatchFile({L"fine", bad})) << std::wstring(bad).size();

    EXPECT_TRUE(WindowsCommandLine::isBatchFile(L"C:\\Tools\\start.BAT"));
    EXPECT_TRUE(WindowsCommandLine::isBatchFile(L"run.cmd"));
    EXPECT_FALSE(WindowsCommandLine::isBatchFile(L"bat"));
    EXPECT_TRUE(WindowsCommandLine::isExecutable(L"C:\\WSJT\\wsjtx.EXE"));
    EXPECT_TRUE(WindowsCommandLine::isExecutable(L"old.com"));
    EXPECT_FALSE(WindowsCommandLine::isExecutable(L"GridTracker.lnk"));
}
