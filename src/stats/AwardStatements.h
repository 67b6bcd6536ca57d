#pragma once

#include "AwardFilters.h"
#include "AwardKind.h"
#include "LogConnection.h"
#include "SqlText.h"

#include <QString>
#include <QStringList>

// Responsibility: the award statistics' statements, put together piece by piece in
// the order the host log's own statistics use: the confirmation sum, the base
// condition with the band list, the mode filter, the continent and IOTA filters,
// then the summary per band (sqlsel) and the cross table (sqltrans).
//
// Every value from outside (band list, modes, prefixes, continent codes, the award
// number) is a bound "?" value carried by its piece; the log table and the award's
// key column go in only as checked, quoted identifiers (SqlIdentifier), so a mode or
// a prefix holding a quote is just a value. The awards database is attached to the
// statistics connection as the schema "databaseawards".
//
// The log's QSOs are read once per run: the QSOs that pass the base condition and
// the filters (awardQsoRows) are summed by entry key and band, the auto-credited
// ones (autoCredited: Avtozachet joined to the same QSOs) give QSLAuto, and the
// groups go into the temporary table AwardQsos (AwardQuery does the summing, as
// the database's own grouping would sort every QSO of the log first). sqlsel and
// sqltrans then read that table as their L. Yes/No values are -1 or 0, so the sum
// of a group's sums has the sign of the sum over the group's QSOs, and every test
// the two statements make is of a sign, of zero, or whether a group exists: the
// results are those of the statements over the QSOs themselves, for the cost of
// one pass over the log.
class AwardStatements
{
public:
    // Name of the awards database within the statistics connection.
    static inline const QString AwardsSchema = QStringLiteral("databaseawards");

    // The three terms, paper, LoTW, eQSL, joined by "+": "Sum(QSLRec)" when
    // cbPaper is checked, else "0"; "Sum(LoTWRec)" for cbLoTW; "Sum(QSLReceQSLcc)"
    // for cbeQSL.
    static QString confirmationSum(const AwardFilters &filters);

    // The lines of an award's ValidDXCC (one prefix each); a line break after the
    // last line ends it and adds no empty line. No lines: every entity counts.
    static QStringList validLines(const QString &validDxcc);

    // validdx1: " WHERE DXCCPrefix IN (<valid>) and ValidDX and DigiBand IN (<band>)",
    // or " WHERE ValidDX and DigiBand IN (<band>)" when valid is empty.
    static SqlText baseCondition(const QStringList &valid, const QStringList &band);
    // " AND QSOMode IN (<modes>)" when any mode is checked, else nothing.
    static SqlText modeFilter(const QStringList &modes);

    // The continent pieces of a Refresh; all empty when no continent is checked, and
    // for a plain award.
    struct ContinentPieces
    {
        SqlText logContinentFilter;   // DXCC: " AND Continent IN (...)", on the log's QSOs
        SqlText entryContinentFilter; // DXCC: " AND D.BKey IN (...)", on the award's entries
        SqlText iotaFilter;           // IOTA: " AND (D.AKey LIKE 'EU-___' ...)"
    };
    static ContinentPieces continentPieces(AwardKind kind, const QStringList &continents);

    // What one run is built from.
    struct Run
    {
        QString logTable;      // the current log table: a plain identifier
        QString fieldlog;      // the award's key column of the log table: a plain identifier
        int awards = 0;        // the award's number
        SqlText validdx;       // base condition with the mode filter
        ContinentPieces continents;
        QString confirmation;  // the confirmation sum C
        QStringList band;      // the cross table's columns, in order
        // The connection the statements run on, for its engine's forms and the way
        // it reaches the awards database; none: SQLite's, the awards file attached.
        const LogConnection *connection = nullptr;
    };

    // The temporary table the two statements read, made once per connection.
    static QString createAwardQsos(const SqlDialect &dialect = SqlDialect::sqlite());
    // Empties it before each run.
    static QString clearAwardQsos(const SqlDialect &dialect = SqlDialect::sqlite());
    // The award's QSOs that pass the filters: entry key, band, whether it has a
    // prefix, QSLRec, LoTWRec, QSLReceQSLcc, QSLSent; one row a QSO.
    // Through a connection whose rows are dear, already summed per key and band.
    static SqlText awardQsoRows(const Run &run);
    // Per entry key and band, how many of those QSOs the award credits without a
    // confirmation (Avtozachet: same call, band, mode, time and date).
    static SqlText autoCredited(const Run &run);
    // One group into the temporary table: key, band, CountQSO, QSLRec, LoTWRec,
    // QSLReceQSLcc, QSLAuto, QSLSent.
    static QString insertAwardQso(const SqlDialect &dialect = SqlDialect::sqlite());
    // sqlsel: per band, the entries worked and those confirmed or auto-credited.
    static SqlText sqlsel(const Run &run);
    // sqltrans: every entry of the award (worked or not), one cell per band.
    static SqlText sqltrans(const Run &run);
    // The cell of one entry on one band over the QSOs of its group.
    static QString cellRule(const QString &confirmation);
};
