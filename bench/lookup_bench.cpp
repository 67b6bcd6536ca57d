// What one decoded station costs the Activity monitor: FindCall (with the country
// resolution inside it) and WkdGrid, over a generated host log of 500 000 QSOs and
// the full country files, for a mix of worked, new and portable calls as a busy
// band decodes them. Beside it, decode by decode, the floor: the very statements
// the lookups run for each decode, executed straight through SQLite's C interface
// on a connection of their own, with the values already encoded and the entity
// already known; before anything is timed, both must give the same answers for
// every decode of the mix. Each decode is timed alone, so the median and the 99th
// percentile can be given; the aim is a path within 1.5 times the floor, and 100
// decodes well under 100 ms.
//
// ORVANTA_BENCH_FOLDER names a folder to keep the generated host log in between
// runs (it is made there when missing); without it a temporary folder is used.

#include "BenchHostLog.h"
#include "CountryResolver.h"
#include "CurrentUserRegistry.h"
#include "GridLookup.h"
#include "HostLog.h"
#include "LogLookups.h"
#include "LookupSettings.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int DecodeCount = 2000;

struct Settings : LookupSettings
{
    bool cbDate() const override { return false; }
    QDate DateTimePicker1() const override { return {}; }
    // The usual choice: electronic confirmations count.
    bool cbLoTWRec() const override { return true; }
    bool cbeQSLRec() const override { return true; }
    bool cbPaper() const override { return false; }
};

struct Decode
{
    QString call, band, mode, loc;
    // For the floor: the values as SQLite holds them, and the entity found beforehand.
    QByteArray callU8, bandU8, modeU8, likeU8, prefixU8;
    bool hasEntity = false;
    // The path's answers, which the floor must give too.
    int code = -1;
    bool notConfirmed = false;
    bool locNew = false;
};

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "lookup_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// The generated host log, the lookups opened on it, and the decode mix.
struct World
{
    World()
    {
        if (const QString error = benchLog.make(); !error.isEmpty())
            fail(error);
        const QString install = benchLog.installPath();
        registryFile = benchLog.registryFile();

        registry = std::make_unique<CurrentUserRegistry>(registryFile);
        hostLog = std::make_unique<HostLog>(*registry, windows, processes);
        lookups = std::make_unique<LogLookups>(settings);
        if (const QString error = lookups->open(*hostLog, countries); !error.isEmpty())
            fail(error);
        grid = std::make_unique<GridLookup>(*lookups);
        makeMix();
    }

    ~World()
    {
        grid.reset();
        lookups.reset();
    }

    // Worked calls (half, each on its own band and mode or another), new calls of
    // common prefixes (a third), portable forms of worked calls (the rest); every
    // decode a CQ with a locator, worked ones and new ones.
    void makeMix()
    {
        QRandomGenerator rng(73);
        QList<QStringList> worked; // call, band, mode, grid
        {
            QSqlQuery q(lookups->database());
            // Every 211th QSO of 500 000, as many from a smaller log.
            const qint64 step = std::max<qint64>(1, BenchHostLog::qsoCount() / 2370);
            q.exec(QStringLiteral("SELECT CallSign, DigiBand, QSOMode, Grid FROM \"%1\" WHERE ID % %2 = 0")
                       .arg(lookups->currentLogTable())
                       .arg(step));
            while (q.next())
                worked << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                      q.value(3).toString().left(4)};
        }
        if (worked.size() < 100)
            fail(QStringLiteral("too few QSOs in the generated log"));

        const char *const prefixes[] = {"DL", "K", "W", "JA", "PY", "VK", "UA", "G", "F", "EA", "I", "SP", "OK", "LU",
                                        "ZS", "VE", "UR", "YB", "HA", "ZL"};
        const char *const suffixes[] = {"/P", "/4", "/QRP", "/MM", "/7"};
        const char *const before[] = {"EA8/", "KH6/", "F/", "OH0/", "SV9/"};
        const char *const bands[] = {"14", "14", "14", "7", "21", "10"};
        const char *const modes[] = {"FT8", "FT8", "FT8", "FT4"};

