#include "CoreWindowSystem.h"

#include "WindowCore.h"

namespace {

WindowCore::Delivery toCore(WindowSystem::Delivery d)
{
    return d == WindowSystem::Delivery::Post ? WindowCore::Delivery::Post : WindowCore::Delivery::Send;
}

} // namespace

CoreWindowSystem::CoreWindowSystem(WindowCore &core)
    : m_core(core)
{
}

WindowSystem::Handle CoreWindowSystem::findWindow(const QString &className)
{
    return m_core.findWindow(className.toStdWString());
}

WindowSystem::Handle CoreWindowSystem::findChild(Handle parent, Handle after, const QString &className,
                                                 const QString &windowText)
{
    // Under no parent FindWindowExW would search the top-level windows.
    if (!parent)
        return 0;
    return m_core.findChild(parent, after, className.toStdWString(), windowText.toStdWString());
}

void CoreWindowSystem::setText(Handle window, const QString &text, Delivery delivery)
{
    if (window)
        m_core.setText(window, text.toStdWString(), toCore(delivery));
}

QString CoreWindowSystem::getText(Handle window, int bufferChars)
{
    if (!window || bufferChars <= 1)
        return {};
    // The buffer's rule holds whatever the core hands back.
    return QString::fromStdWString(m_core.getText(window, bufferChars)).left(bufferChars - 1);
}

void CoreWindowSystem::mouseDown(Handle window, int x, int y, quint32 flags, Delivery delivery)
{
    if (window)
        m_core.mouse(window, WindowCore::Button::Down, x, y, flags, toCore(delivery));
}

void CoreWindowSystem::mouseUp(Handle window, int x, int y, quint32 flags, Delivery delivery)
{
    if (window)
        m_core.mouse(window, WindowCore::Button::Up, x, y, flags, toCore(delivery));
}

void CoreWindowSystem::close(Handle window, Delivery delivery)
{
    if (window)
        m_core.close(window, toCore(delivery));
}

bool CoreWindowSystem::isVisible(Handle window)
{
    return window && m_core.isVisible(window);
}

WindowSystem::Handle CoreWindowSystem::menu(Handle window)
{
    return window ? m_core.menu(window) : 0;
}

WindowSystem::Handle CoreWindowSystem::subMenu(Handle menu, int position)
{
    return menu ? m_core.subMenu(menu, position) : 0;
}

quint32 CoreWindowSystem::menuItemId(Handle menu, int position)
{
    return menu ? m_core.menuItemId(menu, position) : NoMenuItem;
}

quint32 CoreWindowSystem::menuItemState(Handle menu, quint32 commandId)
{
    return menu ? m_core.menuItemState(menu, commandId) : NoMenuItem;
}

void CoreWindowSystem::postMenuCommand(Handle window, quint32 commandId)
{
    if (window)
        m_core.postMenuCommand(window, commandId);
}

int CoreWindowSystem::comboCount(Handle window)
{
    return window ? m_core.comboCount(window) : -1;
}

QString CoreWindowSystem::comboItemText(Handle window, int index)
{
    if (!window)
        return {};
    return QString::fromStdWString(m_core.comboItemText(window, index));
}
