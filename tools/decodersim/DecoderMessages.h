#pragma once

#include "DecodedMessage.h"
#include "DecoderStatus.h"
#include "LoggedQso.h"

#include <QByteArray>
#include <QString>

// Responsibility: writes the datagrams a decoder sends, byte for byte as WSJT-X
// 2.6.1's NetworkMessage does with schema 2.
//
// The wire format:
// - Big-endian throughout. Header: magic number AD BC CB DA, schema (quint32, 2),
//   message type (quint32), then the decoder's Id (utf8).
// - utf8: quint32 length n, then n bytes; a null text is the length 0xFFFFFFFF
//   alone (WSJT-X sends null and empty texts apart, so do we).
// - bool: one byte 0/1. double: IEEE 754, 8 bytes. Time of day: quint32 ms.
// - Date-time: qint64 Julian day, quint32 ms since midnight, quint8 Qt::TimeSpec
//   (1 = UTC; the only kind sent here).
// Messages, fields after the Id:
//   0 Heartbeat   maximum schema (quint32, 3), version, revision
//   1 Status      dial frequency (quint64 Hz), mode, DX call, report, Tx mode,
//                 Tx enabled, transmitting, decoding, Rx DF, Tx DF (quint32),
//                 DE call, DE grid, DX grid, Tx watchdog, sub-mode, fast mode,
//                 special operation mode (quint8), frequency tolerance, T/R period
//                 (quint32), configuration name, Tx message
//   2 Decode      new, time, snr (qint32), delta time (double), delta frequency
//                 (quint32), mode, message, low confidence, off air
//   3 Clear       nothing more
//   5 QSO Logged  time off, DX call, DX grid, Tx frequency (quint64), mode,
//                 report sent, report received, Tx power, comments, name, time on,
//                 operator call, my call, my grid, exchange sent, exchange
//                 received, ADIF propagation mode
//   6 Close       nothing more
//  12 Logged ADIF the QSO again as an ADIF text
class DecoderMessages
{
public:
    static constexpr quint32 Magic = 0xADBCCBDA;
    static constexpr quint32 Schema = 2;
    static constexpr quint32 MaximumSchema = 3;

    enum Type : quint32 {
        Heartbeat = 0,
        Status = 1,
        Decode = 2,
        Clear = 3,
        Reply = 4,
        QsoLogged = 5,
        Close = 6,
        Replay = 7,
        HaltTx = 8,
        LoggedAdif = 12,
    };

    explicit DecoderMessages(const QString &id = QStringLiteral("WSJT-X"));

    QByteArray heartbeat(const QString &version, const QString &revision) const;
    QByteArray status(const DecoderStatus &status) const;
    QByteArray decode(const DecodedMessage &decode) const;
    QByteArray clear() const;
    QByteArray qsoLogged(const LoggedQso &qso) const;
    QByteArray close() const;
    QByteArray loggedAdif(const LoggedQso &qso) const;

    // The ADIF record WSJT-X writes for a logged QSO, with its header.
    static QString adifText(const LoggedQso &qso);

    const QString &id() const { return m_id; }

private:
    QByteArray header(Type type) const;

    QString m_id;
};
