#pragma once

#include <QString>
#include <QStringList>

// Responsibility: the messages of one QSO after the operator answered a station:
// what we send in each of our periods and what the station sends back, in the
// standard order (locator, report, R+report, RR73, 73) or a contest's (exchange,
// R+exchange, RR73).
class QsoExchange
{
public:
    struct Setup
    {
        QString myCall;
        QString myGrid;
        QString call;
        QString grid;
        qint32 theirSnr = 0;         // how we hear them: our report
        QString reportFromThem;      // how they hear us, e.g. "-08"
        bool contest = false;
        QString myExchange;
        QString theirExchange;
    };

    explicit QsoExchange(const Setup &setup);

    const Setup &setup() const { return m_setup; }
    bool ourTurn() const { return m_ourTurn; }
    // What we send now, and whether the QSO is complete once it is sent.
    QString ourMessage() const;
    bool ourMessageEnds() const;
    // What the station answers to our last message.
    QString partnerMessage() const;
    void ourMessageSent();
    void partnerMessageHeard();

    // Reports as the messages and the log write them: "-12", "+05".
    static QString reportText(qint32 snr);
    QString reportSent() const { return reportText(m_setup.theirSnr); }

private:
    Setup m_setup;
    QStringList m_ours;
    QStringList m_theirs;
    int m_step = 0;
    bool m_ourTurn = true;
};
