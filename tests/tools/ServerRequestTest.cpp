// What a server asks of a decoder, as Orvanta builds it: the Replay from a
// Heartbeat, the Reply from a stored raw decode.

#include "DatagramBuilder.h"
#include "DatagramReader.h"
#include "DecodeMessage.h"
#include "DecoderMessages.h"
#include "OutgoingDatagrams.h"
#include "ServerRequest.h"

#include <gtest/gtest.h>

TEST(ServerRequest, replayMadeFromTheHeartbeat)
{
    const QByteArray heartbeat = DecoderMessages().heartbeat(QStringLiteral("2.6.1"), QStringLiteral(""));
    const std::optional<ServerRequest> r = ServerRequest::read(OutgoingDatagrams::ReplayAnswer(heartbeat, 1));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->type, quint32(DecoderMessages::Replay));
    EXPECT_EQ(r->id, QStringLiteral("WSJT-X"));
}

TEST(ServerRequest, replyFromARawDecodeWithoutModifiers)
{
    DecodedMessage d;
    d.time = 45015000;
    d.snr = -17;
    d.deltaTime = -0.3;
    d.deltaFrequency = 2110;
    d.mode = QStringLiteral("~");
    d.message = QStringLiteral("CQ DX VK2XYZ QF56");
    DatagramReader reader(DecoderMessages().decode(d));
    ASSERT_TRUE(reader.locateHeader());
    const DecodeMessage read = DecodeMessage::read(reader);
    const std::optional<QByteArray> reply = OutgoingDatagrams::ReplyFromRawDecode(read.rawDecode);
    ASSERT_TRUE(reply);

    const std::optional<ServerRequest> r = ServerRequest::read(*reply);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->type, quint32(DecoderMessages::Reply));
    EXPECT_EQ(r->time, d.time);
    EXPECT_EQ(r->snr, d.snr);
    EXPECT_EQ(r->deltaTime, double(float(d.deltaTime)));
    EXPECT_EQ(r->deltaFrequency, d.deltaFrequency);
    EXPECT_EQ(r->mode, d.mode);
    EXPECT_EQ(r->message, d.message);
    EXPECT_EQ(r->modifiers, 0);

    // With the Modifiers byte a Reply from WSJT-X's own tools carries.
    const std::optional<ServerRequest> shifted = ServerRequest::read(*reply + QByteArray(1, 0x02));
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->modifiers, 0x02);
}

TEST(ServerRequest, cutShortOrUnknownIsNoRequest)
{
    DecodedMessage d;
    d.message = QStringLiteral("CQ JA1XYZ PM95");
    DatagramReader reader(DecoderMessages().decode(d));
    ASSERT_TRUE(reader.locateHeader());
    const QByteArray reply = *OutgoingDatagrams::ReplyFromRawDecode(DecodeMessage::read(reader).rawDecode);
    for (qsizetype n = 0; n < reply.size(); ++n)
        EXPECT_FALSE(ServerRequest::read(reply.left(n))) << "cut to " << n;
    EXPECT_FALSE(ServerRequest::read(DatagramBuilder(15).utf8(QStringLiteral("WSJT-X"))));
    EXPECT_FALSE(ServerRequest::read(QByteArray("\x00\x00\x00\x00", 4) + reply.mid(4)));
}

TEST(ServerRequest, closeClearAndHaltTx)
{
    for (quint32 type : {3u, 6u, 8u}) {
        const std::optional<ServerRequest> r = ServerRequest::read(DatagramBuilder(type).utf8(QStringLiteral("X")));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->type, type);
        EXPECT_EQ(r->id, QStringLiteral("X"));
    }
}
