#pragma once

#include "AwardStatements.h"
#include "CrossTable.h"
#include "LogConnection.h"

#include <QList>
#include <QString>

#include <memory>

// Responsibility: the statistics' own connection to the host log's log database,
// with its awards database attached, and the two result sets a run fills: the
// summary per band and the cross table.
//
// The connection is opened at the first run and kept; it reads only. A run closes
// both result sets first and fills them only when every statement succeeded, so a
// failed run leaves them closed.
class AwardQuery
{
public:
    AwardQuery(QString logDatabasePath, QString awardsPath);
    ~AwardQuery();
    AwardQuery(const AwardQuery &) = delete;
    AwardQuery &operator=(const AwardQuery &) = delete;

    // Runs the award's statements; empty on success, else the database's error text.
    QString run(const AwardStatements::Run &run);
    // Closes both result sets.
    void close();
    bool isOpen() const { return m_open; }

    const QList<SummaryRow> &summary() const { return m_summary; }
    const CrossTable &crossTable() const { return m_crossTable; }
    CrossTable &crossTable() { return m_crossTable; }

    // The first step of a run, on a connection with the awards database attached
    // and the temporary table made: the award's QSOs summed by entry key and band
    // into it. The error's text, or empty.
    static QString groupAwardQsos(LogConnection &db, const AwardStatements::Run &run);

private:
    QString connect();

    QString m_logDatabasePath;
    QString m_awardsPath;
    std::unique_ptr<LogConnection> m_connection;
    bool m_open = false;
    QList<SummaryRow> m_summary;
    CrossTable m_crossTable;
};
