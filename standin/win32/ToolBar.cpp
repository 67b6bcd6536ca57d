#include "ToolBar.h"

#include <windowsx.h>

ToolBar::ToolBar(const wchar_t *windowClass, HWND parent, RECT place)
{
    create(windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, place, parent);
}

void ToolBar::addButton(const std::wstring &text, unsigned command)
{
    m_buttons.push_back({text, command});
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

int ToolBar::buttonAt(LPARAM point) const
{
    const int x = GET_X_LPARAM(point);
    const int y = GET_Y_LPARAM(point);
    RECT client;
    GetClientRect(m_hwnd, &client);
    if (x < 0 || y < 0 || y >= client.bottom)
        return -1;
    const int index = x / ButtonWidth;
    return index < int(m_buttons.size()) ? index : -1;
}

void ToolBar::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hwnd, &ps);
    RECT client;
    GetClientRect(m_hwnd, &client);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        RECT r{int(i) * ButtonWidth, 0, int(i + 1) * ButtonWidth - 1, client.bottom};
        DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (int(i) == m_pressed ? DFCS_PUSHED : 0));
        DrawTextW(dc, m_buttons[i].text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    EndPaint(m_hwnd, &ps);
}

LRESULT ToolBar::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        m_pressed = buttonAt(lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP: {
        const int released = buttonAt(lParam);
        const int pressed = m_pressed;
        m_pressed = -1;
        InvalidateRect(m_hwnd, nullptr, FALSE);
        // As a Windows tool bar does, the form hears of the button before the
        // release's sender gets its answer.
        if (pressed >= 0 && pressed == released)
            SendMessageW(GetAncestor(m_hwnd, GA_ROOT), WM_COMMAND, MAKEWPARAM(m_buttons[std::size_t(pressed)].command, 0),
                         reinterpret_cast<LPARAM>(m_hwnd));
        return 0;
    }
    case WM_PAINT:
        paint();
        return 0;
    default:
        return HostWindow::handle(message, wParam, lParam);
    }
}
