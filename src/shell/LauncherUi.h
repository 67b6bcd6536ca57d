#pragma once

#include <QString>

// Responsibility: what the program launchers change in the windows: the transfer
// switch tbConnect, the Activity window's menu items, and the message boxes.
class LauncherUi
{
public:
    // tbConnect's pictures: transfer on, transfer off.
    static constexpr int ConnectOnPicture = 7;
    static constexpr int ConnectOffPicture = 8;

    virtual ~LauncherUi() = default;

    virtual void setConnectPicture(int picture) = 0;
    virtual void setConnectVisible(bool visible) = 0;
    // Makes the Activity window's CQonly and All visible and sets CQonly's caption.
    virtual void showActivityFilters(const QString &cqOnlyCaption) = 0;
    // A warning box with one OK button.
    virtual void warning(const QString &text) = 0;
    // An error box with the system's or the socket layer's own text.
    virtual void error(const QString &text) = 0;
};
