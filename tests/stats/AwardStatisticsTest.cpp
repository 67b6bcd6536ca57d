// The award statistics over a fixture log and award database (tests/fixtures/stats):
// the cross table's cells and the summary rows for a DXCC, an IOTA and a plain
// award, with the confirmation kinds, auto-credits, continent, IOTA and mode
// filters, and the totals.

#include "AwardFixture.h"
#include "AwardStatistics.h"

#include <gtest/gtest.h>

namespace {

const QStringList Bands{QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("21"), QStringLiteral("28")};

// A row as "key|description|cell|cell…", "-" for a cell without a value.
QStringList rowsOf(const CrossTable &table)
{
    QStringList rows;
    for (const QVariantList &row : table.rows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << (v.isNull() ? QStringLiteral("-") : v.toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QList<SummaryRow> summary(std::initializer_list<SummaryRow> rows)
{
    return QList<SummaryRow>(rows);
}

AwardFilters filters(bool paper = true, bool lotw = true, bool eqsl = true)
{
    AwardFilters f;
    f.cbPaper = paper;
    f.cbLoTW = lotw;
    f.cbeQSL = eqsl;
    return f;
}

class AwardStatisticsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fixture.ok()) << fixture.error().toStdString(); }

    std::unique_ptr<AwardStatistics> statistics(QStringList band = Bands)
    {
        AwardStatistics::Sources s;
        s.logDatabasePath = fixture.logsPath();
        s.awardsPath = fixture.awardsPath();
        s.band = std::move(band);
        s.logTable = [this] { return logTable; };
        s.editorOpen = [this] { return editorOpen; };
        return std::make_unique<AwardStatistics>(s);
    }

    Award award(const char *description)
    {
        if (!list) {
            list = std::make_unique<AwardList>();
            EXPECT_EQ(list->open(fixture.awardsPath()), QString());
        }
        const std::optional<Award> a = list->byDescription(QLatin1String(description));
        EXPECT_TRUE(a.has_value()) << description;
        return a.value_or(Award());
    }

    AwardFixture fixture;
    std::unique_ptr<AwardList> list;
    QString logTable = QStringLiteral("LOG1");
    bool editorOpen = true;
};

const QStringList DxccRows{
    QStringLiteral("DL|Germany|Cfm|Cfm.|Cfm|Wkd"),        // paper, LoTW with QSL sent, eQSL, nothing
    QStringLiteral("EA|Spain|-|-|Auto|-"),                // auto-credited only
    QStringLiteral("F|France|Cfm|Auto|Wkd.|-"),           // LoTW beats the credit; credit; one of two sent
    QStringLiteral("G|England|Wkd|-|-|Wkd"),              // one entry, two descriptions
    QStringLiteral("G|England (1945)|Wkd|-|-|Wkd"),
    QStringLiteral("JA|Japan|-|Cfm|-|-"),                 // band 10 is not in the list
    QStringLiteral("K|United States|Cfm.|-|-|-"),         // the QSO not valid for DXCC does not count
    QStringLiteral("UA|European Russia|-|-|-|Cfm"),
    QStringLiteral("VK|Australia|-|Cfm|Cfm.|-"),
    QStringLiteral("ZS|South Africa|-|-|-|-"),            // not worked, still listed
};

TEST_F(AwardStatisticsTest, dxccAwardGivesEveryEntryItsCellPerBandAndTheSummaryPerBand)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::Done)
        << stats->lastError().toStdString();
    EXPECT_TRUE(stats->results().isOpen());
    EXPECT_EQ(stats->results().crossTable().columns(),
              (QStringList{QStringLiteral("AKey"), QStringLiteral("Description")} + Bands));
    EXPECT_EQ(rowsOf(stats->results().crossTable()), DxccRows);
    EXPECT_EQ(stats->results().summary(), summary({{"7", 4, 3}, {"14", 4, 4}, {"21", 4, 3}, {"28", 3, 1}}));
    EXPECT_TRUE(stats->continentsEnabled());
}

