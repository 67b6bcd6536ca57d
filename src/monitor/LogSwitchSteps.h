#pragma once

#include <QString>

// Responsibility: what a switch of the host log's current log does beyond the
// lookups, to the windows and the listener; LogSwitchWatch calls it in order.
class LogSwitchSteps
{
public:
    virtual ~LogSwitchSteps() = default;

    // Empties the Activity grid.
    virtual void ClearGrid() = 0;
    // The Interface UDP listener off while the log's tables are being replaced, and
    // on again after.
    virtual void setInterfaceListener(bool active) = 0;
    virtual void setActivityCaption(const QString &caption) = 0;
    // The statistics window's caption; its two result sets are closed, so they are
    // queried again from the new log when next used.
    virtual void resetStatistics(const QString &caption) = 0;
    // The charts count again from the new log table.
    virtual void recountCharts() = 0;
    // A switch that failed: the charts show nothing of the old log, and say why.
    virtual void closeCharts(const QString &reason) = 0;
    // A failed step's error, in the platform's error box.
    virtual void showError(const QString &text) = 0;
};
