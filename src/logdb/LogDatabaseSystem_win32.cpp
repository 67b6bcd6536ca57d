#include "LogDatabase.h"

// The host log's files are Jet databases, reached through the Access ODBC drivers:
// the newer one (Access Database Engine, 32 or 64 bit) first, then the one that
// comes with 32-bit Windows.

QString LogDatabase::systemDefault()
{
    return QStringLiteral("odbc");
}

QStringList LogDatabase::systemOdbcDrivers()
{
    return {QStringLiteral("Microsoft Access Driver (*.mdb, *.accdb)"), QStringLiteral("Microsoft Access Driver (*.mdb)")};
}

QString LogDatabase::odbcDriverHelp()
{
    return QStringLiteral("Install the Microsoft Access Database Engine (its driver \"Microsoft Access Driver (*.mdb, "
                          "*.accdb)\"), of the same bitness as Orvanta.");
}
