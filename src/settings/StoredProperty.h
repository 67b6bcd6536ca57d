#pragma once

#include <QString>
#include <QVariant>

// Responsibility: one control property that a window's settings storage keeps:
// which control, which property, what kind of value and its value when nothing is stored.
// The key in the settings file is the control's name, "_" and the property's name.
struct StoredProperty
{
    enum class Kind {
        Boolean, // "True" / "False"
        Integer, // decimal
        Colour,  // decimal 0x00BBGGRR
        Text,    // as typed, blanks around it removed
        Date,    // day number since 30 December 1899, "." as decimal separator
    };

    QString control;
    QString property;
    Kind kind = Kind::Text;
    QVariant defaultValue;

    QString key() const { return control + QLatin1Char('_') + property; }
};
