#pragma once

#include <QString>

class DatagramReader;

// Responsibility: the fields of a QSO Logged datagram that the transfer to the
// host log uses, read whole before anything is written, so that a datagram cut
// short logs nothing half-read.
struct QsoLoggedMessage
{
    QString dxCall;            // trimmed
    QString dxGrid;            // trimmed
    quint64 txFrequency = 0;   // hertz
    QString mode;              // trimmed
    QString reportSent;        // trimmed; the transfer applies its report rules
    QString reportReceived;    // trimmed
    QString comment;           // trimmed
    bool hasExchange = false;  // WSJT-X only: the two exchange fields were read
    QString exchangeSent;      // trimmed
    QString exchangeReceived;  // trimmed

    // Reads from the reader's position just after the message type. The fields
    // after the comment are read only from WSJT-X (wsjtxFields).
    static QsoLoggedMessage read(DatagramReader &reader, bool wsjtxFields);
};
