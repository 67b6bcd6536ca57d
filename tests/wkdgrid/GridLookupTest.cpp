// The new-locator test against a real log database in the stand-in's schema.

#include "CountryResolver.h"
#include "FixtureHostLog.h"
#include "GridLookup.h"
#include "LogLookups.h"
#include "LookupSettings.h"

#include <gtest/gtest.h>

namespace {

struct Settings : LookupSettings
{
    bool cbDate() const override { return false; }
    QDate DateTimePicker1() const override { return {}; }
    bool cbLoTWRec() const override { return false; }
    bool cbeQSLRec() const override { return false; }
    bool cbPaper() const override { return false; }
};

QsoRecord qso(const char *call, const char *grid, const char *mode)
{
    QsoRecord r;
    r.callSign = QLatin1String(call);
    r.qsoDate = QDate(2024, 1, 1);
    r.qsoTime = QTime(12, 0);
    r.digiBand = QStringLiteral("14");
    r.qsoMode = QLatin1String(mode);
    r.grid = QLatin1String(grid);
    return r;
}

// KO85AB in FT8, a lower-case ko85 in JT65, FN42 in FT8, a QSO without a locator;
// IO63 only in the other log.
class Grids : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(log.ok()) << qPrintable(log.error());
        for (const QsoRecord &r : {qso("UA1AAA", "KO85AB", "FT8"), qso("UA2BBB", "ko85", "JT65"),
                                   qso("K1AAA", "FN42", "FT8"), qso("DL1AAA", "", "FT4")})
            ASSERT_TRUE(log.add(r)) << qPrintable(log.error());
        ASSERT_TRUE(log.add(qso("EI1AAA", "IO63", "FT8"), QStringLiteral("LOG4")));
        const QString error = lookups.open(log.hostLog(), countries);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }

    std::optional<bool> isNew(const char *loc, const char *mode = "FT8")
    {
        return grid.WkdGrid(QLatin1String(loc), QLatin1String(mode));
    }

    FixtureHostLog log;
    Settings settings;
    CountryResolver countries;
    LogLookups lookups{settings};
    GridLookup grid{lookups};
};

} // namespace

TEST_F(Grids, locatorIsNewOnlyWithoutAQsoInTheMode)
{
    const struct
    {
        const char *why;
        const char *loc;
        const char *mode;
        bool isNew;
    } cases[] = {
        {"a longer grid in this mode begins with it", "KO85", "FT8", false},
        {"worked only in another mode", "KO85", "CW", true},
        {"locator in lower case", "ko85", "FT8", false},
        {"logged in lower case", "KO85", "JT65", false},
        {"mode compared as the database compares text", "KO85", "ft8", false},
        {"never worked", "JO62", "FT8", true},
        {"worked only in the other log", "IO63", "FT8", true},
        {"empty mode: no QSO matches", "KO85", "", true},
        {"three characters", "KO8", "FT8", false},
        {"six characters", "KO85AB", "FT8", false},
        {"empty", "", "FT8", false},
        {"an underscore is no wildcard", "K_85", "FT8", true},
        {"a percent sign is no wildcard", "FN%2", "FT8", true},
        {"only wildcards", "%%%%", "FT8", true},
        {"a backslash is only text", "FN4\\", "FT8", true},
        {"a quote in the mode is only text", "KO85", "FT8' OR 'x'='x", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isNew(c.loc, c.mode), c.isNew) << c.why;
}

TEST_F(Grids, wrongLengthAnswersWithoutTheDatabase)
{
    Settings other;
    LogLookups unopened(other);
    GridLookup test(unopened);
    for (const char *loc : {"", "KO8", "KO85AB"})
        EXPECT_EQ(test.WkdGrid(QLatin1String(loc), QStringLiteral("FT8")), false) << loc;
    EXPECT_EQ(test.WkdGrid(QStringLiteral("KO85"), QStringLiteral("FT8")), std::nullopt)
        << "a locator to look up fails without the database";
}

TEST_F(Grids, followsTheCurrentLogAndItsNewQsos)
{
    ASSERT_EQ(isNew("IO63"), true);
    ASSERT_EQ(lookups.switchLog(QStringLiteral("O'Brien Field Day")), QString());
    EXPECT_EQ(isNew("IO63"), false);
    EXPECT_EQ(isNew("KO85"), true);

    ASSERT_EQ(isNew("JO62"), true);
    ASSERT_TRUE(log.add(qso("DL9ZZZ", "JO62QM", "FT8"), QStringLiteral("LOG4")));
    EXPECT_EQ(isNew("JO62"), false) << "a QSO saved since the last test counts at once";
}
