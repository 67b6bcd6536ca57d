#include "LogLookups.h"

#include "CountryResolver.h"
#include "HostLog.h"
#include "LogDatabase.h"
#include "LookupSettings.h"
#include "SqlIdentifier.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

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

} // namespace

LogLookups::LogLookups(const LookupSettings &settings)
    : m_settings(settings)
{
}

LogLookups::~LogLookups()
{
    closeConnection();
}

QSqlDatabase LogLookups::database() const
{
    return m_connection ? m_connection->database() : QSqlDatabase();
}

bool LogLookups::isOpen() const
{
    return m_connection != nullptr;
}

void LogLookups::closeConnection()
{
    // No connection closes with a statement still prepared on it.
    dropStatements();
    m_connection.reset();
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
    // A missing file is an error, not a new empty log; a file the host log holds
    // busy is waited for briefly.
    QString openError;
    m_connection = LogDatabase::open(hostLog.databasePath(), LogConnection::Access::ReadWrite, &openError);
    if (!m_connection)
        return openError;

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
    if (m_connection)
        m_connection->setBusyWait(ms);
}

void LogLookups::setCurrentLogName(const QString &name)
{
    m_logName = name;
}

QString LogLookups::switchLog(const QString &name)
{
    m_logName = name;
    // The log name is a bound value, so a name with a quote in it is just a name.
    QSqlQuery aconfig(database());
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
    if (!m_connection)
        return QStringLiteral("The log database is not open.");
    // The table must be there. A lookup statement it cannot take (a column that
    // an older log lacks) fails only the stations that need that statement.
    QString tableError;
    if (!m_connection->prepare(QStringLiteral("SELECT * FROM %1 WHERE 0 = 1").arg(m_connection->dialect().identifier(m_logTable)),
                               &tableError))
        return tableError;
    // Prepared now where they can be, to spare the first decoded stations the work.
    for (int s = 0; s < StatementCount; ++s)
        statement(Statement(s));
    return {};
}

void LogLookups::dropStatements()
{
    for (std::unique_ptr<LogStatement> &s : m_statements)
        s.reset();
}

QString LogLookups::statementText(Statement s, const QString &table, const SqlDialect &dialect)
{
    // Every lookup needs its first row only: the engine is told so, as a driver may
    // otherwise read every row before it hands over the first.
    const QString text = fullStatementText(s, dialect.identifier(table));
    return text.isEmpty() ? text : dialect.firstRowOnly(text);
}

QString LogLookups::fullStatementText(Statement s, const QString &t)
{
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
        // A row counts only with a callsign in it.
        return QStringLiteral("SELECT * FROM %1 WHERE DXCCPrefix = :prefix and DigiBand =:band").arg(t)
            + QLatin1String(ConfirmationClauses[s - Confirmed]) + QStringLiteral(" and CallSign <> ''");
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

LogStatement *LogLookups::statement(Statement s, QString *error)
{
    std::unique_ptr<LogStatement> &slot = m_statements[s];
    if (slot)
        return slot.get();
    if (!m_connection || !SqlIdentifier::isPlain(m_logTable))
        return nullptr;
    slot = m_connection->prepare(statementText(s, m_logTable, m_connection->dialect()), error);
    return slot.get();
}

std::optional<int> LogLookups::FindCall(const QString &call, const QString &band, const QString &mode)
{
    m_notConfirmed = false;
    if (call.isEmpty())
        return NothingNew;
    if (!m_countries || !m_connection)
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
    LogStatement *worked = statement(since ? EntityWorkedSince : EntityWorked);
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
        LogStatement *onBand = statement(EntityOnBand);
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
        LogStatement *inMode = statement(EntityOnBandAndMode);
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
        LogStatement *confirmed = statement(Statement(Confirmed + clause));
        if (!confirmed)
            return std::nullopt;
        confirmed->bind(":prefix", prefix);
        confirmed->bind(":band", band);
        const int callSign = confirmed->columnIndex("CallSign");
        bool any = false;
        LogStatement::Step step = LogStatement::Step::Row;
        while (!any && callSign >= 0 && (step = confirmed->step()) == LogStatement::Step::Row)
            any = !confirmed->columnIsEmpty(callSign);
        confirmed->reset();
        if (step == LogStatement::Step::Failed)
            return std::nullopt;
        m_notConfirmed = !any;
    }
    return code;
}

std::optional<int> LogLookups::callsignCode(const QByteArray &call, const QByteArray &band, const QByteArray &mode)
{
    LogStatement *same = statement(CallOnBandAndMode);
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

    LogStatement *otherBand = statement(CallOnOtherBand);
    if (!otherBand)
        return std::nullopt;
    otherBand->bind(":band", band);
    otherBand->bind(":call", call);
    found = otherBand->findsRow();
    if (!found)
        return std::nullopt;
    if (*found)
        return NewCallOnBandOrMode;

    LogStatement *otherMode = statement(CallInOtherMode);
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

    LogStatement *any = statement(CallWorked);
    if (!any)
        return std::nullopt;
    any->bind(":call", call);
    found = any->findsRow();
    if (!found)
        return std::nullopt;
    return *found ? NothingNew : NewCall;
}
