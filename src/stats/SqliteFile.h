#pragma once

#include <QSqlDatabase>
#include <QString>

// Responsibility: a connection of its own to one of the host log's database files,
// for reading: opened through a URI in mode "ro", so a missing file is an error
// and never a new empty database, and nothing here can change the host log's data.
class SqliteFile
{
public:
    // A connection name no other connection of this process has.
    static QString connectionName(const char *purpose);
    // The file as a URI that SQLite opens for reading only.
    static QString readOnlyUri(const QString &path);
    // Opens the file at path on the named connection; check isOpen() and lastError().
    static QSqlDatabase open(const QString &connection, const QString &path);
};
