#include "AwardQuery.h"

#include "SqliteFile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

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
    if (!exec(q, AwardStatements::clearAwardQsos(), &error) || !exec(q, AwardStatements::awardQsos(run), &error))
        return error;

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
