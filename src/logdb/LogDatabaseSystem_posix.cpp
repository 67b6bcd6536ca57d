#include "LogDatabase.h"

// Here the stand-in's SQLite files are read directly; ODBC goes through unixODBC.

QString LogDatabase::systemDefault()
{
    return QStringLiteral("sqlite");
}

QStringList LogDatabase::systemOdbcDrivers()
{
    return {QStringLiteral("SQLite3")};
}

QString LogDatabase::odbcDriverHelp()
{
    return QStringLiteral("Install unixODBC and its SQLite3 driver (Debian: unixodbc, libsqliteodbc).");
}