TEST_F(AwardStatisticsTest, totalsCountAnEntryOnceAndAutoCellsForNeither)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::Done);
    EXPECT_EQ(stats->totals().listed(), 10);
    EXPECT_EQ(stats->totals().worked(), 7);    // DL, F, G once, JA, K, UA, VK; not EA (Auto) nor ZS
    EXPECT_EQ(stats->totals().confirmed(), 6); // not G
    EXPECT_EQ(stats->totals().pole(), QStringLiteral("ZS"));

    // The same one-entry result twice: the second run's first key is the first
    // run's last, and it still counts, since each count starts without a key.
    AwardFilters asia = filters();
    asia.continents = QStringList{QStringLiteral("AS")};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(stats->refresh(asia), AwardStatistics::Outcome::Done);
        ASSERT_EQ(rowsOf(stats->results().crossTable()), QStringList{"JA|Japan|-|Cfm|-|-"});
        EXPECT_EQ(stats->totals().listed(), 1);
        EXPECT_EQ(stats->totals().worked(), 1);
        EXPECT_EQ(stats->totals().confirmed(), 1);
        EXPECT_EQ(stats->totals().pole(), QStringLiteral("JA"));
    }
}

struct KindsCase
{
    const char *name;
    bool paper, lotw, eqsl;
    QStringList rows; // DL, EA, F, JA, K, UA, VK
    QList<SummaryRow> summary;
    int worked, confirmed;
};

TEST_F(AwardStatisticsTest, confirmationKindsNotCheckedTurnTheirConfirmationsIntoWorkedOrAuto)
{
    const KindsCase cases[] = {
        {"LoTW off", true, false, true,
         {"DL|Germany|Cfm|Wkd.|Cfm|Wkd", "EA|Spain|-|-|Auto|-", "F|France|Auto|Auto|Wkd.|-", "JA|Japan|-|Cfm|-|-",
          "K|United States|Wkd.|-|-|-", "UA|European Russia|-|-|-|Cfm", "VK|Australia|-|Wkd|Cfm.|-"},
         summary({{"7", 4, 2}, {"14", 4, 2}, {"21", 4, 3}, {"28", 3, 1}}), 7, 4},
        {"paper off", false, true, true,
         {"DL|Germany|Wkd|Cfm.|Cfm|Wkd", "EA|Spain|-|-|Auto|-", "F|France|Cfm|Auto|Wkd.|-", "JA|Japan|-|Wkd|-|-",
          "K|United States|Cfm.|-|-|-", "UA|European Russia|-|-|-|Wkd", "VK|Australia|-|Cfm|Cfm.|-"},
         summary({{"7", 4, 2}, {"14", 4, 3}, {"21", 4, 3}, {"28", 3, 0}}), 7, 4},
        {"eQSL off", true, true, false,
         {"DL|Germany|Cfm|Cfm.|Wkd|Wkd", "EA|Spain|-|-|Auto|-", "F|France|Cfm|Auto|Wkd.|-", "JA|Japan|-|Cfm|-|-",
          "K|United States|Cfm.|-|-|-", "UA|European Russia|-|-|-|Cfm", "VK|Australia|-|Cfm|Cfm.|-"},
         summary({{"7", 4, 3}, {"14", 4, 4}, {"21", 4, 2}, {"28", 3, 1}}), 7, 6},
        {"none", false, false, false,
         {"DL|Germany|Wkd|Wkd.|Wkd|Wkd", "EA|Spain|-|-|Auto|-", "F|France|Auto|Auto|Wkd.|-", "JA|Japan|-|Wkd|-|-",
          "K|United States|Wkd.|-|-|-", "UA|European Russia|-|-|-|Wkd", "VK|Australia|-|Wkd|Wkd.|-"},
         summary({{"7", 4, 1}, {"14", 4, 1}, {"21", 4, 1}, {"28", 3, 0}}), 7, 0},
    };
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::Done);
    for (const KindsCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(stats->refresh(filters(c.paper, c.lotw, c.eqsl)), AwardStatistics::Outcome::Done);
        QStringList rows = rowsOf(stats->results().crossTable());
        rows.removeIf([](const QString &r) { return r.startsWith(QLatin1String("G|")) || r.startsWith(QLatin1String("ZS|")); });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(stats->results().summary(), c.summary);
        EXPECT_EQ(stats->totals().worked(), c.worked);
        EXPECT_EQ(stats->totals().confirmed(), c.confirmed);
    }
}

