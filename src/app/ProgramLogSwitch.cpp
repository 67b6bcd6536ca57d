/*
 * Implements the LogSwitchSteps steps by passing each one to the activity window, the statistics,
 * the UDP endpoints or the shell's error box. It holds references only, plus the optional
 * leavingLog callback.
 */
#include "ProgramLogSwitch.h"

#include "MainWindowShell.h"
#include "ProgramStatistics.h"
#include "TfrmWSJTMonitor.h"
#include "UdpEndpoints.h"

ProgramLogSwitch::ProgramLogSwitch(TfrmWSJTMonitor &monitor, ProgramStatistics &statistics, UdpEndpoints &endpoints,
                                   MainWindowShell &shell, std::function<void()> leavingLog)
    : m_monitor(monitor)
    , m_statistics(statistics)
    , m_endpoints(endpoints)
    , m_shell(shell)
    , m_leavingLog(std::move(leavingLog))
{
}

void ProgramLogSwitch::ClearGrid()
{
    // The optional callback runs before the grid is cleared, so anything tied to the old log goes
    // first.
    if (m_leavingLog)
        m_leavingLog();
    m_monitor.ClearGrid();
}

void ProgramLogSwitch::setInterfaceListener(bool active)
{
    if (!active) {
        m_endpoints.deactivate(UdpEndpoints::wsjtUDPServer);
        return;
    }
    QString error;
    // A failed activation only shows the error text the endpoints filled in.
    if (!m_endpoints.activate(UdpEndpoints::wsjtUDPServer, &error))
        m_shell.error(error);
}

void ProgramLogSwitch::setActivityCaption(const QString &caption)
{
    m_monitor.setCaption(caption);
}

void ProgramLogSwitch::resetStatistics(const QString &caption)
{
    m_statistics.resetStatistics(caption);
}

void ProgramLogSwitch::recountCharts()
{
    m_statistics.recountCharts();
}

void ProgramLogSwitch::closeCharts(const QString &reason)
{
    m_statistics.closeCharts(reason);
}

void ProgramLogSwitch::showError(const QString &text)
{
    m_shell.error(text);
}