        auto letters = [&](int n) {
            QString s;
            for (int i = 0; i < n; ++i)
                s += QChar(u'A' + rng.bounded(26));
            return s;
        };
        auto newLocator = [&] {
            return QString(QChar(u'A' + rng.bounded(18))) + QChar(u'A' + rng.bounded(18))
                + QString::number(rng.bounded(10)) + QString::number(rng.bounded(10));
        };

        for (int i = 0; i < DecodeCount; ++i) {
            Decode d;
            const quint32 kind = rng.bounded(100);
            const QStringList &w = worked.at(rng.bounded(int(worked.size())));
            d.band = QLatin1String(bands[rng.bounded(6)]);
            d.mode = QLatin1String(modes[rng.bounded(4)]);
            if (kind < 50) {
                d.call = w.at(0);
                if (rng.bounded(2) == 0) {
                    d.band = w.at(1);
                    d.mode = w.at(2);
                }
            } else if (kind < 85) {
                d.call = QLatin1String(prefixes[rng.bounded(20)]) + QString::number(rng.bounded(10)) + letters(3);
            } else if (kind < 93) {
                d.call = w.at(0) + QLatin1String(suffixes[rng.bounded(5)]);
            } else {
                d.call = QLatin1String(before[rng.bounded(5)]) + w.at(0);
            }
            d.loc = (kind < 50 && w.at(3).size() == 4 && rng.bounded(3) != 0) ? w.at(3) : newLocator();

            QString prefix;
            d.hasEntity = countries.Resolve(d.call, QDateTime::currentDateTime(), prefix)
                == CountryResolver::Outcome::Found;
            d.callU8 = d.call.toUtf8();
            d.bandU8 = d.band.toUtf8();
            d.modeU8 = d.mode.toUtf8();
            d.prefixU8 = prefix.toUtf8();
            d.likeU8 = d.loc.toUtf8() + '%'; // locators here hold no wildcard to escape
            mix.push_back(d);
        }
    }

    BenchHostLog benchLog;
    QString registryFile;
    std::unique_ptr<CurrentUserRegistry> registry;
    SystemWindowSystem windows;
    SystemProcessTable processes;
    std::unique_ptr<HostLog> hostLog;
    Settings settings;
    CountryResolver countries;
    std::unique_ptr<LogLookups> lookups;
    std::unique_ptr<GridLookup> grid;
    std::vector<Decode> mix;
};

World &world()
{
    static World *w = new World;
    return *w;
}

// The path as the Activity monitor runs it for one decode.
void runPath(World &w, Decode &d)
{
    const std::optional<int> code = w.lookups->FindCall(d.call, d.band, d.mode);
    const std::optional<bool> locNew = w.grid->WkdGrid(d.loc, d.mode);
    if (!code || !locNew)
        fail(QStringLiteral("a lookup failed for %1").arg(d.call));
    d.code = *code;
    d.notConfirmed = w.lookups->notConfirmed();
    d.locNew = *locNew;
}

