#pragma once

#include "LogConnection.h"

#include <QString>

#include <memory>

struct sqlite3;

// Responsibility: a connection to a host log database file in SQLite (the stand-in's
// format): Qt's QSQLITE connection of its own name, and that connection's SQLite
// handle for the statements that run often.
//
// The file is opened through a URI, in mode "rw" or "ro", so a missing file is an
// error and never a new empty database. The handle may only be given to the SQLite
// library that made it: the build links the system SQLite, which Qt's driver uses
// where Qt is built with it (as Debian's is); a driver running another SQLite
// version is refused at the opening.
class SqliteConnection : public LogConnection
{
public:
    static std::unique_ptr<SqliteConnection> open(const QString &path, Access access, int busyWaitMs,
                                                  QString *error);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // The file as a URI that SQLite opens in the given access.
    static QString uriOf(const QString &path, Access access);

    QSqlDatabase database() const override;
    std::unique_ptr<LogStatement> prepare(const QString &sql, QString *error = nullptr) override;
    void setBusyWait(int ms) override;
    QString columnCollation(const QString &table, const QString &column) const override;
    QString attach(const QString &path, const QString &schema) override;
    const SqlDialect &dialect() const override { return SqlDialect::sqlite(); }
    bool readsRowsCheaply() const override { return true; }

private:
    SqliteConnection() = default;

    QString m_name;
    sqlite3 *m_handle = nullptr; // the QSQLITE connection's own
};
