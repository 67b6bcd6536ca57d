#include "FormStorage.h"

#include <algorithm>

#include "IniDocument.h"
#include "PropertyText.h"

FormStorage::FormStorage(QString section, QList<StoredProperty> properties)
    : m_section(std::move(section))
    , m_properties(std::move(properties))
{
    for (const StoredProperty &p : m_properties)
        m_values.insert(p.key(), p.defaultValue);
}

void FormStorage::read(const IniDocument &ini)
{
    m_fromFile.clear();
    placement = WindowPlacement();
    placement.read(ini, m_section);
    for (const StoredProperty &p : m_properties) {
        m_values.insert(p.key(), p.defaultValue);
        const auto text = ini.value(m_section, p.key());
        if (!text)
            continue;
        if (const auto v = PropertyText::read(p.kind, *text)) {
            m_values.insert(p.key(), *v);
            m_fromFile.insert(p.key());
        }
    }
}

void FormStorage::write(IniDocument &ini) const
{
    placement.write(ini, m_section);
    for (const StoredProperty &p : m_properties)
        ini.setValue(m_section, p.key(), PropertyText::write(p.kind, m_values.value(p.key())));
}

bool FormStorage::untouched() const
{
    if (!m_fromFile.isEmpty() || placement.stored)
        return false;
    return std::all_of(m_properties.cbegin(), m_properties.cend(),
                       [this](const StoredProperty &p) { return m_values.value(p.key()) == p.defaultValue; });
}

QList<FormStorage::StoredValue> FormStorage::storedValues() const
{
    QList<StoredValue> out;
    for (const StoredProperty &p : m_properties)
        if (m_fromFile.contains(p.key()))
            out.append({p.control, p.property, m_values.value(p.key())});
    return out;
}

const StoredProperty *FormStorage::find(const QString &control, const QString &property) const
{
    for (const StoredProperty &p : m_properties)
        if (p.control == control && p.property == property)
            return &p;
    return nullptr;
}

// The one property of the given kind kept for a control (RadioGroup keeps two
// properties of different kinds, so kind and control together name one).
const StoredProperty *FormStorage::findOnly(const QString &control, StoredProperty::Kind kind) const
{
    for (const StoredProperty &p : m_properties)
        if (p.control == control && p.kind == kind)
            return &p;
    Q_ASSERT_X(false, "FormStorage", qPrintable(QStringLiteral("no such stored property: ") + control));
    return nullptr;
}

QVariant FormStorage::value(const QString &control, const QString &property) const
{
    const StoredProperty *p = find(control, property);
    return p ? m_values.value(p->key()) : QVariant();
}

bool FormStorage::setValue(const QString &control, const QString &property, const QVariant &value)
{
    const StoredProperty *p = find(control, property);
    if (!p || !value.isValid())
        return false;
    QVariant v = value;
    switch (p->kind) {
    case StoredProperty::Kind::Boolean:
        if (v.typeId() != QMetaType::Bool)
            return false;
        break;
    case StoredProperty::Kind::Integer:
    case StoredProperty::Kind::Colour:
    case StoredProperty::Kind::Date:
        if (!v.canConvert<double>())
            return false;
        if (p->kind == StoredProperty::Kind::Integer)
            v = QVariant(v.toInt());
        else if (p->kind == StoredProperty::Kind::Colour)
            v = QVariant::fromValue<quint32>(v.value<quint32>());
        else if (v.typeId() == QMetaType::QDate)
            v = QVariant(PropertyText::dayNumber(v.toDate()));
        else
            v = QVariant(v.toDouble());
        break;
    case StoredProperty::Kind::Text:
        v = QVariant(v.toString());
        break;
    }
    m_values.insert(p->key(), v);
    return true;
}

bool FormStorage::checked(const QString &control) const
{
    const StoredProperty *p = findOnly(control, StoredProperty::Kind::Boolean);
    return p && m_values.value(p->key()).toBool();
}

void FormStorage::setChecked(const QString &control, bool checked)
{
    if (const StoredProperty *p = findOnly(control, StoredProperty::Kind::Boolean))
        m_values.insert(p->key(), checked);
}

QString FormStorage::text(const QString &control) const
{
    const StoredProperty *p = findOnly(control, StoredProperty::Kind::Text);
    return p ? m_values.value(p->key()).toString() : QString();
}

void FormStorage::setText(const QString &control, const QString &text)
{
    if (const StoredProperty *p = findOnly(control, StoredProperty::Kind::Text))
        m_values.insert(p->key(), text);
}

quint32 FormStorage::colour(const QString &control) const
{
    const StoredProperty *p = findOnly(control, StoredProperty::Kind::Colour);
    return p ? m_values.value(p->key()).value<quint32>() : 0;
}

void FormStorage::setColour(const QString &control, quint32 colour)
{
    if (const StoredProperty *p = findOnly(control, StoredProperty::Kind::Colour))
        m_values.insert(p->key(), QVariant::fromValue<quint32>(colour));
}

int FormStorage::integer(const QString &control, const QString &property) const
{
    const StoredProperty *p = find(control, property);
    Q_ASSERT(p && p->kind == StoredProperty::Kind::Integer);
    return p ? m_values.value(p->key()).toInt() : 0;
}

void FormStorage::setInteger(const QString &control, const QString &property, int value)
{
    setValue(control, property, QVariant(value));
}

QDate FormStorage::date(const QString &control) const
{
    const StoredProperty *p = findOnly(control, StoredProperty::Kind::Date);
    return p ? PropertyText::dateOfDayNumber(m_values.value(p->key()).toDouble()) : QDate();
}

void FormStorage::setDate(const QString &control, QDate date)
{
    if (const StoredProperty *p = findOnly(control, StoredProperty::Kind::Date))
        m_values.insert(p->key(), PropertyText::dayNumber(date));
}
