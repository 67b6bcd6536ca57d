/*
 * Runs a statement on a Qt SQL connection using named placeholders that the driver only ever sees
 * as "?". prepare rewrites the text with positional, keeping each placeholder's name in m_names
 * and one typed NULL per place in m_values. The bind methods fill m_values by name, or bindAll
 * fills them by position; execute hands them to the query by position. step executes on first need
 * and then walks the rows forward. columnIndex may start a run early to learn the column names, so
 * m_running and m_stepped tell such a run from one being read. reset ends the run and returns
 * every value to NULL, so values are bound again for each run.
 */
#include "OdbcStatement.h"

#include "SqlDialect.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

namespace {

// A NULL that the driver can bind: a value without a type is refused.
QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

// Unicode letters and digits count too, not only ASCII ones.
bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

OdbcStatement::OdbcStatement(const QSqlDatabase &database, const SqlDialect &dialect)
    : m_dialect(dialect)
    , m_query(database)
{
    // Rows are only read forward, so the driver need not keep earlier ones; no method here moves
    // back.
    m_query.setForwardOnly(true);
}

// Example: "SELECT a FROM t WHERE c = :call AND d = ? AND e = ':x'" becomes "... c = ? AND d = ?
// AND e = ':x'" with names [":call", ""]. Each name keeps its colon, and a "::" is left as text.
QString OdbcStatement::positional(const QString &sql, QByteArrayList *names)
{
    QString out;
    out.reserve(sql.size());
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            // A doubled quote stays inside; the text is copied either way.
            if (c == quote)
                quote = QChar();
            out += c;
            continue;
        }
        // An opening quote or bracket starts a run that is copied unchanged, so placeholders
        // inside a literal or a bracketed name are left alone.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        } else if (c == QLatin1Char('?')) {
            // A "?" already in the text gets an empty name, so only bindAll can give it a value.
            names->append(QByteArray());
        } else if (c == QLatin1Char(':') && i + 1 < sql.size() && isNameCharacter(sql.at(i + 1))
                   && (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNameCharacter(sql.at(end)))
                ++end;
            names->append(sql.mid(i, end - i).toUtf8());
            out += QLatin1Char('?');
            // Jumps past the name; the loop's increment lands on the character after it.
            i = end - 1;
            continue;
        }
        out += c;
    }
    return out;
}

bool OdbcStatement::prepare(const QString &sql)
{
    m_names.clear();
    const QString text = positional(sql, &m_names);
    if (!m_query.prepare(text)) {
        noteError();
        return false;
    }
    // One slot per placeholder, all NULL, so any place left unbound runs as NULL.
    m_values = QVariantList(m_names.size(), nullText());
    return true;
}

void OdbcStatement::noteError()
{
    m_error = m_query.lastError().text();
    if (m_error.trimmed().isEmpty())
        m_error = QStringLiteral("The ODBC driver failed the statement without saying why.");
}

bool OdbcStatement::bindValue(const char *name, const QVariant &value)
{
    bool found = false;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        // Stored names carry their colon, so name must carry it too; a name used twice fills every
        // place it stands.
        if (m_names.at(i) == name) {
            m_values[i] = value;
            found = true;
        }
    }
    // A value bound after a run started only for the column names: it runs again.
    if (found && m_running && !m_stepped) {
        m_query.finish();
        m_running = false;
    }
    return found;
}

bool OdbcStatement::bind(const char *name, const QString &text)
{
    return bindValue(name, text);
}

bool OdbcStatement::bind(const char *name, const QByteArray &utf8)
{
    return bindValue(name, QString::fromUtf8(utf8));
}

bool OdbcStatement::bind(const char *name, const QDate &date)
{
    return bindValue(name, m_dialect.datesAsText() ? QVariant(date.toString(Qt::ISODate)) : QVariant(date));
}

