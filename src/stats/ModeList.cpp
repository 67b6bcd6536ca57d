#include "ModeList.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

QStringList ModeList::read(const QSqlDatabase &database, QString *error)
{
    QStringList modes;
    if (!database.isOpen()) {
        if (error)
            *error = QStringLiteral("The log database is not open.");
        return modes;
    }
    QSqlQuery q(database);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT *\r\nFROM Modes\r\nWHERE Hide = False"))) {
        if (error)
            *error = q.lastError().text();
        return modes;
    }
    const int mode = q.record().indexOf(QStringLiteral("Mode"));
    while (q.next())
        modes << q.value(mode).toString();
    std::stable_sort(modes.begin(), modes.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return modes;
}
