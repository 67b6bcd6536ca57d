#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Responsibility: an operating session to be played, as read from a script file:
// who the decoder and the station are, how answered stations behave, and the
// steps in their order (dial, periods of decodes, answers, waits, clear, close).
struct SimScript
{
    // One decode of a period; it arrives arrivalMs into the period (-1: with the
    // mode's first pass).
    struct Decode
    {
        qint64 arrivalMs = -1;
        qint32 snr = 0;
        double deltaTime = 0;
        quint32 deltaFrequency = 0;
        QString message;
        int line = 0;
    };

    // How a station behaves once answered; anything left empty is made up.
    struct Partner
    {
        QString call;
        QString grid;
        QString report;      // the report it gives us, e.g. "-08"
        QString exchange;    // its contest exchange, e.g. "559 WI"
        QString name;
        QString comment;     // what the operator types into the log dialog
    };

    struct Step
    {
        enum class Kind { Dial, Period, Answer, Wait, Clear, Close, Special, Exchange };
        Kind kind = Kind::Wait;
        int line = 0;
        quint64 frequency = 0;      // Dial, in Hz
        QString mode;               // Dial
        QList<Decode> decodes;      // Period
        int periods = 1;            // Period: more than one are quiet ones
        QString call;               // Answer
        qint64 waitMs = 0;          // Wait
        int special = 0;            // Special
        QString text;               // Exchange
    };

    QString id = QStringLiteral("WSJT-X");
    QString version = QStringLiteral("2.6.1");
    QString revision = QStringLiteral("");
    QString deCall;
    QString deGrid;
    QString power;
    QHash<QString, Partner> partners;
    QList<Step> steps;
};
