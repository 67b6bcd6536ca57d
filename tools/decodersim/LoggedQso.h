#pragma once

#include <QDateTime>
#include <QString>

// Responsibility: one QSO as the QSO Logged message carries it.
struct LoggedQso
{
    QDateTime timeOff;
    QString dxCall;
    QString dxGrid;
    quint64 txFrequency = 0;
    QString mode;
    QString reportSent;
    QString reportReceived;
    QString txPower;
    QString comments;
    QString name;
    QDateTime timeOn;
    QString operatorCall;
    QString myCall;
    QString myGrid;
    QString exchangeSent;
    QString exchangeReceived;
    QString propagationMode;
};
