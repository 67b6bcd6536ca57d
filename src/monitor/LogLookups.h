#pragma once

#include "LogConnection.h"
#include "LogDatabase.h"

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class CountryResolver;
class HostLog;
class LookupSettings;

// Responsibility: the one connection to the host log's log database, the log that
// is current in it, and FindCall: how new a decoded station is for that log.
//
// The database is the host log's db/logs.mdb, opened once at start and kept open
// for the program's life; other windows query over the same connection
// (database()). Every value goes into a statement as a bound parameter; the log
// table's name, read from Aconfig, goes in only when it is a plain identifier, and
// quoted. A statement "finds a row" when its first row has a non-empty first
// column. FindCall runs for every decoded station, so each of its statements is
// prepared once per log table and kept (LogStatement) rather than run through
// QSqlQuery. Nothing else is kept between
// lookups, and every statement is reset as soon as its row is read, so no read
// stays open on an old state of the log and a QSO the host log has just saved
// counts at once.
//
// Everything here runs on the user-interface thread; nothing overlaps.
class LogLookups
{
public:
    // The find code: entity codes (1, 2, 6) are decided before callsign codes (3, 4, 5).
    enum FindCode : int {
        NothingNew = 0,
        NewCountry = 1,
        NewCountryOnBand = 2,
        WorkedOnBandAndMode = 3,
        NewCallOnBandOrMode = 4,
        NewCall = 5,
        NewCountryOnMode = 6,
    };

    explicit LogLookups(const LookupSettings &settings);
    ~LogLookups();
    LogLookups(const LogLookups &) = delete;
    LogLookups &operator=(const LogLookups &) = delete;

    // The opening at start: the host log's registry key, its install path, the
    // current log from its settings file, the database (and its SQLite handle),
    // the log's table from Aconfig, the check that the table is there, and the
    // country files into countries, in that order. A failure stops the remaining steps and returns the
    // error's own text; empty when every step was done, and also when the registry
    // key cannot be opened, which stops the opening without a message
    // (isOpen() then stays false).
    QString open(HostLog &hostLog, CountryResolver &countries);
    bool isOpen() const;

    // The find code of call on band (a band label) in mode, and with it the
    // not-confirmed flag. An empty call gives 0 without the database. Nothing
    // (nullopt) when the lookup failed: the connection or the country files not
    // open, no usable log table, a statement the database rejects.
    std::optional<int> FindCall(const QString &call, const QString &band, const QString &mode);
    // Set by the last FindCall when the station's entity has no QSO on the band
    // with one of the confirmations considered.
    bool notConfirmed() const { return m_notConfirmed; }

    // A log switch, step by step (LogSwitchWatch runs them in order): the new name
    // is set first; switchLog runs the Aconfig statement for it and takes its table
    // (empty when no row names one), returning the database's error text when the
    // statement is rejected; openLogTable, where the log's table is first used,
    // returns an error when there is no usable table. A lookup statement the
    // table cannot take fails only the lookups that need it.
    void setCurrentLogName(const QString &name);
    QString switchLog(const QString &name);
    QString openLogTable();

    QString currentLogName() const { return m_logName; }
    QString currentLogTable() const { return m_logTable; }
    QSqlDatabase database() const;
    // The connection itself, for statements prepared once and run often; nullptr
    // while the database is not open.
    LogConnection *connection() const { return m_connection.get(); }
    // How long a statement waits, at most, while the host log holds the database
    // locked, before it fails with "database is locked". The connection waits
    // BusyWaitMs; a caller on the user-interface thread that must not be held
    // long (a decoded station) asks for less while it runs its statements.
    static constexpr int BusyWaitMs = LogDatabase::BusyWaitMs;
    void setBusyWait(int ms);

    // Changes whenever statements prepared on the connection must be prepared again
    // (the connection reopened, another log table).
    quint64 generation() const { return m_generation; }

private:
    enum Statement {
        EntityWorked,
        EntityWorkedSince,
        EntityOnBand,
        EntityOnBandAndMode,
        // One per choice of confirmations, in the order of confirmationClause().
        Confirmed,
        CallOnBandAndMode = Confirmed + 7,
        CallOnOtherBand,
        CallInOtherMode,
        CallWorked,
        StatementCount
    };

    static QString statementText(Statement s, const QString &table, const SqlDialect &dialect);
    // The same on a quoted table name, before the engine is told it needs one row.
    static QString fullStatementText(Statement s, const QString &quotedTable);
    // Index (0..6) of the confirmation clause for the kinds chosen; -1 when none.
    static int confirmationClause(bool lotw, bool eqsl, bool paper);

    // The statement, prepared on first use for the current table; nullptr when
    // that fails (error, when given, says why).
    LogStatement *statement(Statement s, QString *error = nullptr);
    void dropStatements();
    // The values in UTF-8, converted once for all the statements of a lookup.
    std::optional<int> entityCode(const QByteArray &prefix, const QByteArray &band, const QByteArray &mode);
    std::optional<int> callsignCode(const QByteArray &call, const QByteArray &band, const QByteArray &mode);
    void closeConnection();

    const LookupSettings &m_settings;
    CountryResolver *m_countries = nullptr;
    std::unique_ptr<LogConnection> m_connection;
    QString m_logName;
    QString m_logTable;
    bool m_notConfirmed = false;
    std::array<std::unique_ptr<LogStatement>, StatementCount> m_statements;
    quint64 m_generation = 0;
};
