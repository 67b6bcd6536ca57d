// The pieces the award statements are built from, as text and bound values.

#include "AwardStatements.h"

#include <gtest/gtest.h>

namespace {

QVariantList values(std::initializer_list<const char *> texts)
{
    QVariantList v;
    for (const char *t : texts)
        v << QString::fromUtf8(t);
    return v;
}

TEST(AwardStatements, confirmationSumHasPaperLoTWAndEQslInThisOrder)
{
    AwardFilters f;
    EXPECT_EQ(AwardStatements::confirmationSum(f), QStringLiteral("Sum(QSLRec)+Sum(LoTWRec)+Sum(QSLReceQSLcc)"));
    f.cbLoTW = f.cbeQSL = false;
    EXPECT_EQ(AwardStatements::confirmationSum(f), QStringLiteral("Sum(QSLRec)+0+0"));
    f = AwardFilters();
    f.cbPaper = false;
    EXPECT_EQ(AwardStatements::confirmationSum(f), QStringLiteral("0+Sum(LoTWRec)+Sum(QSLReceQSLcc)"));
    f = AwardFilters();
    f.cbeQSL = false;
    EXPECT_EQ(AwardStatements::confirmationSum(f), QStringLiteral("Sum(QSLRec)+Sum(LoTWRec)+0"));
}

TEST(AwardStatements, baseConditionWithAndWithoutValidEntities)
{
    const QStringList band{QStringLiteral("7"), QStringLiteral("14")};
    SqlText all = AwardStatements::baseCondition(AwardStatements::validLines(QString()), band);
    EXPECT_EQ(all.sql, QStringLiteral(" WHERE ValidDX and DigiBand IN (?,?)"));
    EXPECT_EQ(all.values, values({"7", "14"}));

    const QStringList valid = AwardStatements::validLines(QStringLiteral("K\r\nVE\r\n"));
    EXPECT_EQ(valid, (QStringList{QStringLiteral("K"), QStringLiteral("VE")}));
    SqlText some = AwardStatements::baseCondition(valid, band);
    EXPECT_EQ(some.sql, QStringLiteral(" WHERE DXCCPrefix IN (?,?) and ValidDX and DigiBand IN (?,?)"));
    EXPECT_EQ(some.values, values({"K", "VE", "7", "14"}));
}

TEST(AwardStatements, modeFilterListsTheCheckedModes)
{
    SqlText modes = AwardStatements::modeFilter({QStringLiteral("FT8"), QStringLiteral("JT65")});
    EXPECT_EQ(modes.sql, QStringLiteral(" AND QSOMode IN (?,?)"));
    EXPECT_EQ(modes.values, values({"FT8", "JT65"}));
    EXPECT_TRUE(AwardStatements::modeFilter({}).isEmpty());
}

TEST(AwardStatements, continentPiecesByAwardKind)
{
    const QStringList asEu{QStringLiteral("AS"), QStringLiteral("EU")};
    const auto dxcc = AwardStatements::continentPieces(AwardKind::Dxcc, asEu);
    EXPECT_EQ(dxcc.logContinentFilter.sql, QStringLiteral(" AND Continent IN (?,?)"));
    EXPECT_EQ(dxcc.logContinentFilter.values, values({"AS", "EU"}));
    EXPECT_EQ(dxcc.entryContinentFilter.sql, QStringLiteral(" AND D.BKey IN (?,?)"));
    EXPECT_EQ(dxcc.entryContinentFilter.values, values({"AS", "EU"}));
    EXPECT_TRUE(dxcc.iotaFilter.isEmpty());

    const auto eu = AwardStatements::continentPieces(AwardKind::Iota, {QStringLiteral("EU")});
    EXPECT_EQ(eu.iotaFilter.sql, QStringLiteral(" AND (D.AKey LIKE ?)"));
    EXPECT_EQ(eu.iotaFilter.values, values({"EU-___"}));

    const auto three = AwardStatements::continentPieces(
        AwardKind::Iota, {QStringLiteral("EU"), QStringLiteral("OC"), QStringLiteral("SA")});
    EXPECT_EQ(three.iotaFilter.sql, QStringLiteral(" AND (((D.AKey LIKE ?) OR (D.AKey LIKE ?)) OR (D.AKey LIKE ?))"));
    EXPECT_EQ(three.iotaFilter.values, values({"EU-___", "OC-%", "SA-%"}));
    EXPECT_TRUE(three.logContinentFilter.isEmpty());
    EXPECT_TRUE(three.entryContinentFilter.isEmpty());

    const auto plain = AwardStatements::continentPieces(AwardKind::Plain, asEu);
    EXPECT_TRUE(plain.logContinentFilter.isEmpty() && plain.entryContinentFilter.isEmpty() && plain.iotaFilter.isEmpty());
}

TEST(AwardStatements, everyPlaceholderHasItsValueAndNoValueIsText)
{
    AwardStatements::Run run;
    run.logTable = QStringLiteral("LOG1");
    run.fieldlog = QStringLiteral("IOTA");
    run.awards = 7;
    run.band = {QStringLiteral("7"), QStringLiteral("1'4")};
    run.validdx = AwardStatements::baseCondition({QStringLiteral("D'L")}, run.band)
        + AwardStatements::modeFilter({QStringLiteral("F'T8")});
    run.continents = AwardStatements::continentPieces(AwardKind::Iota, {QStringLiteral("EU"), QStringLiteral("OC")});
    run.confirmation = AwardStatements::confirmationSum(AwardFilters());
    for (const SqlText &s : {AwardStatements::awardQsoRows(run), AwardStatements::autoCredited(run),
                             AwardStatements::sqlsel(run), AwardStatements::sqltrans(run)}) {
        EXPECT_EQ(s.sql.count(QLatin1Char('?')), s.values.size()) << s.sql.toStdString();
        EXPECT_FALSE(s.sql.contains(QLatin1Char('\''))
                     && (s.sql.contains(QLatin1String("D'L")) || s.sql.contains(QLatin1String("F'T8"))
                         || s.sql.contains(QLatin1String("1'4"))));
    }
    // The pieces in the order they are run: the log table and key column quoted.
    const SqlText qsos = AwardStatements::awardQsoRows(run);
    EXPECT_TRUE(qsos.sql.contains(QLatin1String("FROM \"LOG1\" NOT INDEXED WHERE DXCCPrefix IN (?) and ValidDX and "
                                                "DigiBand IN (?,?) AND QSOMode IN (?)) AS M ")));
    EXPECT_TRUE(qsos.sql.startsWith(QLatin1String("SELECT M.\"IOTA\", M.DigiBand,")));
    EXPECT_EQ(qsos.values, (QVariantList{"D'L", "7", "1'4", "F'T8"}));
    const SqlText autos = AwardStatements::autoCredited(run);
    EXPECT_TRUE(autos.sql.contains(QLatin1String("GROUP BY M.\"IOTA\" ,M.DigiBand")));
    EXPECT_EQ(autos.values, (QVariantList{7, "D'L", "7", "1'4", "F'T8"}));
    EXPECT_EQ(AwardStatements::sqltrans(run).values.last(), QVariant(QStringLiteral("OC-%")));
}

} // namespace
