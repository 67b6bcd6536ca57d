// The datagram road over real loopback sockets: a client in the decoder's place,
// the listener, the ordered queue, the dispatcher with the real process table
// (limited to this test's own processes, among them one named like the decoder),
// the Replay answer and the rebroadcast.

#include "DatagramBuilder.h"
#include "DatagramQueue.h"
#include "Delay.h"
#include "Fixtures.h"
#include "IntakeSettings.h"
#include "MessageDispatcher.h"
#include "NamedProcess.h"
#include "OutsideProcess.h"
#include "OwnProcessTable.h"
#include "ProcessLookup.h"
#include "QsoLoggedMessage.h"
#include "QsoTransfer.h"
#include "SystemProcessTable.h"
#include "UdpEndpoints.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Settings : IntakeSettings
{
    // Must point at the endpoints before the rebroadcast and JTAlert overrides are called; Road's
    // constructor sets it first.
    UdpEndpoints *udp = nullptr;
    // The frequency format index given to the dispatcher, chosen per Road.
    int format = 1;
    bool rebroadcastChecked() const override { return udp->rebroadcastChecked(); }
    bool jtAlertUdpChecked() const override { return udp->jtAlertUdpChecked(); }
    bool omniRigChecked() const override { return false; }
    bool closeWithDecoderChecked() const override { return false; }
    int freqFormatIndex() const override { return format; }
};

// Takes its time over each logged QSO, as the transfer into the host log does.
struct SlowTransfer : QsoTransfer
{
    // Each logged QSO adds a start entry, waits 400 ms, then adds an end entry with the call and
    // grid. Any overlap between two QSOs would show up in this list.
    QStringList events;
    void frequencyPush(const IntakeState &s) override { events << QStringLiteral("freq ") + s.edmhz; }
    void statusPrefill(const IntakeState &) override {}
    void qsoLogged(const QsoLoggedMessage &q, const IntakeState &) override
    {
        events << QStringLiteral("start ") + q.dxCall;
        Delay(400);
        events << QStringLiteral("end ") + q.dxCall + QLatin1Char(' ') + q.dxGrid;
    }
};

// Wires one program's intake path together, with loopback sockets playing the decoder and the
// rebroadcast receiver.
class Road
{
public:
    explicit Road(int format = 1)
    {
        settings.udp = &udp;
        settings.format = format;
        MessageDispatcher::Ports p;
        p.settings = &settings;
        p.transport = &udp;
        p.processes = &processes;
        p.transfer = &transfer;
        // The dispatcher is made before the queue because the queue's handler calls it. Datagrams
        // go from the endpoints into the queue, which hands each one to the dispatcher together
        // with its sender.
        dispatcher = std::make_unique<MessageDispatcher>(p);
        queue = std::make_unique<DatagramQueue>([this](const QNetworkDatagram &d) {
            dispatcher->wsjtUDPServerUDPRead(d.data(), d.senderAddress(), quint16(d.senderPort()));
        });
        QObject::connect(&udp, &UdpEndpoints::datagramReceived, queue.get(), &DatagramQueue::enqueue);

        // Port 0 lets the system pick free ports. The listener's chosen port is read back into
        // port after activation.
        rebroadcastTarget.bind(QHostAddress::LocalHost, 0);
        udp.setRebroadcastTarget(QHostAddress::LocalHost, rebroadcastTarget.localPort());
        udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
        udp.activate(UdpEndpoints::wsjtUDPServer);
        port = udp.boundPort(UdpEndpoints::wsjtUDPServer);
        decoder.bind(QHostAddress::LocalHost, 0);
    }

    // Sends from the decoder's socket and waits until the program has handled it.
    bool send(const QByteArray &d)
    {
        // The spy exists before the datagram is written, so even a very fast handling cannot be
        // missed. wait returns false if datagramHandled has not come within 3 s.
        QSignalSpy handled(dispatcher.get(), &MessageDispatcher::datagramHandled);
        decoder.writeDatagram(d, QHostAddress::LocalHost, port);
        return handled.wait(3000);
    }

