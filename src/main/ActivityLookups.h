#pragma once

#include "DecodeLookups.h"

class GridLookup;
class LogLookups;

// Responsibility: the two database questions of a decoded station, put to the log
// lookups (how new the callsign is) and the grid map's new-locator test.
class ActivityLookups : public DecodeLookups
{
public:
    ActivityLookups(LogLookups &log, GridLookup &grid);

    std::optional<int> FindCall(const QString &call, const QString &band, const QString &mode) override;
    std::optional<bool> WkdGrid(const QString &loc, const QString &mode) override;

private:
    LogLookups &m_log;
    GridLookup &m_grid;
};
