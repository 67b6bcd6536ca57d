#pragma once

#include "HostWindow.h"

#include <string>
#include <vector>

// Responsibility: a tool bar of the host log (TToolBar, or TsToolBar in its set-up
// windows): buttons side by side from the bar's left edge, each filling the bar's
// height, so a click at the client point (0, 0) or (1, 3) is on the first. A
// button pressed and released over it sends its command to the form.
class ToolBar : public HostWindow
{
public:
    static constexpr int ButtonWidth = 72;

    ToolBar(const wchar_t *windowClass, HWND parent, RECT place);

    void addButton(const std::wstring &text, unsigned command);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int buttonAt(LPARAM point) const;
    void paint();

    struct Button
    {
        std::wstring text;
        unsigned command;
    };
    std::vector<Button> m_buttons;
    int m_pressed = -1;
};
