#pragma once

#include <QString>

// Responsibility: one decoded message as the Decode message carries it.
struct DecodedMessage
{
    bool isNew = true;         // false when sent again for a Replay
    quint32 time = 0;          // start of its period, milliseconds since midnight UTC
    qint32 snr = 0;
    double deltaTime = 0;      // seconds; WSJT-X keeps it as a float
    quint32 deltaFrequency = 0;
    QString mode;              // "~" FT8, "+" FT4
    QString message;
    bool lowConfidence = false;
    bool offAir = false;       // decoded from a recording
};
