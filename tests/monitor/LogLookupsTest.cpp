// The log lookups against a real log database in the stand-in's schema, made in a
// temporary install folder with a few QSOs chosen for each rule.

#include "CountryResolver.h"
#include "FixtureHostLog.h"
#include "LogLookups.h"
#include "LookupSettings.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Settings : LookupSettings
{
    bool date = false;
    QDate since;
    bool lotw = false;
    bool eqsl = false;
    bool paper = false;
    bool cbDate() const override { return date; }
    QDate DateTimePicker1() const override { return since; }
    bool cbLoTWRec() const override { return lotw; }
    bool cbeQSLRec() const override { return eqsl; }
    bool cbPaper() const override { return paper; }
};

enum Confirmation { None = 0, LoTW = 1, EQsl = 2, Paper = 4 };

QsoRecord qso(const char *call, QDate date, const char *band, const char *mode, const char *prefix, bool validDx,
              int confirmations = None)
{
    QsoRecord r;
    r.callSign = QLatin1String(call);
    r.qsoDate = date;
    r.qsoTime = QTime(12, 0);
    r.digiBand = band ? QString::fromLatin1(band) : QString();
    r.qsoMode = QLatin1String(mode);
    r.dxccPrefix = QLatin1String(prefix);
    r.validDx = validDx;
    r.lotwRec = confirmations & LoTW;
    r.qslReceQslcc = confirmations & EQsl;
    r.qslRec = confirmations & Paper;
    return r;
}

// The main log: DL worked on 14 FT8 (LoTW) and, long ago, on 7 CW; K only before
// 2023; JA only on 21 (paper QSL); F only in a QSO not valid for DXCC; G on 14 in
// FT8 and FT4 (eQSL); UA only in a QSO without a callsign; two calls without an
// entity, one with no band recorded. Each entity is confirmed one way only, on a
// band and mode of its own, so a confirmation read from the wrong column shows.
class Lookups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(log.ok()) << qPrintable(log.error());
        const QList<QsoRecord> qsos = {
            qso("DL1AAA", QDate(2024, 5, 1), "14", "FT8", "DL", true, LoTW),
            qso("DL2BBB", QDate(2019, 3, 1), "7", "CW", "DL", true),
            qso("K1AAA", QDate(2018, 1, 1), "14", "FT8", "K", true),
            qso("JA1AAA", QDate(2024, 2, 1), "21", "FT8", "JA", true, Paper),
            qso("F1AAA", QDate(2024, 1, 1), "14", "FT8", "F", false, LoTW),
            qso("G1AAA", QDate(2024, 1, 1), "14", "FT8", "G", true),
            qso("G2BBB", QDate(2024, 1, 1), "14", "FT4", "G", true, EQsl),
            qso("Q1ABC", QDate(2024, 1, 1), "14", "FT4", "", false),
            qso("Q2NUL", QDate(2024, 1, 1), nullptr, "FT8", "", false),
            qso("", QDate(2024, 1, 1), "14", "FT8", "UA", true, LoTW),
        };
        for (const QsoRecord &r : qsos)
            ASSERT_TRUE(log.add(r)) << qPrintable(log.error());
        ASSERT_TRUE(log.add(qso("EI1AAA", QDate(2024, 6, 1), "14", "FT8", "EI", true), QStringLiteral("LOG4")));
        const QString error = lookups.open(log.hostLog(), countries);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }

    std::optional<int> find(const char *call, const char *band = "14", const char *mode = "FT8")
    {
        return lookups.FindCall(QLatin1String(call), QLatin1String(band), QLatin1String(mode));
    }

    FixtureHostLog log;
    Settings settings;
    CountryResolver countries;
    LogLookups lookups{settings};
};

// One lookup and the find code it must give.
struct FindCase
{
    const char *why;
    const char *call;
    const char *band;
    const char *mode;
    int code;
};

} // namespace

