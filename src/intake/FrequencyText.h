#pragma once

#include <QString>

// Responsibility: turns a frequency in hertz into the texts the program shows and
// logs: the frequency text in the user's chosen format, and the band label.
class FrequencyText
{
public:
    // Format index of the "Format freq from" choice: -1 none (MHz only),
    // 0 "14.076", 1 "14.076.23", 2 "14076.23".
    //
    // The digits are split from the right: units of hertz dropped, two digits of
    // hundreds and tens, three of kilohertz, the rest megahertz. Nothing is rounded.
    // Below 1 MHz the megahertz part is "0" (474 200 Hz gives 0.474, 0.474.20,
    // 474.20, 0): so a 630 m or 2200 m QSO is logged with its frequency, where an
    // empty megahertz part would leave the logged QSO without one. A frequency of
    // 0 Hz is no frequency and gives empty text in every format, which is also
    // what a logged QSO without a frequency needs.
    static QString FreqText(const QString &digits, int index);
    static QString FreqText(quint64 hertz, int index);

    // Band label ("1.8" … "432") whose range holds the frequency, bounds included;
    // empty outside every band or when the text is not a number.
    static QString BandFromFreq(const QString &digits);
    static QString BandFromFreq(quint64 hertz);
};