TEST_F(AwardStatisticsTest, continentsOfADxccAwardFilterTheQsosAndTheEntries)
{
    auto stats = statistics();
    // Choosing an award never filters by continent.
    AwardFilters chosen = filters();
    chosen.continents = QStringList{QStringLiteral("AS")};
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), chosen), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()), DxccRows);

    AwardFilters f = filters();
    f.continents = QStringList{QStringLiteral("AS"), QStringLiteral("EU")};
    ASSERT_EQ(stats->refresh(f), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()),
              (QStringList{"DL|Germany|Cfm|Cfm.|Cfm|Wkd", "EA|Spain|-|-|Auto|-", "F|France|Cfm|Auto|Wkd.|-",
                           "G|England|Wkd|-|-|Wkd", "G|England (1945)|Wkd|-|-|Wkd", "JA|Japan|-|Cfm|-|-",
                           "UA|European Russia|-|-|-|Cfm"}));
    EXPECT_EQ(stats->results().summary(), summary({{"7", 3, 2}, {"14", 3, 3}, {"21", 3, 2}, {"28", 3, 1}}));

    // Europe: the Russian entry stays (its continent), its QSO in Asia goes.
    f.continents = QStringList{QStringLiteral("EU")};
    ASSERT_EQ(stats->refresh(f), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()),
              (QStringList{"DL|Germany|Cfm|Cfm.|Cfm|Wkd", "EA|Spain|-|-|Auto|-", "F|France|Cfm|Auto|Wkd.|-",
                           "G|England|Wkd|-|-|Wkd", "G|England (1945)|Wkd|-|-|Wkd", "UA|European Russia|-|-|-|-"}));
    EXPECT_EQ(stats->results().summary(), summary({{"7", 3, 2}, {"14", 2, 2}, {"21", 3, 2}, {"28", 2, 0}}));

    // Asia: the summary counts the Asian QSOs of every entry; the table lists Asian entries.
    f.continents = QStringList{QStringLiteral("AS")};
    ASSERT_EQ(stats->refresh(f), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()), QStringList{"JA|Japan|-|Cfm|-|-"});
    EXPECT_EQ(stats->results().summary(), summary({{"14", 1, 1}, {"28", 1, 1}}));
    EXPECT_EQ(stats->totals().listed(), 1);
}

TEST_F(AwardStatisticsTest, modeFilterCountsOnlyTheCheckedModes)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::Done);

    AwardFilters f = filters();
    f.modes = QStringList{QStringLiteral("FT8")};
    ASSERT_EQ(stats->refresh(f), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()),
              (QStringList{"DL|Germany|Cfm|Cfm.|Cfm|Wkd", "EA|Spain|-|-|Auto|-", "F|France|-|Auto|Wkd.|-",
                           "G|England|Wkd|-|-|-", "G|England (1945)|Wkd|-|-|-", "JA|Japan|-|Wkd|-|-",
                           "K|United States|Cfm.|-|-|-", "UA|European Russia|-|-|-|Cfm", "VK|Australia|-|Cfm|Cfm.|-",
                           "ZS|South Africa|-|-|-|-"}));

    // A mode with a quote in it is a mode like any other; modes compare without case.
    f.modes = QStringList{QStringLiteral("JT'9"), QStringLiteral("cw")};
    ASSERT_EQ(stats->refresh(f), AwardStatistics::Outcome::Done) << stats->lastError().toStdString();
    QStringList worked = rowsOf(stats->results().crossTable());
    worked.removeIf([](const QString &r) { return r.endsWith(QLatin1String("|-|-|-|-")); });
    EXPECT_EQ(worked, (QStringList{"G|England|-|-|-|Wkd", "G|England (1945)|-|-|-|Wkd", "JA|Japan|-|Cfm|-|-"}));
    EXPECT_EQ(stats->results().summary(), summary({{"14", 1, 1}, {"28", 1, 0}}));
}

