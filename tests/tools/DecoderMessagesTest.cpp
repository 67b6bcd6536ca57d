// The simulator's datagrams against what a real WSJT-X 2.6.1 sent (recorded in
// tests/fixtures), and read back by Orvanta's own reader.

#include "DatagramReader.h"
#include "DecodeMessage.h"
#include "DecoderMessages.h"
#include "Fixtures.h"
#include "QsoLoggedMessage.h"

#include <gtest/gtest.h>

TEST(DecoderMessages, heartbeatIsWsjtxsOwn)
{
    const QList<QByteArray> startup = readHexDatagrams(QStringLiteral("wsjtx-2.6.1-startup.hex"));
    ASSERT_FALSE(startup.isEmpty());
    EXPECT_EQ(DecoderMessages().heartbeat(QStringLiteral("2.6.1"), QStringLiteral("")).toHex(),
              startup.at(0).toHex());
}

TEST(DecoderMessages, statusIsWsjtxsOwnWithNullTextsKept)
{
    const QList<QByteArray> startup = readHexDatagrams(QStringLiteral("wsjtx-2.6.1-startup.hex"));
    ASSERT_EQ(startup.size(), 13);
    // The recorded Status on 20 m: FT8, no DX call, report -15, nothing else set.
    DecoderStatus s;
    s.dialFrequency = 14074000;
    s.mode = s.txMode = QStringLiteral("FT8");
    s.report = QStringLiteral("-15");
    EXPECT_EQ(DecoderMessages().status(s).toHex(), startup.at(8).toHex());

    // An empty text is not a null one.
    s.dxCall = QStringLiteral("");
    EXPECT_NE(DecoderMessages().status(s), startup.at(8));
}

TEST(DecoderMessages, everyRecordedDecodeIsWrittenByteForByte)
{
    const QList<QByteArray> decodes = readHexDatagrams(QStringLiteral("wsjtx-2.6.1-ft8-decodes.hex"));
    ASSERT_EQ(decodes.size(), 14);
    for (const QByteArray &recorded : decodes) {
        DatagramReader reader(recorded);
        ASSERT_TRUE(reader.locateHeader());
        const DecodeMessage read = DecodeMessage::read(reader);
        DecodedMessage d;
        d.time = read.time;
        d.snr = read.snr;
        d.deltaTime = read.deltaTime;
        d.deltaFrequency = read.deltaFrequency;
        d.mode = read.mode;
        d.message = read.message;
        d.lowConfidence = read.lowConfidence;
        d.offAir = true; // decoded from a recording
        EXPECT_EQ(DecoderMessages(read.id).decode(d).toHex(), recorded.toHex()) << read.message.toStdString();
    }
}

TEST(DecoderMessages, timeOffsetGoesOutAsTheDecodersFloat)
{
    DecodedMessage d;
    d.deltaTime = 0.2;
    const QByteArray bytes = DecoderMessages().decode(d);
    DatagramReader reader(bytes);
    ASSERT_TRUE(reader.locateHeader());
    EXPECT_EQ(DecodeMessage::read(reader).deltaTime, double(0.2f));
}

TEST(DecoderMessages, qsoLoggedReadsBackInOrvanta)
{
    LoggedQso q;
    q.timeOn = QDateTime(QDate(2025, 6, 14), QTime(18, 29, 44), Qt::UTC);
    q.timeOff = QDateTime(QDate(2025, 6, 14), QTime(18, 31, 2), Qt::UTC);
    q.dxCall = QStringLiteral("K1ABC");
    q.dxGrid = QStringLiteral("FN42");
    q.txFrequency = 14081500;
    q.mode = QStringLiteral("FT4");
    q.reportSent = QStringLiteral("-12");
    q.reportReceived = QStringLiteral("+03");
    q.txPower = QStringLiteral("50");
    q.comments = QStringLiteral("RU contest");
    q.name = QStringLiteral("Ann");
    q.myCall = QStringLiteral("DL1ORV");
    q.myGrid = QStringLiteral("JO62");
    q.exchangeSent = QStringLiteral("579 0013");
    q.exchangeReceived = QStringLiteral("559 MA");
    const QByteArray bytes = DecoderMessages().qsoLogged(q);

    DatagramReader reader(bytes);
    ASSERT_TRUE(reader.locateHeader());
    EXPECT_EQ(reader.messageType(), DatagramReader::QsoLogged);
    const QsoLoggedMessage read = QsoLoggedMessage::read(reader, true);
    EXPECT_EQ(read.dxCall, q.dxCall);
    EXPECT_EQ(read.dxGrid, q.dxGrid);
    EXPECT_EQ(read.txFrequency, q.txFrequency);
    EXPECT_EQ(read.mode, q.mode);
    EXPECT_EQ(read.reportSent, q.reportSent);
    EXPECT_EQ(read.reportReceived, q.reportReceived);
    EXPECT_EQ(read.comment, q.comments);
    EXPECT_EQ(read.exchangeSent, q.exchangeSent);
    EXPECT_EQ(read.exchangeReceived, q.exchangeReceived);
    // Propagation mode closes the datagram: nothing is left after it.
    EXPECT_EQ(reader.ReadUtf8(), QString());
    EXPECT_EQ(reader.position(), bytes.size() + 1);
}

TEST(DecoderMessages, loggedAdifCarriesTheQso)
{
    LoggedQso q;
    q.timeOn = q.timeOff = QDateTime(QDate(2025, 6, 14), QTime(18, 29, 44), Qt::UTC);
    q.dxCall = QStringLiteral("JA1XYZ");
    q.txFrequency = 14075500;
    q.mode = QStringLiteral("FT8");
    const QString adif = DecoderMessages::adifText(q);
    EXPECT_TRUE(adif.contains(QLatin1String("<call:6>JA1XYZ ")));
    EXPECT_TRUE(adif.contains(QLatin1String("<band:3>20m ")));
    EXPECT_TRUE(adif.contains(QLatin1String("<qso_date:8>20250614 <time_on:6>182944 ")));
    EXPECT_TRUE(adif.endsWith(QLatin1String("<EOR>")));
}
