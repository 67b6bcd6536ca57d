#pragma once

#include "LogStatement.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <optional>

class QSqlDatabase;
class SqlDialect;

// Responsibility: a statement prepared once on an ODBC connection (Qt's QODBC
// driver) and run again and again: values bound, rows read, closed at once.
//
// ODBC knows only "?" placeholders: the named ones (":prefix") become "?" when the
// statement is prepared, and a value bound to a name goes to every place the name
// stands. Placeholders left unbound run as NULL, as in SQLite.
class OdbcStatement : public LogStatement
{
public:
    OdbcStatement(const QSqlDatabase &database, const SqlDialect &dialect);

    // The statement with every ":name" outside quotes made a "?"; names holds the
    // name of each placeholder in order (empty for a "?" of the text).
    static QString positional(const QString &sql, QByteArrayList *names);

    bool prepare(const QString &sql);

    bool bind(const char *name, const QString &text) override;
    bool bind(const char *name, const QByteArray &utf8) override;
    // "yyyy-MM-dd" text where the engine stores dates as text, a date otherwise.
    bool bind(const char *name, const QDate &date) override;
    bool bindAll(const QVariantList &values) override;
    std::optional<bool> findsRow() override;
    Step step() override;
    bool columnIsEmpty(int column) const override;
    QString columnText(int column) const override;
    QByteArrayView columnUtf8(int column) const override;
    qint64 columnInt64(int column) const override;
    // Runs the statement when it has not run yet: ODBC describes the columns only then.
    int columnIndex(const char *name) const override;
    void reset() override;
    QString lastError() const override { return m_error; }

private:
    bool bindValue(const char *name, const QVariant &value);
    bool execute();
    void noteError();

    const SqlDialect &m_dialect;
    mutable QSqlQuery m_query;
    QByteArrayList m_names;
    QVariantList m_values;
    // Run, and no row taken yet (a run started only to learn the column names).
    mutable bool m_running = false;
    mutable bool m_stepped = false;
    mutable QString m_error;
    // The current row's columns as UTF-8, converted when asked for.
    mutable QByteArrayList m_utf8;
    mutable QList<bool> m_converted;
    int m_columns = 0;
};
