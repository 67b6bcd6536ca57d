#pragma once

#include "AwardKind.h"

#include <QList>
#include <QString>

#include <optional>

// One award of the host log's award list (table Statistic of awards.mdb).
struct Award
{
    int Id = 0;            // selects the award's rows of Diplom and Avtozachet
    QString Description;   // what the user picks it by
    QString Field;         // the log table's column holding each QSO's entry key
    QString ValidDXCC;     // one entity prefix a line; empty: every entity counts

    AwardKind kind() const { return awardKindOf(Description); }
};

// Responsibility: the host log's award list, read from its awards database over a
// connection of its own when the statistics window is made, ordered by description.
class AwardList
{
public:
    AwardList();
    ~AwardList();
    AwardList(const AwardList &) = delete;
    AwardList &operator=(const AwardList &) = delete;

    // Reads the list from the awards database at path (never creating it); the
    // file and the database's error text on failure, with the list left empty.
    QString open(const QString &awardsPath);

    const QList<Award> &awards() const { return m_awards; }
    std::optional<Award> byDescription(const QString &description) const;

private:
    QList<Award> m_awards;
};
