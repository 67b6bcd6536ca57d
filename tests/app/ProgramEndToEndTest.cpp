// Orvanta as the user runs it: its own executable in a folder of its own with an
// Orvanta.ini, the stand-in host log as another process, a decoder started by
// Orvanta itself (a script named like WSJT-X), and the recorded WSJT-X datagrams
// sent to the port the settings name.

#include "CurrentUserRegistry.h"
#include "DatagramBuilder.h"
#include "Eventually.h"
#include "Fixtures.h"
#include "HostLog.h"
#include "IniDocument.h"
#include "RunningPrograms.h"
#include "StandInHostLog.h"
#include "WindowSocketClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>

namespace {

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// A stand-in for WSJT-X: runs (as "wsjtx") until told to stop, at most a minute.
void writeDecoder(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\necho $$ > \"$0.pid\"\ni=0\nwhile [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The stand-in host log running with OmniRig chosen by its menu, and the program's
// executable in a folder of its own, where its settings go too.
class ProgramEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"), QStringLiteral("False"));
        registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked"), QStringLiteral("True"));
        ASSERT_TRUE(standIn.start()) << standIn.error().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_EXE), exe));
    }

    bool omniRigOn()
    {
        return control.call(QStringLiteral("standin.state")).toObject().value(QStringLiteral("omniRigOn")).toBool();
    }

    // Starts Orvanta off-screen in its folder.
    void startOrvanta(QProcess::ProcessChannelMode channels)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        orvanta.setProcessEnvironment(env);
        orvanta.setWorkingDirectory(folder.path());
        orvanta.setProcessChannelMode(channels);
        orvanta.start(exe, {});
        ASSERT_TRUE(orvanta.waitForStarted(5000));
    }

    StandInHostLog standIn{10}; // its runtime and configuration folders are ours too
    CurrentUserRegistry registry;
    WindowSocketClient control;
    QTemporaryDir folder;
    const QString exe = folder.filePath(QStringLiteral("Orvanta"));
    QProcess orvanta;
};

} // namespace

