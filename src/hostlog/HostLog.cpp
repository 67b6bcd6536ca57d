#include "HostLog.h"

#include "IniFile.h"
#include "ProcessLookup.h"
#include "Registry.h"
#include "WindowSystem.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

HostLog::HostLog(Registry &registry, WindowSystem &windows, ProcessTable &processes)
    : m_registry(registry)
    , m_windows(windows)
    , m_processes(processes)
{
}

bool HostLog::openRegistryKey()
{
    return m_registry.createKey(RegistryKey);
}

QString HostLog::installPath()
{
    return m_registry.readString(RegistryKey, QStringLiteral("InstallPath")).value_or(QString());
}

QString HostLog::inInstall(const QStringList &parts)
{
    // Plain concatenation: the install path carries its own trailing separator.
    return installPath() + parts.join(QDir::separator());
}

QString HostLog::settingsPath()
{
    return inInstall({QStringLiteral("Lumbra_Log3.ini")});
}

QString HostLog::databasePath()
{
    return inInstall({QStringLiteral("db"), QStringLiteral("logs.mdb")});
}

QString HostLog::awardsPath()
{
    return inInstall({QStringLiteral("db"), QStringLiteral("awards.mdb")});
}

QString HostLog::countryDataPath()
{
    return inInstall({QStringLiteral("db"), QStringLiteral("CountryDataEx.xml")});
}

QString HostLog::uniqueCallsPath()
{
    return inInstall({QStringLiteral("db"), QStringLiteral("UniqueCalls.xml")});
}

QString HostLog::lotwUsersPath()
{
    return inInstall({QStringLiteral("Download"), QStringLiteral("LoTW_Data.txt")});
}

QString HostLog::eqslMembersPath()
{
    return inInstall({QStringLiteral("Download"), QStringLiteral("AGMemberList.txt")});
}

QString HostLog::currentLogName()
{
    return IniFile(settingsPath()).value(QStringLiteral("EditNewQso"), QStringLiteral("LogName"));
}

QString HostLog::logSelectorText()
{
    const WindowSystem::Handle editor = m_windows.findWindow(EditorClass);
    const WindowSystem::Handle selector = m_windows.findChild(editor, 0, LogSelectorClass);
    return m_windows.getText(selector, 20);
}

QString HostLog::logTableOf(QSqlDatabase &database, const QString &logName, QString *error)
{
    QSqlQuery q(database);
    q.prepare(QStringLiteral("SELECT * FROM Aconfig WHERE LogName = ?"));
    q.addBindValue(logName);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return {};
    }
    if (!q.next())
        return {};
    return q.value(QStringLiteral("LogFileName")).toString();
}

bool HostLog::editorOpen()
{
    return m_windows.findWindow(EditorClass) != 0;
}

bool HostLog::processRunning()
{
    return ProcessLookup(m_processes).GetProcessByEXE(ProcessName) != 0;
}

std::optional<QString> HostLog::editorValue(const QString &name)
{
    return m_registry.readString(EditorRegistryKey, name);
}

bool HostLog::setEditorValue(const QString &name, const QString &value)
{
    return m_registry.writeString(EditorRegistryKey, name, value);
}
