#pragma once

#include <QString>

// Responsibility: the main window's settings that the program launchers read, each
// read at the moment it is used. The listener choice and "Rebroadcast UDP" are
// held by UdpEndpoints, which the same group boxes drive.
class LauncherSettings
{
public:
    virtual ~LauncherSettings() = default;

    virtual QString edWSJTX() const = 0;
    virtual QString edJTDX() const = 0;
    virtual QString edMSHV() const = 0;
    virtual QString edJTAlertPath() const = 0;
    virtual QString edGridTracker() const = 0;
    // JTDX's parameter text (default "-style=windows") and whether it is passed.
    virtual QString edParam() const = 0;
    virtual bool cbParamSet() const = 0;
    virtual QString edIntUDPPort() const = 0;
    virtual QString edJTAlertUDPPort() const = 0;
    // "Autostart GridTracker"
    virtual bool cbAutoGridTracker() const = 0;
};
