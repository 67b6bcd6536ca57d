// The main job, as a user sees it, with three programs: the stand-in host log,
// Orvanta (its own executable in a folder of its own, off-screen), and the decoder
// simulator that Orvanta starts as its WSJT-X (a link named wsjtx beside a
// decodersim.ini) playing the short script ten times faster than real time. What
// Orvanta shows is read from its standard output; what it did to the host log from
// the stand-in's editor and database.

#include "CountryResolver.h"
#include "Fixtures.h"
#include "HostLogStore.h"
#include "QsoRecord.h"
#include "RunningPrograms.h"
#include "StandInHostLog.h"
#include "WindowSocketClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// A process that is gone, or a zombie no one has reaped yet.
bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype paren = line.lastIndexOf(')');
    return paren < 0 || line.mid(paren + 2, 1) == "Z";
}

struct ShownEntry
{
    QString text, colour, background;
    bool operator==(const ShownEntry &o) const
    {
        return text == o.text && colour == o.colour && background == o.background;
    }
};

std::ostream &operator<<(std::ostream &os, const ShownEntry &e)
{
    return os << '"' << e.text.toStdString() << "\" " << e.colour.toStdString() << " on "
              << e.background.toStdString();
}

class MainJobEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeLog());
        ASSERT_TRUE(standIn.start()) << standIn.error().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_EXE), folder.filePath(QStringLiteral("Orvanta"))));
        ASSERT_TRUE(QFile::link(QStringLiteral(ORVANTA_DECODERSIM_EXE), folder.filePath(QStringLiteral("wsjtx"))));
    }

    // The main log holds only these QSOs, stamped with their entities by the
    // country files both programs read.
    bool writeLog()
    {
        CountryResolver countries;
        if (!countries.Load(standIn.installPath()))
            return false;
        HostLogStore store(QStringLiteral("main-job"));
        if (!store.open(standIn.installPath() + QStringLiteral("db/logs.mdb")))
            return false;
        const QString table = store.logTable(QStringLiteral("Main"));
        if (!HostLogStore::isPlainIdentifier(table)
            || !QSqlQuery(QSqlDatabase::database(QStringLiteral("main-job"))).exec(QStringLiteral("DELETE FROM ") + table))
            return false;
        const struct
        {
            const char *call, *band, *mode;
        } qsos[] = {
            {"JA1AAA", "14", "FT8"}, {"JA1AAA", "14", "FT4"}, // Japan on 20 m in both modes
            {"EA8ABC", "14", "FT8"},                        // worked
            {"OH1AAA", "14", "CW"},                         // Finland on 20 m, not in FT8
            {"VK2AAA", "7", "FT8"},                         // Australia, not on 20 m
            {"DL2BBB", "14", "FT8"}, {"DL1AAA", "7", "FT8"}, // DL2BBB not yet on 40 m
            {"G4ABC", "14", "FT4"},                         // worked in FT4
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

    QList<QsoRecord> rowsOf(const QString &call)
    {
        HostLogStore store(QStringLiteral("main-job-read"));
        if (!store.open(standIn.installPath() + QStringLiteral("db/logs.mdb")))
            return {};
        QList<QsoRecord> rows;
        for (const QsoRecord &r : store.lastQsos(store.logTable(QStringLiteral("Main")), 1000))
            if (r.callSign == call)
                rows << r;
        store.close();
        return rows;
    }

    StandInHostLog standIn{10};
    WindowSocketClient control;
    QTemporaryDir folder;
};

} // namespace

