// The worked-grid map over a generated host log of 500 000 QSOs, in its window
// (offscreen): the full redraw (the four queries, every mark, the counts) as a show
// of the window starts it, and the enlarged view of the busiest field of the mode.
// Each run is timed from the request to the last mark shown; beside it, the
// longest time the event loop was kept from turning while the map worked, seen by
// a timer that asks to run at every turn. Aims: the redraw under 250 ms, the event
// loop never held longer than 50 ms.
//
// ORVANTA_BENCH_FOLDER names a folder to keep the generated host log in between
// runs (made there when missing; the lookup bench uses the same layout); without it
// a temporary folder is used.

#include "BenchHostLog.h"
#include "CountryResolver.h"
#include "CurrentUserRegistry.h"
#include "GridGeometry.h"
#include "GridLookup.h"
#include "HostLog.h"
#include "LogLookups.h"
#include "LookupSettings.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "TfrmWkdGrid.h"
#include "WkdGridMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const QString Mode = QStringLiteral("FT8");

struct Settings : LookupSettings
{
    bool cbDate() const override { return false; }
    QDate DateTimePicker1() const override { return {}; }
    bool cbLoTWRec() const override { return true; }
    bool cbeQSLRec() const override { return true; }
    bool cbPaper() const override { return false; }
};

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "map_bench: %s\n", qPrintable(why));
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
        hostLog = std::make_unique<HostLog>(*registry, windows, processes);
        lookups = std::make_unique<LogLookups>(settings);
        if (const QString error = lookups->open(*hostLog, countries); !error.isEmpty())
            fail(error);
        grid = std::make_unique<GridLookup>(*lookups);
        window = std::make_unique<TfrmWkdGrid>(TfrmWkdGrid::PictureChoice{true, false});
        window->setLog(lookups.get(), grid.get());
        window->setModeSource([] { return Mode; });
        QObject::connect(&window->map(), &WkdGridMap::failed, [](const QString &text) { fail(text); });
        describeLog();
    }

    ~World()
    {
        window->setLog(nullptr, nullptr);
        window.reset();
        grid.reset();
        lookups.reset();
    }

    // The busiest field of the mode, for the enlarged view, and what the log holds.
    void describeLog()
    {
        QSqlQuery q(lookups->database());
        q.prepare(QStringLiteral("SELECT UPPER(SUBSTR(Grid,1,2)) AS f, COUNT(*) AS n FROM \"%1\" "
                                 "WHERE QSOMode = ? AND Grid <> '' GROUP BY f ORDER BY n DESC LIMIT 1")
                      .arg(lookups->currentLogTable()));
        q.addBindValue(Mode);
        if (!q.exec() || !q.next())
            fail(QStringLiteral("no grids in the generated log"));
        busiestField = q.value(0).toString();
        busiestRows = q.value(1).toInt();
        QSqlQuery all(lookups->database());
        all.prepare(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE QSOMode = ? AND Grid <> ''")
                        .arg(lookups->currentLogTable()));
        all.addBindValue(Mode);
        all.exec();
        all.next();
        std::fprintf(stderr, "%s QSOs with a grid: %d; busiest field %s with %d\n", qPrintable(Mode),
                     all.value(0).toInt(), qPrintable(busiestField), busiestRows);
    }

    BenchHostLog benchLog;
    std::unique_ptr<CurrentUserRegistry> registry;
    SystemWindowSystem windows;
    SystemProcessTable processes;
    std::unique_ptr<HostLog> hostLog;
    Settings settings;
    CountryResolver countries;
    std::unique_ptr<LogLookups> lookups;
    std::unique_ptr<GridLookup> grid;
    std::unique_ptr<TfrmWkdGrid> window;
    QString busiestField;
    int busiestRows = 0;
};

World &world()
{
    static World *w = new World;
    return *w;
}

// Runs the event loop until the map is done; the time taken and the longest time
// the loop did not turn (a zero timer runs at every turn).
struct Run
{
    double ms = 0;
    double longestHoldMs = 0;
};

template <typename Start>
Run timed(WkdGridMap &map, Start start)
{
    QElapsedTimer clock, sinceTurn;
    qint64 longest = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
    });
    clock.start();
    sinceTurn.start();
    turns.start();
    start();
    // The request's own first turn counts as holding the loop too.
    while (map.isBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents); // the last pictures shown
    const qint64 total = clock.nsecsElapsed();
    longest = std::max(longest, sinceTurn.nsecsElapsed());
    return {total / 1e6, longest / 1e6};
}

struct Summary
{
    std::vector<double> ms;
    double longestHoldMs = 0;
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

Summary g_redraw, g_zoom;

void record(benchmark::State &state, Summary &summary, const Run &run)
{
    state.SetIterationTime(run.ms / 1000.0);
    summary.ms.push_back(run.ms);
    summary.longestHoldMs = std::max(summary.longestHoldMs, run.longestHoldMs);
}

void report(benchmark::State &state, const Summary &summary)
{
    state.counters["median_ms"] = summary.median();
    state.counters["worst_ms"] = summary.worst();
    state.counters["longest_hold_ms"] = summary.longestHoldMs;
}

// A show of the window: the full redraw with its four queries, every mark and the counts.
void BM_FullRedraw(benchmark::State &state)
{
    World &w = world();
    for (auto _ : state) {
        const Run run = timed(w.window->map(), [&] {
            w.window->hide();
            w.window->show();
        });
        record(state, g_redraw, run);
    }
    const GridCounts &c = w.window->map().counts();
    state.counters["worked_fields"] = c.WkdFieldCount;
    state.counters["worked_squares"] = c.WkdSquareCount;
    state.counters["confirmed_fields"] = c.CfmFieldCount;
    state.counters["confirmed_squares"] = c.CfmSquareCount;
    report(state, g_redraw);
}

// A click on the busiest field: its enlarged view with every worked and confirmed grid.
void BM_EnlargedBusyField(benchmark::State &state)
{
    World &w = world();
    const QString f = w.busiestField;
    const QPoint cell(GridGeometry::CellWidth * (f.at(0).unicode() - u'A'),
                      GridGeometry::H - GridGeometry::CellHeight * (f.at(1).unicode() - u'A' + 1));
    for (auto _ : state) {
        const Run run = timed(w.window->map(), [&] {
            w.window->map().LocMapMouseMove(cell.x() + 5, cell.y() + 5);
            w.window->map().LocMapClick();
        });
        record(state, g_zoom, run);
    }
    state.counters["field_rows"] = w.busiestRows;
    report(state, g_zoom);
}

} // namespace

BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_EnlargedBusyField)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    world(); // the log made and described before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("full redraw: median %.1f ms, worst %.1f ms; event loop held at most %.1f ms\n", g_redraw.median(),
                g_redraw.worst(), g_redraw.longestHoldMs);
    std::printf("enlarged view of the busiest field: median %.1f ms, worst %.1f ms; event loop held at most %.1f ms\n",
                g_zoom.median(), g_zoom.worst(), g_zoom.longestHoldMs);
    return 0;
}
