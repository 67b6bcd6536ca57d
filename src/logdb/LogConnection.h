#pragma once

#include "LogStatement.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

// Responsibility: one open connection to one of the host log's database files:
// statements prepared on it, and the few facts of the file that differ from one
// database engine to another.
//
// Statements that run once (a list, a count) go through Qt's QSqlQuery on
// database(); statements run for every decoded station or every row of a busy log
// are prepared once (prepare()) and run as often as needed. Every statement must
// be destroyed before its connection.
class LogConnection
{
public:
    enum class Access { ReadWrite, ReadOnly };

    virtual ~LogConnection() = default;

    // The connection as Qt sees it, for QSqlQuery.
    virtual QSqlDatabase database() const = 0;
    // The statement prepared; nullptr, with the database's text in error, when the
    // database rejects it.
    virtual std::unique_ptr<LogStatement> prepare(const QString &sql, QString *error = nullptr) = 0;
    // How long a statement waits, at most, while the host log holds the file locked.
    virtual void setBusyWait(int ms) = 0;
    // The collation a column of a table compares its text in ("NOCASE", "BINARY"),
    // upper case; empty when the database cannot tell.
    virtual QString columnCollation(const QString &table, const QString &column) const = 0;
    // Another of the host log's files (the awards database), for reading, reachable
    // in statements under the schema name; the error's text, or empty.
    virtual QString attach(const QString &path, const QString &schema) = 0;
    // Whether reading a row costs little more than the engine's own work (a
    // library call), or a driver's round trip per row and column (ODBC): callers
    // reading many rows then let the engine sum them first.
    virtual bool readsRowsCheaply() const { return false; }
    // Where this engine's SQL differs from the other's.
    virtual const SqlDialect &dialect() const = 0;
    // A table of a file attached under schema, as a statement names it.
    virtual QString attachedTable(const QString &schema, const QString &table) const
    {
        return dialect().otherFileTable(schema, QString(), table);
    }
};
