#include "OmniRigSettings.h"

#include "Registry.h"

const QString OmniRigSettings::RegistryKey = QStringLiteral("Software\\Lumbra_Log3\\TfmEditNewQso");
const QString OmniRigSettings::CatCheckedValue = QStringLiteral("OmniRigCAT_Checked");
const QString OmniRigSettings::ShowOmniRigValue = QStringLiteral("IfShowOmniRig");

namespace {
QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

OmniRigSettings::OmniRigSettings(Registry &registry)
    : m_registry(registry)
{
    m_catOn = parseBool(registry.readString(RegistryKey, CatCheckedValue).value_or(QString())).value_or(false);
    m_showOmniRig = parseBool(registry.readString(RegistryKey, ShowOmniRigValue).value_or(QString())).value_or(false);
}

std::optional<bool> OmniRigSettings::parseBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        return n != 0;
    return std::nullopt;
}

void OmniRigSettings::writeCat()
{
    m_registry.writeString(RegistryKey, CatCheckedValue, boolText(m_catOn));
}

void OmniRigSettings::writeShow()
{
    m_registry.writeString(RegistryKey, ShowOmniRigValue, boolText(m_showOmniRig));
}

void OmniRigSettings::setCatOn(bool on)
{
    if (on == m_catOn)
        return;
    m_catOn = on;
    writeCat();
    if (!on && m_showOmniRig) {
        m_showOmniRig = false;
        writeShow();
    }
}

void OmniRigSettings::confirmSetup(bool useOmniRig)
{
    // The set-up writes its settings whole, changed or not.
    m_showOmniRig = useOmniRig;
    writeShow();
    if (useOmniRig && !m_catOn) {
        m_catOn = true;
        writeCat();
    }
}
