#include "FrequencyBand.h"

#include <gtest/gtest.h>

namespace {
struct Case
{
    const char *text;
    const char *band;
};
} // namespace

// Every form the editor's frequency field can hold: a band label from its list,
// the companion's three frequency formats and its MHz-only text, typed kHz or Hz.
TEST(FrequencyBand, everyFrequencyFormReadsAsItsBand)
{
    const Case cases[] = {
        {"14", "14"},        {"1.8", "1.8"},        {"432", "432"},        {"5", "5"},
        {"14.074", "14"},    {"14.074.00", "14"},   {"14074.00", "14"},    {"14074", "14"},
        {"14074000", "14"},  {" 7.074 ", "7"},      {"7,074", "7"},        {"1.840", "1.8"},
        {"1840.00", "1.8"},  {"0.474", ""},         {"474.20", ""},        {"5.357", "5"},
        {"5357.00", "5"},    {"50.313.00", "50"},   {"144.174", "144"},    {"432.065.00", "432"},
        {"432065.00", "432"}, {"29", "28"},         {"1", "1.8"},          {"4", "3.5"},
        {"2", "1.8"},        {"6", ""},             {"148", "144"},        {"14.350", "14"},
        {"14.351", ""},      {"", ""},              {"FT8", ""},           {"14.074.00.1", ""},
        {"-14", ""},         {"14..074", ""},       {"99999999999999", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FrequencyBand::bandOf(QString::fromLatin1(c.text)), QString::fromLatin1(c.band)) << c.text;
}
