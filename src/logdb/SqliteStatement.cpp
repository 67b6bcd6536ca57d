/*
 * Runs statements directly through the SQLite C library on the handle of a Qt SQLite connection.
 * handleOf takes that handle and checks that it belongs to the SQLite linked here. prepare
 * compiles a statement on it, the bind methods and bindAll set its parameters, step walks the rows
 * and the column methods read the current one. reset rewinds the statement and clears its bindings
 * for the next run, and finalize, called by prepare and the destructor, frees it.
 */
#include "SqliteStatement.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

sqlite3 *SqliteStatement::handleOf(const QSqlDatabase &database, QString *error)
{
    auto fail = [error](const QString &why) -> sqlite3 * {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!database.isOpen() || !database.driver())
        return fail(QStringLiteral("The log database is not open."));
    const QVariant handle = database.driver()->handle();
    // The handle comes as a QVariant whose type name must be exactly "sqlite3*".
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return fail(QStringLiteral("The log database's driver gives no SQLite handle."));
    // A driver with a SQLite of its own shows it in its version.
    QSqlQuery version(database);
    if (!version.exec(QStringLiteral("SELECT sqlite_source_id()")) || !version.next())
        return fail(version.lastError().text());
    const QString driverSource = version.value(0).toString();
    const QString ownSource = QString::fromLatin1(sqlite3_sourceid());
    // Equal source ids mean the driver and this program run the same SQLite, so the handle may be
    // passed to this library's functions.
    if (driverSource != ownSource)
        return fail(QStringLiteral("Qt's SQLite driver runs SQLite %1, this program %2.").arg(driverSource, ownSource));
    // The QVariant holds the pointer itself; this reads it out.
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    return db ? db : fail(QStringLiteral("The log database's driver gives no SQLite handle."));
}

SqliteStatement::~SqliteStatement()
{
    finalize();
}

void SqliteStatement::finalize()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
    // With m_db null, noteError reports that there is no statement.
    m_db = nullptr;
}

void SqliteStatement::noteError()
{
    m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("No statement.");
}

bool SqliteStatement::prepare(sqlite3 *db, const QString &sql)
{
    finalize();
    m_db = db;
    if (!db) {
        noteError();
        return false;
    }
    const QByteArray text = sql.toUtf8();
    // PERSISTENT tells SQLite that the statement is kept and run many times.
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr)
        != SQLITE_OK) {
        noteError();
        // SQLite may leave a statement behind on failure; it is freed here.
        if (m_statement)
            sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return false;
    }
    return true;
}

bool SqliteStatement::bind(const char *name, const QString &text)
{
    if (!m_statement)
        return false;
    // The name must include its prefix, as in ":call"; 0 means the statement has no such
    // parameter.
    const int index = sqlite3_bind_parameter_index(m_statement, name);
    if (index == 0)
        return false;
    // The length is in bytes, two per UTF-16 unit; TRANSIENT makes SQLite copy the text.
    if (sqlite3_bind_text16(m_statement, index, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT)
        != SQLITE_OK) {
        noteError();
        return false;
    }
    return true;
}

bool SqliteStatement::bind(const char *name, const QByteArray &utf8)
{
    if (!m_statement)
        return false;
    const int index = sqlite3_bind_parameter_index(m_statement, name);
    if (index == 0)
        return false;
    // STATIC: SQLite keeps the pointer without copying. utf8's data must stay alive and unchanged
    // until the statement is reset or the parameter is bound again.
    if (sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC) != SQLITE_OK) {
        noteError();
        return false;
    }
    return true;
}

bool SqliteStatement::bind(const char *name, const QDate &date)
{
    // Dates are bound as "yyyy-MM-dd" text.
    return bind(name, date.toString(Qt::ISODate));
}

std::optional<bool> SqliteStatement::findsRow()
{
    const Step first = step();
    if (first == Step::Failed)
        return std::nullopt;
    // Found only when there is a row whose first column has bytes. reset clears the bindings too,
    // so they are set again before the next run.
    const bool found = first == Step::Row && !columnIsEmpty(0);
    reset();
    return found;
}

SqliteStatement::Step SqliteStatement::step()
{
    if (!m_statement) {
        noteError();
        return Step::Failed;
    }
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return Step::Row;
    // Done leaves the statement as it is; the caller resets it before the next run.
    case SQLITE_DONE:
        return Step::Done;
    default:
        // The error's text is the connection's until the reset.
        noteError();
        reset();
        return Step::Failed;
    }
}

bool SqliteStatement::columnIsEmpty(int column) const
{
    // NULL and empty text both give 0 bytes.
    return !m_statement || sqlite3_column_bytes(m_statement, column) == 0;
}

QString SqliteStatement::columnText(int column) const
{
    if (!m_statement)
        return {};
    // The length is asked after the text, as SQLite wants it.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)) : QString();
}

QByteArrayView SqliteStatement::columnUtf8(int column) const
{
    if (!m_statement)
        return {};
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    // The view points into SQLite's memory and lasts only until the next step, a reset or another
    // conversion of this column.
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

qint64 SqliteStatement::columnInt64(int column) const
{
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

bool SqliteStatement::bindAll(const QVariantList &values)
{
    // The count must equal the statement's parameter count; SQLite numbers parameters from 1.
    if (!m_statement || values.size() != sqlite3_bind_parameter_count(m_statement))
        return false;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        int result = SQLITE_OK;
        if (v.isNull())
            result = sqlite3_bind_null(m_statement, i + 1);
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
            result = sqlite3_bind_int64(m_statement, i + 1, v.toLongLong());
        else {
            const QString text = v.toString();
            result = sqlite3_bind_text16(m_statement, i + 1, text.utf16(), int(text.size() * sizeof(char16_t)),
                                         SQLITE_TRANSIENT);
        }
        if (result != SQLITE_OK) {
            noteError();
            return false;
        }
    }
    return true;
}

int SqliteStatement::columnIndex(const char *name) const
{
    if (!m_statement)
        return -1;
    // The names come from the prepared statement, so nothing needs to run; they are compared
    // without regard to case.
    for (int i = 0; i < sqlite3_column_count(m_statement); ++i)
        if (sqlite3_stricmp(sqlite3_column_name(m_statement, i), name) == 0)
            return i;
    return -1;
}

void SqliteStatement::reset()
{
    if (!m_statement)
        return;
    sqlite3_reset(m_statement);
    // Clearing the bindings makes every parameter NULL for the next run, as OdbcStatement's reset
    // does.
    sqlite3_clear_bindings(m_statement);
}
