#include "LogTableView.h"

#include "SqlIdentifier.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

void LogTableView::close(const QString &reason)
{
    m_open = false;
    m_reason = reason;
    m_table.clear();
    for (QList<ValueCount> &c : m_counts)
        c.clear();
}

QString LogTableView::open(const QSqlDatabase &database, const QString &table)
{
    close();
    if (!database.isOpen()) {
        m_reason = QStringLiteral("The log database is not open.");
        return m_reason;
    }
    if (!SqlIdentifier::isPlain(table)) {
        m_reason = table.isEmpty() ? QStringLiteral("No log table is named for the current log.")
                                   : QStringLiteral("The log table name \"%1\" cannot be used.").arg(table);
        return m_reason;
    }

    QSqlDatabase db = database;
    // Quoted as the engine behind the driver quotes names.
    const QString quoted = db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
    // One read transaction: the three counts are of the same state of the log.
    const bool transaction = db.transaction();
    std::array<QList<ValueCount>, ChartGroupingCount> counts;
    QString error;
    for (int g = 0; g < ChartGroupingCount && error.isEmpty(); ++g) {
        const QString column = groupingColumn(ChartGrouping(g));
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT %1, Count(*) FROM %2 GROUP BY %1").arg(column, quoted))) {
            error = q.lastError().text();
            break;
        }
        QList<ValueCount> &list = counts[std::size_t(g)];
        while (q.next()) {
            const QString value = q.value(0).toString();
            const qint64 n = q.value(1).toLongLong();
            // NULL and '' show alike, as one slice.
            auto same = std::find_if(list.begin(), list.end(), [&](const ValueCount &c) { return c.value == value; });
            if (same != list.end())
                same->count += n;
            else
                list.append({value, n});
        }
        std::sort(list.begin(), list.end(), [](const ValueCount &a, const ValueCount &b) {
            return a.count != b.count ? a.count > b.count : a.value < b.value;
        });
    }
    if (transaction)
        db.commit();
    if (!error.isEmpty()) {
        m_reason = error;
        return error;
    }
    m_counts = std::move(counts);
    m_table = table;
    m_open = true;
    return {};
}

QList<ValueCount> LogTableView::counts(ChartGrouping grouping) const
{
    return m_open ? m_counts[std::size_t(grouping)] : QList<ValueCount>();
}
