#include "AwardStatistics.h"

#include "SqlIdentifier.h"

AwardStatistics::AwardStatistics(Sources sources)
    : m_sources(std::move(sources))
    , m_query(m_sources.logDatabasePath, m_sources.awardsPath)
{
}

QString AwardStatistics::noBandsText(bool russian)
{
    return russian ? QString::fromUtf8("Нет списка диапазонов: окно нового QSO программы Lumbra_Log3 было закрыто "
                                       "при запуске Orvanta. Откройте его и перезапустите Orvanta.")
                   : QStringLiteral("No band list: Lumbra_Log3's new-QSO editor was closed when Orvanta started, "
                                    "so its bands could not be read. Open the editor and restart Orvanta.");
}

AwardStatistics::Outcome AwardStatistics::chooseAward(const Award &award, const AwardFilters &filters)
{
    if (m_sources.editorOpen && !m_sources.editorOpen())
        return Outcome::HostLogNotRunning;
    m_award = award;
    m_valid = AwardStatements::validLines(award.ValidDXCC);
    m_validdx1 = AwardStatements::baseCondition(m_valid, m_sources.band);
    // No continent filter when an award is chosen.
    return run(filters, {});
}

AwardStatistics::Outcome AwardStatistics::refresh(const AwardFilters &filters)
{
    if (!m_award)
        return Outcome::NoAward;
    return run(filters, AwardStatements::continentPieces(m_award->kind(), filters.continents));
}

AwardStatistics::Outcome AwardStatistics::run(const AwardFilters &filters,
                                              const AwardStatements::ContinentPieces &continents)
{
    m_validdx = m_validdx1 + AwardStatements::modeFilter(filters.modes);

    AwardStatements::Run run;
    run.logTable = m_sources.logTable ? m_sources.logTable() : QString();
    run.fieldlog = m_award->Field;
    run.awards = m_award->Id;
    run.validdx = m_validdx;
    run.continents = continents;
    run.confirmation = AwardStatements::confirmationSum(filters);
    run.band = m_sources.band;
    m_sqlsel = AwardStatements::sqlsel(run);
    m_sqltrans = AwardStatements::sqltrans(run);

    // An empty band list would count nothing on no band; the user is told why
    // instead, and the result sets stay closed.
    if (m_sources.band.isEmpty()) {
        m_query.close();
        return Outcome::NoBands;
    }
    if (!SqlIdentifier::isPlain(run.logTable)) {
        m_query.close();
        m_error = run.logTable.isEmpty() ? QStringLiteral("No log table is named for the current log.")
                                         : QStringLiteral("The log table name \"%1\" cannot be used.").arg(run.logTable);
        return Outcome::Failed;
    }
    if (!SqlIdentifier::isPlain(run.fieldlog)) {
        m_query.close();
        m_error = QStringLiteral("The award's field \"%1\" cannot be used.").arg(run.fieldlog);
        return Outcome::Failed;
    }
    m_error = m_query.run(run);
    if (!m_error.isEmpty())
        return Outcome::Failed;
    m_totals.count(m_query.crossTable());
    return Outcome::Done;
}