bool OdbcStatement::bindAll(const QVariantList &values)
{
    // The count must match all placeholders, "?" and named alike; on a mismatch nothing is
    // changed.
    if (values.size() != m_values.size())
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        // Whole numbers and booleans go as 64-bit integers and everything else as its text, so
        // true binds as 1.
        if (v.isNull())
            m_values[i] = nullText();
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
            m_values[i] = v.toLongLong();
        else
            m_values[i] = v.toString();
    }
    return true;
}

bool OdbcStatement::execute()
{
    // Slot i of m_values belongs to the i-th "?" of the rewritten text.
    for (qsizetype i = 0; i < m_values.size(); ++i)
        m_query.bindValue(int(i), m_values.at(i));
    if (!m_query.exec()) {
        noteError();
        return false;
    }
    m_running = true;
    m_stepped = false;
    // The record is built afresh on every call: asked once a run.
    m_columns = m_query.record().count();
    // One cache slot per column for columnUtf8, all unconverted.
    m_utf8 = QByteArrayList(m_columns);
    m_converted = QList<bool>(m_columns, false);
    return true;
}

std::optional<bool> OdbcStatement::findsRow()
{
    const Step first = step();
    if (first == Step::Failed)
        return std::nullopt;
    // A row whose first column is NULL or empty counts as not found. The run is reset either way,
    // so values must be bound again.
    const bool found = first == Step::Row && !columnIsEmpty(0);
    reset();
    return found;
}

OdbcStatement::Step OdbcStatement::step()
{
    if (!m_running && !execute()) {
        reset();
        return Step::Failed;
    }
    m_stepped = true;
    // A new row makes every cached conversion stale.
    m_converted.fill(false);
    if (m_query.next())
        return Step::Row;
    // next() returns false both at the end and on an error; only an error leaves lastError valid.
    if (m_query.lastError().isValid()) {
        noteError();
        reset();
        return Step::Failed;
    }
    // Done leaves the run open; the caller resets before running again.
    return Step::Done;
}

bool OdbcStatement::columnIsEmpty(int column) const
{
    const QVariant v = m_query.value(column);
    // Only NULL and empty text or bytes count as empty; a number 0 does not.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        || (v.typeId() == QMetaType::QByteArray && v.toByteArray().isEmpty());
}

QString OdbcStatement::columnText(int column) const
{
    const QVariant v = m_query.value(column);
    return v.isNull() ? QString() : v.toString();
}

QByteArrayView OdbcStatement::columnUtf8(int column) const
{
    // Before any run, and after reset, the cache is empty, so every column gives a null view.
    if (column < 0 || column >= m_utf8.size())
        return {};
    if (!m_converted.at(column)) {
        const QVariant v = m_query.value(column);
        // A non-null empty text stays non-null.
        m_utf8[column] = v.isNull() ? QByteArray() : v.toString().toUtf8();
        if (!v.isNull() && m_utf8[column].isNull())
            m_utf8[column] = QByteArray("");
        m_converted[column] = true;
    }
    const QByteArray &text = m_utf8.at(column);
    // The view points into m_utf8, so it lasts until this column is converted for a later row or
    // reset clears the cache.
    return text.isNull() ? QByteArrayView() : QByteArrayView(text);
}

qint64 OdbcStatement::columnInt64(int column) const
{
    return m_query.value(column).toLongLong();
}

int OdbcStatement::columnIndex(const char *name) const
{
    // Executes with the values bound so far; a later bindValue drops this run so that step
    // executes again.
    if (!m_running && !const_cast<OdbcStatement *>(this)->execute())
        return -1;
    const QSqlRecord record = m_query.record();
    const QString wanted = QString::fromUtf8(name);
    // Matched without regard to case; the result is -1 when no column has the name or the run
    // fails.
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void OdbcStatement::reset()
{
    // Frees the driver's result so the prepared statement can run again.
    m_query.finish();
    m_running = false;
    m_stepped = false;
    m_utf8.clear();
    m_converted.clear();
    for (QVariant &v : m_values)
        v = nullText();
}
