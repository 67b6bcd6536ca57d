// The worked-grid map in the running program, end to end: the program in this
// process (offscreen) over real loopback UDP, a running process named like the
// decoder, and the stand-in host log as a separate process on a log the test wrote.
// The map opens from the main window, follows the decoder's mode, marks the grid
// of a QSO the decoder logged while the QSO goes on into the host log, and keeps
// its picture choice and position in the settings file.

#include "DatagramBuilder.h"
#include "Eventually.h"
#include "HostLogStore.h"
#include "IniDocument.h"
#include "ProgramRig.h"
#include "QsoRecord.h"
#include "TfrmWkdGrid.h"
#include "WindowSocketClient.h"
#include "WkdGridMap.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QRgb Pink = qRgb(255, 106, 255), Lime = qRgb(0, 255, 0), LightBlue = qRgb(117, 117, 255);

struct LoggedGrid
{
    const char *call, *grid, *mode;
    bool confirmed;
};

class WkdGridEndToEnd : public ::testing::Test, public ProgramRig
{
protected:
    // The log the map will read: only these QSOs in both logs of the stand-in.
    bool writeLog(const QList<LoggedGrid> &qsos)
    {
        HostLogStore store(QStringLiteral("wkdgrid-e2e"));
        if (!store.open(standIn.installPath() + QStringLiteral("db/logs.mdb")))
            return false;
        const QString table = store.logTable(QStringLiteral("Main"));
        for (const QString &log : {table, store.logTable(QStringLiteral("Portable"))})
            if (!HostLogStore::isPlainIdentifier(log) || !QSqlQuery(store.database()).exec(QStringLiteral("DELETE FROM ") + log))
                return false;
        for (const LoggedGrid &q : qsos) {
            QsoRecord r;
            r.callSign = QLatin1String(q.call);
            r.grid = QLatin1String(q.grid);
            r.qsoMode = QLatin1String(q.mode);
            r.digiBand = QStringLiteral("14");
            r.qsoDate = QDate(2025, 6, 1);
            r.qsoTime = QTime(12, 0);
            r.lotwRec = q.confirmed;
            if (store.insertQso(table, r) <= 0)
                return false;
        }
        store.close();
        return true;
    }

    TfrmWkdGrid &map() { return program->wkdGridWindow(); }
    QLabel *part(const char *name) { return map().findChild<QLabel *>(QLatin1String(name)); }
    QImage shown(const char *name) { return part(name)->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    bool mapDone() { return waitFor([&] { return !map().map().isBusy(); }); }

    void openMap()
    {
        program->mainWindow().findChild<QToolButton *>(QStringLiteral("tbWkdGrid"))->click();
        ASSERT_TRUE(map().isVisible());
        ASSERT_TRUE(mapDone());
        QTest::qWait(10);
    }

    // Closes the program as its close button does, and reads what it stored.
    void closeAndReadSettings(IniDocument &ini)
    {
        program->mainWindow().close();
        program.reset();
        ini.load(folder.filePath(QStringLiteral("Orvanta.ini")));
    }

    static QByteArray status(const char *mode)
    {
        Datagrams::StatusFields f;
        f.dxCall.clear();
        f.txEnabled = false;
        f.mode = QLatin1String(mode);
        f.txMode = QLatin1String(mode);
        return Datagrams::status(f);
    }

    WindowSocketClient control;
};

} // namespace

