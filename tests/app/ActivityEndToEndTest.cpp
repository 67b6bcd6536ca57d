// The Activity window from datagram to screen: the program in this process
// (offscreen) over real loopback UDP, the stand-in host log as a separate process
// on a log whose QSOs the test chose, and a running process named like WSJT-X.

#include "CountryResolver.h"
#include "DatagramBuilder.h"
#include "Eventually.h"
#include "HostLogStore.h"
#include "LogLookups.h"
#include "ProgramRig.h"
#include "QsoEditor.h"
#include "QsoRecord.h"
#include "TfrmStats.h"
#include "TfrmWSJTMonitor.h"
#include "UdpEndpoints.h"
#include "WindowSocketClient.h"

#include <QDir>
#include <QGroupBox>
#include <QNetworkDatagram>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A colour of its own for every category and background, so that reading one
// setting in another's place shows.
constexpr quint32 Blue = 16711680, Green = 32768, Teal = 8421376, Red = 255, Fuchsia = 16711935;
constexpr quint32 Grey = 15790320, LocGreen = 12648384, Rr73Yellow = 8454143, CqPink = 16761024;

class ActivityEndToEnd : public ::testing::Test, public ProgramRig
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeLog()) << "the test's log";
        QFile lotw(standIn.installPath() + QStringLiteral("Download/LoTW_Data.txt"));
        ASSERT_TRUE(lotw.open(QIODevice::WriteOnly));
        lotw.write("ZS6ABC\r\nDL2BBB\r\n");
        lotw.close();
        // The Activity window at start; the receive periods timed by the test's clock.
        ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("cbActivityShow_Checked=True\r\n"
                                                            "Label12=%1\r\nLabel13=%2\r\nLabel18=%3\r\n"
                                                            "Label14=%4\r\nLabel15=%5\r\n"
                                                            "stText_Color=%6\r\nstLoc_Color=%7\r\n"
                                                            "RzLabel2_Color=%8\r\nRzLabel3_Color=%9\r\n"
                                                            "cbRR73_Checked=True\r\ncbAllCQ_Checked=True\r\n")
                                                 .arg(Blue).arg(Green).arg(Teal).arg(Red).arg(Fuchsia)
                                                 .arg(Grey).arg(LocGreen).arg(Rr73Yellow).arg(CqPink),
                                             QStringLiteral("WSJT-X"), [this] { return now; }));
        ASSERT_TRUE(monitor().isVisible());
    }

    // The log the lookups will see: a few QSOs on 20 m and 40 m, stamped with their
    // entities by the same country files the program reads.
    bool writeLog()
    {
        CountryResolver countries;
        if (!countries.Load(standIn.installPath()))
            return false;
        HostLogStore store(QStringLiteral("activity-e2e"));
        if (!store.open(standIn.installPath() + QStringLiteral("db/logs.mdb")))
            return false;
        const QString table = store.logTable(QStringLiteral("Main"));
        {
            // Only the QSOs below: the sample's own ones are gone from both logs used here.
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("activity-e2e"));
            for (const QString &log : {table, store.logTable(QStringLiteral("Portable"))})
                if (!HostLogStore::isPlainIdentifier(log) || !QSqlQuery(db).exec(QStringLiteral("DELETE FROM ") + log))
                    return false;
        }
        const struct
        {
            const char *call, *band, *mode;
        } qsos[] = {
            {"DL1AAA", "14", "FT8"}, {"JA1AAA", "7", "FT8"}, {"VK2AAA", "14", "CW"},
            {"G4ABC", "14", "FT8"},  {"F5AAA", "14", "FT8"}, {"F5XYZ", "7", "FT8"},
        };
        for (const auto &q : qsos) {
            QsoRecord r;
            r.callSign = QLatin1String(q.call);
            r.digiBand = QLatin1String(q.band);
            r.qsoMode = QLatin1String(q.mode);
            r.qsoDate = QDate(2025, 6, 1);
            r.qsoTime = QTime(12, 0);
            r.validDx = countries.FindCountry(r.callSign, r.dxccPrefix);
            if (store.insertQso(table, r) <= 0)
                return false;
        }
        store.close();
        return true;
    }

    // Sends Decodes and waits until the datagram road has handled them all.
    void decodes(const QStringList &messages)
    {
        QList<QByteArray> datagrams;
        for (const QString &m : messages)
            datagrams << Datagrams::decode(m);
        handle(datagrams);
    }

    TfrmWSJTMonitor &monitor() { return program->monitorWindow(); }
    QString cellText(int i) { return monitor().cellLabel(i)->text(); }
    quint32 cellColour(int i) { return monitor().board().cell(i).textColour; }

    quint32 now = 100000;
};

} // namespace

