#include "OdbcConnection.h"

#include "OdbcStatement.h"
#include "SqliteConnection.h"
#include "SqlIdentifier.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

QString nextOdbcConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("orvanta-odbc-%1").arg(++count);
}

// A value of a connection string: in braces where it holds a separator.
QString attributeValue(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}')))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// The driver manager's "no such driver" (SQLSTATE IM002), in its text or code.
bool isMissingDriver(const QSqlError &error)
{
    const QString text = error.text() + QLatin1Char(' ') + error.nativeErrorCode();
    return text.contains(QLatin1String("IM002"))
        || text.contains(QLatin1String("Data source name not found"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("Can't open lib"), Qt::CaseInsensitive);
}

bool isLocked(const QString &text)
{
    return text.contains(QLatin1String("locked"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("busy"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("already in use"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("opened exclusively"), Qt::CaseInsensitive);
}

QString fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return text;
}

} // namespace

SqlDialect::Engine OdbcConnection::engineOf(const QString &driver)
{
    return driver.startsWith(QLatin1String("Microsoft Access"), Qt::CaseInsensitive) ? SqlDialect::Engine::Jet
                                                                                        : SqlDialect::Engine::Sqlite;
}

QString OdbcConnection::connectionString(const QString &driver, const QString &path, Access access, int busyWaitMs)
{
    if (engineOf(driver) == SqlDialect::Engine::Jet) {
        const QString file = attributeValue(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        return QStringLiteral("Driver={%1};DBQ=%2;ReadOnly=%3")
            .arg(driver, file, access == Access::ReadOnly ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The SQLite3 driver takes no read-only option, but passes SQLite's URIs on:
    // "mode=ro" or "mode=rw", and NoCreat, so a missing file is never made.
    return QStringLiteral("Driver={%1};Database=%2;NoCreat=1;StepAPI=1;Timeout=%3")
        .arg(driver, attributeValue(SqliteConnection::uriOf(path, access)))
        .arg(busyWaitMs);
}

std::unique_ptr<OdbcConnection> OdbcConnection::open(const QString &path, Access access, const QStringList &drivers,
                                                     int busyWaitMs, QString *error)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        fail(error, QStringLiteral("Qt's ODBC driver (QODBC) is not installed, so the host log's database \"%1\" "
                                   "cannot be opened through ODBC.")
                        .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    if (!QFileInfo(path).isFile()) {
        fail(error, QStringLiteral("The host log's database \"%1\" is not there.").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    QStringList missing;
    QString lastError;
    for (const QString &driver : drivers) {
        std::unique_ptr<OdbcConnection> connection(new OdbcConnection(engineOf(driver)));
        connection->m_name = nextOdbcConnectionName();
        bool opened = false;
        QSqlError openError;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection->m_name);
            db.setDatabaseName(connectionString(driver, path, access, busyWaitMs));
            opened = db.open();
            openError = db.lastError();
        }
        if (!opened) {
            if (isMissingDriver(openError))
                missing << driver;
            else
                lastError = openError.text();
            continue; // the connection's destructor lets go of its name
        }
        const SqlDialect &dialect = connection->m_dialect;
        QSqlQuery q(connection->database());
        // The host log holding the file shows now, not at the first lookup.
        if (const QString touch = dialect.touchFile(); !touch.isEmpty() && !q.exec(touch)) {
            const QString text = q.lastError().text();
            if (isLocked(text))
                fail(error, QStringLiteral("The host log's database \"%1\" is locked by another program (the host "
                                           "log?); try again when it is free. (%2)")
                                .arg(QDir::toNativeSeparators(path), text));
            else
                fail(error, QStringLiteral("The host log's database \"%1\" cannot be read: %2")
                                .arg(QDir::toNativeSeparators(path), text));
            return nullptr;
        }
        q.finish();
        return connection;
    }
    if (!lastError.isEmpty()) {
        fail(error, isLocked(lastError)
                        ? QStringLiteral("The host log's database \"%1\" is locked by another program (the host log?); "
                                         "try again when it is free. (%2)")
                              .arg(QDir::toNativeSeparators(path), lastError)
                        : QStringLiteral("The host log's database \"%1\" cannot be opened through ODBC: %2")
                              .arg(QDir::toNativeSeparators(path), lastError));
        return nullptr;
    }
    fail(error, QStringLiteral("No ODBC driver for the host log's database is installed (tried: %1).")
                    .arg(missing.join(QLatin1String(", "))));
    return nullptr;
}

OdbcConnection::~OdbcConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase OdbcConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

std::unique_ptr<LogStatement> OdbcConnection::prepare(const QString &sql, QString *error)
{
    auto statement = std::make_unique<OdbcStatement>(database(), m_dialect);
    if (!statement->prepare(sql)) {
        if (error)
            *error = statement->lastError();
        return nullptr;
    }
    return statement;
}

void OdbcConnection::setBusyWait(int ms)
{
    const QString statement = m_dialect.busyWait(ms);
    if (statement.isEmpty())
        return;
    QSqlQuery q(database());
    q.exec(statement);
}

QString OdbcConnection::columnCollation(const QString &table, const QString &column) const
{
    const QString probe = m_dialect.collationProbe(table, column);
    if (probe.isEmpty())
        return {};
    QSqlQuery q(database());
    if (!q.exec(probe) || !q.next())
        return {};
    const bool ignoresCase = q.value(0).toInt() == 1, ignoresTrailingBlanks = q.value(1).toInt() == 1;
    if (ignoresTrailingBlanks)
        return {};
    return ignoresCase ? QStringLiteral("NOCASE") : QStringLiteral("BINARY");
}

QString OdbcConnection::attach(const QString &path, const QString &schema)
{
    if (!SqlIdentifier::isPlain(schema))
        return QStringLiteral("The schema name \"%1\" cannot be used.").arg(schema);
    // ATTACH makes a missing file; Jet would only fail at the first statement.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("The host log's database \"%1\" is not there.").arg(QDir::toNativeSeparators(path));
    m_attachedSchemas << schema;
    m_attachedPaths << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (m_dialect.isJet())
        return {};
    QSqlQuery q(database());
    if (!q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema)))
        return q.lastError().text();
    q.addBindValue(SqliteConnection::uriOf(path, Access::ReadOnly));
    return q.exec() ? QString() : q.lastError().text();
}

QString OdbcConnection::attachedTable(const QString &schema, const QString &table) const
{
    const qsizetype i = m_attachedSchemas.indexOf(schema);
    return m_dialect.otherFileTable(schema, i >= 0 ? m_attachedPaths.at(i) : QString(), table);
}
