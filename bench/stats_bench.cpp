// What the statistics and charts cost over a generated host log of 500 000 QSOs:
// choosing the DXCC award in the statistics window (the award's QSOs grouped, the
// summary and the cross table, the totals, until both grids are filled), the same
// without the window, its pieces one by one; and a chart: the log table view's
// counts and a pie filled from them. Aims: under 300 ms for the award, under 100
// ms for a chart.
//
// ORVANTA_BENCH_FOLDER names a folder to keep the generated host log in between
// runs (made there when missing); without it a temporary folder is used.
// ORVANTA_BENCH_QSOS changes the log's size.

#include "AwardList.h"
#include "AwardStatistics.h"
#include "BenchHostLog.h"
#include "CountryResolver.h"
#include "CrossTabSource.h"
#include "CurrentUserRegistry.h"
#include "HostLog.h"
#include "LogLookups.h"
#include "LogTableView.h"
#include "LookupSettings.h"
#include "ModeList.h"
#include "LogDatabase.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "TfrmChart.h"
#include "TfrmStats.h"
#include "ui_TfrmChart.h"
#include "ui_TfrmStats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPieSeries>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The stand-in editor's band list, as the window reads it from the editor.
const QStringList EditorBands = QStringLiteral("1.8,3.5,5,7,10,14,18,21,24,28,50,70,144,432").split(QLatin1Char(','));

struct Settings : LookupSettings
{
    bool cbDate() const override { return false; }
    QDate DateTimePicker1() const override { return {}; }
    bool cbLoTWRec() const override { return true; }
    bool cbeQSLRec() const override { return true; }
    bool cbPaper() const override { return true; }
};

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "stats_bench: %s\n", qPrintable(why));
    std::exit(1);
}

struct World
{
    World()
    {
        if (const QString error = benchLog.make(); !error.isEmpty())
            fail(error);
        const QString install = benchLog.installPath();
        const QString registryFile = benchLog.registryFile();
        registry = std::make_unique<CurrentUserRegistry>(registryFile);
        registry->writeString(HostLog::RegistryKey, QStringLiteral("InstallPath"), install);
        hostLog = std::make_unique<HostLog>(*registry, windows, processes);
        lookups = std::make_unique<LogLookups>(settings);
        if (const QString error = lookups->open(*hostLog, countries); !error.isEmpty())
            fail(error);
        if (const QString error = awards.open(hostLog->awardsPath()); !error.isEmpty())
            fail(error);
        dxcc = awards.byDescription(QStringLiteral("DXCC Mixed")).value_or(Award());

        AwardStatistics::Sources sources;
        sources.logDatabasePath = hostLog->databasePath();
        sources.awardsPath = hostLog->awardsPath();
        sources.band = EditorBands;
        sources.logTable = [this] { return lookups->currentLogTable(); };
        sources.editorOpen = [] { return true; };
        statistics = std::make_unique<AwardStatistics>(sources);
        window = std::make_unique<TfrmStats>(*statistics, awards.awards(), ModeList::read(lookups->database()));
        dxccIndex = window->form().DBLookupComboBox1->findText(dxcc.Description);
        if (dxccIndex < 0)
            fail(QStringLiteral("no DXCC award"));

        if (const QString error = view.open(lookups->database(), lookups->currentLogTable()); !error.isEmpty())
            fail(error);
        chart = std::make_unique<TfrmChart>(source);
        chart->show();
    }

    BenchHostLog benchLog;
    std::unique_ptr<CurrentUserRegistry> registry;
    SystemWindowSystem windows;
    SystemProcessTable processes;
    std::unique_ptr<HostLog> hostLog;
    Settings settings;
    CountryResolver countries;
    std::unique_ptr<LogLookups> lookups;
    AwardList awards;
    Award dxcc;
    std::unique_ptr<AwardStatistics> statistics;
    std::unique_ptr<TfrmStats> window;
    int dxccIndex = -1;
    LogTableView view;
    CrossTabSource source{view};
    std::unique_ptr<TfrmChart> chart;
};

World &world()
{
    static World *w = new World;
    return *w;
}

