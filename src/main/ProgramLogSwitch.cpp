#include "ProgramLogSwitch.h"

#include "MainWindowShell.h"
#include "TfrmStats.h"
#include "TfrmWSJTMonitor.h"
#include "UdpEndpoints.h"

ProgramLogSwitch::ProgramLogSwitch(TfrmWSJTMonitor &monitor, TfrmStats &stats, UdpEndpoints &endpoints,
                                   MainWindowShell &shell)
    : m_monitor(monitor)
    , m_stats(stats)
    , m_endpoints(endpoints)
    , m_shell(shell)
{
}

void ProgramLogSwitch::ClearGrid()
{
    m_monitor.ClearGrid();
}

void ProgramLogSwitch::setInterfaceListener(bool active)
{
    if (!active) {
        m_endpoints.deactivate(UdpEndpoints::wsjtUDPServer);
        return;
    }
    QString error;
    if (!m_endpoints.activate(UdpEndpoints::wsjtUDPServer, &error))
        m_shell.error(error);
}

void ProgramLogSwitch::setActivityCaption(const QString &caption)
{
    m_monitor.setCaption(caption);
}

void ProgramLogSwitch::resetStatistics(const QString &caption)
{
    // The statistics' result sets arrive with that window; its caption is here now.
    m_stats.setWindowTitle(caption);
}

void ProgramLogSwitch::recountCharts()
{
    // The charts arrive with their window.
}

void ProgramLogSwitch::showError(const QString &text)
{
    m_shell.error(text);
}
