// The player over a real UDP socket on loopback, as a server hears it: periods and
// their passes on the session's clock, Replay and Reply answered, a QSO carried to
// its logged QSO, a contest's exchanges, Close.

#include "DatagramReader.h"
#include "DecodeMessage.h"
#include "DecoderLink.h"
#include "DecoderPlayer.h"
#include "OutgoingDatagrams.h"
#include "QsoLoggedMessage.h"
#include "SimScriptReader.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct StatusSeen
{
    quint64 dial = 0;
    QString mode, dxCall, report, txMode;
    bool txEnabled = false, transmitting = false, decoding = false;
    quint32 rxDf = 0;
    QString deCall, dxGrid;
    quint8 special = 0;
    QString txMessage;
};

struct Heard
{
    QByteArray bytes;
    quint32 type = 0;
    qint64 atMs = 0; // on the session's clock
};

StatusSeen readStatus(const QByteArray &bytes)
{
    DatagramReader r(bytes);
    r.locateHeader();
    StatusSeen s;
    r.ReadUtf8();
    s.dial = r.ReadQuint64();
    s.mode = r.ReadUtf8();
    s.dxCall = r.ReadUtf8();
    s.report = r.ReadUtf8();
    s.txMode = r.ReadUtf8();
    s.txEnabled = r.ReadBool();
    s.transmitting = r.ReadBool();
    s.decoding = r.ReadBool();
    s.rxDf = r.ReadQuint32();
    r.ReadQuint32();
    s.deCall = r.ReadUtf8();
    r.ReadUtf8();
    s.dxGrid = r.ReadUtf8();
    r.ReadBool();
    r.ReadUtf8();
    r.ReadBool();
    s.special = r.ReadQuint8();
    r.ReadQuint32();
    r.ReadQuint32();
    r.ReadUtf8();
    s.txMessage = r.ReadUtf8();
    return s;
}

DecodeMessage readDecode(const QByteArray &bytes)
{
    DatagramReader r(bytes);
    r.locateHeader();
    return DecodeMessage::read(r);
}

// Orvanta reads a Decode that is not new only up to New; the test reads on.
QString messageOf(const QByteArray &bytes, bool *isNew)
{
    DatagramReader r(bytes);
    r.locateHeader();
    r.ReadUtf8();
    *isNew = r.ReadBool();
    r.ReadQuint32();
    r.ReadQint32();
    r.ReadDouble();
    r.ReadQuint32();
    r.ReadUtf8();
    return r.ReadUtf8();
}

QsoLoggedMessage readLogged(const QByteArray &bytes)
{
    DatagramReader r(bytes);
    r.locateHeader();
    return QsoLoggedMessage::read(r, true);
}

// A server on loopback and a player speaking to it, its clock started at a
// chosen moment so the periods fall where the test expects them.
class Session
{
public:
    Session(const QString &scriptText, double speed, const QTime &start = QTime(12, 0, 5))
        : clock(speed, QDateTime(QDate(2025, 6, 14), start, Qt::UTC))
    {
        server.bind(QHostAddress::LocalHost, 0);
        QString error;
        const std::optional<SimScript> script = SimScriptReader::read(scriptText, &error);
        EXPECT_TRUE(script) << error.toStdString();
        link = std::make_unique<DecoderLink>(QHostAddress::LocalHost, server.localPort());
        EXPECT_TRUE(link->open(&error));
        player = std::make_unique<DecoderPlayer>(*script, clock, [this](const QByteArray &d) { link->send(d); });
        QObject::connect(link.get(), &DecoderLink::requestReceived, player.get(), &DecoderPlayer::handle);
        QObject::connect(&server, &QUdpSocket::readyRead, &server, [this] {
            while (server.hasPendingDatagrams()) {
                const QNetworkDatagram d = server.receiveDatagram();
                DatagramReader r(d.data());
                r.locateHeader();
                heard.push_back({d.data(), r.messageType(), clock.nowMs()});
                decoderPort = quint16(d.senderPort());
            }
        });
    }

    void ask(const QByteArray &request) { server.writeDatagram(request, QHostAddress::LocalHost, decoderPort); }

    QList<Heard> ofType(quint32 type) const
    {
        QList<Heard> result;
        for (const Heard &h : heard)
            if (h.type == type)
                result << h;
        return result;
    }
    QList<StatusSeen> statuses() const
    {
        QList<StatusSeen> result;
        for (const Heard &h : ofType(DatagramReader::Status))
            result << readStatus(h.bytes);
        return result;
    }
    // Waits (running the event loop) until the condition holds.
    template <typename F>
    bool until(F condition, int ms = 15000)
    {
        return QTest::qWaitFor(condition, ms);
    }
    bool closedSeen() const { return !ofType(DatagramReader::Close).isEmpty(); }