    QList<QByteArray> receive(QUdpSocket &socket, int waitMs = 300)
    {
        QList<QByteArray> got;
        QElapsedTimer clock;
        clock.start();
        // Keeps collecting for the whole window instead of stopping at the first datagram, so
        // surplus answers are counted too. Processing events lets the program's own sockets send
        // in the meantime.
        while (clock.elapsed() < waitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            while (socket.hasPendingDatagrams())
                got << socket.receiveDatagram().data();
        }
        return got;
    }

    Settings settings;
    OwnProcessTable processes;
    SlowTransfer transfer;
    UdpEndpoints udp;
    std::unique_ptr<MessageDispatcher> dispatcher;
    std::unique_ptr<DatagramQueue> queue;
    QUdpSocket decoder;
    QUdpSocket rebroadcastTarget;
    quint16 port = 0;
};

const QList<QByteArray> &startup()
{
    // Loaded once from the recorded hex fixture and shared by every test; SetUp checks that it
    // holds 13 datagrams.
    static const QList<QByteArray> datagrams = readHexDatagrams(QStringLiteral("wsjtx-2.6.1-startup.hex"));
    return datagrams;
}

} // namespace

class IntakeRoad : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(startup().size(), 13); }
    // A process named like the decoder, kept among the test's own processes.
    // IntakeRoadWithoutDecoder shows that nothing is taken up without one.
    NamedProcess decoderProcess{QStringLiteral("wsjtx")};
};

TEST_F(IntakeRoad, recordedStartupReadInEveryFrequencyFormat)
{
    struct Expect
    {
        int format;
        const char *f14, *f145;
    };
    // The expected frequency texts per format index; for example, index 1 gives 14.074.00 and
    // index 2 gives 14074.00.
    const Expect formats[] = {
        {-1, "14", "145"},
        {0, "14.074", "145.000"},
        {1, "14.074.00", "145.000.00"},
        {2, "14074.00", "145000.00"},
    };
    for (const Expect &e : formats) {
        for (bool transfer : {false, true}) {
            SCOPED_TRACE(testing::Message() << "format " << e.format << ", transfer " << transfer);
            Road road(e.format);
            road.dispatcher->setTransfer(transfer);
            QStringList freqs, bands;
            for (const QByteArray &d : startup()) {
                ASSERT_TRUE(road.send(d));
                const IntakeState &s = road.dispatcher->state();
                // Only datagrams whose byte at index 11 is 1 are sampled, ten of the thirteen. The
                // first seven give no frequency yet; the last three give 14, 145 and 14 again.
                if (d.at(11) == 1) {
                    freqs << s.edmhz;
                    bands << s.currentBand;
                }
                EXPECT_EQ(s.decoderCaption, QStringLiteral("WSJT-X v2.6.1"));
            }
            const QString f14 = QLatin1String(e.f14), f145 = QLatin1String(e.f145);
            const QString none;
            EXPECT_EQ(freqs, (QStringList{none, none, none, none, none, none, none, f14, f145, f14}));
            const QString b14 = QStringLiteral("14"), b144 = QStringLiteral("144");
            EXPECT_EQ(bands, (QStringList{none, none, none, none, none, none, none, b14, b144, b14}));

            const IntakeState &s = road.dispatcher->state();
            EXPECT_EQ(s.decoderId, QStringLiteral("WSJT-X"));
            EXPECT_EQ(s.edcall, QString());
            EXPECT_EQ(s.edraport, transfer ? QStringLiteral("-15") : QString());
            EXPECT_EQ(s.edmode, transfer ? QStringLiteral("FT8") : QString());
            EXPECT_EQ(s.currentMode, transfer ? QStringLiteral("FT8") : QString());

            // Three Heartbeats; once a Status has told the mode they go unanswered.
            QByteArray replay = startup().at(0);
            // The expected answer is the first recorded datagram with its byte at index 11 set to
            // 7. With the transfer off, the mode stays empty, as checked above, so every Heartbeat
            // is answered.
            replay[11] = 7;
            const QList<QByteArray> answers = road.receive(road.decoder);
            const QList<QByteArray> expected = transfer ? QList<QByteArray>{replay}
                                                        : QList<QByteArray>{replay, replay, replay};
            EXPECT_EQ(answers, expected);
        }
    }
}