// The same statements, prepared once, bound with ready bytes, nothing else.
class Floor
{
public:
    explicit Floor(const QString &path, const QString &table)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail(QStringLiteral("floor: cannot open %1").arg(path));
        const QByteArray t = '"' + table.toUtf8() + '"';
        m_worked = prepare("SELECT DXCCPrefix FROM " + t + " WHERE ValidDX AND DXCCPrefix = :prefix");
        m_onBand = prepare("SELECT DXCCPrefix FROM " + t + " WHERE ValidDX AND DXCCPrefix = :prefix and DigiBand =:band");
        m_inMode = prepare("SELECT CallSign, QSOMode, DXCCPrefix, DigiBand FROM " + t
                           + " WHERE ValidDX AND DXCCPrefix = :prefix and DigiBand =:band and QSOMode = :mode");
        m_confirmed = prepare("SELECT * FROM " + t
                              + " WHERE DXCCPrefix = :prefix and DigiBand =:band and (LoTWRec or QSLReceQSLcc)");
        m_callSame = prepare("SELECT CallSign, DigiBand, QSOMode FROM " + t
                             + " WHERE CallSign = :call and DigiBand =:band and QSOMode = :mode");
        m_callOtherBand = prepare("SELECT CallSign, DigiBand, QSOMode FROM " + t
                                  + " WHERE not DigiBand =:band and CallSign = :call");
        m_callOtherMode = prepare("SELECT CallSign, DigiBand, QSOMode FROM " + t
                                  + " WHERE DigiBand =:band and CallSign = :call and not QSOMode = :mode");
        m_callWorked = prepare("SELECT CallSign FROM " + t + " WHERE CallSign = :call");
        m_grid = prepare("SELECT DISTINCT Grid FROM " + t + " WHERE QSOMode = :mode and Grid LIKE :loc ESCAPE '\\'");
        for (int i = 0; i < sqlite3_column_count(m_confirmed); ++i)
            if (QByteArray(sqlite3_column_name(m_confirmed, i)).compare("CallSign", Qt::CaseInsensitive) == 0)
                m_callSignColumn = i;
    }

    ~Floor()
    {
        for (sqlite3_stmt *s : m_all)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }

    int FindCall(const Decode &d, bool &notConfirmed)
    {
        notConfirmed = false;
        if (d.hasEntity) {
            int code = 0;
            if (!finds(m_worked, {{":prefix", &d.prefixU8}}))
                code = 1;
            if (code == 0 && !finds(m_onBand, {{":prefix", &d.prefixU8}, {":band", &d.bandU8}}))
                code = 2;
            if (code == 0 && !finds(m_inMode, {{":prefix", &d.prefixU8}, {":band", &d.bandU8}, {":mode", &d.modeU8}}))
                code = 6;
            bind(m_confirmed, {{":prefix", &d.prefixU8}, {":band", &d.bandU8}});
            bool any = false;
            while (!any && sqlite3_step(m_confirmed) == SQLITE_ROW)
                any = sqlite3_column_bytes(m_confirmed, m_callSignColumn) > 0;
            sqlite3_reset(m_confirmed);
            notConfirmed = !any;
            if (code != 0)
                return code;
        }
        if (finds(m_callSame, {{":call", &d.callU8}, {":band", &d.bandU8}, {":mode", &d.modeU8}}))
            return 3;
        if (finds(m_callOtherBand, {{":band", &d.bandU8}, {":call", &d.callU8}}))
            return 4;
        if (finds(m_callOtherMode, {{":band", &d.bandU8}, {":call", &d.callU8}, {":mode", &d.modeU8}}))
            return 4;
        return finds(m_callWorked, {{":call", &d.callU8}}) ? 0 : 5;
    }

    bool WkdGrid(const Decode &d) { return !finds(m_grid, {{":mode", &d.modeU8}, {":loc", &d.likeU8}}); }

