/*
 * Checks that a name is a plain ASCII identifier and wraps it in double quotes.
 */
#include "SqlIdentifier.h"

bool SqlIdentifier::isPlain(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        // Example: "a1" and "_x" pass, while "1a", "" and "my log" fail.
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

QString SqlIdentifier::quoted(const QString &name)
{
    if (!isPlain(name))
        return {};
    return QLatin1Char('"') + name + QLatin1Char('"');
}
