#pragma once

#include <QObject>

#include <memory>

class AwardList;
class AwardStatistics;
class CrossTabSource;
class HostLog;
class LogLookups;
class LogTableView;
class MainWindowShell;
class OrvantaSettings;
class TfrmChart;
class TfrmStats;
class WindowSystem;

// Responsibility: the statistics and charts windows in the running program: made at
// start with what they need from the host log (award list, band list, modes, the
// current log), shown from the main window and from each other, kept in step with
// a log switch, and their settings stored at the close.
class ProgramStatistics : public QObject
{
    Q_OBJECT

public:
    struct Ports
    {
        HostLog *hostLog = nullptr;
        WindowSystem *windows = nullptr;
        LogLookups *lookups = nullptr;  // opened already: its connection and current log
        OrvantaSettings *settings = nullptr;
        MainWindowShell *shell = nullptr; // the program's message boxes
        bool russian = false;
    };

    // Makes the statistics window, then the charts window, and opens the log table
    // view the charts count from.
    explicit ProgramStatistics(const Ports &ports, QObject *parent = nullptr);
    ~ProgramStatistics() override;

    TfrmStats &stats() { return *m_stats; }
    TfrmChart &chart() { return *m_chart; }
    const LogTableView &logTableView() const { return *m_logTableView; }

    // The main window's "Statistic" button, and the statistics window's "Charts".
    void showStats();
    void showChart();

    // A log switch: the statistics' caption and closed result sets; then the log
    // table view opened on the new log's table and the charts counted again.
    void resetStatistics(const QString &caption);
    void recountCharts();
    // A log switch that failed: the log table view closed with the reason, and the
    // charts emptied.
    void closeCharts(const QString &reason);

    // The close: the statistics' stored values and both windows' positions into
    // the settings (a window never shown keeps the position it had).
    void storeSettings();

private:
    Ports m_ports;
    std::unique_ptr<AwardList> m_awardList;
    std::unique_ptr<AwardStatistics> m_statistics;
    std::unique_ptr<LogTableView> m_logTableView;
    std::unique_ptr<CrossTabSource> m_source;
    std::unique_ptr<TfrmStats> m_stats;
    std::unique_ptr<TfrmChart> m_chart;
    bool m_statsShown = false;
    bool m_chartShown = false;
};
