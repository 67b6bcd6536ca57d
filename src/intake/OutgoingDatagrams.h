#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Responsibility: the datagrams the program sends to a decoder: the Replay answer
// to a Heartbeat and the Reply made from a stored raw decode, both edits of bytes
// the decoder itself sent; and WSJT-X's Highlight Callsign message.
class OutgoingDatagrams
{
public:
    // The schema WSJT-X 2.x speaks, and in which its Qt 5.4 data stream lays out
    // the colours below.
    static constexpr quint32 Schema = 2;
    // The Heartbeat from its magic number on, its message type (12th byte) turned
    // from 0 to 7: a Replay request carrying the Heartbeat's Id.
    static QByteArray ReplayAnswer(const QByteArray &datagram, int headerPosition);

    // The raw decode with its message type turned from 2 to 4 (a Reply, no
    // Modifiers byte); nothing when it is 11 bytes or shorter or not of type 2.
    static std::optional<QByteArray> ReplyFromRawDecode(const QByteArray &rawDecode);

    // Highlight Callsign (type 13): id (the decoder's, as its Heartbeat gave it),
    // callsign, background and foreground colours, "highlight last". A colour is
    // 0x00BBGGRR; without colours the message is the one that takes the callsign's
    // highlight away again (both colours invalid).
    struct Colours
    {
        quint32 background = 0xFFFFFF;
        quint32 foreground = 0;
    };
    static QByteArray HighlightCallsign(const QString &id, const QString &callsign, std::optional<Colours> colours,
                                        bool highlightLast = true);
};
