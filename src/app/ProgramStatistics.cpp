/*
 * Builds the statistics and charts windows from the host log and the lookups, then keeps them on
 * the current log. A switch reopens the log table view the charts count from, and a failed switch
 * closes it with a reason. Open errors go to the shell as boxes without stopping construction, so
 * both windows exist even when a source failed.
 */
#include "ProgramStatistics.h"

#include "AwardList.h"
#include "AwardStatistics.h"
#include "CrossTabSource.h"
#include "HostLog.h"
#include "LogLookups.h"
#include "LogTableView.h"
#include "MainWindowShell.h"
#include "ModeList.h"
#include "OrvantaSettings.h"
#include "QsoEditor.h"
#include "TfrmChart.h"
#include "TfrmStats.h"
#include "WindowOnScreen.h"

ProgramStatistics::ProgramStatistics(const Ports &ports, QObject *parent)
    : QObject(parent)
    , m_ports(ports)
{
    HostLog &hostLog = *m_ports.hostLog;
    LogLookups &lookups = *m_ports.lookups;

    // The statistics window's creation: its databases and award list, the editor's
    // band list (read once: an editor closed now leaves it empty for the run), the
    // log's modes, the caption; then its stored values.
    m_awardList = std::make_unique<AwardList>();
    // A failed open is only reported; construction goes on with this list object.
    if (const QString error = m_awardList->open(hostLog.awardsPath()); !error.isEmpty())
        m_ports.shell->error(error);
    AwardStatistics::Sources sources;
    sources.logDatabasePath = hostLog.databasePath();
    sources.awardsPath = hostLog.awardsPath();
    sources.band = QsoEditor(*m_ports.windows).bandList();
    // The table and editor state are callbacks, so the statistics ask for the current log each
    // time. They refer to the host log and lookups, which must outlive them.
    sources.logTable = [&lookups] { return lookups.currentLogTable(); };
    sources.editorOpen = [&hostLog] { return hostLog.editorOpen(); };
    m_statistics = std::make_unique<AwardStatistics>(sources);
    // Without a log connection there are no modes to offer; the opening has said why.
    const QStringList modes = ModeList::read(lookups.database());
    m_stats = std::make_unique<TfrmStats>(*m_statistics, m_awardList->awards(), modes);
    m_stats->setRussian(m_ports.russian);
    MainWindowShell *shell = m_ports.shell;
    // The lambda captures the shell pointer, not this; error true gives an error box, false a
    // warning.
    m_stats->setMessageSink([shell](bool error, const QString &text) {
        if (error)
            shell->error(text);
        else
            shell->warning(text);
    });
    m_stats->setLogName(lookups.currentLogName());
    m_stats->applySettings(m_ports.settings->stats());
    WindowOnScreen::apply(*m_stats, m_ports.settings->stats().placement);

    // The charts window over the log table view, opened on the current log.
    m_logTableView = std::make_unique<LogTableView>();
    // With no open connection the view stays unopened and the charts start empty.
    if (lookups.isOpen()) {
        if (const QString error = m_logTableView->open(lookups.database(), lookups.currentLogTable()); !error.isEmpty())
            m_ports.shell->error(error);
    }
    m_source = std::make_unique<CrossTabSource>(*m_logTableView);
    m_chart = std::make_unique<TfrmChart>(*m_source);
    WindowOnScreen::apply(*m_chart, m_ports.settings->chart().placement);

    // The statistics window's charts request goes through showChart, so the chart also counts as
    // shown for storing its position.
    connect(m_stats.get(), &TfrmStats::chartsRequested, this, &ProgramStatistics::showChart);
}

ProgramStatistics::~ProgramStatistics() = default;

void ProgramStatistics::showStats()
{
    m_statsShown = true;
    m_stats->show();
    m_stats->raise();
}

void ProgramStatistics::showChart()
{
    m_chartShown = true;
    m_chart->show();
    m_chart->raise();
}

void ProgramStatistics::resetStatistics(const QString &caption)
{
    m_stats->setWindowTitle(caption);
    m_stats->closeResultSets();
}

void ProgramStatistics::recountCharts()
{
    const LogLookups &lookups = *m_ports.lookups;
    // Reopens on whatever log the lookups now call current; on failure the error is shown and the
    // charts are still recounted.
    if (const QString error = m_logTableView->open(lookups.database(), lookups.currentLogTable()); !error.isEmpty())
        m_ports.shell->error(error);
    m_chart->recount();
}

void ProgramStatistics::closeCharts(const QString &reason)
{
    // The view is closed before the recount, so the charts count nothing and come out empty.
    m_logTableView->close(reason);
    m_chart->recount();
}

void ProgramStatistics::storeSettings()
{
    m_stats->storeSettings(m_ports.settings->stats());
    // Statistics values are stored every time; positions only for windows shown in this run.
    if (m_statsShown)
        WindowOnScreen::store(*m_stats, m_ports.settings->stats().placement);
    if (m_chartShown)
        WindowOnScreen::store(*m_chart, m_ports.settings->chart().placement);
}
