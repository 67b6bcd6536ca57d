#include "InstallFolder.h"

#include "Registry.h"

#include <QDir>

const QString InstallFolder::RegistryKey = QStringLiteral("Software\\Lumbra_Log3");
const QString InstallFolder::PathValue = QStringLiteral("InstallPath");

InstallFolder InstallFolder::fromRegistry(Registry &registry)
{
    return InstallFolder(registry.readString(RegistryKey, PathValue).value_or(QString()));
}

InstallFolder::InstallFolder(QString folder)
    : m_path(std::move(folder))
{
    if (!m_path.isEmpty() && !m_path.endsWith(QLatin1Char('/')) && !m_path.endsWith(QDir::separator()))
        m_path += QDir::separator();
}

QString InstallFolder::iniPath() const
{
    return m_path + QStringLiteral("Lumbra_Log3.ini");
}

QString InstallFolder::dbFile(const QString &name) const
{
    return m_path + QStringLiteral("db") + QDir::separator() + name;
}

QString InstallFolder::logsDatabasePath() const
{
    return dbFile(QStringLiteral("logs.mdb"));
}

QString InstallFolder::countryFilePath() const
{
    return dbFile(QStringLiteral("CountryDataEx.xml"));
}

QString InstallFolder::uniqueCallsPath() const
{
    return dbFile(QStringLiteral("UniqueCalls.xml"));
}
