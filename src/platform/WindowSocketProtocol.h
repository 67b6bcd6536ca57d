#pragma once

#include <QString>

// Responsibility: the wire between the window-system port and the stand-in host
// log on systems without Win32 windows: where the socket is, and the names used.
//
// A local stream socket that only the same user can open, one JSON object a line
// (UTF-8, '\n'-terminated) each way.
// Request:  {"id": n, "op": "<op>", ...arguments, "post": true?}
// Answer:   {"id": n, "result": <value>} — none for a posted request, which the
//           host log carries out later, after its current work.
// Window ops (arguments → result), handles are integers, 0 = none:
//   findWindow   class                         → handle
//   findChild    parent, after, class, text?   → handle
//   setText      hwnd, text                    → bool
//   getText      hwnd, buffer (characters)     → text of at most buffer-1 characters
//   mouse        hwnd, button ("down"/"up"), x, y, flags → bool
//   close        hwnd                          → bool
//   isVisible    hwnd                          → bool
//   getMenu      hwnd                          → menu handle
//   getSubMenu   menu, pos                     → menu handle
//   getMenuItemId menu, pos                    → command id, 0xFFFFFFFF when none
//   getMenuState menu, item (command id)       → flags (0x8 checked), 0xFFFFFFFF when none
//   menuCommand  hwnd, item (command id)       → bool
//   comboCount   hwnd                          → count, -1 when not a combo box
//   comboText    hwnd, index                   → text
// ("id" is the request's own number, so a menu command id travels as "item".)
// Ops whose name starts with "standin." are the stand-in's own inspection and
// control commands for scripts and tests.
class WindowSocketProtocol
{
public:
    // $XDG_RUNTIME_DIR (or Qt's private per-user runtime folder when it is not set)
    // + "/Lumbra_Log3.windows".
    static QString socketPath();
};
