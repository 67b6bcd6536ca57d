#pragma once

#include "StoredProperty.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// Responsibility: the texts under which settings values are stored, both ways:
// "True"/"False", decimal integers and colours, trimmed text, day-number dates.
// A text that is not a value of its kind reads as nothing, never as a guess.
class PropertyText
{
public:
    // Values come back as bool, int, quint32 (colours), QString or double (day numbers).
    static std::optional<QVariant> read(StoredProperty::Kind kind, const QString &text);
    static QString write(StoredProperty::Kind kind, const QVariant &value);

    // Integers that the main window's own code reads: decimal or "0x" hexadecimal.
    static std::optional<quint32> readDecimalOrHex(const QString &text);

    static double dayNumber(QDate date);
    static QDate dateOfDayNumber(double dayNumber);
};
