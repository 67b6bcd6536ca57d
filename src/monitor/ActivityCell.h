#pragma once

#include <QByteArray>
#include <QString>

// Responsibility: what one Activity cell shows (text, colours, underline, blinking)
// and the raw decode it was placed with, at most 255 bytes.
struct ActivityCell
{
    QString text;
    quint32 textColour = 0;
    quint32 background = 0xFFFFFF;
    bool underline = false; // the text is always bold, underlined for LoTW/eQSL users
    bool blinking = false;
    QByteArray slot;
};
