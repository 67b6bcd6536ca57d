#include "CallsignCheck.h"

namespace {

bool isLetter(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

bool CallsignCheck::IsValidCall(const QString &call)
{
    const qsizetype n = call.size();
    if (n < 3 || n > 16)
        return false;

    // Only ASCII letters are upper-cased: a full Unicode mapping would turn the
    // dotless i into I or ß into SS, and let words pass that are no callsign.
    QString upper = call;
    for (QChar &c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
        else if (!isLetter(c) && !isDigit(c) && c != QLatin1Char('/'))
            return false;
    }
    if (upper.startsWith(QLatin1Char('/')))
        return false;

    QStringView rest(upper);
    const QChar last = upper.at(n - 1);
    if (upper.at(n - 2) == QLatin1Char('/')) {
        if (!isDigit(last) && last != QLatin1Char('A') && last != QLatin1Char('M') && last != QLatin1Char('P'))
            return false;
        rest.chop(2);
    } else if (upper.at(n - 3) == QLatin1Char('/')) {
        const QStringView two = rest.right(2);
        if (two == QLatin1String("MM") || two == QLatin1String("AM"))
            rest.chop(3);
    } else if (n > 3 && upper.at(n - 4) == QLatin1Char('/')) {
        if (rest.right(3) == QLatin1String("QRP"))
            rest.chop(4);
    }

    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return IsCallPart(rest);
    // A prefix (DL/K1ABC) or a region (K1ABC/VE3): either side may be the call.
    return IsCallPart(rest.mid(slash + 1)) || IsCallPart(rest.left(slash));
}

bool CallsignCheck::IsCallPart(QStringView part)
{
    if (part.size() < 3)
        return false;
    qsizetype i = 0;
    if (isDigit(part.front())) {
        if (!isLetter(part.at(1)) || !isLetter(part.back()))
            return false;
        i = 1;
    }
    while (i < part.size() && isLetter(part.at(i)))
        ++i;
    if (i == part.size())
        return false;
    while (i < part.size() && isDigit(part.at(i)))
        ++i;
    if (i == part.size())
        return false;
    for (; i < part.size(); ++i)
        if (!isLetter(part.at(i)) && !isDigit(part.at(i)))
            return false;
    return true;
}
