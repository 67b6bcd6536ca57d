#include "LeadingCharacters.h"

namespace {

bool isPlain(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/');
}

bool allowsNone(QChar quantifier)
{
    return quantifier == QLatin1Char('*') || quantifier == QLatin1Char('?') || quantifier == QLatin1Char('{');
}

} // namespace

bool LeadingCharacters::of(const QString &pattern, QString &characters)
{
    if (pattern == QLatin1String("(?!)")) { // the expression that never matches
        characters.clear();
        return true;
    }
    if (pattern.isEmpty() || pattern.contains(QLatin1Char('\\')) || pattern.contains(QLatin1String("(*"))
        || pattern.contains(QLatin1String("[:")))
        return false;

    QString found;
    int depth = 0;
    bool inClass = false;
    bool atAlternativeStart = true;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (atAlternativeStart) {
            if (!isPlain(c) || (i + 1 < pattern.size() && allowsNone(pattern.at(i + 1))))
                return false;
            if (!found.contains(c))
                found += c;
            atAlternativeStart = false;
            continue;
        }
        if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
            continue;
        }
        switch (c.unicode()) {
        case '[':
            inClass = true;
            // A ']' right after '[' or '[^' is a member, not the end.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('^'))
                ++i;
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char(']'))
                ++i;
            break;
        case '(':
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('?')) {
                const QChar kind = i + 2 < pattern.size() ? pattern.at(i + 2) : QChar();
                if (kind != QLatin1Char(':') && kind != QLatin1Char('=') && kind != QLatin1Char('!'))
                    return false; // options, names, comments, lookbehinds, …
            }
            ++depth;
            break;
        case ')':
            if (--depth < 0)
                return false;
            break;
        case '|':
            if (depth == 0)
                atAlternativeStart = true;
            break;
        default:
            break;
        }
    }
    if (atAlternativeStart || inClass || depth != 0)
        return false;
    characters = found;
    return true;
}
