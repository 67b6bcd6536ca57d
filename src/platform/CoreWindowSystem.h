#pragma once

#include "WindowSystem.h"

class WindowCore;

// Responsibility: the window-system port over a plain window core (on Windows
// the user32 one): Qt texts to and from UTF-16, and the rule that the null
// handle reaches nothing, kept here whatever the core does with it.
class CoreWindowSystem : public WindowSystem
{
public:
    explicit CoreWindowSystem(WindowCore &core);

    Handle findWindow(const QString &className) override;
    Handle findChild(Handle parent, Handle after, const QString &className, const QString &windowText) override;
    void setText(Handle window, const QString &text, Delivery delivery) override;
    QString getText(Handle window, int bufferChars) override;
    void mouseDown(Handle window, int x, int y, quint32 flags, Delivery delivery) override;
    void mouseUp(Handle window, int x, int y, quint32 flags, Delivery delivery) override;
    void close(Handle window, Delivery delivery) override;
    bool isVisible(Handle window) override;
    Handle menu(Handle window) override;
    Handle subMenu(Handle menu, int position) override;
    quint32 menuItemId(Handle menu, int position) override;
    quint32 menuItemState(Handle menu, quint32 commandId) override;
    void postMenuCommand(Handle window, quint32 commandId) override;
    int comboCount(Handle window) override;
    QString comboItemText(Handle window, int index) override;

private:
    WindowCore &m_core;
};
