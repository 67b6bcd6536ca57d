#include "AwardTotals.h"

#include "CrossTable.h"

void AwardTotals::count(const CrossTable &table)
{
    m_listed = table.rowCount();
    m_worked = 0;
    m_confirmed = 0;
    m_pole.clear();
    for (const QVariantList &row : table.rows()) {
        const QString key = row.value(0).toString();
        if (key == m_pole)
            continue;
        bool worked = false;
        bool confirmed = false;
        for (const QVariant &cell : row) {
            const QString text = cell.toString();
            if (text == QLatin1String("Cfm") || text == QLatin1String("Cfm."))
                worked = confirmed = true;
            else if (text == QLatin1String("Wkd") || text == QLatin1String("Wkd."))
                worked = true;
        }
        m_worked += worked;
        m_confirmed += confirmed;
        m_pole = key;
    }
}
