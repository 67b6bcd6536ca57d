#include "PageControl.h"

#include "WindowClasses.h"

#include <windowsx.h>

PageControl::PageControl(HWND parent, RECT place)
{
    create(WindowClasses::PageControl, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, place, parent);
}

HWND PageControl::addPage(const std::wstring &title)
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    HWND sheet = CreateWindowExW(0, WindowClasses::TabSheet, title.c_str(), WS_CHILD | WS_CLIPSIBLINGS, TabWidth, 0,
                                 client.right - TabWidth, client.bottom, m_hwnd, nullptr, GetModuleHandleW(nullptr),
                                 nullptr);
    m_titles.push_back(title);
    m_sheets.push_back(sheet);
    if (m_current < 0)
        setCurrent(0);
    return sheet;
}

void PageControl::setCurrent(int index)
{
    if (index < 0 || index >= int(m_sheets.size()))
        return;
    if (m_current >= 0 && m_current != index)
        ShowWindow(m_sheets[std::size_t(m_current)], SW_HIDE);
    m_current = index;
    HWND sheet = m_sheets[std::size_t(index)];
    SetWindowPos(sheet, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void PageControl::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hwnd, &ps);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    for (std::size_t i = 0; i < m_titles.size(); ++i) {
        RECT r{0, int(i) * TabHeight, TabWidth, int(i + 1) * TabHeight};
        DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (int(i) == m_current ? DFCS_PUSHED : 0));
        DrawTextW(dc, m_titles[i].c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    EndPaint(m_hwnd, &ps);
}

LRESULT PageControl::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN: {
        // A tab is chosen as the button goes down, as tab controls do.
        const int x = GET_X_LPARAM(lParam);
        const int y = GET_Y_LPARAM(lParam);
        if (x >= 0 && x < TabWidth && y >= 0)
            setCurrent(y / TabHeight);
        return 0;
    }
    case WM_PAINT:
        paint();
        return 0;
    default:
        return HostWindow::handle(message, wParam, lParam);
    }
}
