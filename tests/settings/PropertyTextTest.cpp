/*
 * Checks how PropertyText converts between stored text and typed values. read turns a text into a
 * value of a given Kind, or refuses it with an empty optional; write turns a value back into text.
 * dayNumber and dateOfDayNumber map dates to day counts, and readDecimalOrHex parses integers. The
 * table-driven cases each run through one loop, and SCOPED_TRACE names the text that failed.
 */
#include "PropertyText.h"

#include <gtest/gtest.h>

using Kind = StoredProperty::Kind;

namespace {

struct ReadCase
{
    Kind kind;
    const char *text;
    QVariant expected; // invalid: the text is not a value of its kind
};

} // namespace

TEST(PropertyText, readsEachKindAndRefusesWhatIsNotOne)
{
    // Colour texts are signed 32-bit decimals read as unsigned bits: -16777201 becomes 2^32 -
    // 16777201 = 0xFF00000F. Reading trims blanks and matches Boolean words in any case. It
    // refuses 1 and Yes, hexadecimal integers, integers too large for an int, and dates written
    // with a comma or as day.month.year.
    const ReadCase cases[] = {
        {Kind::Boolean, "True", QVariant(true)},
        {Kind::Boolean, "false", QVariant(false)},
        {Kind::Boolean, " TRUE ", QVariant(true)},
        {Kind::Boolean, "1", QVariant()},
        {Kind::Boolean, "Yes", QVariant()},
        {Kind::Boolean, "", QVariant()},
        {Kind::Integer, "-1", QVariant(-1)},
        {Kind::Integer, "12", QVariant(12)},
        {Kind::Integer, "0x0C", QVariant()},
        {Kind::Integer, "ten", QVariant()},
        {Kind::Integer, "99999999999", QVariant()},
        {Kind::Colour, "16777215", QVariant::fromValue<quint32>(0x00FFFFFF)},
        {Kind::Colour, "-16777201", QVariant::fromValue<quint32>(0xFF00000F)},
        {Kind::Colour, "clWhite", QVariant()},
        {Kind::Text, "  C:\\WSJT\\wsjtx.exe  ", QVariant(QStringLiteral("C:\\WSJT\\wsjtx.exe"))},
        {Kind::Text, "", QVariant(QString())},
        {Kind::Date, "43469", QVariant(43469.0)},
        {Kind::Date, "45292.75", QVariant(45292.75)},
        {Kind::Date, "45292,75", QVariant()},
        {Kind::Date, "4.1.2019", QVariant()},
        {Kind::Date, "inf", QVariant()},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = PropertyText::read(c.kind, QString::fromUtf8(c.text));
        // An invalid expected value marks a text that must be refused, so the only check is that
        // no value comes back.
        if (!c.expected.isValid()) {
            EXPECT_FALSE(v.has_value());
            continue;
        }
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, c.expected);
    }
}

TEST(PropertyText, writesTheTextsItReads)
{
    EXPECT_EQ(PropertyText::write(Kind::Boolean, true), QStringLiteral("True"));
    EXPECT_EQ(PropertyText::write(Kind::Boolean, false), QStringLiteral("False"));
    EXPECT_EQ(PropertyText::write(Kind::Colour, QVariant::fromValue<quint32>(0xFF00000F)), QStringLiteral("-16777201"));
    EXPECT_EQ(PropertyText::write(Kind::Text, QStringLiteral(" 2237 ")), QStringLiteral("2237"));
    // Whole days without a fraction or exponent, "." whatever the locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(PropertyText::write(Kind::Date, 43000.0), QStringLiteral("43000"));
    EXPECT_EQ(PropertyText::write(Kind::Date, 45292.75), QStringLiteral("45292.75"));
    QLocale::setDefault(previous);
}

TEST(PropertyText, dayNumbersCountFromThe30thOfDecember1899)
{
    // Day 0 is 30 December 1899. Converting back drops the fraction, so 43469.99 still falls on 4
    // January 2019.
    EXPECT_EQ(PropertyText::dayNumber(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(PropertyText::dayNumber(QDate(2019, 1, 4)), 43469.0);
    EXPECT_EQ(PropertyText::dateOfDayNumber(43469.99), QDate(2019, 1, 4));
}

TEST(PropertyText, directIntegersAreDecimalOrHexadecimal)
{
    // An empty optional means refused: a bare 0x, a $ prefix, words, empty text, and 0x1FFFFFFFF,
    // which needs more than 32 bits.
    const struct
    {
        const char *text;
        std::optional<quint32> expected;
    } cases[] = {
        {"255", 255u},
        {"0xFF0000", 0xFF0000u},
        {"0x00ff00", 0x00FF00u},
        {" 32768 ", 32768u},
        {"0x", std::nullopt},
        {"$FF", std::nullopt},
        {"green", std::nullopt},
        {"", std::nullopt},
        {"0x1FFFFFFFF", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PropertyText::readDecimalOrHex(QString::fromLatin1(c.text)), c.expected);
    }
}
