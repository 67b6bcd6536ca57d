#include "AwardStatements.h"

#include "SqlIdentifier.h"

namespace {

// " AND x IN (?,?)" for the items, nothing for none.
SqlText inFilter(const char *column, const QStringList &items)
{
    if (items.isEmpty())
        return {};
    return SqlText(QStringLiteral(" AND %1 IN (").arg(QLatin1String(column))) + SqlText::list(items) + ")";
}


QString awardsTable(const AwardStatements::Run &run, const char *table)
{
    if (run.connection)
        return run.connection->attachedTable(AwardStatements::AwardsSchema, QLatin1String(table));
    return AwardStatements::AwardsSchema + QLatin1Char('.') + QLatin1String(table);
}

const SqlDialect &dialectOf(const AwardStatements::Run &run)
{
    return run.connection ? run.connection->dialect() : SqlDialect::sqlite();
}

QString awardQsos(const AwardStatements::Run &run)
{
    return dialectOf(run).temporaryTable(QStringLiteral("AwardQsos"));
}

} // namespace

QString AwardStatements::confirmationSum(const AwardFilters &filters)
{
    const QString paper = filters.cbPaper ? QStringLiteral("Sum(QSLRec)") : QStringLiteral("0");
    const QString lotw = filters.cbLoTW ? QStringLiteral("Sum(LoTWRec)") : QStringLiteral("0");
    const QString eqsl = filters.cbeQSL ? QStringLiteral("Sum(QSLReceQSLcc)") : QStringLiteral("0");
    return paper + QLatin1Char('+') + lotw + QLatin1Char('+') + eqsl;
}

