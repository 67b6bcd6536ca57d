#include "OmniRigWindow.h"

#include "WindowClasses.h"

#include <initializer_list>

OmniRigWindow::OmniRigWindow()
{
    create(WindowClasses::OmniRig, L"OmniRig", WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, {820, 40, 1060, 150}, nullptr);
    int y = 8;
    for (const wchar_t *line : {L"Rig:  Rig 1 (OmniRig)", L"Frequency:  -", L"Mode:  -"}) {
        HWND c = CreateWindowExW(0, L"Static", line, WS_CHILD | WS_VISIBLE | SS_LEFT, 8, y, 220, 20, m_hwnd, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        y += 22;
    }
}

LRESULT OmniRigWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        ShowWindow(m_hwnd, SW_HIDE);
        return 0;
    }
    return HostWindow::handle(message, wParam, lParam);
}
