#pragma once

#include <QString>
#include <QStringList>

// Responsibility: the port to another program's windows: find windows by class
// and child order, send or post them messages, read their menus and combo boxes.
// Shaped after the Win32 calls a Windows build makes (FindWindowW, FindWindowExW,
// SendMessageW/PostMessageW, GetMenu, GetSubMenu, GetMenuItemID, GetMenuState).
//
// Handles are plain integers and 0 is the null window or menu: every operation on
// the null handle, or on a window that has gone, does nothing and reads as empty.
class WindowSystem
{
public:
    using Handle = quint64;

    // Synchronous (returns after the other program handled it) or queued.
    enum class Delivery { Send, Post };

    static constexpr quint32 MK_LBUTTON = 0x0001;
    static constexpr quint32 MF_CHECKED = 0x0008;
    static constexpr quint32 NoMenuItem = 0xFFFFFFFF;

    virtual ~WindowSystem() = default;

    // The first top-level window of the class (shown or hidden).
    virtual Handle findWindow(const QString &className) = 0;
    // The first direct child of parent of the class after the child `after` (0: from
    // the first child); with a non-empty windowText also its text must match.
    // Under the null parent nothing is found.
    virtual Handle findChild(Handle parent, Handle after, const QString &className,
                             const QString &windowText = QString()) = 0;

    virtual void setText(Handle window, const QString &text, Delivery delivery = Delivery::Send) = 0;
    // The window's text as read into a buffer of bufferChars characters: at most
    // bufferChars - 1 characters.
    virtual QString getText(Handle window, int bufferChars) = 0;
    virtual void mouseDown(Handle window, int x, int y, quint32 flags, Delivery delivery = Delivery::Send) = 0;
    virtual void mouseUp(Handle window, int x, int y, quint32 flags, Delivery delivery = Delivery::Send) = 0;
    virtual void close(Handle window, Delivery delivery = Delivery::Send) = 0;
    virtual bool isVisible(Handle window) = 0;

    // The menu bar of a window, a submenu by position (from 0), an item's command
    // identifier by position (NoMenuItem for a submenu or no item), an item's state
    // flags by command identifier (NoMenuItem when there is none).
    virtual Handle menu(Handle window) = 0;
    virtual Handle subMenu(Handle menu, int position) = 0;
    virtual quint32 menuItemId(Handle menu, int position) = 0;
    virtual quint32 menuItemState(Handle menu, quint32 commandId) = 0;
    // Invokes a menu item: the menu command carrying its identifier, posted.
    virtual void postMenuCommand(Handle window, quint32 commandId) = 0;

    // Combo-box items: count (-1 when the window is not there or, on the stand-in's
    // socket, no combo box; a Windows window that is no combo box answers 0) and texts.
    virtual int comboCount(Handle window) = 0;
    virtual QString comboItemText(Handle window, int index) = 0;
};
