#include "HostLogStore.h"

#include "SchemaScripts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm:ss");

int yesNo(bool value)
{
    return value ? -1 : 0;
}

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

const char *const Columns =
    "CallSign, QSODate, QSOTime, DigiBand, Freq, QSOMode, RSTSent, RSTRcvd, Grid, Comment, Memo, "
    "DXCCPrefix, Continent, ValidDX, LoTWRec, QSLReceQSLcc, QSLRec, QSLSent, IOTA, Name";

void bindQso(QSqlQuery &q, const QsoRecord &r)
{
    q.addBindValue(r.callSign);
    q.addBindValue(r.qsoDate.isValid() ? r.qsoDate.toString(DateFormat) : QVariant());
    q.addBindValue(r.qsoTime.isValid() ? r.qsoTime.toString(TimeFormat) : QVariant());
    q.addBindValue(r.digiBand);
    q.addBindValue(r.freq);
    q.addBindValue(r.qsoMode);
    q.addBindValue(r.rstSent);
    q.addBindValue(r.rstRcvd);
    q.addBindValue(r.grid);
    q.addBindValue(r.comment);
    q.addBindValue(r.memo);
    q.addBindValue(r.dxccPrefix);
    q.addBindValue(r.continent);
    q.addBindValue(yesNo(r.validDx));
    q.addBindValue(yesNo(r.lotwRec));
    q.addBindValue(yesNo(r.qslReceQslcc));
    q.addBindValue(yesNo(r.qslRec));
    q.addBindValue(yesNo(r.qslSent));
    q.addBindValue(r.iota);
    q.addBindValue(r.name);
}

QString insertStatement(const QString &table)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
        .arg(quoted(table), QLatin1String(Columns));
}

} // namespace

HostLogStore::HostLogStore(const QString &connectionName)
    : m_connection(connectionName)
{
}

HostLogStore::~HostLogStore()
{
    close();
}

QSqlDatabase HostLogStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool HostLogStore::isPlainIdentifier(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return plain.match(name).hasMatch();
}

bool HostLogStore::open(const QString &logsMdbPath)
{
    close();
    QDir().mkpath(QFileInfo(logsMdbPath).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(logsMdbPath);
    // Two programs use the file at once: wait for a writer rather than fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    // Readers and the writer side by side (WAL), unless LUMBRA_JOURNAL_MODE=delete
    // asks for the classic journal, where a writer holding the file locks readers
    // out as the host log's own database engine does (see lockDatabase).
    const bool classic = qgetenv("LUMBRA_JOURNAL_MODE").compare("delete", Qt::CaseInsensitive) == 0;
    QSqlQuery(db).exec(classic ? QStringLiteral("PRAGMA journal_mode=DELETE") : QStringLiteral("PRAGMA journal_mode=WAL"));
    if (!SchemaScripts::migrate(db, QStringLiteral("logs"), &m_error)) {
        db.close();
        return false;
    }
    return true;
}

void HostLogStore::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool HostLogStore::exec(const QString &sql)
{
    QSqlQuery q(database());
    if (q.exec(sql))
        return true;
    m_error = q.lastError().text();
    return false;
}

QStringList HostLogStore::logNames()
{
    QStringList names;
    QSqlQuery q(database());
    q.exec(QStringLiteral("SELECT LogName FROM Aconfig ORDER BY rowid"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString HostLogStore::logTable(const QString &logName)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT LogFileName FROM Aconfig WHERE LogName = ?"));
    q.addBindValue(logName);
    if (q.exec() && q.next())
        return q.value(0).toString();
    return {};
}

bool HostLogStore::createLogTable(const QString &table)
{
    QString script = SchemaScripts::resourceText(QStringLiteral("log_table.sql"));
    script.replace(QLatin1String("%TABLE%"), quoted(table));
    script.replace(QLatin1String("%INDEX%"), table);
    QSqlDatabase db = database();
    return SchemaScripts::runScript(db, script, &m_error);
}

bool HostLogStore::usableTable(const QString &table)
{
    if (isPlainIdentifier(table))
        return true;
    m_error = QStringLiteral("Not a usable table name: %1").arg(table);
    return false;
}

bool HostLogStore::addLog(const QString &logName, const QString &tableName, const QString &ownCall)
{
    if (!usableTable(tableName))
        return false;
    QSqlDatabase db = database();
    if (!db.transaction()) {
        m_error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO Aconfig (LogName, LogFileName, CallSign) VALUES (?, ?, ?)"));
    q.addBindValue(logName);
    q.addBindValue(tableName);
    q.addBindValue(ownCall);
    if (!q.exec()) {
        m_error = q.lastError().text();
        db.rollback();
        return false;
    }
    if (!createLogTable(tableName)) {
        db.rollback();
        return false;
    }
    return db.commit();
}

qint64 HostLogStore::insertQso(const QString &table, const QsoRecord &qso)
{
    if (!usableTable(table))
        return -1;
    QSqlQuery q(database());
    q.prepare(insertStatement(table));
    bindQso(q, qso);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return -1;
    }
    return q.lastInsertId().toLongLong();
}

bool HostLogStore::insertQsos(const QString &table, const QList<QsoRecord> &qsos)
{
    if (!usableTable(table))
        return false;
    QSqlDatabase db = database();
    if (!db.transaction()) {
        m_error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    q.prepare(insertStatement(table));
    for (const QsoRecord &r : qsos) {
        bindQso(q, r);
        if (!q.exec()) {
            m_error = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

QList<QsoRecord> HostLogStore::lastQsos(const QString &table, int count)
{
    QList<QsoRecord> result;
    if (!isPlainIdentifier(table))
        return result;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID DESC LIMIT ?").arg(QLatin1String(Columns), quoted(table)));
    q.addBindValue(count);
    if (!q.exec())
        return result;
    while (q.next()) {
        QsoRecord r;
        int i = 0;
        r.callSign = q.value(i++).toString();
        r.qsoDate = QDate::fromString(q.value(i++).toString(), DateFormat);
        r.qsoTime = QTime::fromString(q.value(i++).toString(), TimeFormat);
        r.digiBand = q.value(i++).toString();
        r.freq = q.value(i++).toString();
        r.qsoMode = q.value(i++).toString();
        r.rstSent = q.value(i++).toString();
        r.rstRcvd = q.value(i++).toString();
        r.grid = q.value(i++).toString();
        r.comment = q.value(i++).toString();
        r.memo = q.value(i++).toString();
        r.dxccPrefix = q.value(i++).toString();
        r.continent = q.value(i++).toString();
        r.validDx = q.value(i++).toInt() != 0;
        r.lotwRec = q.value(i++).toInt() != 0;
        r.qslReceQslcc = q.value(i++).toInt() != 0;
        r.qslRec = q.value(i++).toInt() != 0;
        r.qslSent = q.value(i++).toInt() != 0;
        r.iota = q.value(i++).toString();
        r.name = q.value(i++).toString();
        result << r;
    }
    return result;
}

qint64 HostLogStore::qsoCount(const QString &table)
{
    if (!isPlainIdentifier(table))
        return -1;
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table))) && q.next())
        return q.value(0).toLongLong();
    return -1;
}
