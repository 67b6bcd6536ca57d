#include "SystemWindowSystem.h"

#include "WindowSocketClient.h"

#include <QJsonObject>

// Without Win32 windows the only host log there is the stand-in, which answers
// the same questions over its window socket.

struct SystemWindowSystem::Channel : WindowSocketClient
{
};

namespace {
using Handle = WindowSystem::Handle;

QJsonValue h(Handle handle)
{
    return QJsonValue(qint64(handle));
}

Handle toHandle(const QJsonValue &v)
{
    const qint64 n = v.toInteger(0);
    return n > 0 ? Handle(n) : 0;
}

quint32 toFlags(const QJsonValue &v)
{
    return v.isDouble() ? quint32(v.toInteger(qint64(WindowSystem::NoMenuItem))) : WindowSystem::NoMenuItem;
}
} // namespace

SystemWindowSystem::SystemWindowSystem()
    : m_channel(std::make_unique<Channel>())
{
}

SystemWindowSystem::~SystemWindowSystem() = default;

Handle SystemWindowSystem::findWindow(const QString &className)
{
    return toHandle(m_channel->call(QStringLiteral("findWindow"), {{QStringLiteral("class"), className}}));
}

Handle SystemWindowSystem::findChild(Handle parent, Handle after, const QString &className, const QString &windowText)
{
    if (!parent)
        return 0;
    QJsonObject args{{QStringLiteral("parent"), h(parent)}, {QStringLiteral("after"), h(after)},
                     {QStringLiteral("class"), className}};
    if (!windowText.isEmpty())
        args.insert(QStringLiteral("text"), windowText);
    return toHandle(m_channel->call(QStringLiteral("findChild"), args));
}

void SystemWindowSystem::setText(Handle window, const QString &text, Delivery delivery)
{
    if (!window)
        return;
    const QJsonObject args{{QStringLiteral("hwnd"), h(window)}, {QStringLiteral("text"), text}};
    if (delivery == Delivery::Post)
        m_channel->post(QStringLiteral("setText"), args);
    else
        m_channel->call(QStringLiteral("setText"), args);
}

QString SystemWindowSystem::getText(Handle window, int bufferChars)
{
    if (!window || bufferChars <= 1)
        return {};
    const QString text = m_channel->call(QStringLiteral("getText"),
                                        {{QStringLiteral("hwnd"), h(window)}, {QStringLiteral("buffer"), bufferChars}})
                             .toString();
    return text.left(bufferChars - 1);
}

void SystemWindowSystem::mouseDown(Handle window, int x, int y, quint32 flags, Delivery delivery)
{
    if (!window)
        return;
    const QJsonObject args{{QStringLiteral("hwnd"), h(window)}, {QStringLiteral("button"), QStringLiteral("down")},
                           {QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("flags"), qint64(flags)}};
    if (delivery == Delivery::Post)
        m_channel->post(QStringLiteral("mouse"), args);
    else
        m_channel->call(QStringLiteral("mouse"), args);
}

void SystemWindowSystem::mouseUp(Handle window, int x, int y, quint32 flags, Delivery delivery)
{
    if (!window)
        return;
    const QJsonObject args{{QStringLiteral("hwnd"), h(window)}, {QStringLiteral("button"), QStringLiteral("up")},
                           {QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("flags"), qint64(flags)}};
    if (delivery == Delivery::Post)
        m_channel->post(QStringLiteral("mouse"), args);
    else
        m_channel->call(QStringLiteral("mouse"), args);
}

void SystemWindowSystem::close(Handle window, Delivery delivery)
{
    if (!window)
        return;
    const QJsonObject args{{QStringLiteral("hwnd"), h(window)}};
    if (delivery == Delivery::Post)
        m_channel->post(QStringLiteral("close"), args);
    else
        m_channel->call(QStringLiteral("close"), args);
}

bool SystemWindowSystem::isVisible(Handle window)
{
    if (!window)
        return false;
    return m_channel->call(QStringLiteral("isVisible"), {{QStringLiteral("hwnd"), h(window)}}).toBool();
}

Handle SystemWindowSystem::menu(Handle window)
{
    if (!window)
        return 0;
    return toHandle(m_channel->call(QStringLiteral("getMenu"), {{QStringLiteral("hwnd"), h(window)}}));
}

Handle SystemWindowSystem::subMenu(Handle menu, int position)
{
    if (!menu)
        return 0;
    return toHandle(m_channel->call(QStringLiteral("getSubMenu"),
                                   {{QStringLiteral("menu"), h(menu)}, {QStringLiteral("pos"), position}}));
}

quint32 SystemWindowSystem::menuItemId(Handle menu, int position)
{
    if (!menu)
        return NoMenuItem;
    return toFlags(m_channel->call(QStringLiteral("getMenuItemId"),
                                  {{QStringLiteral("menu"), h(menu)}, {QStringLiteral("pos"), position}}));
}

quint32 SystemWindowSystem::menuItemState(Handle menu, quint32 commandId)
{
    if (!menu)
        return NoMenuItem;
    return toFlags(m_channel->call(QStringLiteral("getMenuState"),
                                  {{QStringLiteral("menu"), h(menu)}, {QStringLiteral("item"), qint64(commandId)}}));
}

void SystemWindowSystem::postMenuCommand(Handle window, quint32 commandId)
{
    if (!window)
        return;
    m_channel->post(QStringLiteral("menuCommand"), {{QStringLiteral("hwnd"), h(window)}, {QStringLiteral("item"), qint64(commandId)}});
}

int SystemWindowSystem::comboCount(Handle window)
{
    if (!window)
        return -1;
    const QJsonValue v = m_channel->call(QStringLiteral("comboCount"), {{QStringLiteral("hwnd"), h(window)}});
    return v.isDouble() ? v.toInt() : -1;
}

QString SystemWindowSystem::comboItemText(Handle window, int index)
{
    if (!window)
        return {};
    return m_channel->call(QStringLiteral("comboText"), {{QStringLiteral("hwnd"), h(window)}, {QStringLiteral("index"), index}})
        .toString();
}
