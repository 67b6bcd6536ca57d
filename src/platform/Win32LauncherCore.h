#pragma once

#include "LauncherCore.h"

// Responsibility: starts programs on Windows. Executables (.exe, .com) are created
// directly with their quoted command line, so no shell reads the arguments (one
// that needs administrator rights goes through the shell, which asks the user);
// any other file goes through the shell's "open" action. Built only for Windows.
class Win32LauncherCore final : public LauncherCore
{
public:
    bool start(const std::wstring &file, const std::vector<std::wstring> &arguments, const std::wstring &folder,
               std::wstring *error) override;

    // The system's text for an error code, without the line end.
    static std::wstring systemText(unsigned long code);
};
