#include "MessageText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
QStringList wordsOf(const QString &message)
{
    return message.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

bool MessageText::isLocator(const QString &word)
{
    static const QRegularExpression grid(QStringLiteral("^[A-R]{2}[0-9]{2}$"));
    return word != QLatin1String("RR73") && grid.match(word).hasMatch();
}

bool MessageText::callsAnyone(const QString &message)
{
    const QStringList w = wordsOf(message);
    return !w.isEmpty() && (w.first() == QLatin1String("CQ") || w.first() == QLatin1String("QRZ"));
}

QString MessageText::sender(const QString &message)
{
    const QStringList w = wordsOf(message);
    QString call;
    if (callsAnyone(message)) {
        // "CQ CALL", "CQ CALL GRID", "CQ DX CALL", "CQ DX CALL GRID"
        if (w.size() >= 4 || (w.size() == 3 && !isLocator(w.at(2))))
            call = w.at(2);
        else
            call = w.value(1);
    } else {
        call = w.value(1);
    }
    call.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return call;
}

QString MessageText::locator(const QString &message)
{
    const QStringList w = wordsOf(message);
    return w.size() >= 3 && isLocator(w.last()) ? w.last() : QString();
}