private:
    struct Value
    {
        const char *name;
        const QByteArray *text;
    };

    sqlite3_stmt *prepare(const QByteArray &sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            fail(QStringLiteral("floor: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db))));
        m_all.push_back(s);
        return s;
    }

    static void bind(sqlite3_stmt *s, std::initializer_list<Value> values)
    {
        for (const Value &v : values)
            sqlite3_bind_text(s, sqlite3_bind_parameter_index(s, v.name), v.text->constData(), int(v.text->size()),
                              SQLITE_STATIC);
    }

    // A row whose first column is not empty.
    static bool finds(sqlite3_stmt *s, std::initializer_list<Value> values)
    {
        bind(s, values);
        const bool found = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_bytes(s, 0) > 0;
        sqlite3_reset(s);
        return found;
    }

    sqlite3 *m_db = nullptr;
    std::vector<sqlite3_stmt *> m_all;
    sqlite3_stmt *m_worked, *m_onBand, *m_inMode, *m_confirmed, *m_callSame, *m_callOtherBand, *m_callOtherMode,
        *m_callWorked, *m_grid;
    int m_callSignColumn = -1;
};

Floor &sqliteFloor()
{
    static Floor *f = [] {
        World &w = world();
        auto *made = new Floor(w.hostLog->databasePath(), w.lookups->currentLogTable());
        // Both give the same answers for every decode of the mix, or the comparison means nothing.
        std::map<int, int> codes;
        int locNew = 0;
        for (Decode &d : w.mix) {
            runPath(w, d);
            bool notConfirmed = false;
            const int code = made->FindCall(d, notConfirmed);
            const bool isNew = made->WkdGrid(d);
            if (code != d.code || notConfirmed != d.notConfirmed || isNew != d.locNew)
                fail(QStringLiteral("the floor answers %1 %2 %3 for %4 on %5 %6, the path %7 %8 %9")
                         .arg(code).arg(notConfirmed).arg(isNew).arg(d.call, d.band, d.mode)
                         .arg(d.code).arg(d.notConfirmed).arg(d.locNew));
            ++codes[d.code];
            locNew += d.locNew;
        }
        std::fprintf(stderr, "mix of %d decodes, by find code:", int(w.mix.size()));
        for (const auto &[code, n] : codes)
            std::fprintf(stderr, " %d: %d", code, n);
        std::fprintf(stderr, "; new locators: %d\n", locNew);
        return made;
    }();
    return *f;
}

struct Percentiles
{
    double median = 0;
    double p99 = 0;
};

Percentiles percentiles(std::vector<double> &micros)
{
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[std::min(micros.size() - 1, micros.size() * 99 / 100)]};
}

template <typename Work>
double timed(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

Percentiles g_path, g_floor;

// Each iteration is one decode through the path and the same through the floor,
// taking turns at going first, so that both meet the same load of the machine.
void BM_DecodePathAndFloor(benchmark::State &state)
{
    World &w = world();
    Floor &f = sqliteFloor(); // checked and warm before anything is timed
    std::vector<double> path, floorTimes;
    path.reserve(1 << 20);
    floorTimes.reserve(1 << 20);
    std::size_t i = 0;
    bool pathFirst = true;
    for (auto _ : state) {
        Decode &d = w.mix[i];
        auto viaPath = [&] { path.push_back(timed([&] { runPath(w, d); })); };
        auto viaFloor = [&] {
            floorTimes.push_back(timed([&] {
                bool notConfirmed = false;
                benchmark::DoNotOptimize(f.FindCall(d, notConfirmed));
                benchmark::DoNotOptimize(f.WkdGrid(d));
            }));
        };
        if (pathFirst) {
            viaPath();
            viaFloor();
        } else {
            viaFloor();
            viaPath();
        }
        pathFirst = !pathFirst;
        if (++i == w.mix.size())
            i = 0;
    }
    g_path = percentiles(path);
    g_floor = percentiles(floorTimes);
    state.counters["path_median_us"] = g_path.median;
    state.counters["path_p99_us"] = g_path.p99;
    state.counters["floor_median_us"] = g_floor.median;
    state.counters["floor_p99_us"] = g_floor.p99;
    state.counters["median_ratio"] = g_path.median / g_floor.median;
    state.counters["p99_ratio"] = g_path.p99 / g_floor.p99;
}

void BM_HundredDecodes(benchmark::State &state)
{
    World &w = world();
    sqliteFloor();
    std::size_t i = 0;
    for (auto _ : state) {
        for (int n = 0; n < 100; ++n) {
            runPath(w, w.mix[i]);
            if (++i == w.mix.size())
                i = 0;
        }
    }
}

} // namespace

BENCHMARK(BM_DecodePathAndFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_HundredDecodes)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_path.median > 0 && g_floor.median > 0)
        std::printf("per decode: path median %.1f us, p99 %.1f us; floor median %.1f us, p99 %.1f us; "
                    "median ratio %.2f, p99 ratio %.2f\n",
                    g_path.median, g_path.p99, g_floor.median, g_floor.p99, g_path.median / g_floor.median,
                    g_path.p99 / g_floor.p99);
    return 0;
}
