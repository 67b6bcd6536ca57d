#include "LogDatabase.h"

#include "SqliteConnection.h"

std::unique_ptr<LogConnection> LogDatabase::open(const QString &path, LogConnection::Access access, QString *error)
{
    return SqliteConnection::open(path, access, BusyWaitMs, error);
}
