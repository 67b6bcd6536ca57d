#pragma once

#include "StoredProperty.h"
#include "WindowPlacement.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

class IniDocument;

// Responsibility: what one window's settings storage keeps in its section of the
// settings file: a fixed, ordered list of control properties and the window position.
// Values are typed and looked up by the control's name; the window binds its controls to them.
class FormStorage
{
public:
    // A value read from the file, to be given to its control.
    struct StoredValue
    {
        QString control;
        QString property;
        QVariant value;
    };

    FormStorage(QString section, QList<StoredProperty> properties);

    const QString &section() const { return m_section; }
    const QList<StoredProperty> &properties() const { return m_properties; }

    // Starts from the defaults, then takes every stored value that reads as its
    // kind; one that does not is skipped and its default kept.
    void read(const IniDocument &ini);
    void write(IniDocument &ini) const;

    // The values the file held, in the storage's order: a window applies them in
    // this order, so that handlers that run on a change see what they saw before.
    // Keys absent from the file (or unreadable) are not in the list.
    QList<StoredValue> storedValues() const;
    // True while every value is its default and none came from the file.
    bool untouched() const;

    // Typed access by control name; the property is the one the storage keeps
    // (Checked, Text, Color, ItemIndex, Value, Date, Visible).
    bool checked(const QString &control) const;
    void setChecked(const QString &control, bool checked);
    QString text(const QString &control) const;
    void setText(const QString &control, const QString &text);
    quint32 colour(const QString &control) const;
    void setColour(const QString &control, quint32 colour);
    int integer(const QString &control, const QString &property) const;
    void setInteger(const QString &control, const QString &property, int value);
    QDate date(const QString &control) const;
    void setDate(const QString &control, QDate date);

    // Any property by control and property name, as its typed value.
    QVariant value(const QString &control, const QString &property) const;
    // False (and nothing changed) for a property this storage does not keep
    // or a value of the wrong kind.
    bool setValue(const QString &control, const QString &property, const QVariant &value);

    WindowPlacement placement;

private:
    const StoredProperty *find(const QString &control, const QString &property) const;
    const StoredProperty *findOnly(const QString &control, StoredProperty::Kind kind) const;

    QString m_section;
    QList<StoredProperty> m_properties;
    QHash<QString, QVariant> m_values; // by key
    QSet<QString> m_fromFile;          // keys read from the file
};
