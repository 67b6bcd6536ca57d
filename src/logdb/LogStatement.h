#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <optional>

class QDate;

// Responsibility: one statement prepared on a connection to the host log's
// databases and run again and again: values bound, rows read, reset at once.
//
// Each database engine gives its own (LogConnection::prepare). Values are only ever
// bound, never written into the statement's text.
class LogStatement
{
public:
    enum class Step { Row, Done, Failed };

    virtual ~LogStatement() = default;

    // Text to the named parameter (":band"); false when it is not in the statement.
    virtual bool bind(const char *name, const QString &text) = 0;
    // The same from UTF-8 bytes, which are not copied: they must stay as they are
    // until the run ends (findsRow(), or reset() after step()). For values bound to
    // several statements in turn, converted once.
    virtual bool bind(const char *name, const QByteArray &utf8) = 0;
    // A date as the log stores its dates.
    virtual bool bind(const char *name, const QDate &date) = 0;
    // Values to the "?" placeholders in their order: texts, whole numbers, NULL.
    virtual bool bindAll(const QVariantList &values) = 0;

    // Runs the statement: whether its first row has a non-empty first column;
    // nothing when the database failed. The statement is reset afterwards, so no
    // read stays open on the log.
    virtual std::optional<bool> findsRow() = 0;

    // Row by row, for a caller that looks further than the first row; reset() ends
    // it and lets go of the bound values.
    virtual Step step() = 0;
    // NULL and '' are both empty.
    virtual bool columnIsEmpty(int column) const = 0;
    // The column of the current row as text; empty for NULL.
    virtual QString columnText(int column) const = 0;
    // The same as UTF-8, valid until the next step; a null view for NULL. For a
    // caller reading many rows.
    virtual QByteArrayView columnUtf8(int column) const = 0;
    virtual qint64 columnInt64(int column) const = 0;
    // The column of that name (letter case ignored), -1 if none.
    virtual int columnIndex(const char *name) const = 0;
    virtual void reset() = 0;

    // The database's own text for the last failure.
    virtual QString lastError() const = 0;
};