    SimClock clock;
    QUdpSocket server;
    std::unique_ptr<DecoderLink> link;
    std::unique_ptr<DecoderPlayer> player;
    QList<Heard> heard;
    quint16 decoderPort = 0;
};

qint64 at(const QTime &t)
{
    return QDateTime(QDate(2025, 6, 14), t, Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

TEST(DecoderPlayer, periodsAndPassesFallOnTheSessionsClock)
{
    Session s(QStringLiteral("station DL1ORV JO62\n"
                             "dial 14.074 FT8\n"
                             "period\n"
                             "decode -12 0.2 1234 CQ JA1XYZ PM95\n"
                             "decode -3 0.1 850 CQ DX VK2XYZ QF56\n"
                             "pass 13.5\n"
                             "decode -21 0.6 2450 CQ PJ4/KH6ABC\n"
                             "dial 14.080 FT4\n"
                             "period\n"
                             "decode -6 0.1 1500 CQ TEST G4ABC IO91\n"
                             "close\n"),
              20);
    QSignalSpy closed(s.player.get(), &DecoderPlayer::closed);
    s.player->start();
    ASSERT_TRUE(s.until([&] { return s.closedSeen(); }));
    EXPECT_EQ(closed.count(), 1);

    ASSERT_GE(s.heard.size(), 3);
    EXPECT_EQ(s.heard[0].type, quint32(DatagramReader::Heartbeat));
    // Before the rig answers: no frequency yet, the mode already known.
    const StatusSeen first = readStatus(s.heard[1].bytes);
    EXPECT_EQ(first.dial, 0u);
    EXPECT_EQ(first.mode, QStringLiteral("FT8"));
    EXPECT_EQ(first.deCall, QStringLiteral("DL1ORV"));
    EXPECT_EQ(readStatus(s.heard[2].bytes).dial, 14074000u);

    const QList<Heard> decodes = s.ofType(DatagramReader::Decode);
    ASSERT_EQ(decodes.size(), 4);
    const struct
    {
        const char *message;
        QTime periodStart;
        QTime earliest;
        const char *mode;
    } expected[] = {
        {"CQ JA1XYZ PM95", QTime(12, 0, 15), QTime(12, 0, 26, 800), "~"},
        {"CQ DX VK2XYZ QF56", QTime(12, 0, 15), QTime(12, 0, 26, 800), "~"},
        {"CQ PJ4/KH6ABC", QTime(12, 0, 15), QTime(12, 0, 28, 500), "~"},
        // FT4's periods begin every 7.5 s; its decodes come 6 s in.
        {"CQ TEST G4ABC IO91", QTime(12, 0, 30), QTime(12, 0, 36), "+"},
    };
    for (int i = 0; i < 4; ++i) {
        const DecodeMessage d = readDecode(decodes[i].bytes);
        EXPECT_EQ(d.message, QLatin1String(expected[i].message));
        EXPECT_TRUE(d.isNew);
        EXPECT_EQ(d.time, quint32(expected[i].periodStart.msecsSinceStartOfDay())) << expected[i].message;
        EXPECT_EQ(d.mode, QLatin1String(expected[i].mode));
        EXPECT_GE(decodes[i].atMs, at(expected[i].earliest)) << expected[i].message;
    }
    EXPECT_EQ(readDecode(decodes[1].bytes).snr, -3);
    EXPECT_EQ(readDecode(decodes[1].bytes).deltaFrequency, 850u);

    // Each pass is framed by Status with Decoding on, then off.
    int decodeIndex = -1;
    for (int i = 0; i < s.heard.size(); ++i) {
        if (s.heard[i].type == DatagramReader::Decode) {
            decodeIndex = i;
            break;
        }
    }
    ASSERT_GT(decodeIndex, 0);
    EXPECT_TRUE(readStatus(s.heard[decodeIndex - 1].bytes).decoding);
    EXPECT_FALSE(readStatus(s.heard[decodeIndex + 2].bytes).decoding);

    // The close: Clear, then Close.
    ASSERT_GE(s.heard.size(), 2);
    EXPECT_EQ(s.heard[s.heard.size() - 2].type, quint32(DatagramReader::Clear));
    EXPECT_EQ(s.heard.last().type, quint32(DatagramReader::Close));
}

TEST(DecoderPlayer, replayAndReplyAreAnsweredAndTheQsoIsLogged)
{
    Session s(QStringLiteral("station DL1ORV JO62\n"
                             "power 50\n"
                             "partner JA1XYZ report -08 name Taro comment \"tnx fer QSO\"\n"
                             "dial 14.074 FT8\n"
                             "period\n"
                             "decode -12 0.2 1234 CQ JA1XYZ PM95\n"
                             "decode -20 0.2 1390 W9XYZ K1ABC -12\n"
                             "wait 40\n"
                             "quiet 3\n"
                             "close\n"),
              20);
    s.player->start();
    ASSERT_TRUE(s.until([&] { return s.ofType(DatagramReader::Decode).size() == 2; }));
    const QList<Heard> decodes = s.ofType(DatagramReader::Decode);

    // Replay: the decodes again, not new, then a Status.
    const qsizetype before = s.heard.size();
    s.ask(OutgoingDatagrams::ReplayAnswer(s.heard[0].bytes, 1));
    ASSERT_TRUE(s.until([&] { return s.heard.size() >= before + 3; }));
    for (int i = 0; i < 2; ++i) {
        bool isNew = true;
        EXPECT_EQ(messageOf(s.heard[before + i].bytes, &isNew).toStdString(),
                  readDecode(decodes[i].bytes).message.toStdString());
        EXPECT_FALSE(isNew);
    }
    EXPECT_EQ(s.heard[before + 2].type, quint32(DatagramReader::Status));

    // A Reply to a message that calls nobody is not taken up, nor one for another decoder.
    const auto replyTo = [](const QByteArray &decode) {
        return *OutgoingDatagrams::ReplyFromRawDecode(readDecode(decode).rawDecode);
    };
    s.ask(replyTo(decodes[1].bytes));
    QByteArray foreign = replyTo(decodes[0].bytes);
    foreign.replace("WSJT-X", "JTDX-X");
    s.ask(foreign);
    QTest::qWait(100);
    for (const StatusSeen &st : s.statuses())
        EXPECT_TRUE(st.dxCall.isEmpty());

    // A Reply to the CQ: the station is taken up as a double click does.
    s.ask(replyTo(decodes[0].bytes));
    ASSERT_TRUE(s.until([&] { return !s.statuses().last().dxCall.isEmpty(); }));
    const StatusSeen taken = s.statuses().last();
    EXPECT_EQ(taken.dxCall, QStringLiteral("JA1XYZ"));
    EXPECT_EQ(taken.dxGrid, QStringLiteral("PM95"));
    EXPECT_EQ(taken.report, QStringLiteral("-12"));
    EXPECT_EQ(taken.rxDf, 1234u);
    EXPECT_TRUE(taken.txEnabled);
    EXPECT_EQ(taken.txMessage, QStringLiteral("JA1XYZ DL1ORV JO62"));
    EXPECT_TRUE(s.player->qsoUnderWay());

    // Our periods and the station's answers, then the logged QSO.
    ASSERT_TRUE(s.until([&] { return s.closedSeen(); }, 30000));
    QStringList sent, answers;
    for (const StatusSeen &st : s.statuses())
        if (st.transmitting && (sent.isEmpty() || sent.last() != st.txMessage))
            sent << st.txMessage;
    for (const Heard &h : s.ofType(DatagramReader::Decode))
        if (readDecode(h.bytes).message.startsWith(QLatin1String("DL1ORV ")))
            answers << readDecode(h.bytes).message;
    EXPECT_EQ(sent, QStringList({QStringLiteral("JA1XYZ DL1ORV JO62"), QStringLiteral("JA1XYZ DL1ORV R-12"),
                                 QStringLiteral("JA1XYZ DL1ORV 73")}));
    EXPECT_EQ(answers, QStringList({QStringLiteral("DL1ORV JA1XYZ -08"), QStringLiteral("DL1ORV JA1XYZ RR73")}));

    const QList<Heard> logged = s.ofType(DatagramReader::QsoLogged);
    ASSERT_EQ(logged.size(), 1);
    const QsoLoggedMessage q = readLogged(logged[0].bytes);
    EXPECT_EQ(q.dxCall, QStringLiteral("JA1XYZ"));
    EXPECT_EQ(q.dxGrid, QStringLiteral("PM95"));
    EXPECT_EQ(q.txFrequency, 14075500u);
    EXPECT_EQ(q.mode, QStringLiteral("FT8"));
    EXPECT_EQ(q.reportSent, QStringLiteral("-12"));
    EXPECT_EQ(q.reportReceived, QStringLiteral("-08"));
    EXPECT_EQ(q.comment, QStringLiteral("tnx fer QSO"));
    EXPECT_EQ(s.ofType(12).size(), 1) << "Logged ADIF follows";
    // Logged after the 73 went out, and the DX call cleared after it.
    const StatusSeen last = s.statuses().last();
    EXPECT_TRUE(last.dxCall.isEmpty());
    EXPECT_FALSE(last.txEnabled);
    EXPECT_FALSE(s.player->qsoUnderWay());
}

TEST(DecoderPlayer, contestQsoLogsItsExchanges)
{
    Session s(QStringLiteral("station DL1ORV JO62\n"
                             "partner K1ABC exchange \"559 MA\"\n"
                             "dial 14.080 FT4\n"
                             "special rtty-ru\n"
                             "exchange 579 0013\n"
                             "period\n"
                             "decode -9 0.1 1200 CQ RU K1ABC FN42\n"
                             "answer K1ABC\n"
                             "quiet 2\n"
                             "close\n"),
              20);
    s.player->start();
    ASSERT_TRUE(s.until([&] { return s.closedSeen(); }, 30000));
    EXPECT_EQ(s.statuses().last().special, 4);
    QStringList sent;
    for (const StatusSeen &st : s.statuses())
        if (st.transmitting && (sent.isEmpty() || sent.last() != st.txMessage))
            sent << st.txMessage;
    EXPECT_EQ(sent, QStringList({QStringLiteral("K1ABC DL1ORV 579 0013"), QStringLiteral("K1ABC DL1ORV RR73")}));
    bool answered = false;
    for (const Heard &h : s.ofType(DatagramReader::Decode))
        answered |= readDecode(h.bytes).message == QLatin1String("DL1ORV K1ABC R 559 MA");
    EXPECT_TRUE(answered);
    const QList<Heard> logged = s.ofType(DatagramReader::QsoLogged);
    ASSERT_EQ(logged.size(), 1);
    const QsoLoggedMessage q = readLogged(logged[0].bytes);
    EXPECT_EQ(q.dxCall, QStringLiteral("K1ABC"));
    EXPECT_EQ(q.mode, QStringLiteral("FT4"));
    EXPECT_EQ(q.exchangeSent, QStringLiteral("579 0013"));
    EXPECT_EQ(q.exchangeReceived, QStringLiteral("559 MA"));
}

TEST(DecoderPlayer, closeAskedEndsTheSession)
{
    Session s(QStringLiteral("dial 14.074 FT8\nquiet 100\nclose\n"), 20);
    QSignalSpy closed(s.player.get(), &DecoderPlayer::closed);
    s.player->start();
    ASSERT_TRUE(s.until([&] { return s.heard.size() >= 3; }));
    QByteArray close = s.heard[0].bytes.left(4 + 4 + 4 + 4 + 6);
    close[11] = 6;
    s.ask(close);
    ASSERT_TRUE(s.until([&] { return s.closedSeen(); }));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(s.heard[s.heard.size() - 2].type, quint32(DatagramReader::Clear));
    // Nothing more after the Close, not even a Heartbeat.
    const qsizetype after = s.heard.size();
    QTest::qWait(1000);
    EXPECT_EQ(s.heard.size(), after);
}

// As WSJT-X's message client: nothing is sent twice in a row but Heartbeats; a
// Replay makes the next Status go out even if it is the same.
TEST(DecoderPlayer, aMessageLikeTheLastIsNotSentTwice)
{
    Session s(QStringLiteral("dial 14.074 FT8\ndial 14.074 FT8\nwait 60\nclose\n"), 20);
    s.player->start();
    ASSERT_TRUE(s.until([&] { return s.statuses().size() >= 2; }));
    QTest::qWait(200);
    EXPECT_EQ(s.statuses().size(), 2) << "no frequency yet, then 14.074 once";
    s.ask(OutgoingDatagrams::ReplayAnswer(s.heard[0].bytes, 1));
    ASSERT_TRUE(s.until([&] { return s.statuses().size() == 3; }));
    EXPECT_EQ(s.ofType(DatagramReader::Status).last().bytes, s.ofType(DatagramReader::Status)[1].bytes);
    s.player->closeNow();
}
