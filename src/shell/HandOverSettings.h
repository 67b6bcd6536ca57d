#pragma once

// Responsibility: the main window's settings that the hand-over to the host log and
// the closing rules read, each read at the moment it is used.
class HandOverSettings
{
public:
    virtual ~HandOverSettings() = default;

    // "Control OmniRig"
    virtual bool cbOmniRig() const = 0;
    // "Standard interface Lumbra"
    virtual bool cbCtrlF() const = 0;
    // "Close after closing Lumbra"
    virtual bool cbCloseafterLumbra() const = 0;
    // "Close the program with WSJT-X(JTDX)"
    virtual bool cbClose() const = 0;
};
