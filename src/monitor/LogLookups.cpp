#include "LogLookups.h"

#include "CountryResolver.h"
#include "HostLog.h"
#include "LookupSettings.h"
#include "SqlIdentifier.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <atomic>

#include <sqlite3.h>

namespace {

// The confirmation clauses, first matching choice first: LoTW, eQSL, Paper.
const char *const ConfirmationClauses[] = {
    " and (LoTWRec or QSLReceQSLcc or QSLRec)",
    " and (LoTWRec or QSLReceQSLcc)",
    " and (LoTWRec or QSLRec)",
    " and (QSLReceQSLcc or QSLRec)",
    " and QSLReceQSLcc",
    " and LoTWRec",
    " and QSLRec",
};

QString nextConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("orvanta-log-%1").arg(++count);
}

} // namespace

LogLookups::LogLookups(const LookupSettings &settings)
    : m_settings(settings)
    , m_connectionName(nextConnectionName())
{
}

LogLookups::~LogLookups()
{
    closeConnection();
}

QSqlDatabase LogLookups::database() const
{
    return m_database;
}

bool LogLookups::isOpen() const
{
    return m_database.isOpen();
}

void LogLookups::closeConnection()
{
    // SQLite closes no connection with a statement still prepared on it.
    dropStatements();
    m_handle = nullptr;
    if (!m_database.isValid())
        return;
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString LogLookups::open(HostLog &hostLog, CountryResolver &countries)
{
    m_countries = &countries;
    if (!hostLog.openRegistryKey())
        return {};
    const QString installPath = hostLog.installPath();
    m_logName = hostLog.currentLogName();

    closeConnection();
    ++m_generation;
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // Opened through a URI in mode rw, so that a missing file is an error instead
    // of a new empty database; the host log writes while this reads, so a busy file
    // is waited for briefly.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(hostLog.databasePath()).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=rw"));
    m_database.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyWaitMs));
    if (!m_database.open())
        return m_database.lastError().text();
    QString handleError;
    m_handle = SqliteStatement::handleOf(m_database, &handleError);
    if (!m_handle)
        return handleError;

    if (QString error = switchLog(m_logName); !error.isEmpty())
        return error;
    if (QString error = openLogTable(); !error.isEmpty())
        return error;
    QString error;
    if (!countries.Load(installPath, &error))
        return error;
    return {};
}

void LogLookups::setBusyWait(int ms)
{
    if (m_handle)
        sqlite3_busy_timeout(m_handle, ms);
}

void LogLookups::setCurrentLogName(const QString &name)
{
    m_logName = name;
}

QString LogLookups::switchLog(const QString &name)
{
    m_logName = name;
    // The log name is a bound value, so a name with a quote in it is just a name.
    QSqlQuery aconfig(m_database);
    aconfig.setForwardOnly(true);
    if (!aconfig.prepare(QStringLiteral("SELECT * FROM Aconfig WHERE LogName = :name")))
        return aconfig.lastError().text();
    aconfig.bindValue(QStringLiteral(":name"), name);
    if (!aconfig.exec())
        return aconfig.lastError().text();
    m_logTable = aconfig.next() ? aconfig.value(QStringLiteral("LogFileName")).toString() : QString();
    dropStatements();
    ++m_generation;
    return {};
}

QString LogLookups::openLogTable()
{
    if (m_logTable.isEmpty())
        return QStringLiteral("No log table is named for the log \"%1\".").arg(m_logName);
    if (!SqlIdentifier::isPlain(m_logTable))
        return QStringLiteral("The log table name \"%1\" cannot be used.").arg(m_logTable);
    dropStatements();
    // The table must be there. A lookup statement it cannot take (a column that
    // an older log lacks) fails only the stations that need that statement.
    SqliteStatement table;
    if (!table.prepare(m_handle, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(SqlIdentifier::quoted(m_logTable))))
        return table.lastError();
    // Prepared now where they can be, to spare the first decoded stations the work.
    for (int s = 0; s < StatementCount; ++s)
        statement(Statement(s));
    return {};
}

