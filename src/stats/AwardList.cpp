#include "AwardList.h"

#include "LogDatabase.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

AwardList::AwardList() = default;

AwardList::~AwardList() = default;

QString AwardList::open(const QString &awardsPath)
{
    m_awards.clear();
    QString error;
    const std::unique_ptr<LogConnection> awards = LogDatabase::open(awardsPath, LogConnection::Access::ReadOnly, &error);
    // The database's text does not name the file; the user is told which one.
    if (!awards)
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(awardsPath), error);
    QSqlQuery q(awards->database());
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
