#pragma once

class QWidget;
class WindowPlacement;

// Responsibility: a window's position as the settings file keeps it, taken from
// and given to a window on this screen: the stored normal rectangle is used only
// at the density it was saved at, and kept inside the desktop.
class WindowOnScreen
{
public:
    static void apply(QWidget &window, const WindowPlacement &placement);
    static void store(const QWidget &window, WindowPlacement &placement);
};
