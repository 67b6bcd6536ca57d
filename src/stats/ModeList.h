#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Responsibility: the modes the statistics can be filtered by: the host log's mode
// list (table Modes of the log database) without the hidden ones, sorted as the
// window's sorted check list sorts them (without regard to case).
class ModeList
{
public:
    // Read over the given connection (the log lookups' own); the database's error
    // text in error, and no modes, when it fails.
    static QStringList read(const QSqlDatabase &database, QString *error = nullptr);
};
