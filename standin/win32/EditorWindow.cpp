#include "EditorWindow.h"

#include "EditorMenu.h"
#include "LumbraStandIn.h"
#include "WindowClasses.h"

#include <initializer_list>

namespace {

constexpr int Width = 760;
constexpr int Margin = 4;
constexpr int FieldsHeight = 340;
constexpr UINT_PTR ClockTimer = 1;

std::wstring textOf(HWND window)
{
    const int n = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(n) + 1, L'\0');
    GetWindowTextW(window, text.data(), n + 1);
    text.resize(wcslen(text.c_str()));
    return text;
}

HWND child(const wchar_t *windowClass, const wchar_t *text, DWORD style, RECT r, HWND parent)
{
    HWND w = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return w;
}

void place(HWND w, HWND parent, RECT r)
{
    if (GetParent(w) != parent)
        SetParent(w, parent);
    // Each placed window goes to the end of its parent's child order.
    SetWindowPos(w, HWND_BOTTOM, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
}

} // namespace

EditorWindow::EditorWindow(LumbraStandIn &program, const std::vector<std::wstring> &modes, bool standard,
                           bool omniRigOn)
    : m_program(program)
    , m_standard(standard)
{
    RECT frame{0, 0, Width, 640};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
    create(WindowClasses::Editor, L"Lumbra Log - New QSO", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
           {40, 40, 40 + frame.right - frame.left, 40 + frame.bottom - frame.top}, nullptr,
           EditorMenu::create(standard, omniRigOn));

    // The editor's own child windows, made in the host log's child order.
    m_p1 = panel(m_hwnd, {});
    m_p2 = panel(m_hwnd, {});
    m_saveBar = std::make_unique<ToolBar>(WindowClasses::ToolBar, m_hwnd, RECT{Margin, Margin, Margin + 3 * ToolBar::ButtonWidth, 34});
    m_saveBar->addButton(L"Save", EditorMenu::SaveButton);
    m_saveBar->addButton(L"Clear", EditorMenu::ClearButton);
    m_saveBar->addButton(L"Edit last", EditorMenu::EditLastButton);
    m_logSelector = child(WindowClasses::LogSelector, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                          {Width - 220, Margin + 4, Width - Margin, 200}, m_hwnd);
    child(L"Static", L"Log:", SS_RIGHT, {Width - 270, Margin + 8, Width - 226, Margin + 26}, m_hwnd);
    m_setAside = CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 0, 0, m_hwnd, nullptr, GetModuleHandleW(nullptr),
                                 nullptr);

    // What P1 and P2 hold; placePanels() puts them where the layout wants them.
    m_time = panel(m_p1, {});
    m_utc = child(L"Static", L"", SS_LEFT, {6, 6, 340, 24}, m_time);
    m_station = panel(m_p1, {});
    child(L"Static", L"Entity: -", SS_LEFT, {6, 6, 340, 24}, m_station);
    m_compact1 = FieldPanel::create(m_p1, FieldPanel::Kind::Compact, modes, {});
    m_fields = FieldPanel::create(m_p1, FieldPanel::Kind::Full, modes, {});
    m_note = child(L"Static",
                   L"Alternative interface: the QSO fields are in the lower panel. "
                   L"Settings > Standard interface brings the standard one back.",
                   SS_LEFT, {8, 6, Width - 24, 40}, m_p1);

    m_previous = panel(m_p2, {});
    HWND list = child(L"ListBox", L"", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {6, 6, 460, 110}, m_previous);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Previous QSOs with this station"));
    m_qsl = panel(m_p2, {});
    child(L"Static", L"QSL", SS_LEFT, {6, 6, 200, 24}, m_qsl);
    child(WindowClasses::CheckBox, L"QSL sent", BS_AUTOCHECKBOX | WS_TABSTOP, {6, 30, 200, 52}, m_qsl);
    m_compact2 = FieldPanel::create(m_p2, FieldPanel::Kind::Compact, modes, {});

    placePanels();
    SetTimer(m_hwnd, ClockTimer, 1000, nullptr);
    tick();
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    UpdateWindow(m_hwnd);
}

