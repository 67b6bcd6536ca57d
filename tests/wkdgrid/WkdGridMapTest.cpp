// The worked-grid map's behaviour without a screen: its reads of a real log in
// the stand-in's schema, the counts and caption, the online marks, the enlarged
// view's reads, and the rule that keeps operations from overlapping.

#include "GridIndex.h"
#include "GridMapSurface.h"
#include "MapFixtureLog.h"
#include "WkdGridMap.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the map asks of its pictures, in order.
struct Surface : GridMapSurface
{
    QStringList calls;
    void startMap() override { calls << QStringLiteral("map"); }
    void startZoom(QPoint hover, const QString &field) override
    {
        calls << QStringLiteral("zoom %1,%2 %3").arg(hover.x()).arg(hover.y()).arg(field);
    }
    void MarkGridCell(const QString &locator, Mark kind) override
    {
        static const char *const names[] = {"worked", "confirmed", "new field", "new square", "worked square",
                                            "confirmed square"};
        calls << QStringLiteral("%1 %2").arg(QLatin1String(names[int(kind)]), locator);
    }
    QStringList taken()
    {
        QStringList all = calls;
        calls.clear();
        return all;
    }
};

class MapReads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(fixture.open());
        map.setLog(&fixture.lookups, &fixture.grid);
        map.setModeSource([this] { return mode; });
    }
    void TearDown() override { map.setLog(nullptr, nullptr); }

    // Runs the event loop until the map has nothing left to do.
    bool finish(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (map.isBusy()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(1);
        }
        return true;
    }

    void redraw()
    {
        map.FormShow();
        ASSERT_TRUE(finish());
    }

    MapFixtureLog fixture;
    Surface surface;
    WkdGridMap map{surface};
    QString mode = QStringLiteral("FT8");
};

} // namespace

TEST_F(MapReads, fullRedrawMarksFieldsAndCountsAsTheLogHasThem)
{
    QSignalSpy caption(&map, &WkdGridMap::captionChanged);
    ASSERT_NO_FATAL_FAILURE(redraw());
    // Fields worked, then fields confirmed over them; a value that is no locator is
    // passed to the drawing, which places it nowhere; squares are only counted.
    QStringList calls = surface.taken();
    ASSERT_EQ(calls.size(), 1 + 5 + 2) << calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(calls.takeFirst(), QStringLiteral("map"));
    const QStringList worked = calls.mid(0, 5), confirmed = calls.mid(5);
    EXPECT_EQ(QSet<QString>(worked.begin(), worked.end()),
              (QSet<QString>{"worked FN", "worked IO", "worked JO", "worked KO", "worked Z9"}));
    EXPECT_EQ(QSet<QString>(confirmed.begin(), confirmed.end()), (QSet<QString>{"confirmed JO", "confirmed KO"}));

    EXPECT_EQ(map.counts(), (GridCounts{5, 7, 2, 3}));
    const QString expected = QStringLiteral("Worked locator grids (AA/AA00) FT8 = 5/7     Confirmed 2/3");
    EXPECT_EQ(map.caption(), expected);
    ASSERT_EQ(caption.count(), 1);
    EXPECT_EQ(caption.at(0).at(0).toString(), expected);
}

