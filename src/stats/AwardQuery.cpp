#include "AwardQuery.h"

#include "LogDatabase.h"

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
{
}

AwardQuery::~AwardQuery() = default;

void AwardQuery::close()
{
    m_open = false;
    m_summary.clear();
    m_crossTable = CrossTable();
}

QString AwardQuery::connect()
{
    if (m_connection)
        return {};
    QString error;
    std::unique_ptr<LogConnection> connection =
        LogDatabase::open(m_logDatabasePath, LogConnection::Access::ReadOnly, &error);
    if (!connection)
        return error;
    // The awards database under a name of its own.
    if (error = connection->attach(m_awardsPath, AwardStatements::AwardsSchema); !error.isEmpty())
        return error;
    {
        // Temporary data (the run's groups, the sorting) stays in memory.
        const SqlDialect &dialect = connection->dialect();
        QSqlQuery q(connection->database());
        if (const QString memory = dialect.temporaryInMemory(); !memory.isEmpty() && !exec(q, memory, &error))
            return error;
        if (!exec(q, AwardStatements::createAwardQsos(dialect), &error))
            return error;
    }
    m_connection = std::move(connection);
    return {};
}

QString AwardQuery::run(const AwardStatements::Run &given)
{
    close();
    if (QString error = connect(); !error.isEmpty())
        return error;
    AwardStatements::Run run = given;
    run.connection = m_connection.get();
    const SqlDialect &dialect = m_connection->dialect();
    QString error;
    QSqlQuery q(m_connection->database());
    if (!exec(q, AwardStatements::clearAwardQsos(dialect), &error))
        return error;
    if (QString e = groupAwardQsos(*m_connection, run); !e.isEmpty())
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
    exec(q, AwardStatements::clearAwardQsos(dialect), &error);

    m_summary = std::move(summary);
    m_crossTable = CrossTable(run.band, std::move(rows));
    m_open = true;
    return {};
}

QString AwardQuery::groupAwardQsos(LogConnection &db, const AwardStatements::Run &given)
{
    AwardStatements::Run run = given;
    run.connection = &db;
    QString error;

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
    const std::unique_ptr<LogStatement> rowsRead = db.prepare(rowsText.sql, &error);
    if (!rowsRead)
        return error;
    LogStatement &rows = *rowsRead;
    if (!rows.bindAll(rowsText.values))
        return rows.lastError();
    LogStatement::Step step;
    while ((step = rows.step()) == LogStatement::Step::Row) {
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
    if (step == LogStatement::Step::Failed)
        return rows.lastError();

    // QSLAuto is -1 for each auto-credited QSO.
    const SqlText autoText = AwardStatements::autoCredited(run);
    const std::unique_ptr<LogStatement> autosRead = db.prepare(autoText.sql, &error);
    if (!autosRead)
        return error;
    LogStatement &autos = *autosRead;
    if (!autos.bindAll(autoText.values))
        return autos.lastError();
    while ((step = autos.step()) == LogStatement::Step::Row) {
        const auto it = groups.find(groupId(autos.columnUtf8(0), autos.columnUtf8(1)));
        if (it != groups.end())
            it->second.qslAuto -= autos.columnInt64(2);
    }
    autos.reset();
    if (step == LogStatement::Step::Failed)
        return autos.lastError();

    const std::unique_ptr<LogStatement> inserting = db.prepare(AwardStatements::insertAwardQso(db.dialect()), &error);
    if (!inserting)
        return error;
    LogStatement &insert = *inserting;
    for (const auto &[unused, g] : groups) {
        if (!insert.bindAll({g.key, g.band, g.count, g.qslRec, g.lotwRec, g.eqsl, g.qslAuto, g.qslSent})
            || insert.step() != LogStatement::Step::Done)
            return insert.lastError();
        insert.reset();
    }
    return {};
}