TEST_F(ActivityEndToEnd, aBurstOfDecodesBecomesColouredCells)
{
    decodes({
        QStringLiteral("CQ ZS6ABC KG33"),       // new country
        QStringLiteral("QRZ JA1XYZ PM95"),      // country worked, not on 20 m
        QStringLiteral("CQ DX VK2XYZ QF56"),    // country on 20 m, not in FT8
        QStringLiteral("K1ABC G4ABC RR73"),     // worked on 20 m FT8
        QStringLiteral("CQ F5XYZ JN18"),        // call worked on 40 m only
        QStringLiteral("CQ DL2BBB JO62"),       // new call of a worked country
        QStringLiteral("CQ DL1AAA/P JO62"),     // portable: a call of its own
        QStringLiteral("CQ POTA K1ABC FN42"),   // a park activator: the park after the call
        QStringLiteral("K1ABC W9XYZ R-12"),     // a QSO step: not with "CQ only"
        QStringLiteral("CQ TEST DL3CCC JO40"),  // contest: the direction is not shown
    });
    const struct
    {
        const char *text;
        quint32 colour;
    } expected[] = {
        {" ZS6ABC ", Blue},   {" JA1XYZ ", Green},  {" VK2XYZ DX ", Teal},   {"G4ABC", 0},
        {" F5XYZ ", Fuchsia}, {" DL2BBB ", Red},    {" DL1AAA/P ", Red},     {" K1ABC POTA ", Blue},
        {" DL3CCC ", Red},
    };
    ASSERT_EQ(monitor().board().nextCell(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cellText(i), QLatin1String(expected[i].text));
        EXPECT_EQ(cellColour(i), expected[i].colour);
    }
    EXPECT_TRUE(cellText(int(std::size(expected))).isEmpty());

    // A new locator of a CQ is highlighted; a worked station's cell is not.
    EXPECT_EQ(monitor().board().cell(0).background, LocGreen);
    EXPECT_EQ(monitor().board().cell(3).background, Grey);

    // After a pause of more than 7 s the next decode starts the window afresh.
    now += 7001;
    decodes({QStringLiteral("CQ W1AW FN31")});
    EXPECT_EQ(monitor().board().nextCell(), 1);
    EXPECT_EQ(cellText(0), QStringLiteral(" W1AW "));

    // The decoder's Clear empties it.
    QSignalSpy handled(&program->dispatcher(), &MessageDispatcher::datagramHandled);
    send(Datagrams::clear());
    ASSERT_TRUE(waitFor([&] { return handled.count() == 1; }));
    EXPECT_EQ(monitor().board().nextCell(), 0);
    EXPECT_TRUE(cellText(0).isEmpty());
}

