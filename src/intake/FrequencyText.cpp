#include "FrequencyText.h"

#include <array>

namespace {

struct BandRow
{
    quint64 lower;
    quint64 upper;
    const char *label;
};

// The labels are the host log's band column texts, so they must stay exactly so.
constexpr std::array<BandRow, 14> Bands = {{
    {1'800'000, 2'000'000, "1.8"},
    {3'500'000, 4'000'000, "3.5"},
    {5'250'000, 5'400'000, "5"},
    {7'000'000, 7'300'000, "7"},
    {10'000'000, 10'150'000, "10"},
    {14'000'000, 14'350'000, "14"},
    {18'000'000, 18'168'000, "18"},
    {21'000'000, 21'450'000, "21"},
    {24'000'000, 24'990'000, "24"},
    {28'000'000, 29'700'000, "28"},
    {50'000'000, 54'000'000, "50"},
    {70'000'000, 71'000'000, "70"},
    {144'000'000, 148'000'000, "144"},
    {420'000'000, 450'000'000, "432"},
}};

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString FrequencyText::FreqText(const QString &digits, int index)
{
    if (!allDigits(digits))
        return {};
    QString d = digits;
    while (d.size() > 1 && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    if (d == QLatin1String("0"))
        return {};
    if (d.size() < 7)
        d = d.rightJustified(7, QLatin1Char('0'));

    const qsizetype n = d.size();
    const QString mhz = d.left(n - 6);
    const QString khz = d.mid(n - 6, 3);
    const QString sub = d.mid(n - 3, 2);
    const QChar dot = QLatin1Char('.');

    switch (index) {
    case 0:
        return mhz + dot + khz;
    case 1:
        return mhz + dot + khz + dot + sub;
    case 2: {
        QString k = mhz + khz;
        while (k.size() > 1 && k.startsWith(QLatin1Char('0')))
            k.remove(0, 1);
        return k + dot + sub;
    }
    default:
        return mhz;
    }
}

QString FrequencyText::FreqText(quint64 hertz, int index)
{
    return FreqText(QString::number(hertz), index);
}

QString FrequencyText::BandFromFreq(const QString &digits)
{
    bool ok = false;
    const quint64 hz = digits.toULongLong(&ok);
    if (!ok)
        return {};
    return BandFromFreq(hz);
}

QString FrequencyText::BandFromFreq(quint64 hertz)
{
    for (const BandRow &b : Bands)
        if (hertz >= b.lower && hertz <= b.upper)
            return QString::fromLatin1(b.label);
    return {};
}
