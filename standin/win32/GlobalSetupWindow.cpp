#include "GlobalSetupWindow.h"

#include "EditorMenu.h"
#include "LumbraStandIn.h"
#include "WindowClasses.h"

namespace {

HWND child(const wchar_t *windowClass, const wchar_t *text, DWORD style, int x, int y, int w, int h, HWND parent)
{
    HWND c = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return c;
}

} // namespace

GlobalSetupWindow::GlobalSetupWindow(LumbraStandIn &program, bool useOmniRig)
    : m_program(program)
{
    const wchar_t *titles[] = {L"General", L"Station", L"Log",    L"Callbook", L"DX cluster",    L"LoTW",
                               L"eQSL",    L"Sounds",  L"Colours", L"CAT",     L"Digital modes", L"Backup"};
    constexpr int Pages = int(std::size(titles));
    constexpr int Width = 560;
    constexpr int Height = PageControl::TabHeight * Pages + 40;
    RECT frame{0, 0, Width, Height};
    AdjustWindowRect(&frame, WS_CAPTION | WS_SYSMENU, FALSE);
    create(WindowClasses::GlobalSetup, L"Global set-up", WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0,
           {80, 80, 80 + frame.right - frame.left, 80 + frame.bottom - frame.top}, nullptr);

    m_pages = std::make_unique<PageControl>(m_hwnd, RECT{4, 4, Width - 4, Height - 4});
    const int sheetWidth = Width - 8 - PageControl::TabWidth;
    const int sheetHeight = Height - 8;
    for (int i = 0; i < Pages; ++i) {
        HWND sheet = m_pages->addPage(titles[i]);
        child(L"Static", titles[i], SS_LEFT, 8, 8, 300, 20, sheet);
        if (i == CatPage) {
            // A second check box first, so only the caption tells them apart.
            HWND poll = child(WindowClasses::CheckBox, L"Poll the rig every second", BS_AUTOCHECKBOX | WS_TABSTOP, 8,
                              36, 300, 22, sheet);
            SendMessageW(poll, BM_SETCHECK, BST_CHECKED, 0);
            m_omniRig = child(WindowClasses::CheckBox, L"Omni-Rig", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 62, 300, 22, sheet);
            SendMessageW(m_omniRig, BM_SETCHECK, useOmniRig ? BST_CHECKED : BST_UNCHECKED, 0);
        } else if (i == 1) {
            child(L"Static", L"Own callsign", SS_LEFT, 8, 36, 100, 20, sheet);
            child(WindowClasses::Edit, L"", WS_BORDER | ES_AUTOHSCROLL, 110, 34, 150, 22, sheet);
        }
        auto bar = std::make_unique<ToolBar>(WindowClasses::StyledToolBar, sheet,
                                             RECT{0, sheetHeight - 32, sheetWidth, sheetHeight});
        bar->addButton(L"OK", EditorMenu::ConfirmButton);
        bar->addButton(L"Cancel", EditorMenu::CancelButton);
        m_bars.push_back(std::move(bar));
    }
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    UpdateWindow(m_hwnd);
}

LRESULT GlobalSetupWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        switch (LOWORD(wParam)) {
        case EditorMenu::ConfirmButton:
            m_program.confirmSetup(SendMessageW(m_omniRig, BM_GETCHECK, 0, 0) == BST_CHECKED);
            // The tool bar that asked is one of this window's: close once it is done.
            PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
            return 0;
        case EditorMenu::CancelButton:
            PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
            return 0;
        default:
            return 0;
        }
    }
    return HostWindow::handle(message, wParam, lParam);
}

void GlobalSetupWindow::destroyed()
{
    m_program.setupGone();
}
