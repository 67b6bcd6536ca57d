#include "GridIndex.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

GridIndex::Order GridIndex::orderOf(sqlite3 *db, const QString &table)
{
    if (!db)
        return Order::None;
    const QByteArray tableName = table.toUtf8();
    const char *collation = nullptr;
    if (sqlite3_table_column_metadata(db, "main", tableName.constData(), "Grid", nullptr, &collation, nullptr,
                                      nullptr, nullptr)
            != SQLITE_OK
        || !collation)
        return Order::None;
    const QByteArray columnCollation(collation);
    const bool ignoringCase = columnCollation.compare("NOCASE", Qt::CaseInsensitive) == 0;
    if (!ignoringCase && columnCollation.compare("BINARY", Qt::CaseInsensitive) != 0)
        return Order::None;
    SqliteStatement indexes;
    if (!indexes.prepare(db, QStringLiteral(
                                 "SELECT il.name FROM pragma_index_list(:table) AS il WHERE il.partial = 0 "
                                 "AND (SELECT name FROM pragma_index_xinfo(il.name) WHERE seqno = 0) = 'QSOMode' "
                                 "COLLATE NOCASE "
                                 "AND (SELECT name FROM pragma_index_xinfo(il.name) WHERE seqno = 1) = 'Grid' "
                                 "COLLATE NOCASE "
                                 "AND (SELECT coll FROM pragma_index_xinfo(il.name) WHERE seqno = 1) = :collation "
                                 "COLLATE NOCASE")))
        return Order::None;
    indexes.bind(":table", tableName);
    indexes.bind(":collation", columnCollation);
    if (!indexes.findsRow().value_or(false))
        return Order::None;
    return ignoringCase ? Order::IgnoringCase : Order::CaseSensitive;
}