// Each background comes from its own setting: a new locator, an RR73, a CQ in
// "All" mode (over the new locator), and the plain background.
TEST_F(ActivityEndToEnd, backgroundsComeFromTheirOwnSettings)
{
    decodes({QStringLiteral("CQ ZS6ABC KG33"), QStringLiteral("K1ABC W1AW RR73")});
    ActivityBoard &board = monitor().board();
    board.All = true;
    board.CQonly = false;
    monitor().syncMenu();
    decodes({QStringLiteral("CQ DL2BBB JO62"), QStringLiteral("W9XYZ DL4DDD R-12")});
    const quint32 expected[] = {LocGreen, Rr73Yellow, CqPink, Grey};
    ASSERT_EQ(board.nextCell(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(board.cell(i).background, expected[i]) << cellText(i).toStdString();
}

TEST_F(ActivityEndToEnd, doubleClickAnswersTheStationFromTheListenersSocket)
{
    decodes({QString::fromLatin1("CQ ZS6ABC KG33")});
    ASSERT_EQ(cellText(0), QStringLiteral(" ZS6ABC "));
    // The cell keeps the decode in the Reply's layout, still typed as a Decode.
    const QByteArray slot = monitor().board().cell(0).slot;
    ASSERT_EQ(slot, program->dispatcher().state().rawDecode);
    ASSERT_TRUE(slot.contains("CQ ZS6ABC KG33"));
    QTest::mouseDClick(monitor().cellLabel(0), Qt::LeftButton);
    QByteArray reply = slot;
    reply[11] = 4;
    EXPECT_EQ(receive(), reply);
    // An empty cell answers nothing.
    QTest::mouseDClick(monitor().cellLabel(1), Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_FALSE(decoder.hasPendingDatagrams());
}

// Nothing is kept between lookups: a QSO the host log has just saved counts at once.
TEST_F(ActivityEndToEnd, aQsoSavedInTheHostLogChangesTheNextLookup)
{
    decodes({QStringLiteral("CQ ZS6ABC KG33")});
    EXPECT_EQ(cellColour(0), Blue);

    QsoEditor editor(windows);
    editor.GetCall(QStringLiteral("ZS6ABC"));
    editor.GetMode(QStringLiteral("FT8"));
    editor.GetFreq(QStringLiteral("14.074"));
    editor.pressSave();
    WindowSocketClient control;
    ASSERT_TRUE(eventually([&] {
        const QJsonArray last = control.call(QStringLiteral("standin.lastQsos")).toArray();
        return !last.isEmpty() && last.first().toObject().value(QStringLiteral("callSign")).toString()
            == QLatin1String("ZS6ABC");
    }));

    decodes({QStringLiteral("CQ ZS6ABC KG33")});
    EXPECT_EQ(cellText(1), QStringLiteral("ZS6ABC"));
    EXPECT_EQ(cellColour(1), 0u) << "worked on this band in this mode";
}

// Not a check: with ORVANTA_SCREENSHOT_DIR set, saves the filled Activity window (run
// under a real X server, e.g. xvfb-run).
TEST_F(ActivityEndToEnd, screenshotOfAFilledWindow)
{
    const QString folder = qEnvironmentVariable("ORVANTA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORVANTA_SCREENSHOT_DIR not set";
    monitor().board().LoTWUsers = true;
    program->mainWindow().findChild<QWidget *>(QStringLiteral("cbRR73"))->setProperty("checked", true);
    decodes({
        QStringLiteral("CQ ZS6ABC KG33"), QStringLiteral("QRZ JA1XYZ PM95"), QStringLiteral("CQ DX VK2XYZ QF56"),
        QStringLiteral("K1ABC G4ABC RR73"), QStringLiteral("CQ F5XYZ JN18"), QStringLiteral("CQ DL2BBB JO62"),
        QStringLiteral("CQ DL1AAA/P JO62"), QStringLiteral("W1AW DL1AAA RR73"), QStringLiteral("CQ NA W9XYZ EN37"),
        QStringLiteral("CQ POTA VK3ABC/P QF22"), QStringLiteral("CQ 123 PY2XYZ GG66"), QStringLiteral("CQ PJ4/KH6ABC"),
        QStringLiteral("CQ SOTA G4XYZ IO91"),
    });
    monitor().syncMenu();
    QTest::qWait(100);
    EXPECT_TRUE(monitor().grab().save(QDir(folder).filePath(QStringLiteral("activity.png"))));
}

// The host log opens another log: Orvanta follows within a second or two, with the
// Activity window emptied and retitled and the Interface listener back on.
TEST_F(ActivityEndToEnd, aLogSwitchInTheHostLogIsFollowed)
{
    decodes({QStringLiteral("CQ ZS6ABC KG33")});
    ASSERT_EQ(monitor().board().nextCell(), 1);
    EXPECT_EQ(monitor().windowTitle(), QStringLiteral("Log Main"));

    WindowSocketClient control;
    ASSERT_TRUE(control.call(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("Portable")}})
                    .toBool());
    ASSERT_TRUE(waitFor([&] { return monitor().windowTitle() == QLatin1String("Log Portable"); }, 5000));
    EXPECT_EQ(monitor().board().nextCell(), 0);
    EXPECT_TRUE(cellText(0).isEmpty());
    EXPECT_TRUE(program->endpoints().isActive(UdpEndpoints::wsjtUDPServer));
    EXPECT_EQ(program->statsWindow().windowTitle(), QStringLiteral("Statistics for log Portable"));
    EXPECT_EQ(program->lookups().currentLogName(), QStringLiteral("Portable"));

    // The lookups now answer from the new log, where nobody is worked yet.
    decodes({QStringLiteral("CQ G4ABC IO91")});
    EXPECT_EQ(cellText(0), QStringLiteral(" G4ABC "));
    EXPECT_EQ(cellColour(0), Blue);
}

namespace {

// The program with "JTAlert UDP" chosen: the decoder is started through JTAlert
// and heard on the JTAlert listener's port.
class JTAlertListener : public ::testing::Test, public ProgramRig
{
protected:
    void SetUp() override
    {
        const QString jtAlert = folder.filePath(QStringLiteral("JTAlert"));
        QFile(jtAlert).open(QIODevice::WriteOnly);
        ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("gbJTAlertUDP_Checked=True\r\ngbWSJTIntUDP_Checked=False\r\n"
                                                            "edJTAlertPath_Text=%1\r\ncbActivityShow_Checked=True\r\n")
                                                 .arg(jtAlert)));
    }
    TfrmWSJTMonitor &monitor() { return program->monitorWindow(); }
};

} // namespace