TEST_F(MapReads, countsFollowTheMode)
{
    const struct
    {
        const char *mode;
        GridCounts counts;
        const char *caption;
    } cases[] = {
        {"FT4", {2, 2, 1, 1}, "Worked locator grids (AA/AA00) FT4 = 2/2     Confirmed 1/1"},
        {"ft4", {2, 2, 1, 1}, "Worked locator grids (AA/AA00) ft4 = 2/2     Confirmed 1/1"},
        {"JT9", {0, 0, 0, 0}, "Worked locator grids (AA/AA00) JT9 = 0/0     Confirmed 0/0"},
        {"FT8' OR 'x'='x", {0, 0, 0, 0}, "Worked locator grids (AA/AA00) FT8' OR 'x'='x = 0/0     Confirmed 0/0"},
        {"", {0, 0, 0, 0}, "Worked locator grids (AA/AA00)  = 0/0     Confirmed 0/0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        mode = QLatin1String(c.mode);
        ASSERT_NO_FATAL_FAILURE(redraw());
        EXPECT_EQ(map.counts(), c.counts);
        EXPECT_EQ(map.caption(), QLatin1String(c.caption));
        const QStringList calls = surface.taken();
        EXPECT_EQ(calls.first(), QStringLiteral("map")) << "the picture and grid are drawn afresh";
        if (c.counts.WkdFieldCount == 0)
            EXPECT_EQ(calls, QStringList{QStringLiteral("map")}) << "no marks";
    }
}

// The map's reads give what SELECT DISTINCT gives over every QSO, also for grids
// that are no locators: over the log's table with its index on mode and grid,
// without that index, and over a copy whose grids compare case-sensitively.
TEST_F(MapReads, countsAndMarksAreThoseOfSelectDistinct)
{
    QSqlDatabase db = fixture.log.store().database();
    const auto exec = [&db](const QString &sql) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    };
    // A copy of the log without the column's collation (BINARY), indexed.
    exec(QStringLiteral("CREATE TABLE LOGB AS SELECT * FROM LOG1"));
    exec(QStringLiteral("CREATE INDEX LOGB_Grid ON LOGB (QSOMode, Grid)"));
    exec(QStringLiteral("INSERT INTO Aconfig (LogName, LogFileName) VALUES ('Binary', 'LOGB')"));
    exec(QStringLiteral("INSERT INTO LOGB (Grid, QSOMode, LoTWRec) VALUES ('ko85', 'RTTY', -1), ('kO86', 'RTTY', 0)"));

    const QString confirmed = QStringLiteral(" AND (QSLReceQSLcc OR LoTWRec OR QSLRec)");
    const auto values = [&](const QString &table, int length, bool onlyConfirmed, const char *field = nullptr) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT DISTINCT UPPER(SUBSTR(Grid,1,%1)) FROM %2 WHERE QSOMode = ? AND %3%4")
                      .arg(length)
                      .arg(table,
                           field ? QStringLiteral("Grid LIKE '%1%'").arg(QLatin1String(field))
                                 : QStringLiteral("Grid <> ''"),
                           onlyConfirmed ? confirmed : QString()));
        q.addBindValue(mode);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList found;
        while (q.next())
            found << q.value(0).toString();
        found.sort();
        return found;
    };
    const auto marks = [&](const QString &prefix) {
        QStringList found;
        for (const QString &call : std::as_const(surface.calls))
            if (call.startsWith(prefix))
                found << call.mid(prefix.size());
        found.sort();
        return found;
    };

    const struct
    {
        const char *what, *log, *table, *before;
        bool stepping;
    } variants[] = {
        {"with the index", "Main", "LOG1", "", true},
        {"case-sensitive grids", "Binary", "LOGB", "", true},
        {"without an index", "Main", "LOG1", "DROP INDEX LOG1_Grid", false},
    };
    for (const auto &v : variants) {
        SCOPED_TRACE(v.what);
        ASSERT_EQ(fixture.lookups.switchLog(QLatin1String(v.log)), QString());
        if (*v.before)
            exec(QLatin1String(v.before));
        const QString table = QLatin1String(v.table);
        EXPECT_EQ(GridIndex::stepsThroughGrids(fixture.lookups.connection(), table),
                  v.stepping);
        for (const char *m : {"RTTY", "FT8", "FT4", "ft4", "JT9"}) {
            SCOPED_TRACE(m);
            mode = QLatin1String(m);
            surface.taken();
            ASSERT_NO_FATAL_FAILURE(redraw());
            const GridCounts expected{int(values(table, 2, false).size()), int(values(table, 4, false).size()),
                                      int(values(table, 2, true).size()), int(values(table, 4, true).size())};
            EXPECT_EQ(map.counts(), expected);
            EXPECT_EQ(marks(QStringLiteral("worked ")), values(table, 2, false));
            EXPECT_EQ(marks(QStringLiteral("confirmed ")), values(table, 2, true));
            for (const char *field : {"KO", "RR", "AA"}) {
                SCOPED_TRACE(field);
                surface.taken();
                map.LocMapMouseMove(40 * (field[0] - 'A'), 340 - 20 * (field[1] - 'A'));
                map.LocMapClick();
                ASSERT_TRUE(finish());
                EXPECT_EQ(marks(QStringLiteral("worked square ")), values(table, 4, false, field));
                EXPECT_EQ(marks(QStringLiteral("confirmed square ")), values(table, 4, true, field));
            }
        }
    }
    // Not a case of no values: the awkward grids give many.
    mode = QStringLiteral("RTTY");
    ASSERT_NO_FATAL_FAILURE(redraw());
    EXPECT_GT(map.counts().WkdSquareCount, 15);
}