const QStringList IotaRows{
    QStringLiteral("AS-007|Honshu|-|-|-|-"),
    QStringLiteral("EU-005|Great Britain|Wkd|-|-|Wkd"),
    QStringLiteral("EU-015|Crete|-|-|-|Auto"),      // credited to this award (not to DXCC)
    QStringLiteral("EU-1234|Odd Island|-|-|Wkd|-"), // its credit is for DXCC only
    QStringLiteral("OC-001|Australia|-|-|Cfm.|-"),
    QStringLiteral("OC-1234|Odd Reef|-|Cfm|-|-"),
    QStringLiteral("SA-002|Falkland Islands|-|-|-|-"),
};

TEST_F(AwardStatisticsTest, iotaAwardAndItsContinentFilter)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("IOTA Islands"), filters()), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()), IotaRows);
    EXPECT_EQ(stats->results().summary(), summary({{"7", 1, 0}, {"14", 1, 1}, {"21", 2, 1}, {"28", 2, 1}}));
    EXPECT_EQ(stats->totals().worked(), 4);
    EXPECT_EQ(stats->totals().confirmed(), 2);
    EXPECT_TRUE(stats->continentsEnabled());

    // The first continent's keys have three characters after the "-", further ones any.
    AwardFilters f = filters();
    f.continents = QStringList{QStringLiteral("EU"), QStringLiteral("OC")};
    ASSERT_EQ(stats->refresh(f), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()),
              (QStringList{"EU-005|Great Britain|Wkd|-|-|Wkd", "EU-015|Crete|-|-|-|Auto", "OC-001|Australia|-|-|Cfm.|-",
                           "OC-1234|Odd Reef|-|Cfm|-|-"}));
    EXPECT_EQ(stats->results().summary(), summary({{"7", 1, 0}, {"14", 1, 1}, {"21", 1, 1}, {"28", 2, 1}}));
}

TEST_F(AwardStatisticsTest, plainAwardIgnoresContinents)
{
    const QStringList rows{"AF|Africa|-|-|-|-",         "AN|Antarctica|-|-|-|-",       "AS|Asia|-|Cfm|-|Cfm",
                           "EU|Europe|Cfm|Cfm.|Cfm.|Wkd", "NA|North America|Cfm.|-|-|-", "OC|Oceania|-|Cfm|Cfm.|-",
                           "SA|South America|-|-|-|-"};
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("WAC Worked All Continents"), filters()), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()), rows);
    EXPECT_FALSE(stats->continentsEnabled());
    AwardFilters f = filters();
    f.continents = QStringList{QStringLiteral("EU")};
    ASSERT_EQ(stats->refresh(f), AwardStatistics::Outcome::Done);
    EXPECT_EQ(rowsOf(stats->results().crossTable()), rows);
    EXPECT_EQ(stats->results().summary(), summary({{"7", 2, 2}, {"14", 3, 3}, {"21", 2, 2}, {"28", 2, 1}}));
}

TEST_F(AwardStatisticsTest, validEntitiesOfAnAwardLimitItsQsos)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Europe"), filters()), AwardStatistics::Outcome::Done);
    EXPECT_EQ(stats->valid(), (QStringList{QStringLiteral("DL"), QStringLiteral("F")}));
    // France's credits belong to the other DXCC award; England is an entry but not valid.
    EXPECT_EQ(rowsOf(stats->results().crossTable()),
              (QStringList{"DL|Germany|Cfm|Cfm.|Cfm|Wkd", "F|France|Cfm|Wkd|Wkd.|-", "G|England|-|-|-|-"}));
}

TEST_F(AwardStatisticsTest, filterTextNarrowsTheRowsShownButNotTheTotals)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("IOTA Islands"), filters()), AwardStatistics::Outcome::Done);
    CrossTable &table = stats->results().crossTable();
    table.setFilter(QStringLiteral("eu-0 "));
    QStringList shown;
    for (int r : table.visibleRows())
        shown << table.rows().at(r).at(0).toString();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("EU-005"), QStringLiteral("EU-015")}));
    EXPECT_EQ(stats->totals().listed(), 7);
    EXPECT_EQ(stats->totals().worked(), 4);
    // A key's wildcards and quotes are characters like any other.
    table.setFilter(QStringLiteral("EU-%"));
    EXPECT_TRUE(table.visibleRows().isEmpty());
    table.setFilter(QString());
    EXPECT_EQ(table.visibleRows().size(), 7);
}

