#pragma once

#include "AdoXmlRecordset.h"
#include "CountryResolver.h"
#include "CurrentUserRegistry.h"
#include "HostLog.h"
#include "HostLogStore.h"
#include "IniFile.h"
#include "QsoRecord.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>

// A small host log install folder in a temporary folder, made with the stand-in's
// own log store and schema: the logs "Main" (table LOG1) and "O'Brien Field Day"
// (LOG4), no QSOs until a test adds them, country files for a few entities, the
// host log's settings file naming the current log, and a registry file of its own
// that names the folder.
class FixtureHostLog
{
public:
    // The entities of the country file: prefix and expression.
    static inline const QList<QStringList> Entities = {
        {QStringLiteral("DL"), QStringLiteral("D[A-R][0-9][A-Z]{1,3}")},
        {QStringLiteral("EI"), QStringLiteral("EI[0-9][A-Z]{1,3}")},
        {QStringLiteral("F"), QStringLiteral("F[0-9][A-Z]{1,3}")},
        {QStringLiteral("G"), QStringLiteral("[GM][0-9][A-Z]{1,3}")},
        {QStringLiteral("JA"), QStringLiteral("J[A-S][0-9][A-Z]{1,3}")},
        {QStringLiteral("K"), QStringLiteral("[KNW][0-9][A-Z]{1,3}")},
        {QStringLiteral("UA"), QStringLiteral("U[A-I][0-9][A-Z]{1,3}")},
        {QStringLiteral("VK"), QStringLiteral("VK[0-9][A-Z]{1,3}")},
    };

    explicit FixtureHostLog(const QString &currentLog = QStringLiteral("Main"))
        : m_store(nextName())
        , m_registry(m_root.filePath(QStringLiteral("registry-current-user.json")))
        , m_hostLog(m_registry, m_windows, m_processes)
    {
        m_install = m_root.filePath(QStringLiteral("Lumbra")) + QDir::separator();
        QDir().mkpath(m_install + QStringLiteral("db"));
        m_registry.writeString(HostLog::RegistryKey, QStringLiteral("InstallPath"), m_install);
        setCurrentLog(currentLog);
        m_ok = m_store.open(m_hostLog.databasePath())
            && m_store.addLog(QStringLiteral("Main"), QStringLiteral("LOG1"), QStringLiteral("DL1ORV"))
            && m_store.addLog(QStringLiteral("O'Brien Field Day"), QStringLiteral("LOG4"), QStringLiteral("EI2ORV"))
            && writeCountryFiles();
    }

    bool ok() const { return m_ok; }
    QString error() const { return m_store.lastError(); }
    QString installPath() const { return m_install; }
    HostLog &hostLog() { return m_hostLog; }
    CurrentUserRegistry &registry() { return m_registry; }
    // The test's own connection to the log database.
    HostLogStore &store() { return m_store; }

    void setCurrentLog(const QString &name)
    {
        IniFile(m_install + QStringLiteral("Lumbra_Log3.ini")).setValue(QStringLiteral("EditNewQso"), QStringLiteral("LogName"), name);
    }

    bool add(const QsoRecord &qso, const QString &table = QStringLiteral("LOG1"))
    {
        return m_store.insertQso(table, qso) > 0;
    }

private:
    static QString nextName()
    {
        static std::atomic<int> count{0};
        return QStringLiteral("fixture-log-%1").arg(++count);
    }

    bool writeCountryFiles()
    {
        AdoXmlRecordset countries;
        for (const char *name : {"ID", "ARRLPrefix", "PrefixList", "Status", "EndDate"})
            countries.addColumn({QLatin1String(name)});
        int id = 0;
        for (const QStringList &e : Entities)
            countries.addRow({QString::number(++id), e.at(0), e.at(1), QStringLiteral("Active")});
        AdoXmlRecordset exceptions;
        for (const char *name : {"ID", "Callsign", "ARRLPrefix", "StartDate", "EndDate"})
            exceptions.addColumn({QLatin1String(name)});
        return countries.save(CountryResolver::CountryFilePath(m_install))
            && exceptions.save(CountryResolver::ExceptionFilePath(m_install));
    }

    QTemporaryDir m_root;
    QString m_install;
    HostLogStore m_store;
    CurrentUserRegistry m_registry;
    SystemWindowSystem m_windows;
    SystemProcessTable m_processes;
    HostLog m_hostLog;
    bool m_ok = false;
};