TEST_F(WkdGridEndToEnd, aGridLoggedForTheFirstTimeTurnsLightBlueAsTheQsoGoesIntoTheHostLog)
{
    ASSERT_TRUE(writeLog({{"UA1AAA", "KO85", "FT8", true}, {"DL1AAA", "JO62", "FT8", false},
                          {"JA1AAA", "PM95", "FT4", true}}));
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("[TfrmWkdGrid]\r\nI1_Checked=False\r\nI2_Checked=True\r\n")));
    EXPECT_FALSE(map().isVisible()) << "hidden until asked for";
    ASSERT_NO_FATAL_FAILURE(openMap());
    EXPECT_EQ(map().windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT8 = 2/2     Confirmed 1/1"));
    EXPECT_EQ(map().painter().LocMapBase(), GridMapPainter::picture(2)) << "the stored picture choice";
    EXPECT_EQ(shown("LocMap").pixel(403, 63), Lime) << "KO";
    EXPECT_EQ(shown("LocMap").pixel(363, 63), Pink) << "JO";
    EXPECT_NE(shown("LocMap").pixel(603, 103), Pink) << "PM only in FT4";

    // PM95 was never worked in FT8: marked while the QSO goes on to the host log.
    Datagrams::QsoFields qso;
    qso.dxCall = QStringLiteral("JA2XYZ");
    qso.dxGrid = QStringLiteral("PM95");
    ASSERT_NO_FATAL_FAILURE(handle({Datagrams::qsoLogged(qso)}));
    ASSERT_TRUE(mapDone());
    QTest::qWait(10);
    EXPECT_EQ(shown("LocMap").pixel(603, 103), LightBlue);
    EXPECT_EQ(shown("LocMap").pixel(636, 117), LightBlue);
    EXPECT_EQ(map().windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT8 = 3/3     Confirmed 1/1"));
    ASSERT_TRUE(eventually([&] {
        const QJsonArray last = control.call(QStringLiteral("standin.lastQsos")).toArray();
        return !last.isEmpty() && last.first().toObject().value(QStringLiteral("callSign")).toString()
            == QLatin1String("JA2XYZ");
    })) << "the QSO went on into the host log";

    // The decoder changes mode: the map is drawn again for it, the new QSO in the log now.
    ASSERT_NO_FATAL_FAILURE(handle({status("FT4")}));
    ASSERT_TRUE(mapDone());
    EXPECT_EQ(map().windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT4 = 1/1     Confirmed 1/1"));
    ASSERT_NO_FATAL_FAILURE(handle({status("FT8")}));
    ASSERT_TRUE(mapDone());
    QTest::qWait(10);
    EXPECT_EQ(map().windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT8 = 3/3     Confirmed 1/1"));
    EXPECT_EQ(shown("LocMap").pixel(603, 103), Pink) << "worked, as the host log has it now";

    // A logged grid in a worked field: a blue frame around the field.
    qso.dxCall = QStringLiteral("UA9AAA");
    qso.dxGrid = QStringLiteral("KO86");
    ASSERT_NO_FATAL_FAILURE(handle({Datagrams::qsoLogged(qso)}));
    ASSERT_TRUE(mapDone());
    QTest::qWait(10);
    EXPECT_EQ(shown("LocMap").pixel(402, 62), qRgb(0, 0, 255));
    EXPECT_EQ(map().windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT8 = 3/4     Confirmed 1/1"));

    // The picture chosen and the place of the window are kept.
    map().move(120, 140);
    map().findChild<QAction *>(QStringLiteral("I1"))->trigger();
    ASSERT_TRUE(mapDone());
    IniDocument ini;
    closeAndReadSettings(ini);
    const QString section = QStringLiteral("TfrmWkdGrid");
    EXPECT_EQ(ini.value(section, QStringLiteral("I1_Checked")), QStringLiteral("True"));
    EXPECT_EQ(ini.value(section, QStringLiteral("I2_Checked")), QStringLiteral("False"));
    EXPECT_TRUE(ini.value(section, QStringLiteral("NormPos")).value_or(QString()).startsWith(QLatin1String("120,140,")))
        << ini.value(section, QStringLiteral("NormPos")).value_or(QStringLiteral("<absent>")).toStdString();
}

TEST_F(WkdGridEndToEnd, theMapOpensOnlyOnceADecoderHasAnnouncedItself)
{
    ASSERT_TRUE(writeLog({}));
    ASSERT_NO_FATAL_FAILURE(startProgram(QString()));
    ASSERT_NO_FATAL_FAILURE(handle({Datagrams::close()}));
    ASSERT_TRUE(program->mainWindow().windowTitle().isEmpty());
    program->mainWindow().findChild<QToolButton *>(QStringLiteral("tbWkdGrid"))->click();
    EXPECT_FALSE(map().isVisible());
}

// Not a check: with ORVANTA_SCREENSHOT_DIR set, saves the map over each picture and
// an enlarged field, over a log of some 1200 QSOs (run under a real X server,
// e.g. xvfb-run).
TEST_F(WkdGridEndToEnd, screenshotsOfTheMap)
{
    const QString folderOut = qEnvironmentVariable("ORVANTA_SCREENSHOT_DIR");
    if (folderOut.isEmpty())
        GTEST_SKIP() << "ORVANTA_SCREENSHOT_DIR not set";
    // Where a European FT8 station's QSOs land, more near home and fewer far away.
    const char *const squares[] = {
        "JO62", "JO31", "JN58", "JO40", "JN49", "IO91", "IO93", "JN18", "IN88", "JN45", "JN61", "IN80", "IM87",
        "KO85", "LO25", "KO59", "KO02", "JO91", "JN79", "JO21", "JO20", "JO89", "KP20", "KN29", "JN78", "JN47",
        "KN07", "KN34", "KN22", "KM18", "IL18", "JM49", "JM68", "IO63", "IO75", "IN51", "JO59", "JO55", "KO24",
        "KO26", "KO29", "KO33", "JN76", "JN75", "KN04", "KM64", "JM75", "HP94", "KM72", "KM69", "LL75", "MN83",
        "MO06", "NO14", "PO01", "FN42", "FN31", "EM12", "DM79", "CN87", "EN52", "FM18", "EL29", "EM48", "DN70",
        "FN25", "EN82", "DO21", "PM95", "PM85", "QM06", "PM74", "QF56", "PF95", "QG62", "OF78", "RF70", "GG66",
        "GG87", "GF05", "FF97", "KG33", "JF96", "MK82", "NL07", "OM89", "PM01", "OK03", "OI33", "PK04", "FF46",
        "DL80", "EK09", "EL83", "BL01", "BP51", "FK68", "GP47", "JQ68", "FK60", "FJ24", "FH17", "GF15", "II22",
    };
    QList<LoggedGrid> qsos;
    QRandomGenerator rng(73);
    QList<QByteArray> grids;
    for (int i = 0; i < 1200; ++i) {
        const int n = int(std::size(squares));
        // The first ones (near home) far more often than the last.
        const int pick = std::min({rng.bounded(n), rng.bounded(n), rng.bounded(n)});
        grids << QByteArray(squares[pick]);
        if (rng.bounded(4) == 0) { // a neighbouring square
            grids.last()[3] = char('0' + rng.bounded(10));
        }
    }
    for (int i = 0; i < grids.size(); ++i)
        qsos << LoggedGrid{"DL1AAA", grids.at(i).constData(), "FT8", rng.bounded(100) < 12};
    ASSERT_TRUE(writeLog(qsos));
    ASSERT_NO_FATAL_FAILURE(startProgram(QString()));
    ASSERT_NO_FATAL_FAILURE(openMap());
    map().ShowGridOnline(QStringLiteral("OJ03"));
    map().ShowGridOnline(QStringLiteral("JO65"));
    ASSERT_TRUE(mapDone());
    QTest::qWait(50);
    const QDir out(folderOut);
    std::fprintf(stderr, "platform: %s\n", qPrintable(QGuiApplication::platformName()));
    EXPECT_TRUE(map().grab().save(out.filePath(QStringLiteral("map-image1.png"))));

    map().findChild<QAction *>(QStringLiteral("I2"))->trigger();
    ASSERT_TRUE(mapDone());
    map().ShowGridOnline(QStringLiteral("OJ03"));
    map().ShowGridOnline(QStringLiteral("JO65"));
    ASSERT_TRUE(mapDone());
    QTest::qWait(50);
    EXPECT_TRUE(map().grab().save(out.filePath(QStringLiteral("map-image2.png"))));

    map().findChild<QAction *>(QStringLiteral("I1"))->trigger();
    ASSERT_TRUE(mapDone());
    const QPointF at(365, 65);
    QMouseEvent move(QEvent::MouseMove, at, part("LocMap")->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(part("LocMap"), &move);
    QTest::mouseClick(part("LocMap"), Qt::LeftButton, {}, at.toPoint());
    ASSERT_TRUE(mapDone());
    QTest::qWait(50);
    EXPECT_EQ(map().map().ZoomField(), QStringLiteral("JO"));
    EXPECT_TRUE(map().grab().save(out.filePath(QStringLiteral("map-zoom.png"))));
}
