#include "DatagramBuilder.h"
#include "DatagramReader.h"
#include "DatagramUnreadable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A QByteArray over a heap block of exactly the datagram's size, so that a read
// one byte past the end is caught by AddressSanitizer.
struct ExactBuffer
{
    explicit ExactBuffer(const QByteArray &bytes)
        : storage(bytes.begin(), bytes.end())
        , view(QByteArray::fromRawData(storage.data(), qsizetype(storage.size())))
    {
    }
    std::vector<char> storage;
    QByteArray view;
};

QByteArray fields(const DatagramBuilder &b)
{
    return b.bytes().mid(12); // without the header
}

} // namespace

TEST(DatagramReader, fixedWidthFieldsAreBigEndian)
{
    const QByteArray d = fields(DatagramBuilder(1).u32(0x01020304).i32(-2).u64(0x0102030405060708ULL)
                                    .u8(0xFE).dbl(-1.5));
    DatagramReader r(d);
    EXPECT_EQ(r.ReadQuint32(), 0x01020304u);
    EXPECT_EQ(r.ReadQint32(), -2);
    EXPECT_EQ(r.ReadQuint64(), 0x0102030405060708ULL);
    EXPECT_EQ(r.ReadQuint8(), 0xFE);
    EXPECT_EQ(r.ReadDouble(), -1.5);
    EXPECT_EQ(r.position(), d.size() + 1);
}

TEST(DatagramReader, boolIsTrueOnlyForOne)
{
    DatagramReader r(QByteArray::fromHex("00010280ff"));
    EXPECT_FALSE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
}

TEST(DatagramReader, textsEmptyNullAndUtf8)
{
    const QByteArray d = fields(DatagramBuilder(0).utf8(QString()).nullText().utf8(QStringLiteral("Дмитрий ü"))
                                    .u8(0x42));
    DatagramReader r(d);
    EXPECT_EQ(r.ReadUtf8(), QString());
    EXPECT_EQ(r.position(), 5);
    EXPECT_EQ(r.ReadUtf8(), QString());
    EXPECT_EQ(r.position(), 9) << "a null text consumes only its length";
    EXPECT_EQ(r.ReadUtf8(), QStringLiteral("Дмитрий ü"));
    EXPECT_EQ(r.ReadQuint8(), 0x42);
}

TEST(DatagramReader, headerFoundBehindLeadingBytesAndFirstMagicCounts)
{
    const QByteArray heartbeat = Datagrams::heartbeat();
    const QByteArray d = QByteArray("junk") + heartbeat + heartbeat;
    DatagramReader r(d);
    ASSERT_TRUE(r.locateHeader());
    EXPECT_EQ(r.headerPosition(), 5);
    EXPECT_EQ(r.messageType(), 0u);
    EXPECT_EQ(r.position(), 5 + 12);
    EXPECT_EQ(r.ReadUtf8(), QStringLiteral("WSJT-X"));
}

TEST(DatagramReader, noMagicOrShortHeaderIsNotAHeader)
{
    for (const QByteArray &d : {QByteArray(), QByteArray("no magic here, none at all"),
                                QByteArray::fromHex("adbccbda000000020000"), QByteArray::fromHex("adbccb")}) {
        DatagramReader r(d);
        EXPECT_FALSE(r.locateHeader()) << d.toHex().constData();
    }
}

TEST(DatagramReader, dateTimeWithOffsetKeepsLaterFieldsInPlace)
{
    for (quint8 timeSpec : {0, 1, 2}) {
        const QByteArray d = fields(DatagramBuilder(5).dateTime(2460000, 1000, timeSpec, 3600)
                                        .utf8(QStringLiteral("K1ABC")));
        DatagramReader r(d);
        r.SkipDateTime();
        EXPECT_EQ(r.ReadUtf8(), QStringLiteral("K1ABC")) << "Qt::TimeSpec " << int(timeSpec);
    }
}

TEST(DatagramReader, dateTimeWithTimeZoneEndsTheDatagram)
{
    const QByteArray d = fields(DatagramBuilder(5).dateTime(2460000, 1000, 3).utf8(QStringLiteral("K1ABC")));
    DatagramReader r(d);
    EXPECT_THROW(r.SkipDateTime(), DatagramUnreadable);
}

TEST(DatagramReader, everyFieldCutShortThrowsWithoutReadingPastTheEnd)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::function<void(DatagramReader &)> read;
    };
    const std::vector<Case> cases = {
        {"quint32", fields(DatagramBuilder(0).u32(7)), [](DatagramReader &r) { r.ReadQuint32(); }},
        {"qint32", fields(DatagramBuilder(0).i32(-7)), [](DatagramReader &r) { r.ReadQint32(); }},
        {"quint64", fields(DatagramBuilder(0).u64(7)), [](DatagramReader &r) { r.ReadQuint64(); }},
        {"quint8", fields(DatagramBuilder(0).u8(7)), [](DatagramReader &r) { r.ReadQuint8(); }},
        {"bool", fields(DatagramBuilder(0).boolean(true)), [](DatagramReader &r) { r.ReadBool(); }},
        {"double", fields(DatagramBuilder(0).dbl(7)), [](DatagramReader &r) { r.ReadDouble(); }},
        {"utf8", fields(DatagramBuilder(0).utf8(QStringLiteral("K1ABC"))), [](DatagramReader &r) { r.ReadUtf8(); }},
        {"date-time", fields(DatagramBuilder(0).dateTime(1, 2, 1)), [](DatagramReader &r) { r.SkipDateTime(); }},
        {"date-time with offset", fields(DatagramBuilder(0).dateTime(1, 2, 2, 60)),
         [](DatagramReader &r) { r.SkipDateTime(); }},
    };
    for (const Case &c : cases) {
        {
            ExactBuffer whole(c.bytes);
            DatagramReader r(whole.view);
            EXPECT_NO_THROW(c.read(r)) << c.name;
        }
        for (qsizetype n = 0; n < c.bytes.size(); ++n) {
            ExactBuffer cut(c.bytes.left(n));
            DatagramReader r(cut.view);
            EXPECT_THROW(c.read(r), DatagramUnreadable) << c.name << " cut to " << n;
        }
    }
}

TEST(DatagramReader, oversizedTextLengthThrows)
{
    for (quint32 length : {6u, 0x7FFFFFFFu, 0xFFFFFFFEu}) {
        ExactBuffer b(fields(DatagramBuilder(0).u32(length).raw("ABCDE")));
        DatagramReader r(b.view);
        EXPECT_THROW(r.ReadUtf8(), DatagramUnreadable) << length;
    }
}
