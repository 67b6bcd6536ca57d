#pragma once

#include <QString>

#include <optional>

class Registry;

// Responsibility: the host log's rig control (OmniRig) state and its two values
// in the registry: whether CAT through OmniRig is on, and whether OmniRig is
// chosen in the global set-up (which also shows the rig window).
class OmniRigSettings
{
public:
    static const QString RegistryKey;       // Software\Lumbra_Log3\TfmEditNewQso
    static const QString CatCheckedValue;   // OmniRigCAT_Checked: "True"/"False"
    static const QString ShowOmniRigValue;  // IfShowOmniRig: Boolean text

    // Reads both values; missing or unreadable ones count as false.
    explicit OmniRigSettings(Registry &registry);

    bool catOn() const { return m_catOn; }
    bool showOmniRig() const { return m_showOmniRig; }
    // The rig window is up while CAT runs through an OmniRig chosen in the set-up.
    bool rigWindowWanted() const { return m_catOn && m_showOmniRig; }

    // The menu's "OmniRig on"/"OmniRig off". Switching off also drops the set-up's
    // OmniRig choice, so the set-up shows it unchecked until it is chosen again.
    void setCatOn(bool on);
    // The global set-up confirmed with its "Omni-Rig" box: choosing OmniRig also
    // switches CAT on; leaving it unchecked keeps CAT as it is.
    void confirmSetup(bool useOmniRig);

    // "True"/"False" in any letter case, or an integer (0 is false).
    static std::optional<bool> parseBool(const QString &text);

private:
    void writeCat();
    void writeShow();

    Registry &m_registry;
    bool m_catOn = false;
    bool m_showOmniRig = false;
};
