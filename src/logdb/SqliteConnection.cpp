/*
 * Opens a SQLite file through Qt's QSQLITE driver under a connection name of its own and takes the
 * driver's raw handle for SqliteStatement. open registers and opens the connection, then fetches
 * and checks the handle; the destructor closes and unregisters it by the same name. attach and
 * columnCollation work on that connection to reach other files and to read column metadata.
 */
#include "SqliteConnection.h"

#include "SqlIdentifier.h"
#include "SqliteStatement.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

#include <sqlite3.h>

namespace {

QString nextConnectionName()
{
    // Atomic, so connections opened on different threads still get different names.
    static std::atomic<int> count{0};
    return QStringLiteral("orvanta-db-%1").arg(++count);
}

} // namespace

QString SqliteConnection::uriOf(const QString &path, Access access)
{
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // With the mode set, SQLite refuses a missing file instead of creating it.
    uri.setQuery(access == Access::ReadOnly ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
    return uri.toString(QUrl::FullyEncoded);
}

std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString &path, Access access, int busyWaitMs,
                                                         QString *error)
{
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection);
    // Named before registering, so the destructor removes the registration even when opening fails
    // and the object is dropped.
    connection->m_name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->m_name);
    db.setDatabaseName(uriOf(path, access));
    // The host log writes while this reads: a busy file is waited for briefly.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyWaitMs));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return nullptr;
    }
    connection->m_handle = SqliteStatement::handleOf(db, error);
    if (!connection->m_handle)
        return nullptr;
    return connection;
}

SqliteConnection::~SqliteConnection()
{
    {
        // Inner scope: this copy must be gone before removeDatabase, which Qt wants called with no
        // copy in use.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase SqliteConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

std::unique_ptr<LogStatement> SqliteConnection::prepare(const QString &sql, QString *error)
{
    auto statement = std::make_unique<SqliteStatement>();
    if (!statement->prepare(m_handle, sql)) {
        if (error)
            *error = statement->lastError();
        return nullptr;
    }
    return statement;
}

void SqliteConnection::setBusyWait(int ms)
{
    // Overrides, for this handle, the wait given at open.
    sqlite3_busy_timeout(m_handle, ms);
}

QString SqliteConnection::columnCollation(const QString &table, const QString &column) const
{
    const QByteArray tableName = table.toUtf8(), columnName = column.toUtf8();
    const char *collation = nullptr;
    // Looks only in the main schema. The result is empty when the table or column is absent, the
    // call fails or no collation is given.
    if (sqlite3_table_column_metadata(m_handle, "main", tableName.constData(), columnName.constData(), nullptr,
                                      &collation, nullptr, nullptr, nullptr)
            != SQLITE_OK
        || !collation)
        return {};
    // Upper case, so "nocase" gives "NOCASE".
    return QString::fromUtf8(collation).toUpper();
}

QString SqliteConnection::attach(const QString &path, const QString &schema)
{
    // The schema name goes into the statement text, so only plain names are allowed.
    if (!SqlIdentifier::isPlain(schema))
        return QStringLiteral("The schema name \"%1\" cannot be used.").arg(schema);
    // The file's path is a bound value.
    QSqlQuery q(database());
    if (!q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema)))
        return q.lastError().text();
    q.addBindValue(uriOf(path, Access::ReadOnly));
    // Empty text on success, the driver's message otherwise.
    return q.exec() ? QString() : q.lastError().text();
}
