#pragma once

// The whole program in the test's process (offscreen) as a user runs it: the
// stand-in host log as a separate process, an Orvanta.ini that starts WSJT-X with
// the program (nothing really starts; a process named like it runs instead), the
// Interface listener on a free port, and a socket in the decoder's place.

#include "CurrentUserRegistry.h"
#include "DatagramBuilder.h"
#include "HostLog.h"
#include "MessageDispatcher.h"
#include "NamedProcess.h"
#include "OrvantaProgram.h"
#include "OwnProcessTable.h"
#include "ProgramLauncher.h"
#include "StandInHostLog.h"
#include "SystemWindowSystem.h"
#include "TfrmMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class ProgramRig
{
public:
    struct NoPrograms : ProgramLauncher
    {
        bool startDetached(const QString &, const QStringList &, const QString &, QString *) override { return true; }
    };

    ~ProgramRig()
    {
        if (program)
            program->mainWindow().close();
    }

    // Starts the stand-in and the program with these lines added to its settings,
    // waits for the start-up, then announces the decoder (Heartbeat and a Status on
    // 20 m FT8 without a DX call). Check with ASSERT_NO_FATAL_FAILURE.
    void startProgram(const QString &settingsLines, const QString &decoderId = QStringLiteral("WSJT-X"),
                      std::function<quint32()> ticks = {})
    {
        registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"), QStringLiteral("False"));
        ASSERT_TRUE(standIn.start()) << standIn.error().toStdString();
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        port = probe.localPort();
        probe.close();
        const QString wsjtx = folder.filePath(QStringLiteral("wsjtx"));
        QFile(wsjtx).open(QIODevice::WriteOnly);
        QFile settings(folder.filePath(QStringLiteral("Orvanta.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // Both listeners' ports are the rig's: the decoder is heard on whichever is chosen.
        settings.write(QStringLiteral("[TfrmMain]\r\ncbautowsjtx_Checked=True\r\nedWSJTX_Text=%1\r\n"
                                      "edIntUDPPort_Text=%2\r\nedJTAlertUDPPort_Text=%2\r\n"
                                      "cbOmniRig_Checked=False\r\n%3")
                           .arg(wsjtx)
                           .arg(port)
                           .arg(settingsLines)
                           .toUtf8());
        settings.close();

        OrvantaProgram::Options options;
        options.settingsPath = settings.fileName();
        options.messages = [this](bool, const QString &text) { messages << text; };
        options.ticks = std::move(ticks);
        program = std::make_unique<OrvantaProgram>(
            OrvantaProgram::Ports{&processes, &windows, &registry, &programs, nullptr}, options);
        QSignalSpy started(program.get(), &OrvantaProgram::startUpFinished);
        program->start();
        ASSERT_TRUE(started.wait(15000));
        ASSERT_EQ(messages.size(), startMessages) << messages.join(QLatin1Char('\n')).toStdString();
        // Only now, or the start-up's own launch would find it running.
        decoderProcess = std::make_unique<NamedProcess>(QStringLiteral("wsjtx"));
        ASSERT_TRUE(decoder.bind(QHostAddress::LocalHost, 0));
        Datagrams::StatusFields status;
        status.dxCall.clear();
        status.txEnabled = false;
        handle({Datagrams::heartbeat(decoderId, QStringLiteral("2.6.1")), Datagrams::status(status)});
        ASSERT_EQ(program->dispatcher().state().currentBand, QStringLiteral("14"));
        // The Heartbeat was answered with a Replay request (type 7); taken out of the way.
        const QByteArray replay = receive();
        ASSERT_GT(replay.size(), 11);
        ASSERT_EQ(replay.at(11), 7);
    }

    // Waits, the event loop running, until done() holds.
    template <typename Done>
    static bool waitFor(Done done, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    void send(const QByteArray &datagram) { decoder.writeDatagram(datagram, QHostAddress::LocalHost, port); }

    // Sends the datagrams and waits until the program has handled every one.
    void handle(const QList<QByteArray> &datagrams, int ms = 30000)
    {
        QSignalSpy handled(&program->dispatcher(), &MessageDispatcher::datagramHandled);
        for (const QByteArray &d : datagrams)
            send(d);
        waitFor([&] { return handled.count() >= datagrams.size(); }, ms);
        ASSERT_EQ(handled.count(), datagrams.size());
    }

    // The next datagram back from the program, or nothing within five seconds.
    QByteArray receive()
    {
        QByteArray answer;
        waitFor([&] {
            if (decoder.hasPendingDatagrams())
                answer = decoder.receiveDatagram().data();
            return !answer.isEmpty();
        });
        return answer;
    }

    StandInHostLog standIn{10}; // the runtime and configuration folders of this test first
    CurrentUserRegistry registry;
    SystemWindowSystem windows;
    OwnProcessTable processes;
    NoPrograms programs;
    QTemporaryDir folder;
    quint16 port = 0;
    QStringList messages;
    qsizetype startMessages = 0; // the boxes a test expects the start-up to show
    std::unique_ptr<OrvantaProgram> program;
    std::unique_ptr<NamedProcess> decoderProcess;
    QUdpSocket decoder;
};
