#include "SqliteFile.h"

#include <QFileInfo>
#include <QUrl>

#include <atomic>

QString SqliteFile::connectionName(const char *purpose)
{
    static std::atomic<int> count{0};
    return QStringLiteral("orvanta-%1-%2").arg(QLatin1String(purpose)).arg(++count);
}

QString SqliteFile::readOnlyUri(const QString &path)
{
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=ro"));
    return uri.toString(QUrl::FullyEncoded);
}

QSqlDatabase SqliteFile::open(const QString &connection, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::contains(connection) ? QSqlDatabase::database(connection, false)
                                                         : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.close();
    db.setDatabaseName(readOnlyUri(path));
    // The host log writes while this reads: a busy file is waited for briefly.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    db.open();
    return db;
}
