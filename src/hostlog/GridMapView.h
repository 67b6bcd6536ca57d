#pragma once

#include <QString>

// Responsibility: the worked-grid map as the transfer of a logged QSO sees it:
// whether it is on screen, and the partner's locator to show on it.
class GridMapView
{
public:
    virtual ~GridMapView() = default;
    virtual bool isShowing() const = 0;
    virtual void ShowGridOnline(const QString &locator) = 0;
};
