// The messages of a QSO in their order: the usual one and a contest's.

#include "QsoExchange.h"

#include <gtest/gtest.h>

TEST(QsoExchange, standardOrder)
{
    QsoExchange::Setup s;
    s.myCall = QStringLiteral("DL1ORV");
    s.myGrid = QStringLiteral("JO62");
    s.call = QStringLiteral("JA1XYZ");
    s.theirSnr = -5;
    s.reportFromThem = QStringLiteral("-08");
    QsoExchange q(s);
    EXPECT_TRUE(q.ourTurn());
    EXPECT_EQ(q.ourMessage(), QStringLiteral("JA1XYZ DL1ORV JO62"));
    EXPECT_FALSE(q.ourMessageEnds());
    q.ourMessageSent();
    EXPECT_FALSE(q.ourTurn());
    EXPECT_EQ(q.partnerMessage(), QStringLiteral("DL1ORV JA1XYZ -08"));
    q.partnerMessageHeard();
    EXPECT_EQ(q.ourMessage(), QStringLiteral("JA1XYZ DL1ORV R-05"));
    q.ourMessageSent();
    EXPECT_EQ(q.partnerMessage(), QStringLiteral("DL1ORV JA1XYZ RR73"));
    q.partnerMessageHeard();
    EXPECT_EQ(q.ourMessage(), QStringLiteral("JA1XYZ DL1ORV 73"));
    EXPECT_TRUE(q.ourMessageEnds());
    EXPECT_EQ(q.reportSent(), QStringLiteral("-05"));
    EXPECT_EQ(QsoExchange::reportText(7), QStringLiteral("+07"));
}

TEST(QsoExchange, contestOrder)
{
    QsoExchange::Setup s;
    s.myCall = QStringLiteral("DL1ORV");
    s.call = QStringLiteral("K1ABC");
    s.contest = true;
    s.myExchange = QStringLiteral("579 0013");
    s.theirExchange = QStringLiteral("559 MA");
    QsoExchange q(s);
    EXPECT_EQ(q.ourMessage(), QStringLiteral("K1ABC DL1ORV 579 0013"));
    q.ourMessageSent();
    EXPECT_EQ(q.partnerMessage(), QStringLiteral("DL1ORV K1ABC R 559 MA"));
    q.partnerMessageHeard();
    EXPECT_EQ(q.ourMessage(), QStringLiteral("K1ABC DL1ORV RR73"));
    EXPECT_TRUE(q.ourMessageEnds());
}
