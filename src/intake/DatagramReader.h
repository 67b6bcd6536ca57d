#pragma once

#include <QByteArray>
#include <QString>

// Responsibility: reads the fields of one WSJT-X UDP datagram, in order, from a
// 1-based read position; finds the header and keeps where it stands.
//
// The wire format, as the decoders send it:
// - Every number is big-endian. The header is the magic number AD BC CB DA,
//   then the schema number (quint32, ignored here) and the message type
//   (quint32). The header may stand anywhere: bytes before it are ignored, and
//   the first copy of the magic number counts.
// - quint32/qint32: 4 bytes; quint64: 8 (high word first); quint8: 1;
//   bool: 1, true only when the byte is exactly 1; double: 8, IEEE 754.
// - utf8: a quint32 length n, then n bytes of UTF-8. The length 0xFFFFFFFF is a
//   null text: read as empty, and no bytes follow it.
// - time of day: quint32 milliseconds since midnight.
// - date-time: quint64 Julian day, quint32 milliseconds since midnight, a quint8
//   Qt::TimeSpec; kind 2 (offset from UTC) is followed by a qint32 offset in
//   seconds, which is skipped too so the fields after it stay in place. Kind 3
//   (a named time zone) carries a zone name we do not read: the datagram is
//   left there.
// - Message types handled: 0 Heartbeat, 1 Status, 2 Decode, 3 Clear,
//   5 QSO Logged, 6 Close. Others are ignored, as the protocol asks of peers
//   that do not know them.
//
// Rule for short or odd datagrams: no read ever goes outside the datagram. A
// field that would run past its end (a truncated datagram, or a text length
// larger than the bytes left) throws DatagramUnreadable, which ends the handling
// of that datagram; whatever was done with the fields read before it stands.
class DatagramReader
{
public:
    static constexpr quint32 Magic = 0xADBCCBDA;

    enum MessageType : quint32 {
        Heartbeat = 0,
        Status = 1,
        Decode = 2,
        Clear = 3,
        Reply = 4,
        QsoLogged = 5,
        Close = 6,
        Replay = 7,
    };

    explicit DatagramReader(const QByteArray &datagram);

    // Finds the first magic number and reads schema and message type after it.
    // Returns false when the datagram has no magic number or no complete header;
    // then position and type are left as they were.
    bool locateHeader();

    // 1-based position of the magic number (valid after locateHeader()).
    int headerPosition() const { return m_headerPos; }
    quint32 messageType() const { return m_type; }

    // 1-based index of the next unread byte.
    int position() const { return m_pos; }
    void setPosition(int pos) { m_pos = pos; }
    const QByteArray &datagram() const { return m_data; }

    // Bytes from 1-based position `from` up to (not including) `to`.
    QByteArray bytesBetween(int from, int to) const;

    quint32 ReadQuint32();
    qint32 ReadQint32();
    quint64 ReadQuint64();
    quint8 ReadQuint8();
    bool ReadBool();
    double ReadDouble();
    QString ReadUtf8();
    quint32 ReadTimeOfDay() { return ReadQuint32(); }
    void SkipDateTime();

private:
    // Pointer to n bytes at the read position, advancing past them; throws when
    // fewer are left.
    const uchar *take(int n);

    QByteArray m_data;
    int m_pos = 1;
    int m_headerPos = 0;
    quint32 m_type = 0;
};
