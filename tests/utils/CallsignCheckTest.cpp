#include "CallsignCheck.h"

#include <gtest/gtest.h>

TEST(CallsignCheck, acceptsCallsAndTheirPortableForms)
{
    const char *const valid[] = {
        "K1ABC", "k1abc", "A1B", "3DA0XX", "K1ABC/P", "K1ABC/7", "K1ABC/MM", "K1ABC/AM", "K1ABC/QRP",
        "DL/K1ABC", "K1ABC/VE3", "VE3/K1ABC/P",
        "K1ABC/A", "K1ABC/M", "W1AW/0", "DL/K1ABC/MM", "VE3/K1ABC/QRP",
        "K1ABC/XY",       // three from the end but no MM or AM: kept, and the call before the "/" passes
        "K1ABC/P/P",      // only one suffix goes; the "/P" left fails, the call before it passes
        "K1ABC/QRPP",     // no QRP suffix: kept, and the call before the "/" passes
        "K1ABC/",         // an empty side after the "/" does not spoil the call before it
        "9A1AA",          // a digit first, then a letter and a letter at the end
        "VK9/W1ABCDEF/P", // two parts, both plausible
        "VK9/W1ABCDEFG/P",
        "VK9/W1ABCDEFGH/P", // 16 characters
    };
    for (const char *call : valid)
        EXPECT_TRUE(CallsignCheck::IsValidCall(QLatin1String(call))) << call;
}

TEST(CallsignCheck, rejectsWordsThatAreNoCallsign)
{
    const char *const invalid[] = {
        "K1", "AB1", "1AB", "K1ABC/X", "/K1ABC", "FN42", "RR73", "TEST", "K1ABC-1",
        "VK9/W1ABCDEFGHI/P", // 17 characters
        "", "K/P", "AB/P", "K1ABC/Q",
        "K12",         // letters and digits but nothing after the digits
        "KABC", "32A0XX", "3DA0X1", "33", "73", "<W9XYZ>", "...", "K1 ABC", "POTA", "R-12",
        "KX/QRP",      // the suffix goes and leaves too little
        "FN42/FN43",   // neither side is a call
        "DL/XY/K1ABC", // split at the first "/": the side after it still holds one
    };
    for (const char *call : invalid)
        EXPECT_FALSE(CallsignCheck::IsValidCall(QLatin1String(call))) << call;
}

// Only A to Z count as letters: a full Unicode upper-casing would turn these into
// plausible calls (dotless i into I, long s into S, sharp s into SS).
TEST(CallsignCheck, lettersBeyondAsciiAreNeverPartOfACall)
{
    const QString invalid[] = {
        QStringLiteral("K1\u0131BC"), QStringLiteral("K1\u017FBC"), QStringLiteral("K1A\u00DF"),
        QStringLiteral("K1\u00C4BC"), QStringLiteral("\uFF2B1ABC"),
    };
    for (const QString &call : invalid)
        EXPECT_FALSE(CallsignCheck::IsValidCall(call)) << call.toStdString();
}
