#pragma once

#include "LogStatement.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <optional>

class QDate;
class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// Responsibility: a statement prepared once on a SQLite connection's own handle and
// run again and again: values bound by name, rows read, reset at once.
//
// The lookups run several statements for every decoded station; through QSqlQuery
// each run rebuilds the result's record and converts every column of the row to
// a QVariant, which costs more than the index search itself. Here a run binds,
// steps and tells whether a column is empty, nothing more.
class SqliteStatement : public LogStatement
{
public:
    // The SQLite handle of an open QSQLITE connection; nullptr, with the reason in
    // error, when there is none or Qt's driver uses another SQLite library.
    static sqlite3 *handleOf(const QSqlDatabase &database, QString *error);

    SqliteStatement() = default;
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool prepare(sqlite3 *db, const QString &sql);
    bool isPrepared() const { return m_statement != nullptr; }
    void finalize();

    bool bind(const char *name, const QString &text) override;
    bool bind(const char *name, const QByteArray &utf8) override;
    // "yyyy-MM-dd" text, compared as text, as the stand-in stores its dates.
    bool bind(const char *name, const QDate &date) override;
    bool bindAll(const QVariantList &values) override;
    std::optional<bool> findsRow() override;
    Step step() override;
    bool columnIsEmpty(int column) const override;
    QString columnText(int column) const override;
    QByteArrayView columnUtf8(int column) const override;
    qint64 columnInt64(int column) const override;
    int columnIndex(const char *name) const override;
    void reset() override;
    QString lastError() const override { return m_error; }

private:
    void noteError();

    sqlite3_stmt *m_statement = nullptr;
    sqlite3 *m_db = nullptr;
    QString m_error;
};
