#pragma once

#include "LogConnection.h"

#include <QString>

#include <memory>

// Responsibility: the way into the host log's database files: which engine opens
// them, and the connection it gives.
class LogDatabase
{
public:
    // How long a statement waits by default while the host log holds a file locked.
    static constexpr int BusyWaitMs = 2000;

    // Opens the file at path. A file that is not there is an error, never a new
    // empty database; ReadOnly can change nothing in it. nullptr, with the reason in
    // error, when it cannot be opened.
    static std::unique_ptr<LogConnection> open(const QString &path, LogConnection::Access access, QString *error);
};
