#include "MessageWords.h"

#include "TextTrim.h"

QString MessageWords::NextWord(const QString &message, int &position)
{
    const int end = int(message.size()) + 1;
    position = qBound(1, position, end);
    while (position < end && message.at(position - 1) == QLatin1Char(' '))
        ++position;
    const int start = position;
    while (position < end && message.at(position - 1) != QLatin1Char(' '))
        ++position;
    return TrimText(message.mid(start - 1, position - start)).toUpper();
}
