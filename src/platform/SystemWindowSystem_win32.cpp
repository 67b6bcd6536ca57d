#include "SystemWindowSystem.h"

#include "CoreWindowSystem.h"
#include "Win32WindowCore.h"

// Windows: user32 on the real windows, through the adapter every other platform
// part of the program is tested with.

struct SystemWindowSystem::Channel
{
    Win32WindowCore core;
    CoreWindowSystem windows{core};
};

SystemWindowSystem::SystemWindowSystem()
    : m_channel(std::make_unique<Channel>())
{
}

SystemWindowSystem::~SystemWindowSystem() = default;

WindowSystem::Handle SystemWindowSystem::findWindow(const QString &className)
{
    return m_channel->windows.findWindow(className);
}

WindowSystem::Handle SystemWindowSystem::findChild(Handle parent, Handle after, const QString &className,
                                                   const QString &windowText)
{
    return m_channel->windows.findChild(parent, after, className, windowText);
}

void SystemWindowSystem::setText(Handle window, const QString &text, Delivery delivery)
{
    m_channel->windows.setText(window, text, delivery);
}

QString SystemWindowSystem::getText(Handle window, int bufferChars)
{
    return m_channel->windows.getText(window, bufferChars);
}

void SystemWindowSystem::mouseDown(Handle window, int x, int y, quint32 flags, Delivery delivery)
{
    m_channel->windows.mouseDown(window, x, y, flags, delivery);
}

void SystemWindowSystem::mouseUp(Handle window, int x, int y, quint32 flags, Delivery delivery)
{
    m_channel->windows.mouseUp(window, x, y, flags, delivery);
}

void SystemWindowSystem::close(Handle window, Delivery delivery)
{
    m_channel->windows.close(window, delivery);
}

bool SystemWindowSystem::isVisible(Handle window)
{
    return m_channel->windows.isVisible(window);
}

WindowSystem::Handle SystemWindowSystem::menu(Handle window)
{
    return m_channel->windows.menu(window);
}

WindowSystem::Handle SystemWindowSystem::subMenu(Handle menu, int position)
{
    return m_channel->windows.subMenu(menu, position);
}

quint32 SystemWindowSystem::menuItemId(Handle menu, int position)
{
    return m_channel->windows.menuItemId(menu, position);
}

quint32 SystemWindowSystem::menuItemState(Handle menu, quint32 commandId)
{
    return m_channel->windows.menuItemState(menu, commandId);
}

void SystemWindowSystem::postMenuCommand(Handle window, quint32 commandId)
{
    m_channel->windows.postMenuCommand(window, commandId);
}

int SystemWindowSystem::comboCount(Handle window)
{
    return m_channel->windows.comboCount(window);
}

QString SystemWindowSystem::comboItemText(Handle window, int index)
{
    return m_channel->windows.comboItemText(window, index);
}
