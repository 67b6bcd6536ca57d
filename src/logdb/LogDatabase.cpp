#include "LogDatabase.h"

#include "OdbcConnection.h"
#include "SqliteConnection.h"

LogDatabase::Choice LogDatabase::choiceFrom(const QString &setting)
{
    const QString text = setting.trimmed();
    Choice choice;
    if (text.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0)
        return choice;
    if (text.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0) {
        choice.odbc = true;
        choice.drivers = systemOdbcDrivers();
        return choice;
    }
    if (text.startsWith(QLatin1String("odbc:"), Qt::CaseInsensitive) && text.size() > 5) {
        choice.odbc = true;
        choice.drivers = {text.mid(5).trimmed()};
        return choice;
    }
    return systemDefault() == QLatin1String("odbc") ? choiceFrom(QStringLiteral("odbc")) : choice;
}

LogDatabase::Choice LogDatabase::currentChoice()
{
    return choiceFrom(qEnvironmentVariable("ORVANTA_LOG_DATABASE"));
}

std::unique_ptr<LogConnection> LogDatabase::open(const QString &path, LogConnection::Access access, QString *error)
{
    return open(path, access, currentChoice(), error);
}

std::unique_ptr<LogConnection> LogDatabase::open(const QString &path, LogConnection::Access access,
                                                 const Choice &choice, QString *error)
{
    if (!choice.odbc)
        return SqliteConnection::open(path, access, BusyWaitMs, error);
    QString odbcError;
    std::unique_ptr<LogConnection> connection = OdbcConnection::open(path, access, choice.drivers, BusyWaitMs, &odbcError);
    if (!connection && odbcError.startsWith(QLatin1String("No ODBC driver")))
        odbcError += QLatin1Char(' ') + odbcDriverHelp();
    if (!connection && error)
        *error = odbcError;
    return connection;
}
