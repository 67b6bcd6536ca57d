#pragma once

#include <QString>

// Responsibility: decides whether a word of a decoded message can be a station's
// callsign, portable and maritime forms included.
class CallsignCheck
{
public:
    // 3 to 16 characters of A-Z, 0-9 and "/", not beginning with "/". One portable
    // suffix (/P, /7, /MM, /QRP …) is dropped; what remains, or one of its two
    // sides around the first "/", must look like a callsign: letters, digits, then
    // letters or digits, or a digit before such a form that ends in a letter.
    static bool IsValidCall(const QString &call);

private:
    static bool IsCallPart(QStringView part);
};
