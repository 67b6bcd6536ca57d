#pragma once

#include "WindowCore.h"

// Responsibility: the window calls carried out with user32 on the windows of
// this desktop, whichever program owns them. Built only for Windows.
class Win32WindowCore final : public WindowCore
{
public:
    Handle findWindow(const std::wstring &className) override;
    Handle findChild(Handle parent, Handle after, const std::wstring &className,
                     const std::wstring &windowText) override;
    bool setText(Handle window, const std::wstring &text, Delivery delivery) override;
    std::wstring getText(Handle window, int bufferChars) override;
    bool mouse(Handle window, Button button, int x, int y, std::uint32_t flags, Delivery delivery) override;
    bool close(Handle window, Delivery delivery) override;
    bool isVisible(Handle window) override;
    Handle menu(Handle window) override;
    Handle subMenu(Handle menu, int position) override;
    std::uint32_t menuItemId(Handle menu, int position) override;
    std::uint32_t menuItemState(Handle menu, std::uint32_t commandId) override;
    bool postMenuCommand(Handle window, std::uint32_t commandId) override;
    int comboCount(Handle window) override;
    std::wstring comboItemText(Handle window, int index) override;
};
