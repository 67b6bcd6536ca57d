// Orvanta with a real WSJT-X (Debian's wsjtx 2.6.1) on an X server of the test's
// own (Xvfb): Orvanta starts it from its path setting, shows what its Heartbeat
// and Status say, fills the stand-in host log's editor from them, saves the QSO
// logged in WSJT-X's own log dialog (driven with xdotool) once, passes every
// datagram on to port 2240 where WSJT-X's reference server udp_daemon reads them,
// and closes with WSJT-X. Skipped where wsjtx, udp_daemon, xdotool or Xvfb is not
// installed (tools/install-deps.sh installs them).
//
// The screen positions below are those of WSJT-X 2.6.1's windows on a fresh
// configuration, which it places at the screen's top left: the main window at
// (0, 20), 880 x 685, and its log dialog at (0, 20), 442 x 333.

#include "Eventually.h"
#include "Fixtures.h"
#include "HostLogStore.h"
#include "QsoRecord.h"
#include "RunningPrograms.h"
#include "StandInHostLog.h"
#include "WindowSocketClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Wsjtx = QStringLiteral("/usr/bin/wsjtx");

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// A program's output as it comes, kept whole.
class Output
{
public:
    explicit Output(QProcess &process) : m_process(process) {}
    bool waitFor(const QByteArray &text, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            m_text += m_process.readAll();
            if (m_text.contains(text))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
        return false;
    }
    const QByteArray &text()
    {
        m_text += m_process.readAll();
        return m_text;
    }

private:
    QProcess &m_process;
    QByteArray m_text;
};

class RealWsjtx : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &program : {QStringLiteral("xdotool"), QStringLiteral("Xvfb"),
                                       QStringLiteral("udp_daemon")}) {
            if (QStandardPaths::findExecutable(program).isEmpty())
                GTEST_SKIP() << program.toStdString() << " is not installed (tools/install-deps.sh installs it)";
        }
        if (!QFile::exists(Wsjtx))
            GTEST_SKIP() << "wsjtx is not installed (tools/install-deps.sh installs it)";

        // The X server: the first free display, told back on a pipe.
        xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb.waitForStarted(5000));
        QElapsedTimer t;
        t.start();
        while (!xvfb.canReadLine() && t.elapsed() < 10000)
            xvfb.waitForReadyRead(100);
        const QByteArray display = xvfb.readLine().trimmed();
        ASSERT_FALSE(display.isEmpty()) << "Xvfb gave no display";
        env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display));
        env.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
        QDir().mkpath(folder.filePath(QStringLiteral("home")));

        ASSERT_TRUE(emptyMainLog());
        ASSERT_TRUE(standIn.start()) << standIn.error().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_EXE), folder.filePath(QStringLiteral("Orvanta"))));
    }

    void TearDown() override
    {
        for (QProcess *p : {&orvanta, &daemon}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
        if (wsjtxPid > 0)
            ::kill(pid_t(wsjtxPid), SIGKILL);
        // WSJT-X's decoder process, left behind when WSJT-X did not end by itself.
        for (const qint64 pid : ourDecoders())
            ::kill(pid_t(pid), SIGKILL);
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(3000);
        }
    }

    bool emptyMainLog()
    {
        HostLogStore store(QStringLiteral("real-wsjtx"));
        if (!store.open(standIn.installPath() + QStringLiteral("db/logs.mdb")))
            return false;
        const QString table = store.logTable(QStringLiteral("Main"));
        const bool ok = HostLogStore::isPlainIdentifier(table)
            && QSqlQuery(QSqlDatabase::database(QStringLiteral("real-wsjtx"))).exec(QStringLiteral("DELETE FROM ") + table);
        store.close();
        return ok;
    }

    QList<QsoRecord> mainLog()
    {
        HostLogStore store(QStringLiteral("real-wsjtx-read"));
        if (!store.open(standIn.installPath() + QStringLiteral("db/logs.mdb")))
            return {};
        const QList<QsoRecord> rows = store.lastQsos(store.logTable(QStringLiteral("Main")), 100);
        store.close();
        return rows;
    }

    // One xdotool command line on the test's display.
    bool xdotool(const QStringList &arguments, QByteArray *out = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), arguments);
        if (!p.waitForFinished(20000))
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The first window whose name matches, waited for.
    QByteArray window(const QString &name, int ms = 30000)
    {
        QElapsedTimer t;
        t.start();
        QByteArray ids;
        while (t.elapsed() < ms) {
            if (xdotool({QStringLiteral("search"), QStringLiteral("--name"), name}, &ids) && !ids.trimmed().isEmpty())
                return ids.split('\n').first().trimmed();
            QThread::msleep(200);
        }
        return {};
    }

    bool click(int x, int y)
    {
        return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
                        QStringLiteral("1")});
    }
    bool clickAndType(int x, int y, const QString &text)
    {
        return click(x, y)
            && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--"), text});
    }

    // jt9 processes working for this test's WSJT-X (its data folder is under our HOME).
    QList<qint64> ourDecoders() const
    {
        QList<qint64> pids;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) != QLatin1String("/usr/bin/jt9"))
                continue;
            if (fileContents(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains(folder.path().toLocal8Bit()))
                pids << pid;
        }
        return pids;
    }

    QJsonObject editor() { return control.call(QStringLiteral("standin.fields")).toObject(); }

    StandInHostLog standIn{50};
    WindowSocketClient control;
    QTemporaryDir folder;
    QProcessEnvironment env;
    QProcess xvfb;
    QProcess orvanta;
    QProcess daemon;
    qint64 wsjtxPid = 0;
};

