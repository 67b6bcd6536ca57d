#include "GridIndex.h"

#include "LogConnection.h"

GridIndex::Order GridIndex::orderOf(LogConnection *db, const QString &table)
{
    if (!db)
        return Order::None;
    const QString collation = db->columnCollation(table, QStringLiteral("Grid"));
    const bool ignoringCase = collation == QLatin1String("NOCASE");
    if (!ignoringCase && collation != QLatin1String("BINARY"))
        return Order::None;
    // SQLite's own description of the table's indexes.
    const std::unique_ptr<LogStatement> indexes = db->prepare(QStringLiteral(
        "SELECT il.name FROM pragma_index_list(:table) AS il WHERE il.partial = 0 "
        "AND (SELECT name FROM pragma_index_xinfo(il.name) WHERE seqno = 0) = 'QSOMode' COLLATE NOCASE "
        "AND (SELECT name FROM pragma_index_xinfo(il.name) WHERE seqno = 1) = 'Grid' COLLATE NOCASE "
        "AND (SELECT coll FROM pragma_index_xinfo(il.name) WHERE seqno = 1) = :collation COLLATE NOCASE"));
    if (!indexes)
        return Order::None;
    indexes->bind(":table", table);
    indexes->bind(":collation", collation);
    if (!indexes->findsRow().value_or(false))
        return Order::None;
    return ignoringCase ? Order::IgnoringCase : Order::CaseSensitive;
}
