#pragma once

#include "LogConnection.h"

#include <QString>
#include <QStringList>

#include <memory>

// Responsibility: the way into the host log's database files: which engine opens
// them, and the connection it gives.
//
// The environment variable ORVANTA_LOG_DATABASE chooses: "sqlite" opens the files
// directly with SQLite (the stand-in's format; the default on Linux), "odbc" goes
// through ODBC with this system's drivers for the host log (the default on Windows:
// the Access drivers), "odbc:<driver>" through ODBC with the named driver only.
class LogDatabase
{
public:
    // How long a statement waits by default while the host log holds a file locked.
    static constexpr int BusyWaitMs = 2000;

    struct Choice
    {
        bool odbc = false;
        QStringList drivers; // ODBC drivers in the order they are tried
    };

    // The choice a setting's text names; empty or unknown text: this system's default.
    static Choice choiceFrom(const QString &setting);
    // The choice ORVANTA_LOG_DATABASE names.
    static Choice currentChoice();
    // This system's ODBC drivers for the host log's files, in the order they are tried.
    static QStringList systemOdbcDrivers();
    // What to install when none of them is there.
    static QString odbcDriverHelp();

    // Opens the file at path. A file that is not there is an error, never a new
    // empty database; ReadOnly can change nothing in it. nullptr, with the reason in
    // error, when it cannot be opened.
    static std::unique_ptr<LogConnection> open(const QString &path, LogConnection::Access access, QString *error);
    static std::unique_ptr<LogConnection> open(const QString &path, LogConnection::Access access, const Choice &choice,
                                               QString *error);

private:
    // This system's default setting: "sqlite" or "odbc".
    static QString systemDefault();
};