qint64 runningWsjtx()
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == Wsjtx)
            return pid;
    }
    return 0;
}

} // namespace

TEST_F(RealWsjtx, startedFollowedLoggedPassedOnAndClosedWith)
{
    // Orvanta rightly refuses to start a second WSJT-X while one runs on the machine.
    if (programNamedRuns("wsjtx"))
        GTEST_SKIP() << "a program named wsjtx runs on this machine: Orvanta would not start WSJT-X";
    const quint16 port = freeUdpPort();
    // WSJT-X's own settings (it keeps them under XDG_CONFIG_HOME): the station, and
    // Orvanta's port as its UDP server.
    writeFile(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("WSJT-X.ini")),
              QStringLiteral("[Configuration]\nMyCall=DL1ORV\nMyGrid=JO62\nUDPServer=127.0.0.1\nUDPServerPort=%1\n"
                             "AcceptUDPRequests=true\n")
                  .arg(port)
                  .toUtf8());
    // Orvanta starts WSJT-X from its path, on the chosen port, passes datagrams on,
    // closes with it; its window at the screen's right, clear of WSJT-X's.
    writeFile(folder.filePath(QStringLiteral("Orvanta.ini")),
              QStringLiteral("[TfrmMain]\r\ncbautowsjtx_Checked=True\r\nedWSJTX_Text=%1\r\nedIntUDPPort_Text=%2\r\n"
                             "cbClose_Checked=True\r\ncbFreq_Checked=True\r\nRadioGroup_ItemIndex=1\r\n"
                             "gbRebroadcast_Checked=True\r\nFormVersion=0\r\nPixelsPerInch=96\r\n"
                             "NormPos=1040,0,1276,340\r\n")
                  .arg(Wsjtx)
                  .arg(port)
                  .toUtf8());

    // WSJT-X's reference server reads what Orvanta passes on.
    daemon.setProcessEnvironment(env);
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    daemon.start(QStringLiteral("udp_daemon"), {QStringLiteral("-p"), QStringLiteral("2240")});
    ASSERT_TRUE(daemon.waitForStarted(5000));
    Output passedOn(daemon);

    orvanta.setProcessEnvironment(env);
    orvanta.setWorkingDirectory(folder.path());
    orvanta.setProcessChannelMode(QProcess::MergedChannels);
    orvanta.start(folder.filePath(QStringLiteral("Orvanta")), {});
    ASSERT_TRUE(orvanta.waitForStarted(5000));
    Output shown(orvanta);

    // Started from its path; its Heartbeat and Status arrive.
    ASSERT_TRUE(shown.waitFor("decoder: WSJT-X v2.6.1", 90000)) << shown.text().toStdString();
    wsjtxPid = runningWsjtx();
    EXPECT_GT(wsjtxPid, 0);
    EXPECT_TRUE(shown.waitFor("Freq: 14.074.00  band: 14", 30000)) << shown.text().toStdString();

    // The host log's editor follows its frequency and mode.
    EXPECT_TRUE(eventually([&] { return editor().value(QStringLiteral("freq")).toString() == QLatin1String("14.074.00"); },
                           15000));
    EXPECT_TRUE(eventually([&] { return editor().value(QStringLiteral("mode")).toString() == QLatin1String("FT8"); },
                           15000));

    // A QSO logged in WSJT-X: the DX call and locator typed in its main window, then
    // its log dialog, with the reports and a comment, confirmed.
    ASSERT_FALSE(window(QStringLiteral("^WSJT-X   v2.6.1   by K1JT")).isEmpty());
    ASSERT_TRUE(clickAndType(176, 527, QStringLiteral("K1ABC")));
    ASSERT_TRUE(clickAndType(262, 527, QStringLiteral("FN42")));
    EXPECT_TRUE(eventually([&] { return editor().value(QStringLiteral("call")).toString() == QLatin1String("K1ABC"); },
                           15000))
        << "the editor follows the DX call";
    ASSERT_TRUE(click(134, 415));
    const QByteArray dialog = window(QStringLiteral("Log QSO$"), 15000);
    ASSERT_FALSE(dialog.isEmpty()) << "WSJT-X's log dialog";
    QByteArray geometry;
    ASSERT_TRUE(xdotool({QStringLiteral("getwindowgeometry"), QString::fromLatin1(dialog)}, &geometry));
    ASSERT_TRUE(geometry.contains("Position: 0,20") && geometry.contains("Geometry: 442x333")) << geometry.toStdString();
    ASSERT_TRUE(clickAndType(138, 143, QStringLiteral("-12")));
    ASSERT_TRUE(clickAndType(201, 143, QStringLiteral("-08")));
    ASSERT_TRUE(clickAndType(223, 205, QStringLiteral("tnx via WSJT-X")));
    ASSERT_TRUE(click(304, 329));

    // It lands once in the host log, whole.
    QList<QsoRecord> rows;
    EXPECT_TRUE(eventually(
        [&] {
            rows = mainLog();
            return !rows.isEmpty();
        },
        20000));
    QThread::msleep(2000); // a second save would come within the transfer's waits
    rows = mainLog();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].callSign, QStringLiteral("K1ABC"));
    EXPECT_EQ(rows[0].grid, QStringLiteral("FN42"));
    EXPECT_EQ(rows[0].digiBand, QStringLiteral("14"));
    EXPECT_EQ(rows[0].freq, QStringLiteral("14.075.50"));
    EXPECT_EQ(rows[0].qsoMode, QStringLiteral("FT8"));
    EXPECT_EQ(rows[0].rstSent, QStringLiteral("-12"));
    EXPECT_EQ(rows[0].rstRcvd, QStringLiteral("-08"));
    EXPECT_EQ(rows[0].comment, QStringLiteral("tnx via WSJT-X"));

    // WSJT-X closes (File, Exit); Orvanta closes with it.
    ASSERT_TRUE(click(21, 30));
    QThread::msleep(1000);
    ASSERT_TRUE(click(46, 335));
    EXPECT_TRUE(orvanta.waitForFinished(20000)) << shown.text().toStdString();
    EXPECT_EQ(orvanta.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvanta.exitCode(), 0);
    EXPECT_TRUE(eventually([&] { return runningWsjtx() == 0; }, 20000));

    // Every datagram passed on was read by WSJT-X's reference server: the decoder,
    // its frequency, the logged QSO, the close.
    EXPECT_TRUE(passedOn.waitFor("Removed WSJT-X instance", 10000)) << passedOn.text().toStdString();
    const QByteArray daemonSaw = passedOn.text();
    EXPECT_TRUE(daemonSaw.contains("Discovered WSJT-X instance")) << daemonSaw.toStdString();
    EXPECT_TRUE(daemonSaw.contains("v2.6.1"));
    EXPECT_TRUE(daemonSaw.contains("Dial frequency changed to 14074000"));
    EXPECT_TRUE(daemonSaw.contains("Logged K1ABC grid: FN42")) << daemonSaw.toStdString();
    EXPECT_TRUE(daemonSaw.contains("sent: -12 recd: -08 freq: 14075500"));
    EXPECT_TRUE(daemonSaw.contains("comments: tnx via WSJT-X"));
}
