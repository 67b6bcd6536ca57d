#include "CrossTable.h"

CrossTable::CrossTable(const QStringList &bands, QList<QVariantList> rows)
    : m_columns(QStringList{QStringLiteral("AKey"), QStringLiteral("Description")} + bands)
    , m_rows(std::move(rows))
{
    setFilter({});
}

void CrossTable::setFilter(const QString &text)
{
    m_filter = text.trimmed();
    m_visible.clear();
    for (int r = 0; r < rowCount(); ++r) {
        if (m_filter.isEmpty() || m_rows.at(r).value(0).toString().startsWith(m_filter, Qt::CaseInsensitive))
            m_visible << r;
    }
}
