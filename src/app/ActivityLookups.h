#pragma once

#include "DecodeLookups.h"

class GridLookup;
class LogLookups;

// Responsibility: the two database questions of a decoded station, put to the log
// lookups (how new the callsign is) and the grid map's new-locator test.
//
// They run on the user-interface thread for every decoded station, so while the
// host log holds its database locked each gives up after DecodeBusyWaitMs: that
// station is then not shown, and the windows are never held for long.
class ActivityLookups : public DecodeLookups
{
public:
    static constexpr int DecodeBusyWaitMs = 50;

    ActivityLookups(LogLookups &log, GridLookup &grid);

    std::optional<int> FindCall(const QString &call, const QString &band, const QString &mode) override;
    std::optional<bool> WkdGrid(const QString &loc, const QString &mode) override;

private:
    LogLookups &m_log;
    GridLookup &m_grid;
};
