#include "DatagramBuilder.h"
#include "DatagramReader.h"
#include "DecodeMessage.h"
#include "OutgoingDatagrams.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>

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

// Byte for byte as WSJT-X reads it: its own data stream, Qt 5.4 layout, writes the
// same message from QColor values; red is the lowest byte of our colours.
TEST(OutgoingDatagrams, highlightCallsignIsWhatQtsDataStreamWrites)
{
    const auto expected = [](const QColor &background, const QColor &foreground, bool last) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << quint32(0xADBCCBDA) << quint32(2) << quint32(13) << QByteArray("WSJT-X - rig 2")
            << QByteArray("PJ4/K1ABC") << background << foreground << last;
        return bytes;
    };
    const OutgoingDatagrams::Colours colours{0x00123456, 0x00ABCDEF};
    EXPECT_EQ(OutgoingDatagrams::HighlightCallsign(QStringLiteral("WSJT-X - rig 2"), QStringLiteral("PJ4/K1ABC"), colours),
              expected(QColor(0x56, 0x34, 0x12), QColor(0xEF, 0xCD, 0xAB), true));
    EXPECT_EQ(OutgoingDatagrams::HighlightCallsign(QStringLiteral("WSJT-X - rig 2"), QStringLiteral("PJ4/K1ABC"),
                                                   std::nullopt, false),
              expected(QColor(), QColor(), false))
        << "invalid colours take the highlight away";
}
