#pragma once

#include <QString>

// Responsibility: the few places where the host log's two database engines, Jet
// (the host log's own .mdb files) and SQLite (the stand-in's), need different SQL.
//
// Everything else is one statement for both: values bound as "?", IIF, conditional
// aggregation, parenthesised joins, no LIMIT. Each difference below says why.
class SqlDialect
{
public:
    enum class Engine { Sqlite, Jet };

    explicit constexpr SqlDialect(Engine engine) : m_engine(engine) {}
    static const SqlDialect &sqlite();
    static const SqlDialect &jet();

    Engine engine() const { return m_engine; }
    bool isJet() const { return m_engine == Engine::Jet; }

    // A table or column name read from the database, quoted: Jet takes double
    // quotes for text, so its names stand in brackets. Empty when not plain.
    QString identifier(const QString &name) const;
    // Jet has no UPPER: its function is UCase.
    QString upper(const QString &expression) const;
    // Jet has no SUBSTR: its function is Mid (same arguments, counted from 1).
    QString leading(const QString &expression, int length) const;
    // The host log's Yes is -1; SQLite's TRUE is 1, so SQLite compares with the number.
    QString truth(bool value) const;
    // Jet reaches another .mdb file through its path in brackets; SQLite through
    // the schema name the file was attached under.
    QString otherFileTable(const QString &schema, const QString &filePath, const QString &table) const;
    // Jet has no temporary tables: the results go to a table of a scratch file of
    // Orvanta's own (attached like the awards file); SQLite keeps them in "temp".
    QString temporaryTable(const QString &table) const;
    // The statement that makes the temporary table with the given column list.
    QString createTemporaryTable(const QString &table, const QString &columns) const;
    // The first row only: Jet knows TOP, SQLite LIMIT. select begins with "SELECT ".
    QString firstRowOnly(const QString &select) const;
    // LIKE's escape character: Jet has no ESCAPE clause; a wildcard stands in brackets.
    QString likeEscapeClause() const;
    // A LIKE pattern for texts beginning with prefix, its wildcards escaped.
    QString likePrefix(const QString &prefix) const;
    // A text as a number, for sorting bands: Jet has no CAST, its function is Val.
    QString number(const QString &expression) const;
    // A column of a table made here whose text compares as the log's does, without
    // regard to case: SQLite needs the collation named; Jet's text always compares so.
    QString caseInsensitiveTextColumn(const QString &name) const;
    // A column of whole numbers: SQLite takes a column without a type; Jet needs one.
    QString wholeNumberColumn(const QString &name) const;
    // Dates: the stand-in stores them as "yyyy-MM-dd" text, Jet as dates.
    bool datesAsText() const { return m_engine == Engine::Sqlite; }

    // SQLite-only speed-ups, none of which Jet has:
    // stepping through an index with a recursive statement (the map's reads);
    bool steppingThroughIndexes() const { return m_engine == Engine::Sqlite; }
    // reading a table in its own order past its indexes ("NOT INDEXED");
    QString notIndexed() const;
    // keeping temporary results in memory (a pragma); empty for none;
    QString temporaryInMemory() const;
    // waiting for a locked file a given time (a pragma); empty where the engine's
    // own setting rules.
    QString busyWait(int ms) const;
    // A statement telling a column's collation where the engine cannot be asked
    // directly (SQLite behind ODBC): two comparisons in the column's collation,
    // 'A' = 'a' and 'a ' = 'a'. Empty for Jet, whose text always ignores case.
    QString collationProbe(const QString &table, const QString &column) const;
    // A statement that reads the file, so that a lock shows at the opening; empty
    // where the opening itself reads it (Jet).
    QString touchFile() const;

private:
    Engine m_engine;
};
