#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Responsibility: reads what a server (Orvanta, JTAlert, GridTracker…) sends to a
// decoder: Replay, Reply, Clear, Close and Halt Tx. Other types are left alone, as
// the protocol asks; a datagram too short for its fields is not a request.
//
// Fields after the header (magic, schema, type) and the target Id (utf8):
//   3 Clear    window (quint8; optional, 0 = Band Activity)
//   4 Reply    time (quint32 ms), snr (qint32), delta time (double), delta
//              frequency (quint32), mode, message, low confidence (bool),
//              modifiers (quint8; optional: some servers leave it out)
//   6 Close    nothing more
//   7 Replay   nothing more
//   8 Halt Tx  auto Tx only (bool; optional)
struct ServerRequest
{
    quint32 type = 0;
    QString id;
    // Reply: the decode to answer, as it was sent.
    quint32 time = 0;
    qint32 snr = 0;
    double deltaTime = 0;
    quint32 deltaFrequency = 0;
    QString mode;
    QString message;
    bool lowConfidence = false;
    quint8 modifiers = 0;

    static std::optional<ServerRequest> read(const QByteArray &datagram);
};
