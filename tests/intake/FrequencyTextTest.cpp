/*
 * Checks the two FrequencyText entry points: FreqText turns a hertz count into text chosen by a
 * format index, and BandFromFreq maps it to a band name. The band cases run every frequency
 * through both the number overload and the decimal-text overload, so the two paths must agree.
 */
#include "FrequencyText.h"

#include <gtest/gtest.h>

TEST(FrequencyText, formatsByIndexWithoutRounding)
{
    struct Case
    {
        quint64 hz;
        // Expected text for format indexes -1, 0, 1 and 2, in that order; index -1 gives only the
        // megahertz part.
        const char *none, *f0, *f1, *f2;
    };
    // Digits are cut, not rounded: 14076999 Hz gives "14.076.99" in format 1, because the 9 Hz
    // below the last shown digit are dropped rather than rounded up into "14.077.00".
    const Case cases[] = {
        {14076230, "14", "14.076", "14.076.23", "14076.23"},
        {14076000, "14", "14.076", "14.076.00", "14076.00"},
        {14076999, "14", "14.076", "14.076.99", "14076.99"},
        {1840000, "1", "1.840", "1.840.00", "1840.00"},
        {50313000, "50", "50.313", "50.313.00", "50313.00"},
        {1296200000, "1296", "1296.200", "1296.200.00", "1296200.00"},
        // Below 1 MHz: megahertz part "0", kilohertz without leading zeros in format 2.
        {474200, "0", "0.474", "0.474.20", "474.20"},
        {136000, "0", "0.136", "0.136.00", "136.00"},
        {100, "0", "0.000", "0.000.10", "0.10"},
        // 0 Hz is no frequency at all.
        {0, "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(FrequencyText::FreqText(c.hz, -1), QLatin1String(c.none));
        EXPECT_EQ(FrequencyText::FreqText(c.hz, 0), QLatin1String(c.f0));
        EXPECT_EQ(FrequencyText::FreqText(c.hz, 1), QLatin1String(c.f1));
        EXPECT_EQ(FrequencyText::FreqText(c.hz, 2), QLatin1String(c.f2));
        // An index outside 0 to 2 gives the same text as -1.
        EXPECT_EQ(FrequencyText::FreqText(c.hz, 7), QLatin1String(c.none)) << "unknown index";
    }
}

TEST(FrequencyText, notANumberGivesNothing)
{
    // Text with a non-digit in it gives an empty result rather than a value read from its leading
    // digits.
    EXPECT_EQ(FrequencyText::FreqText(QStringLiteral("14a76000"), 1), QString());
    EXPECT_EQ(FrequencyText::BandFromFreq(QStringLiteral("14a76000")), QString());
    EXPECT_EQ(FrequencyText::BandFromFreq(QString()), QString());
}

TEST(FrequencyText, bandEdgesIncludedAndGapsEmpty)
{
    struct Case
    {
        quint64 hz;
        const char *band;
    };
    // Edge pairs show that both ends of a band are included: 1799999 and 2000001 give nothing
    // while 1800000 and 2000000 give "1.8". The same holds for "28" at 29700000 and for the wide
    // "432" span from 420 to 450 MHz. The largest quint64 also gives nothing.
    const Case cases[] = {
        {1799999, ""}, {1800000, "1.8"}, {2000000, "1.8"}, {2000001, ""},
        {3000000, ""}, {3573000, "3.5"}, {5357000, "5"}, {7074000, "7"},
        {10136000, "10"}, {14074000, "14"}, {18100000, "18"}, {21074000, "21"},
        {24915000, "24"}, {28074000, "28"}, {29700000, "28"}, {29700010, ""},
        {50313000, "50"}, {70154000, "70"}, {144174000, "144"}, {145000000, "144"},
        {432174000, "432"}, {420000000, "432"}, {450000000, "432"}, {450000001, ""},
        {474200, ""}, {0, ""}, {0xFFFFFFFFFFFFFFFFULL, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FrequencyText::BandFromFreq(c.hz), QLatin1String(c.band)) << c.hz;
        EXPECT_EQ(FrequencyText::BandFromFreq(QString::number(c.hz)), QLatin1String(c.band)) << c.hz;
    }
}
