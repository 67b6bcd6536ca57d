#include "LogSwitchWatch.h"

#include "HostLog.h"
#include "LogLookups.h"
#include "LogSwitchSteps.h"

LogSwitchWatch::LogSwitchWatch(HostLog &hostLog, LogLookups &lookups, LogSwitchSteps &steps)
    : m_hostLog(hostLog)
    , m_lookups(lookups)
    , m_steps(steps)
{
}

void LogSwitchWatch::tick()
{
    if (!m_hostLog.processRunning())
        return;
    // Empty when there is no editor or no selector in it.
    const QString name = m_hostLog.logSelectorText();
    if (name.isEmpty() || name == m_lookups.currentLogName())
        return;

    // The name first: an error box below runs an event loop, and a tick meanwhile
    // must find nothing to do.
    m_lookups.setCurrentLogName(name);
    m_steps.ClearGrid();
    m_steps.setInterfaceListener(false);
    if (const QString error = m_lookups.switchLog(name); !error.isEmpty()) {
        // The switch stops here, but the name is the current one now: the
        // caption says which log the window follows.
        m_steps.setActivityCaption(QStringLiteral("Log ") + name);
        // Before the error box, whose event loop would show the old log's pie.
        m_steps.closeCharts(error);
        m_steps.showError(error);
        return;
    }
    m_steps.setInterfaceListener(true);
    m_steps.setActivityCaption(QStringLiteral("Log ") + name);
    m_steps.resetStatistics(QStringLiteral("Statistics for log ") + name);
    // Where the log's table is first used: a log without a usable table fails here.
    if (const QString error = m_lookups.openLogTable(); !error.isEmpty()) {
        m_steps.closeCharts(error);
        m_steps.showError(error);
        return;
    }
    m_steps.recountCharts();
}
