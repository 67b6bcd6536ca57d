#pragma once

#include <string>
#include <vector>

// Responsibility: writes an argument list as one Windows command line, quoted so
// that the started program's C runtime (and CommandLineToArgvW) splits it back
// into exactly these arguments; and tells which arguments cmd.exe would read as
// commands when a batch file is started.
class WindowsCommandLine
{
public:
    // One argument, quoted only when it needs it.
    static std::wstring quote(const std::wstring &argument);
    // The program's path (always in quotes) followed by the quoted arguments.
    static std::wstring join(const std::wstring &program, const std::vector<std::wstring> &arguments);
    // Only the quoted arguments, for a parameter text.
    static std::wstring arguments(const std::vector<std::wstring> &arguments);

    // A batch file's arguments are read by cmd.exe, which expands %…% and !…! and
    // obeys & | < > ^ and quotes by rules of its own: arguments holding any of
    // these (or a line break) cannot be handed over unread.
    static bool safeForBatchFile(const std::vector<std::wstring> &arguments);
    static bool isBatchFile(const std::wstring &file);
    static bool isExecutable(const std::wstring &file);
};
