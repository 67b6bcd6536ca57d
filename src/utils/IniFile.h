#pragma once

#include <QString>

// Responsibility: one Windows-style ini file ("[section]" and "key=value" lines)
// read and changed the way Windows' own profile calls do: sections and keys
// without regard to letter case, one value changed with every other line kept.
// Parsing and writing are SimpleIni's; files are written with Windows line ends.
class IniFile
{
public:
    explicit IniFile(QString path);

    QString path() const { return m_path; }

    // The value as written after "=", blanks around it removed and one pair of
    // enclosing quotes dropped; fallback when the file, section or key is missing.
    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;

    // Sets the value, adding the key (and the section) when missing. The file is
    // written whole through a temporary file, so a crash never leaves half of it.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    QString m_path;
};
