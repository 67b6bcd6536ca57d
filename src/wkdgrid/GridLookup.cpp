#include "GridLookup.h"

#include "LogLookups.h"
#include "SqlIdentifier.h"

GridLookup::GridLookup(LogLookups &lookups)
    : m_lookups(lookups)
{
}

QString GridLookup::likePrefix(const QString &text, const SqlDialect &dialect)
{
    return dialect.likePrefix(text);
}

bool GridLookup::prepare()
{
    if (m_GridQuery && m_preparedFor == m_lookups.generation())
        return true;
    m_GridQuery.reset();
    LogConnection *db = m_lookups.connection();
    if (!db) {
        m_error = QStringLiteral("The log database is not open.");
        return false;
    }
    const QString table = db->dialect().identifier(m_lookups.currentLogTable());
    if (table.isEmpty()) {
        m_error = QStringLiteral("No usable log table.");
        return false;
    }
    m_GridQuery = db->prepare(
        // Only the first row is needed; a driver may read every row before it hands it over.
        db->dialect().firstRowOnly(
            QStringLiteral("SELECT DISTINCT Grid FROM %1 WHERE QSOMode = :mode and Grid LIKE :loc").arg(table)
            + db->dialect().likeEscapeClause()),
        &m_error);
    if (!m_GridQuery)
        return false;
    m_preparedFor = m_lookups.generation();
    return true;
}

std::optional<bool> GridLookup::isWorked(const QString &prefix, const QString &mode)
{
    if (!m_lookups.isOpen()) {
        m_error = QStringLiteral("The log database is not open.");
        return std::nullopt;
    }
    if (!prepare())
        return std::nullopt;
    const QByteArray modeText = mode.toUtf8(),
                     pattern = likePrefix(prefix, m_lookups.connection()->dialect()).toUtf8();
    m_GridQuery->bind(":mode", modeText);
    m_GridQuery->bind(":loc", pattern);
    const std::optional<bool> worked = m_GridQuery->findsRow();
    if (!worked)
        m_error = m_GridQuery->lastError();
    return worked;
}

std::optional<bool> GridLookup::WkdGrid(const QString &loc, const QString &mode)
{
    if (loc.size() != 4)
        return false;
    const std::optional<bool> worked = isWorked(loc, mode);
    if (!worked)
        return std::nullopt;
    return !*worked;
}
