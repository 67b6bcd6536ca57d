/*
 * Converts settings values to and from their text form in the file, one rule per
 * StoredProperty::Kind. read() trims the text and returns nothing for text that does not fit its
 * kind; write() produces text that read() accepts again. Label colours go through
 * readDecimalOrHex, which adds a "0x" form. Dates are held as day counts from one fixed day.
 */
#include "PropertyText.h"

#include <cmath>
#include <limits>

namespace {

// Day 0 of the stored dates.
QDate dayZero()
{
    // dayNumber() counts from this day and dateOfDayNumber() adds to it, so this day itself is day
    // 0.
    return QDate(1899, 12, 30);
}

std::optional<qint32> readInt32(const QString &text)
{
    bool ok = false;
    // Base 10 only: "12abc" and "0x10" both fail and give nothing.
    const int v = text.toInt(&ok, 10);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// Colours are 32-bit: system colours are stored as negative numbers, and a
// value written unsigned is taken as well.
std::optional<quint32> readColour(const QString &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    // Accepts the whole signed and unsigned 32-bit range: "-1" gives 4294967295, and "4294967296"
    // is rejected.
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return quint32(v);
}

} // namespace

std::optional<QVariant> PropertyText::read(StoredProperty::Kind kind, const QString &rawText)
{
    const QString text = rawText.trimmed();
    switch (kind) {
    case StoredProperty::Kind::Boolean:
        // Case is ignored, so "true" reads as true, but "1" or "yes" read as nothing.
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
        return std::nullopt;
    case StoredProperty::Kind::Integer:
        if (const auto v = readInt32(text))
            return QVariant(*v);
        return std::nullopt;
    case StoredProperty::Kind::Colour:
        if (const auto v = readColour(text))
            return QVariant::fromValue<quint32>(*v);
        return std::nullopt;
    case StoredProperty::Kind::Text:
        // Text never fails; after trimming, even an empty string is a value.
        return QVariant(text);
    case StoredProperty::Kind::Date: {
        bool ok = false;
        // QString::toDouble reads "." whatever the locale.
        const double v = text.toDouble(&ok);
        // NaN, infinities and any magnitude above the 3e6 limit are rejected, so dateOfDayNumber
        // never gets an extreme count.
        if (!ok || !std::isfinite(v) || std::abs(v) > 3e6)
            return std::nullopt;
        return QVariant(v);
    }
    }
    // Reached only for a Kind value outside the listed cases.
    return std::nullopt;
}

QString PropertyText::write(StoredProperty::Kind kind, const QVariant &value)
{
    switch (kind) {
    case StoredProperty::Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case StoredProperty::Kind::Integer:
        return QString::number(value.toInt());
    case StoredProperty::Kind::Colour:
        // Written signed, so 4294967295 becomes "-1", which readColour maps back to the same bits.
        return QString::number(qint32(value.value<quint32>()));
    case StoredProperty::Kind::Text:
        return value.toString().trimmed();
    case StoredProperty::Kind::Date:
        // Shortest text that reads back to the same number, never with an
        // exponent, always "." as separator.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    return QString();
}

std::optional<quint32> PropertyText::readDecimalOrHex(const QString &rawText)
{
    const QString text = rawText.trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qulonglong v = text.mid(2).toULongLong(&ok, 16);
        // A bare "0x" is rejected, as is any value above 32 bits, for example "0x100000000";
        // "0xff" gives 255.
        if (!ok || text.size() == 2 || v > std::numeric_limits<quint32>::max())
            return std::nullopt;
        return quint32(v);
    }
    return readColour(text);
}

double PropertyText::dayNumber(QDate date)
{
    return double(dayZero().daysTo(date));
}

QDate PropertyText::dateOfDayNumber(double dayNumber)
{
    // Floor drops the fraction toward earlier days: 1.75 gives day 1, and -0.5 gives day -1, the
    // day before day zero.
    return dayZero().addDays(qint64(std::floor(dayNumber)));
}
