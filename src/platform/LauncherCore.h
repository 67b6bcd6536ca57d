#pragma once

#include <string>
#include <vector>

// Responsibility: starting another program as the launcher port needs it, in plain
// C++: a file, its arguments each handed over as it stands, a working folder.
class LauncherCore
{
public:
    virtual ~LauncherCore() = default;

    // True when the program was started; otherwise the system's own text is in error.
    virtual bool start(const std::wstring &file, const std::vector<std::wstring> &arguments,
                       const std::wstring &folder, std::wstring *error) = 0;
};
