#pragma once

#include "SocketOps.h"

#include <QPoint>

class QAction;
class QWidget;
class WindowHandles;

// Responsibility: the window operations of the socket, carried out on the Qt
// widgets with the meaning the Win32 calls have: windows found by class and
// child order, texts set and read, mouse presses at client points, closes, menu
// handles, item identifiers and states by position (separators included), menu
// commands, combo-box items. A window or menu that has gone reads as none.
class WindowOps : public SocketOps
{
public:
    static constexpr quint32 NoItem = 0xFFFFFFFF;
    static constexpr quint32 Checked = 0x0008;  // MF_CHECKED
    static constexpr quint32 Grayed = 0x0003;   // MF_GRAYED | MF_DISABLED

    explicit WindowOps(WindowHandles &handles);

    std::optional<QJsonValue> run(const QString &op, const QJsonObject &args) override;

private:
    // Delivers a left-button press or release at the window's client point to the
    // widget under it, as the window would pass it to the control there.
    static bool mouse(QWidget *window, bool down, QPoint point);

    QJsonValue findWindow(const QJsonObject &args);
    QJsonValue findChild(const QJsonObject &args);
    QJsonValue getMenu(const QJsonObject &args);
    QJsonValue getSubMenu(const QJsonObject &args);
    QJsonValue getMenuItemId(const QJsonObject &args);
    QJsonValue getMenuState(const QJsonObject &args);
    QJsonValue menuCommand(const QJsonObject &args);

    static QAction *itemAt(const QWidget *menu, qint64 position);
    static QAction *commandItem(const QWidget *menu, quint32 id);

    WindowHandles &m_handles;
};
