#include "GridIndex.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

bool GridIndex::stepsThroughGrids(sqlite3 *db, const QString &table)
{
    if (!db)
        return false;
    const QByteArray tableName = table.toUtf8();
    const char *collation = nullptr;
    if (sqlite3_table_column_metadata(db, "main", tableName.constData(), "Grid", nullptr, &collation, nullptr,
                                      nullptr, nullptr)
            != SQLITE_OK
        || !collation)
        return false;
    const QByteArray columnCollation(collation);
    if (columnCollation.compare("BINARY", Qt::CaseInsensitive) != 0
        && columnCollation.compare("NOCASE", Qt::CaseInsensitive) != 0)
        return false;
    SqliteStatement indexes;
    if (!indexes.prepare(db, QStringLiteral(
                                 "SELECT il.name FROM pragma_index_list(:table) AS il WHERE il.partial = 0 "
                                 "AND (SELECT name FROM pragma_index_xinfo(il.name) WHERE seqno = 0) = 'QSOMode' "
                                 "COLLATE NOCASE "
                                 "AND (SELECT name FROM pragma_index_xinfo(il.name) WHERE seqno = 1) = 'Grid' "
                                 "COLLATE NOCASE "
                                 "AND (SELECT coll FROM pragma_index_xinfo(il.name) WHERE seqno = 1) = :collation "
                                 "COLLATE NOCASE")))
        return false;
    indexes.bind(":table", tableName);
    indexes.bind(":collation", columnCollation);
    return indexes.findsRow().value_or(false);
}
