#include "AwardList.h"

#include "SqliteFile.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

AwardList::AwardList()
    : m_connectionName(SqliteFile::connectionName("awards"))
{
}

AwardList::~AwardList()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QString AwardList::open(const QString &awardsPath)
{
    m_awards.clear();
    QSqlDatabase db = SqliteFile::open(m_connectionName, awardsPath);
    // SQLite's text does not name the file; the user is told which one.
    if (!db.isOpen())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(awardsPath), db.lastError().text());
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * \r\nFROM Statistic \r\nORDER BY Description")))
        return q.lastError().text();
    const int id = q.record().indexOf(QStringLiteral("Id"));
    const int description = q.record().indexOf(QStringLiteral("Description"));
    const int field = q.record().indexOf(QStringLiteral("Field"));
    const int valid = q.record().indexOf(QStringLiteral("ValidDXCC"));
    while (q.next()) {
        Award a;
        a.Id = q.value(id).toInt();
        a.Description = q.value(description).toString();
        a.Field = q.value(field).toString();
        a.ValidDXCC = valid >= 0 ? q.value(valid).toString() : QString();
        m_awards << a;
    }
    return {};
}

std::optional<Award> AwardList::byDescription(const QString &description) const
{
    for (const Award &a : m_awards)
        if (a.Description == description)
            return a;
    return std::nullopt;
}
