// Who sent a decoded message, and the locator it gives.

#include "MessageText.h"
#include "QsoExchange.h"

#include <gtest/gtest.h>

TEST(MessageText, senderAndLocator)
{
    const struct
    {
        const char *message, *sender, *locator;
        bool callsAnyone;
    } cases[] = {
        {"CQ JA1XYZ PM95", "JA1XYZ", "PM95", true},
        {"CQ DX VK2XYZ QF56", "VK2XYZ", "QF56", true},
        {"CQ POTA W9XYZ EN52", "W9XYZ", "EN52", true},
        {"CQ PJ4/KH6ABC", "PJ4/KH6ABC", "", true},
        {"CQ DX PJ4/KH6ABC", "PJ4/KH6ABC", "", true},
        {"QRZ EA8ABC IL18", "EA8ABC", "IL18", true},
        {"F5XYZ OH1ABC RR73", "OH1ABC", "", false},
        {"W9XYZ K1ABC -12", "K1ABC", "", false},
        {"DL1ORV <JA1XYZ> 73", "JA1XYZ", "", false},
        {"K1ABC W9XYZ 2A EMA", "W9XYZ", "", false},
        {"DL1ORV JA1XYZ R-12", "JA1XYZ", "", false},
    };
    for (const auto &c : cases) {
        const QString m = QString::fromLatin1(c.message);
        EXPECT_EQ(MessageText::sender(m), QLatin1String(c.sender)) << c.message;
        EXPECT_EQ(MessageText::locator(m), QLatin1String(c.locator)) << c.message;
        EXPECT_EQ(MessageText::callsAnyone(m), c.callsAnyone) << c.message;
    }
}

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