void LogLookups::dropStatements()
{
    for (SqliteStatement &s : m_statements)
        s.finalize();
}

QString LogLookups::statementText(Statement s, const QString &table)
{
    const QString t = SqlIdentifier::quoted(table);
    switch (s) {
    case EntityWorked:
        return QStringLiteral("SELECT DXCCPrefix FROM %1 WHERE ValidDX AND DXCCPrefix = :prefix").arg(t);
    case EntityWorkedSince:
        return QStringLiteral("SELECT DXCCPrefix FROM %1 WHERE ValidDX AND QSODate >=:date and DXCCPrefix = :prefix")
            .arg(t);
    case EntityOnBand:
        return QStringLiteral("SELECT DXCCPrefix FROM %1 WHERE ValidDX AND DXCCPrefix = :prefix and DigiBand =:band")
            .arg(t);
    case EntityOnBandAndMode:
        return QStringLiteral("SELECT CallSign, QSOMode, DXCCPrefix, DigiBand FROM %1 WHERE ValidDX AND DXCCPrefix = "
                              ":prefix and DigiBand =:band and QSOMode = :mode")
            .arg(t);
    case CallOnBandAndMode:
        return QStringLiteral("SELECT CallSign, DigiBand, QSOMode FROM %1 WHERE CallSign = :call and DigiBand =:band "
                              "and QSOMode = :mode")
            .arg(t);
    case CallOnOtherBand:
        return QStringLiteral("SELECT CallSign, DigiBand, QSOMode FROM %1 WHERE not DigiBand =:band and CallSign = :call")
            .arg(t);
    case CallInOtherMode:
        return QStringLiteral("SELECT CallSign, DigiBand, QSOMode FROM %1 WHERE DigiBand =:band and CallSign = :call "
                              "and not QSOMode = :mode")
            .arg(t);
    case CallWorked:
        return QStringLiteral("SELECT CallSign FROM %1 WHERE CallSign = :call").arg(t);
    case StatementCount:
        break;
    default:
        return QStringLiteral("SELECT * FROM %1 WHERE DXCCPrefix = :prefix and DigiBand =:band").arg(t)
            + QLatin1String(ConfirmationClauses[s - Confirmed]);
    }
    return {};
}

int LogLookups::confirmationClause(bool lotw, bool eqsl, bool paper)
{
    if (lotw && eqsl && paper)
        return 0;
    if (lotw && eqsl)
        return 1;
    if (lotw && paper)
        return 2;
    if (eqsl && paper)
        return 3;
    if (eqsl)
        return 4;
    if (lotw)
        return 5;
    if (paper)
        return 6;
    return -1;
}

SqliteStatement *LogLookups::statement(Statement s, QString *error)
{
    SqliteStatement &slot = m_statements[s];
    if (slot.isPrepared())
        return &slot;
    if (!m_handle || !SqlIdentifier::isPlain(m_logTable))
        return nullptr;
    if (!slot.prepare(m_handle, statementText(s, m_logTable))) {
        if (error)
            *error = slot.lastError();
        return nullptr;
    }
    return &slot;
}

std::optional<int> LogLookups::FindCall(const QString &call, const QString &band, const QString &mode)
{
    m_notConfirmed = false;
    if (call.isEmpty())
        return NothingNew;
    if (!m_countries || !m_handle || !m_database.isOpen())
        return std::nullopt;

    QString prefix;
    const CountryResolver::Outcome entity = m_countries->Resolve(call, QDateTime::currentDateTime(), prefix);
    if (entity == CountryResolver::Outcome::Failed)
        return std::nullopt;
    const QByteArray callText = call.toUtf8(), bandText = band.toUtf8(), modeText = mode.toUtf8();
    if (entity == CountryResolver::Outcome::Found) {
        const std::optional<int> code = entityCode(prefix.toUtf8(), bandText, modeText);
        if (!code || *code != NothingNew)
            return code;
    }
    return callsignCode(callText, bandText, modeText);
}

