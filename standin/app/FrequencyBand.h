#pragma once

#include <QString>

// Responsibility: the band of the editor's frequency field as the host log stores
// it in DigiBand, whatever form the text has (a band label or a frequency text).
class FrequencyBand
{
public:
    // "14" and the other band labels stand for themselves. Otherwise the text is
    // read as a frequency: "14.074" (MHz), "14.074.00" (MHz.kHz.tens of Hz),
    // "14074.00" or "14074" (kHz, told from MHz by size: no band lies below
    // 1000 MHz when counted in kHz), "14074000" (Hz), or a whole number of MHz
    // below 1000 ("29"), which names the band whose range covers that megahertz.
    // Empty when the text is no frequency or lies outside every band.
    static QString bandOf(const QString &text);

    // The host log's band list, in its order.
    static const QStringList &labels();
};
