#pragma once

#include <QString>

// Responsibility: the decoder's state as its Status message carries it, field for
// field; a null text (QString()) goes out as a null text, as WSJT-X sends it.
struct DecoderStatus
{
    quint64 dialFrequency = 0;
    QString mode;
    QString dxCall;
    QString report;
    QString txMode;
    bool txEnabled = false;
    bool transmitting = false;
    bool decoding = false;
    quint32 rxDf = 1500;
    quint32 txDf = 1500;
    QString deCall;
    QString deGrid;
    QString dxGrid;
    bool txWatchdog = false;
    QString subMode;
    bool fastMode = false;
    quint8 specialOperationMode = 0;
    // The largest quint32 means "not applicable".
    quint32 frequencyTolerance = 0xFFFFFFFF;
    quint32 trPeriod = 0xFFFFFFFF;
    QString configurationName = QStringLiteral("Default");
    QString txMessage;
};
