/*
 * Puts a decoded station's two questions to the log lookups and the grid lookup. Each one runs
 * inside a QuickAnswers scope that shortens the database busy wait to DecodeBusyWaitMs, then sets
 * it back to LogLookups::BusyWaitMs on return or exception.
 */
#include "ActivityLookups.h"

#include "GridLookup.h"
#include "LogLookups.h"

ActivityLookups::ActivityLookups(LogLookups &log, GridLookup &grid) : m_log(log), m_grid(grid) {}

namespace {

// The short wait for a locked database while one station's questions run.
class QuickAnswers
{
public:
    explicit QuickAnswers(LogLookups &log) : m_log(log) { m_log.setBusyWait(ActivityLookups::DecodeBusyWaitMs); }
    ~QuickAnswers() { m_log.setBusyWait(LogLookups::BusyWaitMs); }
    // Copying is deleted so that only one object ever sets the wait back.
    QuickAnswers(const QuickAnswers &) = delete;
    QuickAnswers &operator=(const QuickAnswers &) = delete;

private:
    LogLookups &m_log;
};

} // namespace

std::optional<int> ActivityLookups::FindCall(const QString &call, const QString &band, const QString &mode)
{
    const QuickAnswers quick(m_log);
    return m_log.FindCall(call, band, mode);
}

std::optional<bool> ActivityLookups::WkdGrid(const QString &loc, const QString &mode)
{
    const QuickAnswers quick(m_log);
    return m_grid.WkdGrid(loc, mode);
}
