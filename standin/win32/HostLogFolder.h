#pragma once

#include <string>
#include <vector>

// Responsibility: the host log's install folder as the Win32 stand-in uses it: its
// settings file Lumbra_Log3.ini (section EditNewQso: LogName, StandardInterface),
// and the QSOs it saved, one line each in saved-qsos.txt (it has no database).
class HostLogFolder
{
public:
    // The path with its trailing backslash.
    explicit HostLogFolder(std::wstring path);
    // InstallPath from Software\Lumbra_Log3 under the current user; empty when missing.
    static std::wstring fromRegistry();

    const std::wstring &path() const { return m_path; }
    std::wstring iniPath() const { return m_path + L"Lumbra_Log3.ini"; }
    std::wstring savedQsosPath() const { return m_path + L"saved-qsos.txt"; }

    std::wstring logName() const;
    void setLogName(const std::wstring &name) const;
    bool standardInterface() const;
    void setStandardInterface(bool standard) const;

    // One line, the texts in UTF-8 separated by tabs; tabs, line breaks and
    // backslashes in them written as \t, \n, \r and \\.
    bool appendSavedQso(const std::vector<std::wstring> &texts) const;

private:
    std::wstring value(const wchar_t *key) const;
    void setValue(const wchar_t *key, const std::wstring &text) const;

    std::wstring m_path;
};
