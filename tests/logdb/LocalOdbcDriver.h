#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// The SQLite3 ODBC driver registered for this test process only: unixODBC reads
// its driver list from ODBCSYSINI's odbcinst.ini, here a file of the test's own,
// never the machine's /etc. Call before the first ODBC connection.
inline bool registerLocalOdbcDriver()
{
    static QTemporaryDir dir;
    static const bool done = [] {
        if (!dir.isValid())
            return false;
        QFile ini(dir.filePath(QStringLiteral("odbcinst.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[SQLite3]\n"
                  "Description=SQLite3 ODBC driver, for the tests\n"
                  "Driver=" ORVANTA_SQLITE_ODBC_DRIVER "\n");
        ini.close();
        QFile(dir.filePath(QStringLiteral("odbc.ini"))).open(QIODevice::WriteOnly);
        qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
        qputenv("ODBCINI", dir.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
        return true;
    }();
    return done;
}
