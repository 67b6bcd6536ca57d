#pragma once

#include "HostWindow.h"

#include <string>
#include <vector>

// Responsibility: the host log's page control (TRzPageControl): a column of tabs
// on the left, TabHeight pixels each from the top, and one tab sheet (TRzTabSheet)
// per page as its child windows. The sheet shown is brought to the front of the
// child order, so it is the first TRzTabSheet a search finds.
class PageControl : public HostWindow
{
public:
    static constexpr int TabWidth = 128;
    static constexpr int TabHeight = 25;

    PageControl(HWND parent, RECT place);

    HWND addPage(const std::wstring &title);
    void setCurrent(int index);
    int current() const { return m_current; }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    std::vector<std::wstring> m_titles;
    std::vector<HWND> m_sheets;
    int m_current = -1;
};
