#include "OutgoingDatagrams.h"

#include "DatagramReader.h"

#include <QtEndian>

namespace {
constexpr int TypeLowByte = 11; // 0-based: magic (4), schema (4), type (4) ends at 12
constexpr quint32 HighlightCallsignType = 13;

void appendQuint32(QByteArray &out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

void appendQuint16(QByteArray &out, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}

void appendUtf8(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendQuint32(out, quint32(utf8.size()));
    out.append(utf8);
}

// A QColor as Qt's data stream (version 5.4) writes it: the colour model (1 RGB,
// 0 invalid), then alpha, red, green, blue and a pad, 16 bits each, every
// 8-bit channel spread over 16 (0xFF becomes 0xFFFF).
void appendColour(QByteArray &out, std::optional<quint32> colour)
{
    if (!colour) {
        out.append(char(0));
        for (quint16 v : {quint16(0xFFFF), quint16(0), quint16(0), quint16(0), quint16(0)})
            appendQuint16(out, v);
        return;
    }
    const auto channel = [c = *colour](int shift) { return quint16(((c >> shift) & 0xFF) * 0x101); };
    out.append(char(1));
    for (quint16 v : {quint16(0xFFFF), channel(0), channel(8), channel(16), quint16(0)})
        appendQuint16(out, v);
}
} // namespace

QByteArray OutgoingDatagrams::ReplayAnswer(const QByteArray &datagram, int headerPosition)
{
    QByteArray answer = datagram.mid(qMax(0, headerPosition - 1));
    if (answer.size() > TypeLowByte && answer.at(TypeLowByte) == 0)
        answer[TypeLowByte] = 7;
    return answer;
}

std::optional<QByteArray> OutgoingDatagrams::ReplyFromRawDecode(const QByteArray &rawDecode)
{
    if (rawDecode.size() <= TypeLowByte || rawDecode.at(TypeLowByte) != 2)
        return std::nullopt;
    QByteArray reply = rawDecode;
    reply[TypeLowByte] = 4;
    return reply;
}

QByteArray OutgoingDatagrams::HighlightCallsign(const QString &id, const QString &callsign,
                                                std::optional<Colours> colours, bool highlightLast)
{
    QByteArray out;
    appendQuint32(out, DatagramReader::Magic);
    appendQuint32(out, Schema);
    appendQuint32(out, HighlightCallsignType);
    appendUtf8(out, id);
    appendUtf8(out, callsign);
    appendColour(out, colours ? std::optional<quint32>(colours->background) : std::nullopt);
    appendColour(out, colours ? std::optional<quint32>(colours->foreground) : std::nullopt);
    out.append(char(highlightLast ? 1 : 0));
    return out;
}