std::optional<int> LogLookups::entityCode(const QByteArray &prefix, const QByteArray &band, const QByteArray &mode)
{
    int code = NothingNew;

    const bool since = m_settings.cbDate();
    SqliteStatement *worked = statement(since ? EntityWorkedSince : EntityWorked);
    if (!worked)
        return std::nullopt;
    if (since)
        worked->bind(":date", m_settings.DateTimePicker1());
    worked->bind(":prefix", prefix);
    const std::optional<bool> workedAtAll = worked->findsRow();
    if (!workedAtAll)
        return std::nullopt;
    if (!*workedAtAll)
        code = NewCountry;

    if (code == NothingNew) {
        // On the band at all, whatever the date.
        SqliteStatement *onBand = statement(EntityOnBand);
        if (!onBand)
            return std::nullopt;
        onBand->bind(":prefix", prefix);
        onBand->bind(":band", band);
        const std::optional<bool> found = onBand->findsRow();
        if (!found)
            return std::nullopt;
        if (!*found)
            code = NewCountryOnBand;
    }

    if (code == NothingNew) {
        SqliteStatement *inMode = statement(EntityOnBandAndMode);
        if (!inMode)
            return std::nullopt;
        inMode->bind(":prefix", prefix);
        inMode->bind(":band", band);
        inMode->bind(":mode", mode);
        const std::optional<bool> found = inMode->findsRow();
        if (!found)
            return std::nullopt;
        if (!*found)
            code = NewCountryOnMode;
    }

    // The confirmation test, whatever the code so far; it has no ValidDX condition.
    const int clause = confirmationClause(m_settings.cbLoTWRec(), m_settings.cbeQSLRec(), m_settings.cbPaper());
    if (clause >= 0) {
        SqliteStatement *confirmed = statement(Statement(Confirmed + clause));
        if (!confirmed)
            return std::nullopt;
        confirmed->bind(":prefix", prefix);
        confirmed->bind(":band", band);
        const int callSign = confirmed->columnIndex("CallSign");
        bool any = false;
        SqliteStatement::Step step = SqliteStatement::Step::Row;
        while (!any && callSign >= 0 && (step = confirmed->step()) == SqliteStatement::Step::Row)
            any = !confirmed->columnIsEmpty(callSign);
        confirmed->reset();
        if (step == SqliteStatement::Step::Failed)
            return std::nullopt;
        m_notConfirmed = !any;
    }
    return code;
}

std::optional<int> LogLookups::callsignCode(const QByteArray &call, const QByteArray &band, const QByteArray &mode)
{
    SqliteStatement *same = statement(CallOnBandAndMode);
    if (!same)
        return std::nullopt;
    same->bind(":call", call);
    same->bind(":band", band);
    same->bind(":mode", mode);
    std::optional<bool> found = same->findsRow();
    if (!found)
        return std::nullopt;
    if (*found)
        return WorkedOnBandAndMode;

    SqliteStatement *otherBand = statement(CallOnOtherBand);
    if (!otherBand)
        return std::nullopt;
    otherBand->bind(":band", band);
    otherBand->bind(":call", call);
    found = otherBand->findsRow();
    if (!found)
        return std::nullopt;
    if (*found)
        return NewCallOnBandOrMode;

    SqliteStatement *otherMode = statement(CallInOtherMode);
    if (!otherMode)
        return std::nullopt;
    otherMode->bind(":band", band);
    otherMode->bind(":call", call);
    otherMode->bind(":mode", mode);
    found = otherMode->findsRow();
    if (!found)
        return std::nullopt;
    if (*found)
        return NewCallOnBandOrMode;

    SqliteStatement *any = statement(CallWorked);
    if (!any)
        return std::nullopt;
    any->bind(":call", call);
    found = any->findsRow();
    if (!found)
        return std::nullopt;
    return *found ? NothingNew : NewCall;
}
