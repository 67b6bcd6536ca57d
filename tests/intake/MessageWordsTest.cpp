#include "MessageWords.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every word up to and including the first empty one.
QStringList wordsOf(const QString &message)
{
    QStringList words;
    int position = 1;
    for (;;) {
        words << MessageWords::NextWord(message, position);
        if (words.last().isEmpty() || words.size() > 20)
            return words;
    }
}

} // namespace

TEST(MessageWords, onlyTheSpaceSeparatesWords)
{
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("CQ DX K1ABC FN42"), {"CQ", "DX", "K1ABC", "FN42", ""}},
        {QStringLiteral("  cq   k1abc  "), {"CQ", "K1ABC", ""}},
        {QString(), {""}},
        {QStringLiteral("    "), {""}},
        // A tab is trimmed at a word's ends but separates nothing.
        {QStringLiteral("CQ\tK1ABC FN42"), {"CQ\tK1ABC", "FN42", ""}},
        {QStringLiteral("\tCQ\r K1ABC\n"), {"CQ", "K1ABC", ""}},
        // A word of control characters alone is an empty word, which ends the list
        // here but is not the end of the message.
        {QStringLiteral("K1ABC \t W9XYZ"), {"K1ABC", ""}},
        {QStringLiteral("k1abc <w9xyz> rr73"), {"K1ABC", "<W9XYZ>", "RR73", ""}},
        {QStringLiteral("K1ABC W9XYZ R-12"), {"K1ABC", "W9XYZ", "R-12", ""}},
    };
    for (const auto &[message, words] : cases)
        EXPECT_EQ(wordsOf(message), words) << message.toStdString();
}

TEST(MessageWords, positionIsLeftOnTheSpaceAfterTheWord)
{
    const QString message = QStringLiteral("CQ  K1ABC");
    int position = 1;
    EXPECT_EQ(MessageWords::NextWord(message, position), QStringLiteral("CQ"));
    EXPECT_EQ(position, 3);
    EXPECT_EQ(MessageWords::NextWord(message, position), QStringLiteral("K1ABC"));
    EXPECT_EQ(position, 10);
    // With nothing left the word stays empty and the position one past the end.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(MessageWords::NextWord(message, position), QString());
        EXPECT_EQ(position, 10);
    }

    // Reading may start in the middle of a word.
    position = 7;
    EXPECT_EQ(MessageWords::NextWord(message, position), QStringLiteral("ABC"));

    // A position outside the message is no reason to read outside it.
    for (int start : {0, -5, 11, 1000}) {
        position = start;
        const QString word = MessageWords::NextWord(message, position);
        EXPECT_EQ(word, start < 1 ? QStringLiteral("CQ") : QString()) << start;
    }
}
