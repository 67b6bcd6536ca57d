#include "ExistingQsoWindow.h"

#include "LumbraStandIn.h"
#include "WindowClasses.h"

ExistingQsoWindow::ExistingQsoWindow(LumbraStandIn &program, const std::wstring &lastQso)
    : m_program(program)
{
    create(WindowClasses::ExistingQsoEditor, L"Lumbra Log - Edit QSO", WS_OVERLAPPEDWINDOW, 0, {120, 120, 520, 260},
           nullptr);
    HWND c = CreateWindowExW(0, L"Static", lastQso.empty() ? L"No QSO saved yet." : lastQso.c_str(),
                             WS_CHILD | WS_VISIBLE | SS_LEFT, 8, 8, 380, 60, m_hwnd, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
}

void ExistingQsoWindow::destroyed()
{
    m_program.existingQsoEditorGone();
}