TEST_F(ProgramEndToEnd, decoderStartedByOrvantaIsAnsweredAndItsCloseEndsTheProgram)
{
    // Orvanta reads the machine's own process table here, as it does for the user.
    // Orvanta rightly refuses to start a second WSJT-X while one runs on the machine.
    if (programNamedRuns("wsjtx"))
        GTEST_SKIP() << "a program named wsjtx runs on this machine: Orvanta would not start its own";
    const QString decoder = folder.filePath(QStringLiteral("wsjtx"));
    writeDecoder(decoder);
    const quint16 port = freeUdpPort();
    const QString settings = folder.filePath(QStringLiteral("Orvanta.ini"));
    {
        QFile ini(settings);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[TfrmMain]\r\ncbautowsjtx_Checked=True\r\nedWSJTX_Text=%1\r\n"
                                 "edIntUDPPort_Text=%2\r\ncbClose_Checked=True\r\ncbFreq_Checked=True\r\n"
                                 "RadioGroup_ItemIndex=1\r\n")
                      .arg(decoder)
                      .arg(port)
                      .toUtf8());
    }

    ASSERT_NO_FATAL_FAILURE(startOrvanta(QProcess::MergedChannels));
    QByteArray console;
    auto printed = [&](const QByteArray &line) {
        orvanta.waitForReadyRead(20);
        console += orvanta.readAll();
        return console.contains(line);
    };

    // The start-up actions take rig control from the host log and start the decoder.
    EXPECT_TRUE(eventually([&] { return !omniRigOn(); }, 15000));
    ASSERT_TRUE(eventually([&] { return QFile::exists(decoder + QStringLiteral(".pid")); }, 15000));

    // The decoder's Heartbeat is answered with a Replay to where it came from.
    QUdpSocket wsjtx;
    ASSERT_TRUE(wsjtx.bind(QHostAddress::LocalHost, 0));
    const QList<QByteArray> startup = readHexDatagrams(QStringLiteral("wsjtx-2.6.1-startup.hex"));
    ASSERT_EQ(startup.size(), 13);
    QByteArray replay = startup.at(0);
    replay[11] = 7;
    QByteArray answer;
    ASSERT_TRUE(eventually(
        [&] {
            if (!wsjtx.hasPendingDatagrams()) {
                wsjtx.writeDatagram(startup.at(0), QHostAddress::LocalHost, port);
                wsjtx.waitForReadyRead(200);
            }
            if (wsjtx.hasPendingDatagrams())
                answer = wsjtx.receiveDatagram().data();
            return !answer.isEmpty();
        },
        15000));
    EXPECT_EQ(answer, replay);

    // The rest of the recording: the caption and "Freq:" follow the Status.
    for (const QByteArray &d : startup)
        wsjtx.writeDatagram(d, QHostAddress::LocalHost, port);
    EXPECT_TRUE(eventually([&] { return printed("decoder: WSJT-X v2.6.1"); }));
    EXPECT_TRUE(eventually([&] { return printed("Freq: 14.074.00"); })) << console.toStdString();

    // Close, with "Close the program with WSJT-X(JTDX)": rig control goes back through
    // the host log's menu, then the program ends by itself and writes its settings.
    QElapsedTimer sinceClose;
    sinceClose.start();
    wsjtx.writeDatagram(Datagrams::close(), QHostAddress::LocalHost, port);
    EXPECT_TRUE(eventually([&] { return omniRigOn(); }, 5000));
    const qint64 handedBack = sinceClose.elapsed();
    EXPECT_TRUE(orvanta.waitForFinished(10000));
    const qint64 ended = sinceClose.elapsed();
    EXPECT_EQ(orvanta.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvanta.exitCode(), 0);
    // The hand-over waits a second for the host log; the program then ends at the
    // closing timer's next tick, within two seconds.
    EXPECT_LT(ended, 1000 + 2000) << "hand-over seen after " << handedBack << " ms";
    std::cout << "[ figures  ] rig control back after " << handedBack << " ms, program ended after " << ended
              << " ms\n";

    IniDocument written;
    ASSERT_EQ(written.load(settings), IniDocument::LoadResult::Loaded);
    EXPECT_EQ(written.value(QStringLiteral("TfrmMain"), QStringLiteral("edWSJTX_Text")), decoder);
    EXPECT_EQ(written.value(QStringLiteral("TfrmMain"), QStringLiteral("cbClose_Checked")), QStringLiteral("True"));
    EXPECT_EQ(written.value(QStringLiteral("TfrmMain"), QStringLiteral("RadioGroup_ItemIndex")), QStringLiteral("1"));
    EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked")),
              QStringLiteral("True"));

    QFile pid(decoder + QStringLiteral(".pid"));
    if (pid.open(QIODevice::ReadOnly))
        ::kill(pid.readAll().trimmed().toInt(), SIGTERM);
}

// Ended by the system (SIGTERM, or Ctrl+C where it runs without a screen), the
// program closes as its close button does: rig control back, settings written.
TEST_F(ProgramEndToEnd, terminationRunsTheCloseSequence)
{
    ASSERT_NO_FATAL_FAILURE(startOrvanta(QProcess::ForwardedChannels));
    ASSERT_TRUE(eventually([&] { return !omniRigOn(); }, 15000)) << "the start-up took rig control";

    orvanta.terminate();
    EXPECT_TRUE(orvanta.waitForFinished(10000));
    EXPECT_EQ(orvanta.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvanta.exitCode(), 0);
    EXPECT_TRUE(omniRigOn());
    IniDocument written;
    ASSERT_EQ(written.load(folder.filePath(QStringLiteral("Orvanta.ini"))), IniDocument::LoadResult::Loaded);
    EXPECT_EQ(written.value(QStringLiteral("TfrmMain"), QStringLiteral("cbOmniRig_Checked")), QStringLiteral("True"));
}
