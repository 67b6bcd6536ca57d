#pragma once

#include <QString>

class Registry;

// Responsibility: where the host log's files are: the install folder from the
// current user's registry (or given), and the paths formed from it.
class InstallFolder
{
public:
    static const QString RegistryKey;  // Software\Lumbra_Log3
    static const QString PathValue;    // InstallPath

    // The registry's InstallPath; empty (paths relative to the working folder)
    // when the value is missing.
    static InstallFolder fromRegistry(Registry &registry);

    // A folder; a trailing separator is added when it has none, since every path
    // is formed by appending to it. Empty stays empty.
    explicit InstallFolder(QString folder);

    QString path() const { return m_path; }
    QString iniPath() const;          // Lumbra_Log3.ini
    QString logsDatabasePath() const; // db/logs.mdb
    QString countryFilePath() const;  // db/CountryDataEx.xml
    QString uniqueCallsPath() const;  // db/UniqueCalls.xml

private:
    QString dbFile(const QString &name) const;

    QString m_path;
};