TEST_F(MapReads, gridOfALoggedQsoIsMarkedAsTheLogStoodBeforeIt)
{
    const struct
    {
        const char *why;
        const char *locator;
        QStringList marks;
        GridCounts counts;
    } cases[] = {
        {"field never worked in the mode", "PM95", {"new field PM95"}, {6, 8, 2, 3}},
        {"field worked, no grid beginning with the square", "KO87", {"new square KO87"}, {5, 8, 2, 3}},
        {"square worked", "KO85", {}, {5, 7, 2, 3}},
        {"square worked, in lower case", "ko85", {}, {5, 7, 2, 3}},
        {"six characters: the whole locator is compared", "KO85AC", {"new square KO85AC"}, {5, 8, 2, 3}},
        {"six characters already logged", "KO85AB", {}, {5, 7, 2, 3}},
        {"worked only in another mode", "IO91", {"new square IO91"}, {5, 8, 2, 3}},
        {"a wildcard is only text", "K_", {"new field K_"}, {6, 8, 2, 3}},
        {"empty", "", {}, {5, 7, 2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NO_FATAL_FAILURE(redraw());
        surface.taken();
        QSignalSpy caption(&map, &WkdGridMap::captionChanged);
        map.ShowGridOnline(QLatin1String(c.locator));
        // Nothing waits: applied at once.
        EXPECT_FALSE(map.isBusy());
        EXPECT_EQ(surface.taken(), c.marks);
        EXPECT_EQ(map.counts(), c.counts);
        EXPECT_EQ(caption.count(), c.marks.isEmpty() ? 0 : 1);
        EXPECT_EQ(map.caption(), c.counts.caption(QStringLiteral("FT8")));
    }
}

TEST_F(MapReads, enlargedViewOfTheFieldLastUnderThePointer)
{
    map.LocMapMouseMove(405, 67);
    EXPECT_EQ(map.HoverCell(), QPoint(400, 60));
    map.LocMapClick();
    ASSERT_TRUE(finish());
    EXPECT_EQ(map.ZoomField(), QStringLiteral("KO"));
    QStringList calls = surface.taken();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.takeFirst(), QStringLiteral("zoom 400,60 KO"));
    // The field's squares (the grids' first four characters), worked then
    // confirmed; a grid of the field alone is a value that marks no square.
    EXPECT_EQ(calls, (QStringList{"worked square KO", "worked square KO85", "worked square KO86",
                                  "confirmed square KO85", "confirmed square KO86"}));

    // The counts are the map's, not the enlarged view's.
    EXPECT_EQ(map.counts(), GridCounts{});

    map.LocMapMouseMove(0, 359);
    mode.clear();
    map.LocMapClick();
    ASSERT_TRUE(finish());
    EXPECT_EQ(surface.taken(), QStringList{QStringLiteral("zoom 0,340 AA")}) << "no mode: no marks";
}

// One operation at a time, whole, in the order asked for: whatever arrives while the
// redraw reads waits for it, so no read ever replaces another's statement, and an
// online mark is not lost under the redraw's counts.
TEST_F(MapReads, requestsDuringARedrawWaitForIt)
{
    map.setSliceBudget(std::chrono::microseconds(1)); // one step a turn
    int loopTurns = 0;
    QTimer other;
    other.setInterval(0);
    QObject::connect(&other, &QTimer::timeout, [&] { ++loopTurns; });
    other.start();

    map.FormShow();
    ASSERT_TRUE(map.isBusy()) << "the redraw reads in turns";
    QTest::qWait(1);
    map.LocMapMouseMove(405, 67);
    map.LocMapClick();
    map.ShowGridOnline(QStringLiteral("PM95"));
    map.FormShow();
    map.FormShow(); // the same redraw as the one waiting
    ASSERT_TRUE(finish());
    other.stop();
    EXPECT_GT(loopTurns, 10) << "the event loop ran while the map read";

    const QStringList calls = surface.taken();
    const auto at = [&](const QString &call) { return calls.indexOf(call); };
    const qsizetype zoom = at(QStringLiteral("zoom 400,60 KO"));
    const qsizetype online = at(QStringLiteral("new field PM95"));
    ASSERT_GE(zoom, 0);
    ASSERT_GE(online, 0);
    EXPECT_EQ(calls.count(QStringLiteral("map")), 2);
    const qsizetype secondMap = calls.lastIndexOf(QStringLiteral("map"));
    EXPECT_EQ(zoom, 1 + 5 + 2) << "after every mark of the first redraw";
    EXPECT_EQ(online, zoom + 3 + 2 + 1) << "after the enlarged view's marks";
    EXPECT_EQ(secondMap, online + 1);
    EXPECT_EQ(calls.size(), secondMap + 1 + 5 + 2);
    // The last redraw counted the log again, which does not hold PM95 yet.
    EXPECT_EQ(map.counts(), (GridCounts{5, 7, 2, 3}));
}

TEST_F(MapReads, onlineMarkDuringARedrawCountsOnTopOfIt)
{
    map.setSliceBudget(std::chrono::microseconds(1));
    map.FormShow();
    ASSERT_TRUE(map.isBusy());
    map.ShowGridOnline(QStringLiteral("KO87"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(map.counts(), (GridCounts{5, 8, 2, 3}));
    EXPECT_EQ(surface.calls.last(), QStringLiteral("new square KO87"));
}

// The grid is judged when the QSO is reported, before the host log saves it, even
// when its mark waits behind a read in progress.
TEST_F(MapReads, onlineGridIsJudgedWhenReported)
{
    ASSERT_NO_FATAL_FAILURE(redraw());
    map.setSliceBudget(std::chrono::microseconds(1));
    map.LocMapMouseMove(405, 67);
    map.LocMapClick();
    ASSERT_TRUE(map.isBusy());
    map.ShowGridOnline(QStringLiteral("PM95"));
    ASSERT_TRUE(fixture.log.add(MapFixtureLog::qso("JA2XYZ", "PM95", "FT8"))) << "the host log saves the QSO";
    ASSERT_TRUE(map.isBusy());
    ASSERT_TRUE(finish());
    EXPECT_EQ(surface.calls.last(), QStringLiteral("new field PM95"));
    EXPECT_EQ(map.counts(), (GridCounts{6, 8, 2, 3}));
}

// The host log saves the QSO after the grid was judged new but before the redraw
// in progress reads the log: the redraw counts the new field and square, and the
// online mark adds nothing on top. Judged before a read, counted after it, or both
// in one order, the counts are those of the log with the QSO.
TEST_F(MapReads, onlineCountIsRightWhenTheQsoIsSavedBeforeTheRedrawReads)
{
    const struct
    {
        const char *why, *locator;
        GridCounts counts;
    } cases[] = {
        {"new field", "PM95", {6, 8, 2, 3}},
        {"new square in a worked field (the log has PM95 now)", "KO87", {6, 9, 2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        map.setSliceBudget(std::chrono::microseconds(1));
        map.FormShow();
        ASSERT_TRUE(map.isBusy()) << "the redraw has not read yet";
        map.ShowGridOnline(QLatin1String(c.locator));
        ASSERT_TRUE(fixture.log.add(MapFixtureLog::qso("JA2XYZ", c.locator, "FT8")));
        ASSERT_TRUE(finish());
        EXPECT_EQ(map.counts(), c.counts);
        EXPECT_EQ(map.caption().toStdString(), c.counts.caption(QStringLiteral("FT8")).toStdString());
    }
}

TEST_F(MapReads, closingStopsTheWork)
{
    map.setSliceBudget(std::chrono::microseconds(1));
    map.FormShow();
    map.LocMapClick();
    ASSERT_TRUE(map.isBusy());
    map.FormClose();
    EXPECT_FALSE(map.isBusy());
    QTest::qWait(20);
    EXPECT_EQ(surface.taken(), QStringList{QStringLiteral("map")});
    ASSERT_NO_FATAL_FAILURE(redraw()) << "the next show redraws whole";
    EXPECT_EQ(map.counts(), (GridCounts{5, 7, 2, 3}));
}

TEST_F(MapReads, aStatementTheDatabaseRejectsIsReportedAndTheMapKeepsItsDrawing)
{
    ASSERT_TRUE(QSqlQuery(fixture.log.store().database())
                    .exec(QStringLiteral("ALTER TABLE LOG1 RENAME COLUMN QSLRec TO PaperQsl")));
    QSignalSpy failed(&map, &WkdGridMap::failed);
    map.FormShow();
    ASSERT_TRUE(finish());
    ASSERT_TRUE(failed.wait(1000));
    EXPECT_TRUE(failed.at(0).at(0).toString().contains(QStringLiteral("QSLRec"))) << failed.at(0).at(0).toString().toStdString();
    // The worked fields were drawn before the confirmed query failed.
    EXPECT_EQ(surface.calls.size(), 1 + 5);
    EXPECT_EQ(map.counts().WkdFieldCount, 5);
    EXPECT_FALSE(map.isBusy());
}

TEST_F(MapReads, withoutALogOnlyThePictureAndTheGrid)
{
    map.setLog(nullptr, nullptr);
    ASSERT_NO_FATAL_FAILURE(redraw());
    EXPECT_EQ(surface.taken(), QStringList{QStringLiteral("map")});
    EXPECT_EQ(map.counts(), GridCounts{});
    map.ShowGridOnline(QStringLiteral("KO85"));
    EXPECT_TRUE(surface.taken().isEmpty());
}
