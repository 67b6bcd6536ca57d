#pragma once

#include "SqliteStatement.h"

#include <QString>

#include <optional>

class LogLookups;

// Responsibility: WkdGrid, the new-locator test: whether a four-character locator
// has no QSO in a mode in the current log, asked of the log database.
//
// It runs over LogLookups' connection and current table on a statement of its
// own, so it never disturbs another window reading rows; the statement is
// prepared once per log table, since the test runs for every CQ with a locator.
// The mode and the locator are bound; the locator's % and _ are escaped, so a
// word that is no locator matches only itself. The LIKE of the database ignores
// letter case, as the host log's does. Destroy it before the LogLookups it uses.
class GridLookup
{
public:
    explicit GridLookup(LogLookups &lookups);

    // True when loc has exactly four characters and no QSO in mode has a Grid that
    // begins with it; false otherwise, for any other length without the database.
    // Nothing (nullopt) when the lookup failed (no connection, no usable table, a
    // statement the database rejects).
    std::optional<bool> WkdGrid(const QString &loc, const QString &mode);

private:
    bool prepare();

    LogLookups &m_lookups;
    SqliteStatement m_GridQuery;
    quint64 m_preparedFor = 0; // the lookups' generation it was prepared in
};
