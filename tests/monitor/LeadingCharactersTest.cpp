#include "LeadingCharacters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(LeadingCharacters, knownOnlyWhereEveryAlternativePlainlyBeginsWithOneCharacter)
{
    const struct
    {
        const char *pattern;
        const char *starts; // nullptr: unknown
    } cases[] = {
        {"K(?!H6|L)[A-Z0-9/]*|N(?!H6)[A-Z0-9/]*|W[A-Z0-9/]*|AA[A-Z0-9/]*", "KNWA"},
        {"KH6[A-Z0-9/]*|KH7(?!K)[A-Z0-9/]*", "K"},
        {"3D2(?:[A-Z]|/)+", "3"},
        {"Y[2-9][A-Z0-9/]*", "Y"},
        {"K+1", "K"},
        {"[]|](?:A)|B", nullptr}, // a class first
        {"A[]|]|B", "AB"},        // '|' inside a class does not split
        {"A[^]|]|B", "AB"},
        {"(?!)", ""},             // never matches
        // Unknown: the reading could be wrong.
        {"", nullptr},
        {"K|", nullptr},
        {"|K", nullptr},
        {"K?1", nullptr},
        {"K*1", nullptr},
        {"K{0,1}1", nullptr},
        {"(?i)k1", nullptr},
        {"K1|(?i)w1", nullptr},
        {"(?x) K 1", nullptr},
        {"(K)|W", nullptr},
        {"(?:K)|W", nullptr},
        {"(?=K)K1", nullptr},
        {"\\QK\\E1", nullptr},
        {"\\x4B1", nullptr},
        {"K(?<=K)1", nullptr},
        {"(*COMMIT)K", nullptr},
        {"A[[:digit:]|]B|C", nullptr},
        {".K", nullptr},
        {"^K", nullptr},
        {"K(", nullptr},
        {"K)", nullptr},
    };
    for (const auto &c : cases) {
        QString starts = QStringLiteral("untouched");
        const bool known = LeadingCharacters::of(QLatin1String(c.pattern), starts);
        EXPECT_EQ(known, c.starts != nullptr) << c.pattern;
        if (c.starts) {
            EXPECT_EQ(starts, QLatin1String(c.starts)) << c.pattern;
        }
    }
}

// Whatever it says, a match never begins with another character.
TEST(LeadingCharacters, neverExcludesACharacterAMatchCanBeginWith)
{
    const char *patterns[] = {"K(?!H6|L)[A-Z0-9/]*|N[A-Z]*|W1", "A[]|]|B", "A[^]|]|B", "K+1|W(?:1|2)"};
    const QString texts[] = {QStringLiteral("K1"), QStringLiteral("KH6"), QStringLiteral("N"), QStringLiteral("W1"),
                             QStringLiteral("A]"), QStringLiteral("A|"), QStringLiteral("Ax"), QStringLiteral("B"),
                             QStringLiteral("KK1"), QStringLiteral("W2"), QStringLiteral("]"), QStringLiteral("|B")};
    for (const char *pattern : patterns) {
        QString starts;
        ASSERT_TRUE(LeadingCharacters::of(QLatin1String(pattern), starts)) << pattern;
        const QRegularExpression re{QString::fromLatin1(pattern)};
        ASSERT_TRUE(re.isValid()) << pattern;
        for (const QString &text : texts) {
            const QRegularExpressionMatch m = re.match(text);
            if (m.hasMatch() && m.capturedStart() == 0) {
                EXPECT_TRUE(starts.contains(text.front())) << pattern << " on " << qPrintable(text);
            }
        }
    }
}
