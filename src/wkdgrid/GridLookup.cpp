#include "GridLookup.h"

#include "LogLookups.h"
#include "SqlIdentifier.h"

#include <QVariant>

namespace {

QString likePrefix(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size() * 2 + 1);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

} // namespace

GridLookup::GridLookup(LogLookups &lookups)
    : m_lookups(lookups)
{
}

bool GridLookup::prepare()
{
    if (m_prepared && m_preparedFor == m_lookups.generation())
        return true;
    m_prepared = false;
    const QString table = SqlIdentifier::quoted(m_lookups.currentLogTable());
    if (table.isEmpty() || !m_lookups.isOpen())
        return false;
    m_GridQuery = QSqlQuery(m_lookups.database());
    m_GridQuery.setForwardOnly(true);
    if (!m_GridQuery.prepare(QStringLiteral("SELECT DISTINCT Grid FROM %1 WHERE QSOMode = :mode and Grid LIKE :loc "
                                            "ESCAPE '\\'")
                                 .arg(table)))
        return false;
    m_prepared = true;
    m_preparedFor = m_lookups.generation();
    return true;
}

std::optional<bool> GridLookup::WkdGrid(const QString &loc, const QString &mode)
{
    if (loc.size() != 4)
        return false;
    if (!prepare())
        return std::nullopt;
    m_GridQuery.bindValue(QStringLiteral(":mode"), mode);
    m_GridQuery.bindValue(QStringLiteral(":loc"), likePrefix(loc));
    if (!m_GridQuery.exec())
        return std::nullopt;
    const bool worked = m_GridQuery.next() && !m_GridQuery.value(0).toString().isEmpty();
    // Reset at once: an open read would keep seeing the log as it was.
    m_GridQuery.finish();
    return !worked;
}
