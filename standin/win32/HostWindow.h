#pragma once

#include <windows.h>

// Responsibility: a window of the stand-in made by C++ code: creates it with this
// object attached, and hands the window's messages to the object until the
// window is gone.
class HostWindow
{
public:
    HostWindow() = default;
    virtual ~HostWindow();
    HostWindow(const HostWindow &) = delete;
    HostWindow &operator=(const HostWindow &) = delete;

    HWND hwnd() const { return m_hwnd; }

    // The window procedure of every class whose windows are HostWindow objects.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    bool create(const wchar_t *windowClass, const wchar_t *title, DWORD style, DWORD exStyle, RECT place,
                HWND parent, HMENU menu = nullptr);
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // After the window is gone; the object may delete itself here.
    virtual void destroyed() {}

    HWND m_hwnd = nullptr;
};