TEST_F(Lookups, entityCodesComeBeforeCallsignCodes)
{
    const FindCase cases[] = {
        {"entity never worked", "VK2ABC", "14", "FT8", 1},
        {"entity only in QSOs not valid for DXCC", "F5ABC", "14", "FT8", 1},
        {"entity worked, not on this band", "DL9ZZZ", "21", "FT8", 2},
        {"entity on this band only in another mode, call new", "DL9ZZZ", "14", "FT4", 6},
        {"entity code wins over a call worked on this band", "DL1AAA", "14", "FT4", 6},
        {"entity on this band only in CW, call worked there", "DL2BBB", "7", "FT8", 6},
        {"call worked on this band in this mode", "DL1AAA", "14", "FT8", 3},
        {"mode compared as the database compares text", "DL1AAA", "14", "ft8", 3},
        {"call worked only on another band", "DL2BBB", "14", "FT8", 4},
        {"call worked on this band only in another mode", "G2BBB", "14", "FT8", 4},
        {"call never worked", "DL9ZZZ", "14", "FT8", 5},
        {"a quote in the mode is only text", "DL9ZZZ", "14", "FT8' OR 'x'='x", 6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find(c.call, c.band, c.mode), c.code) << c.why;
}

TEST_F(Lookups, callWithoutEntityGetsOnlyCallsignCodes)
{
    settings.lotw = settings.eqsl = settings.paper = true;
    const FindCase cases[] = {
        {"worked on this band in this mode", "Q1ABC", "14", "FT4", 3},
        {"worked on another band", "Q1ABC", "7", "FT4", 4},
        {"worked on this band in another mode", "Q1ABC", "14", "FT8", 4},
        {"never worked", "Q9ZZZ", "14", "FT8", 5},
        {"a quote in the call is only text", "Q1ABC' OR 'x'='x", "14", "FT4", 5},
        {"worked, but with no band recorded", "Q2NUL", "14", "FT8", 0},
        {"portable form the country file does not know", "DL1AAA/P", "14", "FT8", 5},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(find(c.call, c.band, c.mode), c.code) << c.why;
        EXPECT_FALSE(lookups.notConfirmed()) << c.why;
    }
}

TEST_F(Lookups, dateOptionLimitsOnlyTheEntityWorkedTest)
{
    const struct
    {
        const char *why;
        bool date;
        QDate since;
        const char *call;
        const char *band;
        const char *mode;
        int code;
    } cases[] = {
        {"without the option any date counts", false, QDate(2023, 1, 1), "K9ZZZ", "14", "FT8", 5},
        {"worked on this band only before the date", true, QDate(2023, 1, 1), "K9ZZZ", "14", "FT8", 1},
        {"worked since the date, never on this band", true, QDate(2023, 1, 1), "JA9ZZZ", "14", "FT8", 2},
        {"the band test ignores the date", true, QDate(2023, 1, 1), "DL9ZZZ", "7", "CW", 5},
        {"a QSO on the chosen day counts", true, QDate(2024, 5, 1), "DL9ZZZ", "14", "FT8", 5},
        {"a QSO the day before does not", true, QDate(2024, 5, 2), "DL9ZZZ", "14", "FT8", 1},
    };
    for (const auto &c : cases) {
        settings.date = c.date;
        settings.since = c.since;
        EXPECT_EQ(find(c.call, c.band, c.mode), c.code) << c.why;
    }
}

// DL on 14 is confirmed only by LoTW, G on 14 only by eQSL, JA on 21 only by a
// paper QSL: each is unconfirmed exactly when its own kind is not considered.
TEST_F(Lookups, notConfirmedFlagFollowsTheConfirmationsConsidered)
{
    const struct
    {
        const char *call;
        const char *band;
        int confirmedBy;
    } stations[] = {{"DL9ZZZ", "14", LoTW}, {"G9ZZZ", "14", EQsl}, {"JA9ZZZ", "21", Paper}};
    for (int kinds = 0; kinds < 8; ++kinds) {
        settings.lotw = kinds & LoTW;
        settings.eqsl = kinds & EQsl;
        settings.paper = kinds & Paper;
        for (const auto &s : stations) {
            SCOPED_TRACE(testing::Message() << s.call << " with LoTW " << settings.lotw << ", eQSL " << settings.eqsl
                                            << ", paper " << settings.paper);
            ASSERT_TRUE(find(s.call, s.band));
            EXPECT_EQ(lookups.notConfirmed(), kinds != None && !(kinds & s.confirmedBy));
        }
    }
}

TEST_F(Lookups, confirmationTestIsPerBandWhateverTheCode)
{
    settings.lotw = true;
    const struct
    {
        const char *why;
        const char *call;
        const char *band;
        int code;
        bool notConfirmed;
    } cases[] = {
        {"confirmed on this band", "DL9ZZZ", "14", 5, false},
        {"confirmed only on another band", "DL9ZZZ", "7", 6, true},
        {"never worked", "VK2ABC", "14", 1, true},
        {"confirmed in a QSO not valid for DXCC", "F5ABC", "14", 1, false},
        // The mode test's first column is the callsign, and the confirmation
        // counts only rows with one.
        {"worked and confirmed only in a QSO without a callsign", "UA9ZZZ", "14", 6, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(find(c.call, c.band), c.code) << c.why;
        EXPECT_EQ(lookups.notConfirmed(), c.notConfirmed) << c.why;
    }
}

TEST_F(Lookups, emptyCallAnswersWithoutTheDatabaseAndClearsTheFlag)
{
    settings.lotw = true;
    ASSERT_EQ(find("VK2ABC"), 1);
    ASSERT_TRUE(lookups.notConfirmed());
    EXPECT_EQ(find(""), 0);
    EXPECT_FALSE(lookups.notConfirmed());

    Settings other;
    LogLookups unopened(other);
    EXPECT_EQ(unopened.FindCall(QString(), QStringLiteral("14"), QStringLiteral("FT8")), 0);
    EXPECT_EQ(unopened.FindCall(QStringLiteral("DL1AAA"), QStringLiteral("14"), QStringLiteral("FT8")), std::nullopt)
        << "a lookup that needs the database fails without it";
}

TEST_F(Lookups, qsoSavedSinceTheLastLookupCountsAtOnce)
{
    ASSERT_EQ(find("DL9ZZZ"), 5);
    ASSERT_EQ(find("VK2ABC"), 1);
    ASSERT_TRUE(log.add(qso("DL9ZZZ", QDate(2025, 1, 1), "14", "FT8", "DL", true)));
    ASSERT_TRUE(log.add(qso("VK2ABC", QDate(2025, 1, 1), "14", "FT8", "VK", true)));
    EXPECT_EQ(find("DL9ZZZ"), 3);
    EXPECT_EQ(find("VK2ABC"), 3);
}

TEST_F(Lookups, switchToALogWithAQuoteInItsName)
{
    const QString name = QStringLiteral("O'Brien Field Day");
    EXPECT_EQ(lookups.switchLog(name), QString());
    EXPECT_EQ(lookups.currentLogName(), name);
    EXPECT_EQ(lookups.currentLogTable(), QStringLiteral("LOG4"));
    EXPECT_EQ(lookups.openLogTable(), QString());
    EXPECT_EQ(find("EI1AAA"), 3);
    EXPECT_EQ(find("DL1AAA"), 1) << "the lookups ask the new log's table";
}

TEST_F(Lookups, switchFailuresKeepTheNameAndFailLaterLookups)
{
    // A log no Aconfig row names: the statement runs, the table is empty.
    EXPECT_EQ(lookups.switchLog(QStringLiteral("Nowhere")), QString());
    EXPECT_EQ(lookups.currentLogName(), QStringLiteral("Nowhere"));
    EXPECT_EQ(lookups.currentLogTable(), QString());
    EXPECT_FALSE(lookups.openLogTable().isEmpty());
    EXPECT_EQ(find("DL1AAA"), std::nullopt);

    // The statement rejected: the table stays as it was.
    ASSERT_EQ(lookups.switchLog(QStringLiteral("Main")), QString());
    QSqlQuery(log.store().database()).exec(QStringLiteral("ALTER TABLE Aconfig RENAME TO AconfigGone"));
    EXPECT_FALSE(lookups.switchLog(QStringLiteral("O'Brien Field Day")).isEmpty());
    EXPECT_EQ(lookups.currentLogName(), QStringLiteral("O'Brien Field Day"));
    EXPECT_EQ(lookups.currentLogTable(), QStringLiteral("LOG1"));
}

// Each opening step that can fail stops the steps after it.
TEST(LookupsOpening, failureStopsTheRemainingSteps)
{
    const struct
    {
        const char *why;
        std::function<void(FixtureHostLog &)> arrange;
        bool fails;
        const char *errorMentions;
        bool databaseOpen;
        const char *table;
        bool countriesLoaded;
    } cases[] = {
        {"every step done", [](FixtureHostLog &) {}, false, "", true, "LOG1", true},
        {"current log with a quote in its name",
         [](FixtureHostLog &f) { f.setCurrentLog(QStringLiteral("O'Brien Field Day")); }, false, "", true, "LOG4", true},
        {"no database in the install folder",
         [](FixtureHostLog &f) {
             f.registry().writeString(HostLog::RegistryKey, QStringLiteral("InstallPath"),
                                      f.installPath() + QStringLiteral("elsewhere/"));
         },
         true, "", false, "", false},
        {"no Aconfig row for the current log", [](FixtureHostLog &f) { f.setCurrentLog(QStringLiteral("Nowhere")); },
         true, "Nowhere", true, "", false},
        {"Aconfig names a table that is not there",
         [](FixtureHostLog &f) {
             QSqlQuery q(f.store().database());
             q.prepare(QStringLiteral("UPDATE Aconfig SET LogFileName = ? WHERE LogName = ?"));
             q.addBindValue(QStringLiteral("LOG_GONE"));
             q.addBindValue(QStringLiteral("Main"));
             q.exec();
         },
         true, "LOG_GONE", true, "LOG_GONE", false},
        {"Aconfig names a table no statement may hold",
         [](FixtureHostLog &f) {
             QSqlQuery q(f.store().database());
             q.prepare(QStringLiteral("UPDATE Aconfig SET LogFileName = ? WHERE LogName = ?"));
             q.addBindValue(QStringLiteral("LOG1\" WHERE 1; --"));
             q.addBindValue(QStringLiteral("Main"));
             q.exec();
         },
         true, "LOG1", true, "LOG1\" WHERE 1; --", false},
        {"country file missing",
         [](FixtureHostLog &f) { QFile::remove(CountryResolver::CountryFilePath(f.installPath())); }, true,
         "CountryDataEx", true, "LOG1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        FixtureHostLog log;
        ASSERT_TRUE(log.ok()) << qPrintable(log.error());
        c.arrange(log);
        Settings settings;
        CountryResolver countries;
        LogLookups lookups(settings);
        const QString error = lookups.open(log.hostLog(), countries);
        EXPECT_EQ(!error.isEmpty(), c.fails) << qPrintable(error);
        EXPECT_TRUE(error.contains(QLatin1String(c.errorMentions))) << qPrintable(error);
        EXPECT_EQ(lookups.isOpen(), c.databaseOpen);
        EXPECT_EQ(lookups.currentLogTable(), QLatin1String(c.table));
        EXPECT_EQ(countries.isLoaded(), c.countriesLoaded);
        if (c.fails) {
            EXPECT_EQ(lookups.FindCall(QStringLiteral("DL1AAA"), QStringLiteral("14"), QStringLiteral("FT8")),
                      std::nullopt);
        }
    }
}

// An older log without the eQSL column: the opening and a switch to it go through,
// and only the lookups that need that column fail.
TEST(LookupsOpening, aStatementTheTableCannotTakeFailsOnlyItsLookups)
{
    FixtureHostLog log;
    ASSERT_TRUE(log.ok()) << qPrintable(log.error());
    ASSERT_TRUE(log.add(qso("DL1AAA", QDate(2024, 5, 1), "14", "FT8", "DL", true, LoTW)));
    ASSERT_TRUE(QSqlQuery(log.store().database()).exec(QStringLiteral("ALTER TABLE LOG1 DROP COLUMN QSLReceQSLcc")));
    Settings settings;
    CountryResolver countries;
    LogLookups lookups(settings);
    ASSERT_EQ(lookups.open(log.hostLog(), countries), QString());
    EXPECT_TRUE(countries.isLoaded()) << "the steps after the table went on";

    const auto find = [&](const char *call) {
        return lookups.FindCall(QLatin1String(call), QStringLiteral("14"), QStringLiteral("FT8"));
    };
    settings.lotw = true;
    EXPECT_EQ(find("DL9ZZZ"), 5);
    EXPECT_FALSE(lookups.notConfirmed());
    settings.eqsl = true;
    EXPECT_EQ(find("DL9ZZZ"), std::nullopt) << "its confirmation statement names the missing column";
    EXPECT_EQ(find("Q1ABC"), 5) << "a station without an entity needs no confirmation";

    EXPECT_EQ(lookups.switchLog(QStringLiteral("Main")), QString());
    EXPECT_EQ(lookups.openLogTable(), QString());
    settings.eqsl = false;
    EXPECT_EQ(find("DL1AAA"), 3);
}

TEST(LookupsOpening, missingDatabaseIsNotCreated)
{
    FixtureHostLog log;
    ASSERT_TRUE(log.ok());
    const QString elsewhere = log.installPath() + QStringLiteral("elsewhere/");
    log.registry().writeString(HostLog::RegistryKey, QStringLiteral("InstallPath"), elsewhere);
    Settings settings;
    CountryResolver countries;
    LogLookups lookups(settings);
    EXPECT_FALSE(lookups.open(log.hostLog(), countries).isEmpty());
    EXPECT_FALSE(QFile::exists(elsewhere + QStringLiteral("db/logs.mdb")));
}

TEST(LookupsOpening, registryKeyThatCannotBeOpenedStopsSilently)
{
    FixtureHostLog log;
    ASSERT_TRUE(log.ok());
    CurrentUserRegistry unusable(QStringLiteral("/dev/null/registry-current-user.json"));
    SystemWindowSystem windows;
    SystemProcessTable processes;
    HostLog hostLog(unusable, windows, processes);
    Settings settings;
    CountryResolver countries;
    LogLookups lookups(settings);
    EXPECT_EQ(lookups.open(hostLog, countries), QString());
    EXPECT_FALSE(lookups.isOpen());
    EXPECT_FALSE(countries.isLoaded());
}
