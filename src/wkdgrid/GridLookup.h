#pragma once

#include "LogStatement.h"

#include <QString>

#include <memory>
#include <optional>

class LogLookups;
class SqlDialect;

// Responsibility: the point tests of the worked-grid map asked of the log
// database: WkdGrid, the new-locator test (whether a four-character locator has no
// QSO in a mode in the current log), and whether any QSO of a mode has a grid that
// begins with a given text.
//
// They run over LogLookups' connection and current table on a statement of their
// own, read one row and reset at once, so they never disturb the map's reading
// and can be asked while it draws; the statement is prepared once per log table,
// since the test runs for every CQ with a locator. The mode and the locator are
// bound; the locator's % and _ are escaped, so a word that is no locator matches
// only itself. The LIKE of the database ignores letter case, as the host log's
// does. Destroy it before the LogLookups it uses.
class GridLookup
{
public:
    explicit GridLookup(LogLookups &lookups);

    // True when loc has exactly four characters and no QSO in mode has a Grid that
    // begins with it; false otherwise, for any other length without the database.
    // Nothing (nullopt) when the lookup failed (no connection, no usable table, a
    // statement the database rejects).
    std::optional<bool> WkdGrid(const QString &loc, const QString &mode);

    // Whether a QSO in mode has a Grid beginning with prefix (any length); nothing
    // when the lookup failed.
    std::optional<bool> isWorked(const QString &prefix, const QString &mode);

    // Why the last lookup failed.
    QString lastError() const { return m_error; }

    // A LIKE pattern matching every text that begins with text, its wildcards
    // escaped as the engine escapes them.
    static QString likePrefix(const QString &text, const SqlDialect &dialect);

private:
    bool prepare();

    LogLookups &m_lookups;
    std::unique_ptr<LogStatement> m_GridQuery;
    quint64 m_preparedFor = 0; // the lookups' generation it was prepared in
    QString m_error;
};
