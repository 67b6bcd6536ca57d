#include "AwardQuery.h"

#include "SqliteFile.h"
#include "SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <string>
#include <unordered_map>

namespace {

// Prepares the statement with its values bound in order and runs it.
bool exec(QSqlQuery &q, const SqlText &statement, QString *error)
{
    q.setForwardOnly(true);
    if (!q.prepare(statement.sql)) {
        *error = q.lastError().text();
        return false;
    }
    for (const QVariant &v : statement.values)
        q.addBindValue(v);
    if (!q.exec()) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

// Entry keys and bands group as the log's columns compare them: without regard
// to the case of ASCII letters; NULL is a group of its own.
void appendGroupKey(std::string &out, QByteArrayView text)
{
    if (text.isNull()) {
        out += '\x01';
        return;
    }
    out += '\x02';
    for (char c : text)
        out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    out += '\x00';
}

QVariant textOrNull(QByteArrayView text)
{
    return text.isNull() ? QVariant() : QVariant(QString::fromUtf8(text));
}

} // namespace

AwardQuery::AwardQuery(QString logDatabasePath, QString awardsPath)
    : m_logDatabasePath(std::move(logDatabasePath))
    , m_awardsPath(std::move(awardsPath))
    , m_connectionName(SqliteFile::connectionName("statistics"))
{
}

AwardQuery::~AwardQuery()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void AwardQuery::close()
{
    m_open = false;
    m_summary.clear();
    m_crossTable = CrossTable();
}

QString AwardQuery::connect()
{
    if (m_connected)
        return {};
    QSqlDatabase db = SqliteFile::open(m_connectionName, m_logDatabasePath);
    if (!db.isOpen())
        return db.lastError().text();
    QString error;
    QSqlQuery q(db);
    // The awards database under a name of its own; its path is a bound value.
    // Temporary data (the run's groups, the sorting) stays in memory.
    if (!exec(q, SqlText(QStringLiteral("ATTACH DATABASE ? AS %1").arg(AwardStatements::AwardsSchema),
                         {SqliteFile::readOnlyUri(m_awardsPath)}),
              &error)
        || !exec(q, SqlText("PRAGMA temp_store = MEMORY"), &error)
        || !exec(q, AwardStatements::createAwardQsos(), &error)) {
        db.close();
        return error;
    }
    m_connected = true;
    return {};
}

QString AwardQuery::run(const AwardStatements::Run &run)
{
    close();
    if (QString error = connect(); !error.isEmpty())
        return error;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QString error;
    QSqlQuery q(db);
    if (!exec(q, AwardStatements::clearAwardQsos(), &error))
        return error;
    if (QString e = groupAwardQsos(db, run); !e.isEmpty())
        return e;

    QList<SummaryRow> summary;
    if (!exec(q, AwardStatements::sqlsel(run), &error))
        return error;
    while (q.next())
        summary << SummaryRow{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong()};

    QList<QVariantList> rows;
    if (!exec(q, AwardStatements::sqltrans(run), &error))
        return error;
    const int columns = 2 + int(run.band.size());
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        rows << row;
    }
    q.finish();
    // The group table is of this run only.
    exec(q, AwardStatements::clearAwardQsos(), &error);

    m_summary = std::move(summary);
    m_crossTable = CrossTable(run.band, std::move(rows));
    m_open = true;
    return {};
}

QString AwardQuery::groupAwardQsos(const QSqlDatabase &db, const AwardStatements::Run &run)
{
    QString error;
    sqlite3 *handle = SqliteStatement::handleOf(db, &error);
    if (!handle)
        return error;

    // The sums of one entry key on one band.
    struct Group
    {
        QVariant key, band;
        qint64 count = 0, qslRec = 0, lotwRec = 0, eqsl = 0, qslAuto = 0, qslSent = 0;
    };
    std::unordered_map<std::string, Group> groups;
    std::string id;
    const auto groupId = [&id](QByteArrayView key, QByteArrayView band) -> const std::string & {
        id.clear();
        appendGroupKey(id, key);
        appendGroupKey(id, band);
        return id;
    };

    const SqlText rowsText = AwardStatements::awardQsoRows(run);
    SqliteStatement rows;
    if (!rows.prepare(handle, rowsText.sql) || !rows.bindAll(rowsText.values))
        return rows.lastError();
    SqliteStatement::Step step;
    while ((step = rows.step()) == SqliteStatement::Step::Row) {
        const QByteArrayView key = rows.columnUtf8(0), band = rows.columnUtf8(1);
        auto [it, added] = groups.try_emplace(groupId(key, band));
        Group &g = it->second;
        if (added) {
            g.key = textOrNull(key);
            g.band = textOrNull(band);
        }
        g.count += rows.columnInt64(2);
        g.qslRec += rows.columnInt64(3);
        g.lotwRec += rows.columnInt64(4);
        g.eqsl += rows.columnInt64(5);
        g.qslSent += rows.columnInt64(6);
    }
    rows.reset();
    if (step == SqliteStatement::Step::Failed)
        return rows.lastError();

    // QSLAuto is -1 for each auto-credited QSO.
    const SqlText autoText = AwardStatements::autoCredited(run);
    SqliteStatement autos;
    if (!autos.prepare(handle, autoText.sql) || !autos.bindAll(autoText.values))
        return autos.lastError();
    while ((step = autos.step()) == SqliteStatement::Step::Row) {
        const auto it = groups.find(groupId(autos.columnUtf8(0), autos.columnUtf8(1)));
        if (it != groups.end())
            it->second.qslAuto -= autos.columnInt64(2);
    }
    autos.reset();
    if (step == SqliteStatement::Step::Failed)
        return autos.lastError();

    SqliteStatement insert;
    if (!insert.prepare(handle, AwardStatements::insertAwardQso()))
        return insert.lastError();
    for (const auto &[unused, g] : groups) {
        if (!insert.bindAll({g.key, g.band, g.count, g.qslRec, g.lotwRec, g.eqsl, g.qslAuto, g.qslSent})
            || insert.step() != SqliteStatement::Step::Done)
            return insert.lastError();
        insert.reset();
    }
    return {};
}
