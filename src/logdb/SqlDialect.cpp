/*
 * Gives, for each SQL difference between Jet and SQLite, the text to splice into a statement,
 * chosen by the engine the object was made for. The two shared instances come from sqlite() and
 * jet(), and every other method only builds strings. An empty result means the engine needs
 * nothing at that place.
 */
#include "SqlDialect.h"

#include "SqlIdentifier.h"

const SqlDialect &SqlDialect::sqlite()
{
    // Built once, on first call, and shared by every caller.
    static const SqlDialect dialect(Engine::Sqlite);
    return dialect;
}

const SqlDialect &SqlDialect::jet()
{
    static const SqlDialect dialect(Engine::Jet);
    return dialect;
}

QString SqlDialect::identifier(const QString &name) const
{
    if (!isJet())
        return SqlIdentifier::quoted(name);
    // Example: "Calls" gives "[Calls]" for Jet and "\"Calls\"" for SQLite, while "my calls" gives
    // empty text for both.
    return SqlIdentifier::isPlain(name) ? QLatin1Char('[') + name + QLatin1Char(']') : QString();
}

QString SqlDialect::upper(const QString &expression) const
{
    return (isJet() ? QStringLiteral("UCase(") : QStringLiteral("UPPER(")) + expression + QLatin1Char(')');
}

QString SqlDialect::leading(const QString &expression, int length) const
{
    // Example: leading("c", 3) gives "Mid(c,1,3)" or "SUBSTR(c,1,3)".
    return (isJet() ? QStringLiteral("Mid(%1,1,%2)") : QStringLiteral("SUBSTR(%1,1,%2)")).arg(expression).arg(length);
}

QString SqlDialect::truth(bool value) const
{
    if (isJet())
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString SqlDialect::otherFileTable(const QString &schema, const QString &filePath, const QString &table) const
{
    // For SQLite, schema is the name the file was given when attached.
    if (!isJet())
        return schema + QLatin1Char('.') + table;
    // A bracket ends the name in brackets; Jet has no way to write one inside.
    QString path = filePath;
    path.remove(QLatin1Char(']'));
    // Example: the path "a]b.mdb" and the table t give "[;DATABASE=ab.mdb].t".
    return QStringLiteral("[;DATABASE=%1].%2").arg(path, table);
}

QString SqlDialect::temporaryTable(const QString &table) const
{
    return isJet() ? table : QStringLiteral("temp.") + table;
}

QString SqlDialect::createTemporaryTable(const QString &table, const QString &columns) const
{
    if (isJet())
        return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns);
    return QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(table, columns);
}

QString SqlDialect::firstRowOnly(const QString &select) const
{
    // 16 is the length of "SELECT DISTINCT " and 7 the length of "SELECT ". So "SELECT a FROM t"
    // becomes "SELECT TOP 1 a FROM t" for Jet and "SELECT a FROM t LIMIT 1" for SQLite.
    if (isJet()) {
        // Jet's order: SELECT [DISTINCT] TOP n.
        if (select.startsWith(QLatin1String("SELECT DISTINCT "), Qt::CaseInsensitive))
            return QStringLiteral("SELECT DISTINCT TOP 1 ") + select.mid(16);
        return QStringLiteral("SELECT TOP 1 ") + select.mid(7);
    }
    return select + QStringLiteral(" LIMIT 1");
}

QString SqlDialect::likeEscapeClause() const
{
    return isJet() ? QString() : QStringLiteral(" ESCAPE '\\'");
}

QString SqlDialect::likePrefix(const QString &prefix) const
{
    QString pattern;
    // At most three characters per input character ("[_]"), plus the closing %.
    pattern.reserve(prefix.size() * 3 + 1);
    for (const QChar c : prefix) {
        const bool wild = c == QLatin1Char('%') || c == QLatin1Char('_');
        if (isJet()) {
            // For Jet, a wildcard or an opening bracket stands alone in brackets, so "K_1" becomes
            // "K[_]1%".
            if (wild || c == QLatin1Char('['))
                pattern += QLatin1Char('[') + c + QLatin1Char(']');
            else
                pattern += c;
            continue;
        }
        // For SQLite, a backslash goes before %, _ and backslash itself, matching
        // likeEscapeClause, so "K_1" becomes "K\_1%".
        if (wild || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

QString SqlDialect::number(const QString &expression) const
{
    return isJet() ? QStringLiteral("Val(%1)").arg(expression) : QStringLiteral("CAST(%1 AS REAL)").arg(expression);
}

QString SqlDialect::caseInsensitiveTextColumn(const QString &name) const
{
    return name + (isJet() ? QStringLiteral(" TEXT(255)") : QStringLiteral(" COLLATE NOCASE"));
}

QString SqlDialect::wholeNumberColumn(const QString &name) const
{
    return isJet() ? name + QStringLiteral(" LONG") : name;
}

QString SqlDialect::notIndexed() const
{
    return isJet() ? QString() : QStringLiteral(" NOT INDEXED");
}

QString SqlDialect::temporaryInMemory() const
{
    return isJet() ? QString() : QStringLiteral("PRAGMA temp_store = MEMORY");
}

QString SqlDialect::busyWait(int ms) const
{
    return isJet() ? QString() : QStringLiteral("PRAGMA busy_timeout = %1").arg(ms);
}

QString SqlDialect::collationProbe(const QString &table, const QString &column) const
{
    const QString t = SqlIdentifier::quoted(table), c = SqlIdentifier::quoted(column);
    // Empty for Jet, or when either name is not plain and so cannot be quoted.
    if (isJet() || t.isEmpty() || c.isEmpty())
        return {};
    // A compound SELECT's column takes the collation of its leftmost SELECT's column.
    const QString probe = QStringLiteral("(SELECT x = 'a' FROM (SELECT %1 AS x FROM %2 WHERE 0 UNION ALL SELECT %3))");
    // The leftmost SELECT has no rows (WHERE 0) and only lends its column's collation to the
    // literal row. Under NOCASE the first result is 1 and the second 0; under BINARY both are 0.
    return QStringLiteral("SELECT %1, %2")
        .arg(probe.arg(c, t, QStringLiteral("'A'")), probe.arg(c, t, QStringLiteral("'a '")));
}

QString SqlDialect::touchFile() const
{
    // Reading the schema table makes SQLite open and read the file.
    return isJet() ? QString() : QStringLiteral("SELECT count(*) FROM sqlite_master");
}
