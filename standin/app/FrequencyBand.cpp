#include "FrequencyBand.h"

#include "FrequencyText.h"

#include <QStringList>

namespace {

bool digitsOnly(const QString &s)
{
    if (s.isEmpty() || s.size() > 12) // more digits than any radio frequency: no frequency
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Decimal fraction digits as a whole number of 10^-places units, cut, never rounded.
quint64 fraction(const QString &digits, int places)
{
    return digits.left(places).leftJustified(places, QLatin1Char('0')).toULongLong();
}

QString bandOfWholeMegahertz(quint64 mhz)
{
    // A whole megahertz names the band that begins within it or spans it: 29 is
    // the 28 band (28.0-29.7), 5 the 5 band (5.25-5.4). Band edges lie on 50 kHz
    // steps, so trying those steps finds every band.
    for (quint64 hz = mhz * 1'000'000; hz < (mhz + 1) * 1'000'000; hz += 50'000) {
        const QString band = FrequencyText::BandFromFreq(hz);
        if (!band.isEmpty())
            return band;
    }
    return {};
}

} // namespace

const QStringList &FrequencyBand::labels()
{
    static const QStringList bands{
        QStringLiteral("1.8"), QStringLiteral("3.5"), QStringLiteral("5"),  QStringLiteral("7"),
        QStringLiteral("10"),  QStringLiteral("14"),  QStringLiteral("18"), QStringLiteral("21"),
        QStringLiteral("24"),  QStringLiteral("28"),  QStringLiteral("50"), QStringLiteral("70"),
        QStringLiteral("144"), QStringLiteral("432")};
    return bands;
}

QString FrequencyBand::bandOf(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return {};
    if (labels().contains(t))
        return t;

    const QStringList parts = t.split(QLatin1Char('.'));
    for (const QString &p : parts)
        if (!digitsOnly(p))
            return {};

    const quint64 whole = parts.first().toULongLong();
    quint64 hz = 0;
    switch (parts.size()) {
    case 1:
        if (whole < 1000)
            return bandOfWholeMegahertz(whole);
        hz = whole < 1'000'000 ? whole * 1000 : whole;
        break;
    case 2:
        hz = whole < 1000 ? whole * 1'000'000 + fraction(parts[1], 6)
                          : whole * 1000 + fraction(parts[1], 3);
        break;
    case 3:
        hz = whole * 1'000'000 + fraction(parts[1], 3) * 1000 + fraction(parts[2], 2) * 10;
        break;
    default:
        return {};
    }
    return FrequencyText::BandFromFreq(hz);
}