TEST_F(MainJobEndToEnd, shortSessionShowsStationsLogsTheQsoAndEndsAllThree)
{
    // Orvanta rightly refuses to start a second WSJT-X while one runs on the machine.
    if (programNamedRuns("wsjtx"))
        GTEST_SKIP() << "a program named wsjtx runs on this machine: Orvanta would not start its own";
    const quint16 port = freeUdpPort();
    writeFile(folder.filePath(QStringLiteral("decodersim.ini")),
              QStringLiteral("script=%1\nport=%2\nspeed=10\nlog=decodersim.log\npidfile=decodersim.pid\n")
                  .arg(QStringLiteral(ORVANTA_DECODERSIM_SCRIPTS "/short.sim"))
                  .arg(port)
                  .toUtf8());
    // WSJT-X started with the program, the Activity window shown, frequencies as
    // "14.074.00", RR73 lit, new-on-mode in a colour of its own; the program closes
    // with the decoder.
    writeFile(folder.filePath(QStringLiteral("Orvanta.ini")),
              QStringLiteral("[TfrmMain]\r\ncbautowsjtx_Checked=True\r\nedWSJTX_Text=%1\r\nedIntUDPPort_Text=%2\r\n"
                             "cbClose_Checked=True\r\ncbFreq_Checked=True\r\nRadioGroup_ItemIndex=1\r\n"
                             "cbActivityShow_Checked=True\r\ncbRR73_Checked=True\r\nRzLabel2_Color=65535\r\n"
                             "Label18=8421376\r\n")
                  .arg(folder.filePath(QStringLiteral("wsjtx")))
                  .arg(port)
                  .toUtf8());

    QProcess orvanta;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    orvanta.setProcessEnvironment(env);
    orvanta.setWorkingDirectory(folder.path());
    orvanta.setProcessChannelMode(QProcess::MergedChannels);
    orvanta.start(folder.filePath(QStringLiteral("Orvanta")), {});
    ASSERT_TRUE(orvanta.waitForStarted(5000));

    // While it runs: the stand-in's editor as the user would watch it.
    QByteArray console;
    QSet<QString> callsSeen, freqsSeen, modesSeen;
    qint64 simulator = 0;
    QElapsedTimer running;
    running.start();
    while (orvanta.state() != QProcess::NotRunning && running.elapsed() < 120000) {
        orvanta.waitForReadyRead(200);
        console += orvanta.readAll();
        const QJsonObject fields = control.call(QStringLiteral("standin.fields")).toObject();
        callsSeen << fields.value(QStringLiteral("call")).toString();
        freqsSeen << fields.value(QStringLiteral("freq")).toString();
        modesSeen << fields.value(QStringLiteral("mode")).toString();
        if (!simulator && QFile::exists(folder.filePath(QStringLiteral("decodersim.pid"))))
            simulator = fileContents(folder.filePath(QStringLiteral("decodersim.pid"))).trimmed().toLongLong();
        if (!simulator && running.elapsed() > 30000)
            break;
    }
    if (!simulator) {
        orvanta.kill();
        orvanta.waitForFinished(3000);
        FAIL() << "Orvanta did not start the simulator (did a program named wsjtx run meanwhile?)\n"
               << console.toStdString();
    }
    console += orvanta.readAll();
    const std::string shown = console.toStdString();
    const std::string decoderLog = fileContents(folder.filePath(QStringLiteral("decodersim.log"))).toStdString();

    // Orvanta ended by itself after the decoder's Close, and cleanly.
    ASSERT_EQ(orvanta.state(), QProcess::NotRunning) << shown << decoderLog;
    EXPECT_EQ(orvanta.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvanta.exitCode(), 0);
    // The simulator, started by Orvanta, ends on its own a moment after its Close.
    ASSERT_GT(simulator, 0) << decoderLog;
    QElapsedTimer ending;
    ending.start();
    while (!processGone(simulator) && ending.elapsed() < 10000)
        QThread::msleep(50);
    EXPECT_TRUE(processGone(simulator));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("decodersim.pid"))));

    // What Orvanta showed: the decoder, the three frequencies, the Activity entries.
    EXPECT_TRUE(console.contains("decoder: WSJT-X v2.6.1")) << shown;
    EXPECT_TRUE(console.contains("Freq: 14.074.00  band: 14")) << shown;
    EXPECT_TRUE(console.contains("Freq: 7.074.00  band: 7")) << shown;
    EXPECT_TRUE(console.contains("Freq: 14.080.00  band: 14")) << shown;

    static const QRegularExpression entryLine(
        QStringLiteral("^Activity (\\d+): \"([^\"]*)\" colour (#[0-9a-f]{6}) background (#[0-9a-f]{6})$"));
    QList<ShownEntry> entries;
    int expectedCell = 1;
    for (const QByteArray &raw : console.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line == QLatin1String("Activity cleared")) {
            expectedCell = 1;
            continue;
        }
        const QRegularExpressionMatch m = entryLine.match(line);
        if (!m.hasMatch())
            continue;
        EXPECT_EQ(m.captured(1).toInt(), expectedCell++) << "cells fill in order";
        entries << ShownEntry{m.captured(2), m.captured(3), m.captured(4)};
    }
    const QString white = QStringLiteral("#ffffff"), newLocator = QStringLiteral("#d5fffb"),
                  rr73 = QStringLiteral("#ffff00");
    const QList<ShownEntry> expected = {
        // 20 m FT8, the first pass, then 13.5 s in.
        {QStringLiteral("JA1XYZ"), QStringLiteral("#ff0000"), newLocator},    // new call of Japan
        {QStringLiteral("VK2XYZ DX"), QStringLiteral("#008000"), newLocator}, // Australia new on 20 m
        {QStringLiteral("W9XYZ POTA"), QStringLiteral("#0000ff"), newLocator}, // a park: USA new country
        {QStringLiteral("EA8ABC"), QStringLiteral("#000000"), white},         // worked
        {QStringLiteral("OH1ABC"), QStringLiteral("#008080"), rr73},          // Finland new in FT8, RR73
        {QStringLiteral("PJ4/KH6ABC"), QStringLiteral("#0000ff"), white},     // Bonaire: new country
        // JA1XYZ's RR73 during the QSO.
        {QStringLiteral("JA1XYZ"), QStringLiteral("#ff0000"), rr73},
        // 40 m: a 20 m call.
        {QStringLiteral("DL2BBB"), QStringLiteral("#ff00ff"), newLocator},
        // FT4: JA1XYZ is in the log now (20 m FT8), so new only in this mode.
        {QStringLiteral("JA1XYZ"), QStringLiteral("#ff00ff"), newLocator},
        {QStringLiteral("G4ABC"), QStringLiteral("#000000"), white},
    };
    EXPECT_EQ(entries, expected) << shown;

    // The host log: the QSO saved once, whole.
    const QList<QsoRecord> logged = rowsOf(QStringLiteral("JA1XYZ"));
    ASSERT_EQ(logged.size(), 1) << shown << decoderLog;
    const QsoRecord &q = logged.first();
    EXPECT_EQ(q.digiBand, QStringLiteral("14"));
    EXPECT_EQ(q.freq, QStringLiteral("14.075.50"));
    EXPECT_EQ(q.qsoMode, QStringLiteral("FT8"));
    EXPECT_EQ(q.rstSent, QStringLiteral("-12"));
    EXPECT_EQ(q.rstRcvd, QStringLiteral("-08"));
    EXPECT_EQ(q.grid, QStringLiteral("PM95"));
    EXPECT_EQ(q.comment, QStringLiteral("tnx fer QSO"));
    EXPECT_EQ(q.dxccPrefix, QStringLiteral("JA"));
    EXPECT_EQ(q.qsoDate, QDateTime::currentDateTimeUtc().date());

    // The editor followed the decoder: the call while it was worked, every dial
    // frequency and both modes; at the end it shows the last Status, no call.
    EXPECT_TRUE(callsSeen.contains(QStringLiteral("JA1XYZ")));
    EXPECT_TRUE(freqsSeen.contains(QStringLiteral("14.074.00")));
    EXPECT_TRUE(freqsSeen.contains(QStringLiteral("7.074.00")));
    EXPECT_TRUE(modesSeen.contains(QStringLiteral("FT8")));
    const QJsonObject last = control.call(QStringLiteral("standin.fields")).toObject();
    EXPECT_EQ(last.value(QStringLiteral("call")).toString(), QString());
    EXPECT_EQ(last.value(QStringLiteral("freq")).toString(), QStringLiteral("14.080.00"));
    EXPECT_EQ(last.value(QStringLiteral("mode")).toString(), QStringLiteral("FT4"));

    // The stand-in, still running, ends when asked.
    ASSERT_EQ(standIn.process().state(), QProcess::Running);
    standIn.stop();
    EXPECT_EQ(standIn.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(standIn.process().exitCode(), 0);
}
