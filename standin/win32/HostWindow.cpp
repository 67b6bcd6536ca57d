#include "HostWindow.h"

HostWindow::~HostWindow()
{
    if (m_hwnd) {
        // The window outlives no object: detach first, so no message reaches a dead one.
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

bool HostWindow::create(const wchar_t *windowClass, const wchar_t *title, DWORD style, DWORD exStyle, RECT place,
                        HWND parent, HMENU menu)
{
    CreateWindowExW(exStyle, windowClass, title, style, place.left, place.top, place.right - place.left,
                    place.bottom - place.top, parent, menu, GetModuleHandleW(nullptr), this);
    return m_hwnd != nullptr;
}

LRESULT HostWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK HostWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<HostWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->m_hwnd = window;
    }
    auto *self = reinterpret_cast<HostWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const LRESULT result = self->handle(message, wParam, lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
        self->destroyed();
        return result;
    }
    return self->handle(message, wParam, lParam);
}
