#pragma once

#include "QsoRecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Responsibility: the host log's log database (db/logs.mdb, an SQLite file in the
// stand-in): creates it from the numbered schema scripts, lists the logs of
// Aconfig, adds log tables and writes and reads QSO rows. Values always go in as
// bound parameters, table names as checked, quoted identifiers.
class HostLogStore
{
public:
    explicit HostLogStore(const QString &connectionName = QStringLiteral("hostlog"));
    ~HostLogStore();

    // Opens (creating when missing) the database and brings its schema up to date.
    bool open(const QString &logsMdbPath);
    void close();
    QString lastError() const { return m_error; }
    QSqlDatabase database() const;

    // Aconfig: log names in row order, a log's table, adding a log with its table.
    QStringList logNames();
    QString logTable(const QString &logName);
    bool addLog(const QString &logName, const QString &tableName, const QString &ownCall);

    // Appends a QSO to the log table; its new row id, or -1.
    qint64 insertQso(const QString &table, const QsoRecord &qso);
    // Many rows in one transaction (the sample data generator).
    bool insertQsos(const QString &table, const QList<QsoRecord> &qsos);
    // The newest rows first.
    QList<QsoRecord> lastQsos(const QString &table, int count);
    qint64 qsoCount(const QString &table);

    // A name is usable as a table name when it is letters, digits and underscores.
    static bool isPlainIdentifier(const QString &name);

private:
    bool exec(const QString &sql);
    // False, with the reason in lastError(), when table is not a plain identifier.
    bool usableTable(const QString &table);
    bool createLogTable(const QString &table);

    QString m_connection;
    QString m_error;
};