TEST_F(AwardStatisticsTest, withTheHostLogNotRunningNothingHappens)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::Done);
    editorOpen = false;
    EXPECT_EQ(stats->chooseAward(award("IOTA Islands"), filters()), AwardStatistics::Outcome::HostLogNotRunning);
    // Still the DXCC award, its results open.
    EXPECT_EQ(stats->award()->Description, QStringLiteral("DXCC Mixed"));
    EXPECT_EQ(rowsOf(stats->results().crossTable()), DxccRows);
    // Refresh does not ask for the host log.
    EXPECT_EQ(stats->refresh(filters()), AwardStatistics::Outcome::Done);
}

TEST_F(AwardStatisticsTest, refreshBeforeAnyAwardDoesNothing)
{
    auto stats = statistics();
    EXPECT_EQ(stats->refresh(filters()), AwardStatistics::Outcome::NoAward);
    EXPECT_FALSE(stats->results().isOpen());
}

TEST_F(AwardStatisticsTest, withoutABandListTheResultsStayClosed)
{
    auto stats = statistics({});
    EXPECT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::NoBands);
    EXPECT_FALSE(stats->results().isOpen());
    EXPECT_EQ(stats->results().crossTable().rowCount(), 0);
    EXPECT_TRUE(AwardStatistics::noBandsText(false).contains(QLatin1String("Lumbra_Log3")));
}

TEST_F(AwardStatisticsTest, aStatementTheDatabaseRefusesClosesTheResultsAndKeepsTheTotals)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::Done);
    Award broken = award("DXCC Mixed");
    broken.Field = QStringLiteral("NoSuchColumn");
    EXPECT_EQ(stats->chooseAward(broken, filters()), AwardStatistics::Outcome::Failed);
    EXPECT_TRUE(stats->lastError().contains(QLatin1String("NoSuchColumn"))) << stats->lastError().toStdString();
    EXPECT_FALSE(stats->results().isOpen());
    EXPECT_EQ(stats->totals().worked(), 7);

    broken.Field = QStringLiteral("IOTA\" OR 1=1 --");
    EXPECT_EQ(stats->chooseAward(broken, filters()), AwardStatistics::Outcome::Failed);
    EXPECT_FALSE(stats->results().isOpen());
}

TEST_F(AwardStatisticsTest, eachRunReadsTheCurrentLogTable)
{
    auto stats = statistics();
    ASSERT_EQ(stats->chooseAward(award("DXCC Mixed"), filters()), AwardStatistics::Outcome::Done);
    logTable = QStringLiteral("LOG3");
    ASSERT_EQ(stats->refresh(filters()), AwardStatistics::Outcome::Done);
    EXPECT_EQ(stats->results().summary(), summary({{"14", 1, 1}}));
    EXPECT_EQ(stats->totals().worked(), 1);
}

TEST(AwardList, awardsByDescriptionWithTheirKinds)
{
    AwardFixture fixture;
    ASSERT_TRUE(fixture.ok()) << fixture.error().toStdString();
    AwardList list;
    ASSERT_EQ(list.open(fixture.awardsPath()), QString());
    QStringList descriptions;
    for (const Award &a : list.awards())
        descriptions << a.Description;
    // Descriptions compare without regard to case, as in the host log's database.
    EXPECT_EQ(descriptions,
              (QStringList{"DXCC Europe", "DXCC Mixed", "eQSL Award", "IOTA Islands", "WAC Worked All Continents"}));
    EXPECT_EQ(list.awards().at(0).kind(), AwardKind::Dxcc);
    EXPECT_EQ(list.awards().at(3).kind(), AwardKind::Iota);
    EXPECT_EQ(list.awards().at(4).kind(), AwardKind::Plain);
    EXPECT_EQ(list.awards().at(3).Field, QStringLiteral("IOTA"));
    EXPECT_EQ(list.awards().at(3).Id, 22);

    AwardList missing;
    EXPECT_FALSE(missing.open(fixture.awardsPath() + QStringLiteral(".gone")).isEmpty());
    EXPECT_TRUE(missing.awards().isEmpty());
}

} // namespace
