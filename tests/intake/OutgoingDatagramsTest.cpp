#include "DatagramBuilder.h"
#include "DatagramReader.h"
#include "DecodeMessage.h"
#include "OutgoingDatagrams.h"

#include <gtest/gtest.h>

TEST(OutgoingDatagrams, replayIsTheHeartbeatFromItsMagicWithTypeSeven)
{
    const QByteArray heartbeat = Datagrams::heartbeat();
    QByteArray expected = heartbeat;
    expected[11] = 7;
    EXPECT_EQ(OutgoingDatagrams::ReplayAnswer(heartbeat, 1), expected);
    EXPECT_EQ(OutgoingDatagrams::ReplayAnswer(QByteArray("\x01\x02xyz", 5) + heartbeat, 6), expected);
}

TEST(OutgoingDatagrams, replyOnlyFromADecodeOfMoreThanElevenBytes)
{
    const QByteArray raw = QByteArray::fromHex("adbccbda000000020000000200000001");
    QByteArray reply = raw;
    reply[11] = 4;
    EXPECT_EQ(OutgoingDatagrams::ReplyFromRawDecode(raw), std::optional<QByteArray>(reply));

    QByteArray notDecode = raw;
    notDecode[11] = 1;
    EXPECT_FALSE(OutgoingDatagrams::ReplyFromRawDecode(notDecode));
    EXPECT_FALSE(OutgoingDatagrams::ReplyFromRawDecode(raw.left(11)));
    EXPECT_FALSE(OutgoingDatagrams::ReplyFromRawDecode(QByteArray()));
}

TEST(OutgoingDatagrams, rawDecodeLeavesOutNewAndTrailingFields)
{
    const QByteArray d = QByteArray("xx") + Datagrams::decode(QStringLiteral("CQ K1ABC FN42"), true, true);
    DatagramReader r(d);
    ASSERT_TRUE(r.locateHeader());
    const DecodeMessage m = DecodeMessage::read(r);
    ASSERT_TRUE(m.isNew);
    EXPECT_EQ(m.message, QStringLiteral("CQ K1ABC FN42"));
    EXPECT_EQ(m.snr, -12);
    EXPECT_EQ(m.deltaTime, 0.2);
    EXPECT_EQ(m.deltaFrequency, 1234u);
    EXPECT_TRUE(m.lowConfidence);

    const QByteArray expected = DatagramBuilder(2)
        .utf8(QStringLiteral("WSJT-X")).u32(45015000).i32(-12).dbl(0.2).u32(1234)
        .utf8(QStringLiteral("~")).utf8(QStringLiteral("CQ K1ABC FN42")).boolean(true);
    EXPECT_EQ(m.rawDecode.toHex(), expected.toHex());

    QByteArray reply = expected;
    reply[11] = 4;
    EXPECT_EQ(OutgoingDatagrams::ReplyFromRawDecode(m.rawDecode), std::optional<QByteArray>(reply));
}
