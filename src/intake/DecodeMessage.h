#pragma once

#include <QByteArray>
#include <QString>

class DatagramReader;

// Responsibility: the fields of one Decode datagram and its raw decode (the bytes
// that become a Reply when the user answers the station).
struct DecodeMessage
{
    QString id;
    bool isNew = false;
    quint32 time = 0;          // milliseconds since midnight
    qint32 snr = 0;
    double deltaTime = 0;
    quint32 deltaFrequency = 0;
    QString mode;
    QString message;
    bool lowConfidence = false;
    // Magic through Id, then Time through Low confidence: a Reply's fields with
    // the message type still 2. Neither New nor anything after Low confidence.
    QByteArray rawDecode;

    // Reads from the reader's position just after the message type. A Decode that
    // is not New is read only up to New.
    static DecodeMessage read(DatagramReader &reader);
};
