#pragma once

#include <QByteArray>

#include <optional>

// Responsibility: the only two datagrams the program sends to a decoder, both
// made by editing bytes the decoder itself sent: the Replay answer to a
// Heartbeat, and the Reply made from a stored raw decode.
class OutgoingDatagrams
{
public:
    // The Heartbeat from its magic number on, its message type (12th byte) turned
    // from 0 to 7: a Replay request carrying the Heartbeat's Id.
    static QByteArray ReplayAnswer(const QByteArray &datagram, int headerPosition);

    // The raw decode with its message type turned from 2 to 4 (a Reply, no
    // Modifiers byte); nothing when it is 11 bytes or shorter or not of type 2.
    static std::optional<QByteArray> ReplyFromRawDecode(const QByteArray &rawDecode);
};
