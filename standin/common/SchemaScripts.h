#pragma once

#include <QSqlDatabase>
#include <QString>

// Responsibility: brings a stand-in database up to date with its numbered schema
// scripts ("<kind>_NNN_*.sql" among the stand-in's resources), each applied once,
// in order, inside a transaction; the database's user_version counts them.
class SchemaScripts
{
public:
    // kind: "logs" or "awards". False with the database's error text.
    static bool migrate(QSqlDatabase &db, const QString &kind, QString *error);
    // Runs every statement of a script text (statements end with ';').
    static bool runScript(QSqlDatabase &db, const QString &script, QString *error);
    static QString resourceText(const QString &name);
};
