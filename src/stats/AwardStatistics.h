#pragma once

#include "AwardFilters.h"
#include "AwardList.h"
#include "AwardQuery.h"
#include "AwardStatements.h"
#include "AwardTotals.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Responsibility: the award statistics behind the statistics window: choosing an
// award, Refresh with the filters checked now, the two result sets they fill, and
// the totals counted from the cross table after every run.
//
// Choosing an award fixes its base condition (validdx1: its prefixes, ValidDX and
// the band list) and runs without continent filters; Refresh reuses that base with
// the modes, continents and confirmations checked at that moment. A run needs the
// host log's QSO editor open when an award is chosen, and a band list, which is
// read from that editor once, when the window is made.
class AwardStatistics
{
public:
    struct Sources
    {
        QString logDatabasePath;            // db/logs.mdb
        QString awardsPath;                 // db/awards.mdb
        QStringList band;                   // the editor's band list, read at creation
        std::function<QString()> logTable;  // the current log table, when a run starts
        std::function<bool()> editorOpen;   // a TfmEditNewQso window exists
    };

    enum class Outcome {
        Done,
        NoAward,           // Refresh before any award was chosen: nothing happened
        HostLogNotRunning, // "Lumbra_Log3 not running.": nothing happened
        NoBands,           // no band list: the result sets are closed
        Failed,            // the database refused: lastError(), the result sets are closed
    };

    explicit AwardStatistics(Sources sources);

    Outcome chooseAward(const Award &award, const AwardFilters &filters);
    Outcome refresh(const AwardFilters &filters);
    // Both result sets closed (drop-down, window closed, log switch).
    void closeResults() { m_query.close(); }

    // The award whose base condition is held; none before the first choice that
    // got past the host log check.
    const std::optional<Award> &award() const { return m_award; }
    bool continentsEnabled() const { return m_award && continentsApply(m_award->kind()); }
    QString lastError() const { return m_error; }

    const AwardQuery &results() const { return m_query; }
    AwardQuery &results() { return m_query; }
    const AwardTotals &totals() const { return m_totals; }

    // What the last choice and run were built from.
    const QStringList &band() const { return m_sources.band; }
    const QStringList &valid() const { return m_valid; }
    const SqlText &validdx1() const { return m_validdx1; }
    const SqlText &validdx() const { return m_validdx; }
    const SqlText &sqlsel() const { return m_sqlsel; }
    const SqlText &sqltrans() const { return m_sqltrans; }

    // The user's message when there is no band list (English or Russian).
    static QString noBandsText(bool russian);

private:
    Outcome run(const AwardFilters &filters, const AwardStatements::ContinentPieces &continents);

    Sources m_sources;
    AwardQuery m_query;
    AwardTotals m_totals;
    std::optional<Award> m_award;
    QStringList m_valid;
    SqlText m_validdx1;
    SqlText m_validdx;
    SqlText m_sqlsel;
    SqlText m_sqltrans;
    QString m_error;
};
