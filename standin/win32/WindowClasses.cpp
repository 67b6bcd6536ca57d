#include "WindowClasses.h"

#include "HostWindow.h"

#include <initializer_list>

namespace {

bool registered(ATOM atom)
{
    return atom != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// A class of the system's control under another name, with its window procedure.
bool superclass(const wchar_t *system, const wchar_t *name)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (!GetClassInfoExW(nullptr, system, &wc))
        return false;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    wc.style &= ~CS_GLOBALCLASS;
    return registered(RegisterClassExW(&wc));
}

bool own(const wchar_t *name, WNDPROC procedure, int background)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
    wc.lpszClassName = name;
    return registered(RegisterClassExW(&wc));
}

// Panels and tab sheets only hold other windows; what their controls tell them
// goes on to the form.
LRESULT CALLBACK containerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

bool WindowClasses::registerAll()
{
    bool ok = true;
    for (const wchar_t *name : {ButtonEdit, DxEdit, Edit, Memo})
        ok = superclass(L"Edit", name) && ok;
    for (const wchar_t *name : {ReportCombo, LookupEdit, Combo, LogSelector})
        ok = superclass(L"ComboBox", name) && ok;
    ok = superclass(L"Button", CheckBox) && ok;
    for (const wchar_t *name : {Panel, TabSheet})
        ok = own(name, containerProcedure, COLOR_BTNFACE) && ok;
    for (const wchar_t *name : {Editor, ExistingQsoEditor, GlobalSetup, OmniRig, ToolBar, StyledToolBar, PageControl})
        ok = own(name, HostWindow::procedure, COLOR_BTNFACE) && ok;
    return ok;
}
