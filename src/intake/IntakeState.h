#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// Responsibility: what the program knows of the decoder and the current QSO
// between datagrams. Only the datagram handling writes it (the launchers set the
// transfer flag and empty the current mode); windows read it between datagrams.
struct IntakeState
{
    QByteArray datagram;          // the datagram being handled, unconverted

    QString decoderId;            // Heartbeat Id
    QString decoderCaption;       // "<Id> v<Version>", the main window's caption
    QHostAddress decoderAddress;  // sender of the last answered Heartbeat
    quint16 decoderPort = 0;

    QString currentMode;          // Tx mode of the last Status read with the transfer on
    QString currentBand;          // band label of the last Status dial frequency
    bool txEnabled = false;
    quint8 specialOperationMode = 0;
    bool transfer = false;        // QSO transfer to the host log switched on
    bool closing = false;         // the decoder said Close and the program is to follow

    // Set while one Decode is handled; cleared for every datagram.
    bool cqFlag = false;
    bool rr73Flag = false;
    bool lotwUser = false;
    bool eqslUser = false;
    QString cqDirection;          // the CQ's modifier: DX, NA, POTA, 123, TEST...

    QByteArray rawDecode;         // the last Decode, laid out as a Reply of type 2
    quint32 LastSpotTime = 0;     // tick count of the last new Decode

    // The main window's read-only Connect fields.
    QString edmhz;                // "Freq:"
    QString edcall;               // "Callsign:"
    QString edmode;               // "Mode:"
    QString edraport;             // "RST Sent:"

    bool decoderIsWsjtx() const { return decoderCaption.contains(QLatin1String("WSJT-X")); }
    bool decoderIsJtdx() const { return decoderCaption.contains(QLatin1String("JTDX")); }
};
