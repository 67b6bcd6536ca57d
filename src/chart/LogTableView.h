#pragma once

#include "ChartGrouping.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>

// One slice of a chart: a value of the grouping's column and how many QSOs have it.
struct ValueCount
{
    QString value;
    qint64 count = 0;

    friend bool operator==(const ValueCount &, const ValueCount &) = default;
};

// Responsibility: the log table view the charts are drawn from: a snapshot of the
// current log table taken when it is opened (at start and on every log switch),
// held as the number of QSOs per mode, per band and per continent.
//
// The charts only ever count rows by one of these columns, so the view keeps those
// counts rather than the rows: a log of half a million QSOs costs a few hundred
// numbers. The three counts are read in one read transaction, so they agree; what
// the host log saves afterwards shows at the next opening. Each count runs on an
// index of its column where the log has one.
class LogTableView
{
public:
    // Opens the view on the table (a plain identifier) over the given connection;
    // closed and with the database's error text when that fails.
    QString open(const QSqlDatabase &database, const QString &table);
    // Closed, with why, when given: the charts say it instead of showing counts.
    void close(const QString &reason = {});
    bool isOpen() const { return m_open; }
    QString table() const { return m_table; }
    // Why the view is closed: the error of the last opening, or the reason given
    // to close(); empty while open or closed without one.
    QString closedReason() const { return m_reason; }

    // Every value of the column with its number of QSOs, the largest first (equal
    // counts by value). A value that is empty or missing is the value "". Nothing
    // while the view is closed.
    QList<ValueCount> counts(ChartGrouping grouping) const;

private:
    bool m_open = false;
    QString m_table;
    QString m_reason;
    std::array<QList<ValueCount>, ChartGroupingCount> m_counts;
};
