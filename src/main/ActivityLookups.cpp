#include "ActivityLookups.h"

#include "GridLookup.h"
#include "LogLookups.h"

ActivityLookups::ActivityLookups(LogLookups &log, GridLookup &grid) : m_log(log), m_grid(grid) {}

std::optional<int> ActivityLookups::FindCall(const QString &call, const QString &band, const QString &mode)
{
    return m_log.FindCall(call, band, mode);
}

std::optional<bool> ActivityLookups::WkdGrid(const QString &loc, const QString &mode)
{
    return m_grid.WkdGrid(loc, mode);
}
