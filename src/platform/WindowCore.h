#pragma once

#include <cstdint>
#include <string>

// Responsibility: the Win32 window calls the window-system port needs, in plain
// C++ (standard strings, integer handles), so a Qt adapter can sit on top of it
// and be tested against a fake without windows.h.
//
// Handles are the HWND/HMENU values as integers; 0 is none. Every call on a
// handle that is 0 or gone does nothing and gives the call's "nothing" value.
class WindowCore
{
public:
    using Handle = std::uint64_t;

    enum class Delivery { Send, Post };
    enum class Button { Down, Up };

    static constexpr std::uint32_t NoMenuItem = 0xFFFFFFFF;

    virtual ~WindowCore() = default;

    // FindWindowW(class, NULL).
    virtual Handle findWindow(const std::wstring &className) = 0;
    // FindWindowExW(parent, after, class, text or NULL when text is empty); a null
    // parent finds nothing (FindWindowExW would search the top-level windows).
    virtual Handle findChild(Handle parent, Handle after, const std::wstring &className,
                             const std::wstring &windowText) = 0;
    // WM_SETTEXT. Windows does not post it (the text pointer would not survive),
    // so a posted set-text is refused: false.
    virtual bool setText(Handle window, const std::wstring &text, Delivery delivery) = 0;
    // WM_GETTEXT into a buffer of bufferChars characters: at most bufferChars - 1.
    virtual std::wstring getText(Handle window, int bufferChars) = 0;
    // WM_LBUTTONDOWN / WM_LBUTTONUP at the client point, wParam = flags.
    virtual bool mouse(Handle window, Button button, int x, int y, std::uint32_t flags, Delivery delivery) = 0;
    // WM_CLOSE.
    virtual bool close(Handle window, Delivery delivery) = 0;
    virtual bool isVisible(Handle window) = 0;

    // GetMenu, GetSubMenu, GetMenuItemID (NoMenuItem for a submenu or no item, 0
    // for a separator), GetMenuState by command (NoMenuItem when there is none).
    virtual Handle menu(Handle window) = 0;
    virtual Handle subMenu(Handle menu, int position) = 0;
    virtual std::uint32_t menuItemId(Handle menu, int position) = 0;
    virtual std::uint32_t menuItemState(Handle menu, std::uint32_t commandId) = 0;
    // WM_COMMAND with the identifier, posted.
    virtual bool postMenuCommand(Handle window, std::uint32_t commandId) = 0;

    // CB_GETCOUNT (-1 when the window is not there; a window that is no combo box
    // answers what it answers, usually 0) and CB_GETLBTEXTLEN + CB_GETLBTEXT.
    virtual int comboCount(Handle window) = 0;
    virtual std::wstring comboItemText(Handle window, int index) = 0;
};
