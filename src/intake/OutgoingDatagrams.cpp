#include "OutgoingDatagrams.h"

namespace {
constexpr int TypeLowByte = 11; // 0-based: magic (4), schema (4), type (4) ends at 12
}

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