// Its datagrams reach the handler and a Heartbeat is answered from the Interface
// listener's socket; checking "Interface UDP" again brings the Activity window back.
TEST_F(JTAlertListener, heardThereAnsweredFromTheInterfaceSocket)
{
    UdpEndpoints &udp = program->endpoints();
    EXPECT_TRUE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
    EXPECT_FALSE(udp.isActive(UdpEndpoints::wsjtUDPServer));
    EXPECT_EQ(udp.boundPort(UdpEndpoints::JTAlertUDPServer), port) << "the rig's datagrams went there";
    EXPECT_EQ(program->mainWindow().windowTitle(), QStringLiteral("WSJT-X v2.6.1"));
    auto *activityButton = program->mainWindow().findChild<QWidget *>(QStringLiteral("tbActivity"));
    EXPECT_FALSE(activityButton->isEnabled());
    EXPECT_FALSE(monitor().isVisible());

    // As after a log switch, the Interface listener is on too; the answer to a
    // Heartbeat heard on the JTAlert port leaves from the Interface socket.
    udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
    ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer));
    handle({Datagrams::close(), Datagrams::heartbeat(QStringLiteral("WSJT-X"), QStringLiteral("2.6.1"))});
    ASSERT_TRUE(waitFor([&] { return decoder.hasPendingDatagrams(); }));
    const QNetworkDatagram answer = decoder.receiveDatagram();
    EXPECT_EQ(answer.data().at(11), 7);
    EXPECT_EQ(answer.senderPort(), udp.boundPort(UdpEndpoints::wsjtUDPServer));

    program->mainWindow().findChild<QGroupBox *>(QStringLiteral("gbWSJTIntUDP"))->setChecked(true);
    EXPECT_TRUE(activityButton->isEnabled());
    EXPECT_TRUE(monitor().isVisible()) << "\"Show the Activity window on start\" is checked";
    EXPECT_FALSE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
}
