#pragma once

#include "LogConnection.h"
#include "SqlDialect.h"

#include <QString>
#include <QStringList>

#include <memory>

// Responsibility: a connection to a host log database file through ODBC (Qt's
// QODBC driver): the host log's own Jet files through the Access driver, or the
// stand-in's SQLite files through the SQLite3 driver.
//
// The ODBC drivers are tried in their order; the first that opens the file wins,
// and the engine behind it gives the SQL dialect. A missing file is refused before
// any driver sees it, since a driver may make a new, empty one.
class OdbcConnection : public LogConnection
{
public:
    static std::unique_ptr<OdbcConnection> open(const QString &path, Access access, const QStringList &drivers,
                                                int busyWaitMs, QString *error);
    ~OdbcConnection() override;
    OdbcConnection(const OdbcConnection &) = delete;
    OdbcConnection &operator=(const OdbcConnection &) = delete;

    // The engine behind a driver of that name: the Access drivers run Jet.
    static SqlDialect::Engine engineOf(const QString &driver);
    // The ODBC connection string for the file through the driver.
    static QString connectionString(const QString &driver, const QString &path, Access access, int busyWaitMs);

    QSqlDatabase database() const override;
    std::unique_ptr<LogStatement> prepare(const QString &sql, QString *error = nullptr) override;
    void setBusyWait(int ms) override;
    // ODBC does not tell a column's collation: SQLite's is found by comparing in it
    // (NOCASE or BINARY, empty for others); Jet's is always empty.
    QString columnCollation(const QString &table, const QString &column) const override;
    QString attach(const QString &path, const QString &schema) override;
    const SqlDialect &dialect() const override { return m_dialect; }
    QString attachedTable(const QString &schema, const QString &table) const override;

private:
    explicit OdbcConnection(SqlDialect::Engine engine) : m_dialect(engine) {}

    QString m_name;
    SqlDialect m_dialect;
    // The files attached, by schema name (Jet names them in each statement).
    QStringList m_attachedSchemas, m_attachedPaths;
};
