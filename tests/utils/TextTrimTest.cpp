#include "TextTrim.h"

#include <gtest/gtest.h>

TEST(TextTrim, removesBlanksAndControlCharactersOnly)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  K1ABC \t\r\n"), QStringLiteral("K1ABC")},
        {QStringLiteral("\x01\x1f" "FT8\x7f"), QStringLiteral("FT8\x7f")},
        {QStringLiteral("a b"), QStringLiteral("a b")},
        {QString(QChar(0x00A0)) + QStringLiteral("x"), QString(QChar(0x00A0)) + QStringLiteral("x")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(TrimText(in), out) << in.toStdString();
}
