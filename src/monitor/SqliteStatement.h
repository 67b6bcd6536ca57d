#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <optional>

class QDate;
class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// Responsibility: one statement prepared once on the log connection's own SQLite
// handle and run again and again: values bound by name, rows read, reset at once.
//
// The lookups run several statements for every decoded station; through QSqlQuery
// each run rebuilds the result's record and converts every column of the row to
// a QVariant, which costs more than the index search itself. Here a run binds,
// steps and tells whether a column is empty, nothing more. The handle is that of
// the QSQLITE connection, so this is still the one connection. A handle may only
// be given to the SQLite library that made it: the build links the system SQLite,
// which Qt's driver uses where Qt is built with it (as Debian's is), and
// handleOf() refuses a driver running another SQLite version. Every statement
// must be finalized before the connection closes.
class SqliteStatement
{
public:
    enum class Step { Row, Done, Failed };

    // The SQLite handle of an open QSQLITE connection; nullptr, with the reason in
    // error, when there is none or Qt's driver uses another SQLite library.
    static sqlite3 *handleOf(const QSqlDatabase &database, QString *error);

    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool prepare(sqlite3 *db, const QString &sql);
    bool isPrepared() const { return m_statement != nullptr; }
    void finalize();

    // Text to the named parameter (":band"); false when it is not in the statement.
    bool bind(const char *name, const QString &text);
    // The same from UTF-8 bytes, which are not copied: they must stay as they are
    // until the run ends (findsRow(), or reset() after step()). For values bound to
    // several statements in turn, converted once.
    bool bind(const char *name, const QByteArray &utf8);
    // A date as the log stores its dates: "yyyy-MM-dd" text, compared as text.
    bool bind(const char *name, const QDate &date);
    // Values to the "?" placeholders in their order: texts, whole numbers, NULL.
    bool bindAll(const QVariantList &values);

    // Runs the statement: whether its first row has a non-empty first column;
    // nothing when the database failed. The statement is reset afterwards, so no
    // read stays open on the log.
    std::optional<bool> findsRow();

    // Row by row, for a caller that looks further than the first row; reset() ends
    // it and lets go of the bound values.
    Step step();
    // NULL and '' are both empty.
    bool columnIsEmpty(int column) const;
    // The column of the current row as text; empty for NULL.
    QString columnText(int column) const;
    // The same as the database holds it, UTF-8, valid until the next step; a null
    // view for NULL. For a caller reading many rows.
    QByteArrayView columnUtf8(int column) const;
    qint64 columnInt64(int column) const;
    // The column of that name (letter case ignored), -1 if none.
    int columnIndex(const char *name) const;
    void reset();

    // The database's own text for the last failure.
    QString lastError() const { return m_error; }

private:
    void noteError();

    sqlite3_stmt *m_statement = nullptr;
    sqlite3 *m_db = nullptr;
    QString m_error;
};
