#pragma once

#include "ChartGrouping.h"
#include "LogTableView.h"

#include <QList>
#include <QObject>

// Responsibility: what the pie is fed from: switched on, it gives one slice per
// value of the chosen column of the log table view with its number of QSOs;
// switched off, nothing. Changing the grouping switches it off, sets the column
// and switches it on again.
class CrossTabSource : public QObject
{
    Q_OBJECT

public:
    explicit CrossTabSource(const LogTableView &view, QObject *parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    void setGrouping(ChartGrouping grouping);
    ChartGrouping grouping() const { return m_grouping; }

    // The slices now: empty while switched off.
    const QList<ValueCount> &slices() const { return m_slices; }
    // Switched on over a view that could not be opened: why there are no slices.
    QString emptyReason() const { return m_active && !m_view.isOpen() ? m_view.closedReason() : QString(); }

signals:
    // The slices were read again (on) or dropped (off).
    void refilled();

private:
    const LogTableView &m_view;
    ChartGrouping m_grouping = ChartGrouping::Mode;
    bool m_active = false;
    QList<ValueCount> m_slices;
};
