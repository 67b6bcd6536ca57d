// Who sent a decoded message, and the locator it gives.

#include "MessageText.h"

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