TEST_F(IntakeRoad, replayAnswerStartsAtTheMagicNumber)
{
    Road road;
    const QByteArray heartbeat = startup().at(0);
    // Nine junk bytes come in front of a Heartbeat; the explicit length keeps the embedded NULs.
    // The single answer must match the fixed bytes exactly, and the sender's port is stored as the
    // decoder's.
    ASSERT_TRUE(road.send(QByteArray("\x00\x13\x37prefix", 9) + heartbeat));
    QByteArray expected = QByteArray::fromHex("adbccbda00000002000000070000000657534a542d580000000300000005322e362e3100000000");
    EXPECT_EQ(road.receive(road.decoder), QList<QByteArray>{expected});
    EXPECT_EQ(road.dispatcher->state().decoderPort, road.decoder.localPort());
}

TEST_F(IntakeRoad, rebroadcastIsByteIdentical)
{
    Road road;
    road.udp.setRebroadcastChecked(true);
    QList<QByteArray> sent = startup();
    // Besides the recording, a datagram without the magic number and one with two bytes in front
    // are passed on as well, each unchanged and in the order sent.
    sent << QByteArray("no magic") << (QByteArray("\x01\x02", 2) + startup().at(1));
    for (const QByteArray &d : sent)
        ASSERT_TRUE(road.send(d));
    EXPECT_EQ(road.receive(road.rebroadcastTarget), sent);
}

