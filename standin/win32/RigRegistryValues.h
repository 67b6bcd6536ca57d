#pragma once

#include <optional>
#include <string>

// Responsibility: the host log's rig control (OmniRig) state and its two values in
// the current user's registry, key Software\Lumbra_Log3\TfmEditNewQso: whether
// CAT through OmniRig is on (OmniRigCAT_Checked) and whether OmniRig is chosen in
// the global set-up (IfShowOmniRig, which also shows the rig window). Both are
// written "True"/"False".
class RigRegistryValues
{
public:
    static constexpr const wchar_t *Key = L"Software\\Lumbra_Log3\\TfmEditNewQso";
    static constexpr const wchar_t *CatChecked = L"OmniRigCAT_Checked";
    static constexpr const wchar_t *ShowOmniRig = L"IfShowOmniRig";

    // Reads both values; missing or unreadable ones count as false.
    RigRegistryValues();

    bool catOn() const { return m_catOn; }
    bool showOmniRig() const { return m_showOmniRig; }
    bool rigWindowWanted() const { return m_catOn && m_showOmniRig; }

    // The menu's "OmniRig on"/"OmniRig off". Switching off also drops the set-up's
    // OmniRig choice.
    void setCatOn(bool on);
    // The set-up confirmed: choosing OmniRig also switches CAT on.
    void confirmSetup(bool useOmniRig);

    // "True"/"False" in any letter case, or an integer (0 is false).
    static std::optional<bool> parseBool(const std::wstring &text);

private:
    void write(const wchar_t *name, bool value);

    bool m_catOn = false;
    bool m_showOmniRig = false;
};
