#include "WindowsCommandLine.h"

#include <cwctype>

namespace {

bool endsWithNoCase(const std::wstring &text, const std::wstring &end)
{
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::towlower(text[text.size() - end.size() + i]) != std::towlower(end[i]))
            return false;
    return true;
}

} // namespace

std::wstring WindowsCommandLine::quote(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    // Backslashes are plain characters unless a quote follows them: before a quote
    // (the argument's own or the closing one) each must be doubled.
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
            quoted += L'"';
        } else {
            quoted.append(backslashes, L'\\');
            quoted += c;
        }
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring WindowsCommandLine::join(const std::wstring &program, const std::vector<std::wstring> &arguments)
{
    // The program's name is read by other rules (no escapes): quotes around it
    // suffice, as a file name holds no quote.
    std::wstring line = L"\"" + program + L"\"";
    if (!arguments.empty())
        line += L" " + WindowsCommandLine::arguments(arguments);
    return line;
}

std::wstring WindowsCommandLine::arguments(const std::vector<std::wstring> &arguments)
{
    std::wstring line;
    for (const std::wstring &a : arguments) {
        if (!line.empty())
            line += L' ';
        line += quote(a);
    }
    return line;
}

bool WindowsCommandLine::safeForBatchFile(const std::vector<std::wstring> &arguments)
{
    for (const std::wstring &a : arguments)
        if (a.find_first_of(L"\"%!^&|<>\r\n") != std::wstring::npos)
            return false;
    return true;
}

bool WindowsCommandLine::isBatchFile(const std::wstring &file)
{
    return endsWithNoCase(file, L".bat") || endsWithNoCase(file, L".cmd");
}

bool WindowsCommandLine::isExecutable(const std::wstring &file)
{
    return endsWithNoCase(file, L".exe") || endsWithNoCase(file, L".com");
}