TEST_F(IntakeRoad, qsoLoggedWaitsHoldLaterDatagramsInOrder)
{
    Road road;
    // The first Heartbeat is handled before the events are cleared, so only the QSOs and the
    // Status get recorded.
    road.dispatcher->setTransfer(true);
    ASSERT_TRUE(road.send(startup().at(0)));
    road.transfer.events.clear();

    // A 50 ms timer counts turns of the event loop. The three 400 ms transfers take at least 1.2
    // s, so 15 ticks or more show the loop kept running while the transfers waited.
    int ticks = 0;
    QTimer ui;
    QObject::connect(&ui, &QTimer::timeout, [&] { ++ticks; });
    ui.start(50);

    QSignalSpy handled(road.dispatcher.get(), &MessageDispatcher::datagramHandled);
    QStringList calls = {QStringLiteral("K1ABC"), QStringLiteral("W9XYZ"), QStringLiteral("DL1AA")};
    for (int i = 0; i < calls.size(); ++i) {
        Datagrams::QsoFields f;
        f.dxCall = calls[i];
        f.timeSpec = i == 1 ? 2 : 1; // one with a UTC offset
        f.offset = 7200;
        // All four datagrams are written before any is handled, so the queue must hold them. The
        // Status, sent last, has its frequency pushed only after the third QSO ends.
        road.decoder.writeDatagram(Datagrams::qsoLogged(f), QHostAddress::LocalHost, road.port);
    }
    road.decoder.writeDatagram(startup().at(8), QHostAddress::LocalHost, road.port); // Status 14.074
    QElapsedTimer clock;
    clock.start();
    while (handled.count() < 4 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    EXPECT_EQ(handled.count(), 4);
    // Every QSO ends with grid FN42 whatever its time spec, and no start comes before the previous
    // QSO's end.
    EXPECT_EQ(road.transfer.events,
              (QStringList{QStringLiteral("start K1ABC"), QStringLiteral("end K1ABC FN42"),
                           QStringLiteral("start W9XYZ"), QStringLiteral("end W9XYZ FN42"),
                           QStringLiteral("start DL1AA"), QStringLiteral("end DL1AA FN42"),
                           QStringLiteral("freq 14.074.00")}));
    EXPECT_GE(ticks, 15) << "the event loop ran during the waits";
}

// No decoder among the test's own processes, while programs named like decoders
// run elsewhere on the machine: those must not count.
class IntakeRoadWithoutDecoder : public ::testing::Test
{
protected:
    // The two outside processes are built with the fixture, before SetUp runs. SetUp asserts that
    // the machine-wide process table does find them, so these tests run while decoder-named
    // programs are present; Road itself looks only at the test's own processes.
    void SetUp() override
    {
        SystemProcessTable machine;
        const ProcessLookup lookup(machine);
        ASSERT_NE(lookup.GetProcessByEXE(QStringLiteral("jtdx.exe")), 0);
        ASSERT_NE(lookup.GetProcessByEXE(QStringLiteral("wsjtx.exe")), 0);
    }
    OutsideProcess outsideJtdx{QStringLiteral("jtdx")};
    OutsideProcess outsideWsjtx{QStringLiteral("wsjtx.exe")};
};

TEST_F(IntakeRoadWithoutDecoder, nothingChangesAndNothingIsPassedOn)
{
    Road road;
    road.udp.setRebroadcastChecked(true);
    for (const QByteArray &d : startup())
        ASSERT_TRUE(road.send(d));
    ASSERT_TRUE(road.send(Datagrams::close()));
    // Even with rebroadcast on, no state, stored datagram, answer or rebroadcast may result.
    const IntakeState &s = road.dispatcher->state();
    EXPECT_EQ(s.decoderCaption, QString());
    EXPECT_EQ(s.edmhz, QString());
    EXPECT_EQ(s.currentBand, QString());
    EXPECT_TRUE(s.datagram.isEmpty());
    EXPECT_TRUE(road.receive(road.decoder).isEmpty());
    EXPECT_TRUE(road.receive(road.rebroadcastTarget).isEmpty());
}

// A local program floods the listener from one port while no decoder runs; a
// decoder that starts meanwhile is heard at its first datagram, from its own port.
TEST_F(IntakeRoadWithoutDecoder, aDecoderStartedDuringAFloodIsHeardAtItsFirstDatagram)
{
    Road road;
    QUdpSocket flood;
    ASSERT_TRUE(flood.bind(QHostAddress::LocalHost, 0));
    QSignalSpy handled(road.dispatcher.get(), &MessageDispatcher::datagramHandled);
    // Sends 200 Heartbeats from one local port; all are handled, but none is taken as the
    // decoder's.
    for (int i = 0; i < 200; ++i)
        flood.writeDatagram(startup().at(0), QHostAddress::LocalHost, road.port);
    QElapsedTimer clock;
    clock.start();
    while (handled.count() < 200 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(handled.count(), 200);
    EXPECT_EQ(road.dispatcher->state().decoderCaption, QString());

    // From here on a process named like the decoder runs. The next datagram from the decoder's
    // socket must count, even though 50 more flood datagrams are queued ahead of it.
    NamedProcess decoderProcess{QStringLiteral("wsjtx")};
    // The flood goes on; the decoder's first datagram comes in the middle of it.
    for (int i = 0; i < 50; ++i)
        flood.writeDatagram(startup().at(0), QHostAddress::LocalHost, road.port);
    Datagrams::StatusFields status;
    status.dial = 7074000;
    road.decoder.writeDatagram(Datagrams::status(status), QHostAddress::LocalHost, road.port);
    // 251 is the 200 + 50 flood datagrams plus the Status. Its 7074000 dial reads as band 7 and as
    // 7.074.00 in the Road's default format 1.
    while (handled.count() < 251 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(handled.count(), 251);
    EXPECT_EQ(road.dispatcher->state().currentBand, QStringLiteral("7"));
    EXPECT_EQ(road.dispatcher->state().edmhz, QStringLiteral("7.074.00"));
}