// The user picks the DXCC award: until the summary and the cross table are
// filled and the totals counted.
void BM_ChooseDxccAwardInTheWindow(benchmark::State &state)
{
    World &w = world();
    QComboBox *selector = w.window->form().DBLookupComboBox1;
    selector->setCurrentIndex(w.dxccIndex);
    for (auto _ : state) {
        emit selector->activated(w.dxccIndex);
        if (w.window->form().DBGridEh2->model()->rowCount() == 0)
            fail(QStringLiteral("the cross table stayed empty: %1").arg(w.statistics->lastError()));
    }
    state.counters["listed"] = w.statistics->totals().listed();
    state.counters["worked"] = w.statistics->totals().worked();
    state.counters["confirmed"] = w.statistics->totals().confirmed();
}

// The same without the window: the statements and the totals.
void BM_DxccAwardStatements(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        if (w.statistics->chooseAward(w.dxcc, AwardFilters()) != AwardStatistics::Outcome::Done)
            fail(w.statistics->lastError());
    }
}

// Each statement alone, on a connection of the bench's own: where the time goes.
void BM_DxccAwardPieces(benchmark::State &state)
{
    World &w = world();
    QString openError;
    std::unique_ptr<LogConnection> db =
        LogDatabase::open(w.hostLog->databasePath(), LogConnection::Access::ReadOnly, &openError);
    if (!db)
        fail(openError);
    db->attach(w.hostLog->awardsPath(), AwardStatements::AwardsSchema);
    QSqlQuery q(db->database());
    q.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    q.exec(AwardStatements::createAwardQsos());
    AwardStatements::Run run;
    run.logTable = w.lookups->currentLogTable();
    run.fieldlog = w.dxcc.Field;
    run.awards = w.dxcc.Id;
    run.validdx = AwardStatements::baseCondition({}, EditorBands);
    run.confirmation = AwardStatements::confirmationSum(AwardFilters());
    run.band = EditorBands;
    auto exec = [&](const SqlText &s) {
        QElapsedTimer t;
        t.start();
        q.prepare(s.sql);
        for (const QVariant &v : s.values)
            q.addBindValue(v);
        if (!q.exec())
            fail(q.lastError().text());
        while (q.next()) {
        }
        return t.nsecsElapsed() / 1e6;
    };
    double grouped = 0, summary = 0, cross = 0;
    for (auto _ : state) {
        q.exec(AwardStatements::clearAwardQsos());
        QElapsedTimer t;
        t.start();
        if (const QString error = AwardQuery::groupAwardQsos(*db, run); !error.isEmpty())
            fail(error);
        grouped += t.nsecsElapsed() / 1e6;
        summary += exec(AwardStatements::sqlsel(run));
        cross += exec(AwardStatements::sqltrans(run));
    }
    state.counters["qsos_grouped_ms"] = grouped / double(state.iterations());
    state.counters["sqlsel_ms"] = summary / double(state.iterations());
    state.counters["sqltrans_ms"] = cross / double(state.iterations());
    q.finish();
}

// A chart: the log table view opened (its three counts) and the pie filled.
void BM_ChartCounts(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        if (!w.view.open(w.lookups->database(), w.lookups->currentLogTable()).isEmpty())
            fail(QStringLiteral("the log table view did not open"));
        w.chart->recount();
        if (w.chart->series().count() == 0)
            fail(QStringLiteral("an empty pie"));
    }
    state.counters["slices"] = w.chart->series().count();
}

// Regrouping the shown pie: from the counts the view holds.
void BM_ChartRegrouping(benchmark::State &state)
{
    World &w = world();
    int g = 0;
    for (auto _ : state) {
        g = (g + 1) % ChartGroupingCount;
        w.source.setGrouping(ChartGrouping(g));
    }
}

} // namespace

// For figures, run with --benchmark_min_time=5 (and --benchmark_repetitions); the
// defaults keep a smoke run short.
BENCHMARK(BM_ChooseDxccAwardInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DxccAwardStatements)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DxccAwardPieces)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartRegrouping)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
