#pragma once

#include "LogSwitchSteps.h"

#include <functional>

class MainWindowShell;
class ProgramStatistics;
class TfrmWSJTMonitor;
class UdpEndpoints;

// Responsibility: what a switch of the host log's current log does to this
// program's windows and its Interface UDP listener.
class ProgramLogSwitch : public LogSwitchSteps
{
public:
    // leavingLog: told as a switch begins (the highlights in WSJT-X go).
    ProgramLogSwitch(TfrmWSJTMonitor &monitor, ProgramStatistics &statistics, UdpEndpoints &endpoints,
                     MainWindowShell &shell, std::function<void()> leavingLog = {});

    void ClearGrid() override;
    void setInterfaceListener(bool active) override;
    void setActivityCaption(const QString &caption) override;
    void resetStatistics(const QString &caption) override;
    void recountCharts() override;
    void closeCharts(const QString &reason) override;
    void showError(const QString &text) override;

private:
    TfrmWSJTMonitor &m_monitor;
    ProgramStatistics &m_statistics;
    UdpEndpoints &m_endpoints;
    MainWindowShell &m_shell;
    std::function<void()> m_leavingLog;
};
