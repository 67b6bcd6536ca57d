#pragma once

#include <QString>

class LogConnection;

// Responsibility: whether a log table's grids can be stepped through in the order
// of an index: an index (not partial) that begins with QSOMode and Grid, in the
// collation of the Grid column, which is BINARY or NOCASE (the stand-in's, as the
// host log's own comparisons, ignores letter case). In such an index all grids of a
// mode that begin alike lie together, so the next distinct beginning is found by
// one look-up; where the order ignores letter case, the grids of one field (LIKE
// 'KO%') are also one stretch of it.
class GridIndex
{
public:
    enum class Order { None, CaseSensitive, IgnoringCase };

    // table: a checked plain identifier, unquoted. None also when the database
    // cannot tell.
    static Order orderOf(LogConnection *db, const QString &table);
    static bool stepsThroughGrids(LogConnection *db, const QString &table) { return orderOf(db, table) != Order::None; }
};
