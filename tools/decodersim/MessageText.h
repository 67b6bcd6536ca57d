#pragma once

#include <QString>

// Responsibility: what a decoded message says of its sender: the sender's call,
// the locator it gives, and whether it calls anyone (CQ, QRZ).
class MessageText
{
public:
    // "CQ DX VK2XYZ QF56" → VK2XYZ; "DL1ORV <JA1XYZ> RR73" → JA1XYZ.
    static QString sender(const QString &message);
    // The four-character locator closing a message, or empty ("RR73" is none).
    static QString locator(const QString &message);
    static bool callsAnyone(const QString &message);
    static bool isLocator(const QString &word);
};