HWND EditorWindow::panel(HWND parent, RECT r)
{
    return CreateWindowExW(WS_EX_CONTROLPARENT, WindowClasses::Panel, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER,
                           r.left, r.top, r.right - r.left, r.bottom - r.top, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void EditorWindow::placePanels()
{
    const int inner = Width - 2 * Margin - 4;
    const int p1Height = m_standard ? 40 + FieldsHeight + 8 : 48;
    // P1 and P2 keep their places in the editor's child order, before the save bar.
    SetWindowPos(m_p1, nullptr, Margin, 40, Width - 2 * Margin, p1Height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(m_p2, nullptr, Margin, 44 + p1Height, Width - 2 * Margin, 640 - Margin - 44 - p1Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT fieldsRect{4, 36, inner, 36 + FieldsHeight};
    const RECT compactRect{4, 36, inner, 36 + 170};
    if (m_standard) {
        place(m_time, m_p1, {4, 4, 360, 32});
        place(m_station, m_p1, {364, 4, inner, 32});
        place(m_compact1.panel, m_p1, compactRect);
        place(m_fields.panel, m_p1, fieldsRect);
        place(m_previous, m_p2, {4, 4, 480, 124});
        place(m_qsl, m_p2, {484, 4, inner, 124});
        place(m_compact2.panel, m_p2, compactRect);
    } else {
        for (HWND w : {m_time, m_station, m_compact1.panel})
            place(w, m_setAside, {0, 0, 10, 10});
        place(m_previous, m_p2, {4, 4, 480, 124});
        place(m_qsl, m_p2, {484, 4, inner, 124});
        place(m_compact2.panel, m_p2, compactRect);
        place(m_fields.panel, m_p2, {4, 128, inner, 128 + FieldsHeight});
    }
    ShowWindow(m_note, m_standard ? SW_HIDE : SW_SHOW);
    ShowWindow(m_fields.panel, SW_SHOW);
    // The compact panels belong to the other interface and stay out of sight.
    ShowWindow(m_compact1.panel, SW_HIDE);
    ShowWindow(m_compact2.panel, SW_HIDE);
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void EditorWindow::setStandardInterface(bool standard)
{
    EditorMenu::setStandardInterface(GetMenu(m_hwnd), standard);
    if (standard == m_standard)
        return;
    m_standard = standard;
    placePanels();
}

void EditorWindow::setOmniRig(bool on)
{
    EditorMenu::setOmniRig(GetMenu(m_hwnd), on);
}

void EditorWindow::setLogs(const std::vector<std::wstring> &names, const std::wstring &current)
{
    SendMessageW(m_logSelector, CB_RESETCONTENT, 0, 0);
    for (const std::wstring &name : names)
        SendMessageW(m_logSelector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    showCurrentLog(current);
}

void EditorWindow::showCurrentLog(const std::wstring &name)
{
    m_log = name;
    const LRESULT index = SendMessageW(m_logSelector, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(m_logSelector, CB_SETCURSEL, index == CB_ERR ? WPARAM(-1) : WPARAM(index), 0);
    const std::wstring title = name.empty() ? L"Lumbra Log - New QSO" : L"Lumbra Log - New QSO - " + name;
    SetWindowTextW(m_hwnd, title.c_str());
}

std::wstring EditorWindow::shownLog() const
{
    return textOf(m_logSelector);
}

std::vector<std::wstring> EditorWindow::qsoTexts() const
{
    std::vector<std::wstring> texts;
    for (HWND w : {m_fields.call, m_fields.locator, m_fields.rstRcvd, m_fields.rstSent, m_fields.mode, m_fields.freq,
                   m_fields.comment, m_fields.memo})
        texts.push_back(textOf(w));
    return texts;
}

void EditorWindow::clearForNextQso()
{
    for (const FieldPanel *p : {&m_fields, &m_compact1, &m_compact2})
        p->clearForNextQso();
}

void EditorWindow::tick()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    wchar_t text[64];
    wsprintfW(text, L"UTC %04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
              now.wSecond);
    SetWindowTextW(m_utc, text);
}

void EditorWindow::command(unsigned id, HWND control, unsigned code)
{
    if (control == m_logSelector) {
        if (code == CBN_SELCHANGE)
            m_program.switchLog(shownLog());
        return;
    }
    switch (id) {
    case EditorMenu::SaveQso:
    case EditorMenu::SaveButton:
        m_program.saveQso();
        break;
    case EditorMenu::NewQso:
    case EditorMenu::ClearButton:
        clearForNextQso();
        break;
    case EditorMenu::EditLastQso:
    case EditorMenu::EditLastButton:
        m_program.openExistingQsoEditor();
        break;
    case EditorMenu::CloseEditor:
        PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
        break;
    case EditorMenu::RigWindow:
        m_program.showRigWindow();
        break;
    case EditorMenu::OmniRigOn:
        m_program.setCatOn(true);
        break;
    case EditorMenu::OmniRigOff:
        m_program.setCatOn(false);
        break;
    case EditorMenu::GlobalSetup:
        m_program.openGlobalSetup();
        break;
    case EditorMenu::StandardInterface:
        m_program.setStandardInterface(!m_standard);
        break;
    default:
        break;
    }
}

LRESULT EditorWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == ClockTimer)
            tick();
        return 0;
    default:
        return HostWindow::handle(message, wParam, lParam);
    }
}

void EditorWindow::destroyed()
{
    m_program.editorGone();
}