QStringList AwardStatements::validLines(const QString &validDxcc)
{
    QString text = validDxcc;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

SqlText AwardStatements::baseCondition(const QStringList &valid, const QStringList &band)
{
    const SqlText bands = SqlText(" and DigiBand IN (") + SqlText::list(band) + ")";
    if (!valid.isEmpty())
        return SqlText(" WHERE DXCCPrefix IN (") + SqlText::list(valid) + ") and ValidDX" + bands;
    return SqlText(" WHERE ValidDX") + bands;
}

SqlText AwardStatements::modeFilter(const QStringList &modes)
{
    return inFilter("QSOMode", modes);
}

AwardStatements::ContinentPieces AwardStatements::continentPieces(AwardKind kind, const QStringList &continents)
{
    ContinentPieces pieces;
    if (continents.isEmpty())
        return pieces;
    switch (kind) {
    case AwardKind::Dxcc:
        pieces.logContinentFilter = inFilter("Continent", continents);
        pieces.entryContinentFilter = inFilter("D.BKey", continents);
        break;
    case AwardKind::Iota: {
        // The first continent's keys have exactly three characters after the "-";
        // every further one is any key beginning with its code and "-". Each new
        // alternative wraps what came before, so the group stays one condition.
        SqlText terms = SqlText("D.AKey LIKE ") + SqlText::bound(continents.first() + QLatin1String("-___"));
        for (qsizetype i = 1; i < continents.size(); ++i)
            terms = SqlText("(") + terms + ") OR (D.AKey LIKE " + SqlText::bound(continents.at(i) + QLatin1String("-%"))
                + ")";
        pieces.iotaFilter = SqlText(" AND (") + terms + ")";
        break;
    }
    case AwardKind::Plain:
        break;
    }
    return pieces;
}

QString AwardStatements::createAwardQsos(const SqlDialect &dialect)
{
    // Keys and bands keep the log's own values and compare without regard to case,
    // as the log's columns do.
    QStringList columns{dialect.caseInsensitiveTextColumn(QStringLiteral("AKey")),
                        dialect.caseInsensitiveTextColumn(QStringLiteral("DigiBand"))};
    for (const char *name : {"CountQSO", "QSLRec", "LoTWRec", "QSLReceQSLcc", "QSLAuto", "QSLSent"})
        columns << dialect.wholeNumberColumn(QLatin1String(name));
    return dialect.createTemporaryTable(QStringLiteral("AwardQsos"), columns.join(QLatin1String(", ")));
}

QString AwardStatements::clearAwardQsos(const SqlDialect &dialect)
{
    return QStringLiteral("DELETE FROM ") + dialect.temporaryTable(QStringLiteral("AwardQsos"));
}

SqlText AwardStatements::awardQsoRows(const Run &run)
{
    const QString field = dialectOf(run).identifier(run.fieldlog);
    // M: the log's QSOs that pass the base condition, the mode and the continent
    // filters. The band list passes nearly every QSO, so the table is read in its
    // own order: an index walk with a row look-up per QSO costs far more here.
    const SqlText M = SqlText(QStringLiteral("(SELECT * FROM %1%2").arg(dialectOf(run).identifier(run.logTable), dialectOf(run).notIndexed()))
        + run.validdx + run.continents.logContinentFilter + ") AS M ";
    // Count(L.DXCCPrefix) counts the QSOs with a prefix: one each here (by IIF, as
    // Jet's true is -1).
    if (!run.connection || run.connection->readsRowsCheaply())
        return SqlText(QStringLiteral("SELECT M.%1, M.DigiBand, IIF(M.DXCCPrefix IS NULL, 0, 1), M.QSLRec, M.LoTWRec, "
                                      "M.QSLReceQSLcc, M.QSLSent FROM ")
                           .arg(field))
            + M;
    // Where every row costs a driver's round trip, the engine sums the groups first;
    // the rows are then summed further as before, and give the same sums.
    return SqlText(QStringLiteral("SELECT M.%1, M.DigiBand, Sum(IIF(M.DXCCPrefix IS NULL, 0, 1)), Sum(M.QSLRec), "
                                  "Sum(M.LoTWRec), Sum(M.QSLReceQSLcc), Sum(M.QSLSent) FROM ")
                       .arg(field))
        + M + QStringLiteral("GROUP BY M.%1, M.DigiBand").arg(field);
}

SqlText AwardStatements::autoCredited(const Run &run)
{
    const QString field = dialectOf(run).identifier(run.fieldlog);
    // A: the QSOs credited to this award without a confirmation; few, so each finds
    // its QSO through the log's index on the call.
    const SqlText A = SqlText(QStringLiteral("(SELECT * FROM %1 WHERE Awards = ").arg(awardsTable(run, "Avtozachet")))
        + SqlText::bound(run.awards) + ") AS A ";
    const SqlText M = SqlText(QStringLiteral("(SELECT * FROM %1").arg(dialectOf(run).identifier(run.logTable))) + run.validdx
        + run.continents.logContinentFilter + ") AS M ";
    return SqlText("SELECT M.") + SqlText(field) + ", M.DigiBand, Count(*) FROM " + A + "INNER JOIN " + M
        + "ON M.Callsign  = A.Callsign AND M.DigiBand = A.DigiBand AND M.QSOMode = A.QSOMode "
          "AND M.QSOTime = A.QSOTime AND M.QSODate = A.QSODate "
        + QStringLiteral("GROUP BY M.%1 ,M.DigiBand").arg(field);
}

QString AwardStatements::insertAwardQso(const SqlDialect &dialect)
{
    return QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .arg(dialect.temporaryTable(QStringLiteral("AwardQsos")));
}

SqlText AwardStatements::sqlsel(const Run &run)
{
    // The inner query per entry and band: CountQSO the group's QSOs, TotalCfm 1 when
    // an enabled confirmation or an auto-credit is among them. The outer one per
    // band: the entries worked, and those confirmed. Bands in the order of their
    // frequency, as the host log's numeric band column sorts them.
    return SqlText("SELECT s.DigiBand,COUNT(s.CountQSO) AS CountQSO, SUM(s.TotalCfm) AS TotalCfm  FROM "
                   "(SELECT  L.DigiBand,Sum(L.CountQSO) as CountQSO,  iif(")
        + run.confirmation + "+ Sum(L.QSLAuto) <0 ,1,0) as TotalCfm  FROM " + awardQsos(run) + " AS L "
        + QStringLiteral("INNER JOIN %1 AS D ON L.AKey = D.AKey WHERE D.Awards = ").arg(awardsTable(run, "Diplom"))
        + SqlText::bound(run.awards) + run.continents.iotaFilter
        + " GROUP BY L.AKey ,L.DigiBand  ) AS s GROUP BY s.DigiBand ORDER BY "
        + dialectOf(run).number(QStringLiteral("s.DigiBand")) + ", s.DigiBand";
}

QString AwardStatements::cellRule(const QString &confirmation)
{
    const QString &C = confirmation;
    return QStringLiteral("IIF(Count(*)>0 and Sum(L.QSLAuto)<0 and ") + C + QStringLiteral(" =0,'Auto', ")
        + QStringLiteral("IIF(Count(*)>0 and Sum(L.QSLSent)=0 and ") + C + QStringLiteral(" =0,'Wkd', ")
        + QStringLiteral("IIF(Count(*)>0 and Sum(L.QSLSent)<0 and ") + C + QStringLiteral(" =0,'Wkd.', ")
        + QStringLiteral("IIF(Count(*)>0 and Sum(L.QSLSent)=0 and ") + C + QStringLiteral(" <0,'Cfm', ")
        + QStringLiteral("IIF(Count(*)>0 and Sum(L.QSLSent)<0 and ") + C + QStringLiteral(" <0,'Cfm.',' '))))) AS A ");
}

SqlText AwardStatements::sqltrans(const Run &run)
{
    // The cross table: the cell of every entry and band over that group's QSOs,
    // then one column per band of the list, in its order. Diplom on the left keeps
    // every entry of the award as a row, worked or not; a band without QSOs of the
    // entry has no group, so its cell has no value.
    const SqlText cells = SqlText("SELECT D.AKey,D.Description,L.DigiBand, ") + cellRule(run.confirmation)
        + QStringLiteral("FROM %1 AS D LEFT JOIN %2 AS L ON L.AKey = D.AKey  WHERE D.Awards = ")
              .arg(awardsTable(run, "Diplom"), awardQsos(run))
        + SqlText::bound(run.awards) + run.continents.entryContinentFilter + run.continents.iotaFilter
        + " GROUP BY D.AKey,D.Description,L.DigiBand";

    SqlText pivot("SELECT P.AKey,P.Description");
    for (const QString &band : run.band)
        pivot += SqlText(", Max(IIF(P.DigiBand = ") + SqlText::bound(band) + ", P.A, NULL))";
    return pivot + " FROM (" + cells + ") AS P GROUP BY P.AKey,P.Description ORDER BY P.AKey,P.Description";
}
