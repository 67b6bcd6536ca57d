#pragma once

#include "Fixtures.h"
#include "HostLogStore.h"
#include "SchemaScripts.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <atomic>

// The host log's two databases in a temporary folder, made with the stand-in's
// schema scripts and filled from tests/fixtures/stats: logs.mdb with the logs
// "Main" (LOG1) and "Portable" (LOG3), and awards.mdb with four awards.
class AwardFixture
{
public:
    AwardFixture()
    {
        QDir().mkpath(m_root.filePath(QStringLiteral("db")));
        m_ok = makeLogs() && makeAwards();
    }

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString logsPath() const { return m_root.filePath(QStringLiteral("db/logs.mdb")); }
    QString awardsPath() const { return m_root.filePath(QStringLiteral("db/awards.mdb")); }

private:
    static QString nextName(const char *what)
    {
        static std::atomic<int> count{0};
        return QStringLiteral("award-fixture-%1-%2").arg(QLatin1String(what)).arg(++count);
    }

    bool makeLogs()
    {
        HostLogStore store(nextName("logs"));
        if (!store.open(logsPath()) || !store.addLog(QStringLiteral("Main"), QStringLiteral("LOG1"), QStringLiteral("DL1ORV"))
            || !store.addLog(QStringLiteral("Portable"), QStringLiteral("LOG3"), QStringLiteral("DL1ORV/P"))) {
            m_error = store.lastError();
            return false;
        }
        QSqlDatabase db = store.database();
        return SchemaScripts::runScript(db, QString::fromUtf8(fileContents(fixturePath(QStringLiteral("stats/log.sql")))),
                                        &m_error);
    }

    bool makeAwards()
    {
        const QString name = nextName("awards");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(awardsPath());
            ok = db.open() && SchemaScripts::migrate(db, QStringLiteral("awards"), &m_error)
                && SchemaScripts::runScript(
                    db, QString::fromUtf8(fileContents(fixturePath(QStringLiteral("stats/awards.sql")))), &m_error);
            if (!db.isOpen())
                m_error = db.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    QTemporaryDir m_root;
    bool m_ok = false;
    QString m_error;
};
