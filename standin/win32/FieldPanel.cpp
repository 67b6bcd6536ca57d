#include "FieldPanel.h"

#include "WindowClasses.h"

namespace {

constexpr int RowHeight = 26;
constexpr int LabelWidth = 84;
constexpr int FieldWidth = 150;
constexpr int ColumnWidth = LabelWidth + FieldWidth + 16;

class Grid
{
public:
    explicit Grid(HWND panel)
        : m_panel(panel)
    {
    }

    HWND field(const wchar_t *caption, const wchar_t *windowClass, DWORD style, int row, int column, int span = 1,
               int height = 22)
    {
        const int x = 8 + column * ColumnWidth;
        const int y = 6 + row * RowHeight;
        make(L"Static", caption, SS_LEFT, x, y + 3, LabelWidth, 18);
        return make(windowClass, L"", style | WS_TABSTOP, x + LabelWidth, y, FieldWidth + (span - 1) * ColumnWidth,
                    height);
    }

private:
    HWND make(const wchar_t *windowClass, const wchar_t *text, DWORD style, int x, int y, int w, int h)
    {
        HWND c = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, m_panel, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        return c;
    }

    HWND m_panel;
};

constexpr DWORD EditStyle = WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD EditableList = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
constexpr DWORD FixedList = CBS_DROPDOWNLIST | WS_VSCROLL;

HWND combo(Grid &grid, const wchar_t *caption, const wchar_t *windowClass, DWORD style,
           const std::vector<std::wstring> &items, int row, int column)
{
    // The height is the dropped-down list's.
    HWND c = grid.field(caption, windowClass, style, row, column, 1, 160);
    for (const std::wstring &item : items)
        SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    return c;
}

} // namespace

const std::vector<std::wstring> &FieldPanel::bands()
{
    static const std::vector<std::wstring> labels{L"1.8", L"3.5", L"5",  L"7",  L"10", L"14",  L"18",
                                                  L"21",  L"24",  L"28", L"50", L"70", L"144", L"432"};
    return labels;
}

FieldPanel FieldPanel::create(HWND parent, Kind kind, const std::vector<std::wstring> &modes, RECT place)
{
    const bool full = kind == Kind::Full;
    FieldPanel p;
    p.panel = CreateWindowExW(WS_EX_CONTROLPARENT, WindowClasses::Panel, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER,
                              place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    Grid grid(p.panel);

    // Made in the host log's child order; the grid only places them.
    p.call = grid.field(L"Call", WindowClasses::ButtonEdit, EditStyle, 0, 0);
    HWND name = grid.field(L"Name", WindowClasses::DxEdit, EditStyle, 0, 1);
    HWND qth = grid.field(L"QTH", WindowClasses::DxEdit, EditStyle, 1, 0);
    HWND state = grid.field(L"State", WindowClasses::DxEdit, EditStyle, 1, 1);
    HWND county = grid.field(L"County", WindowClasses::DxEdit, EditStyle, 2, 0);
    HWND iota = grid.field(L"IOTA", WindowClasses::DxEdit, EditStyle, 2, 1);
    p.locator = grid.field(L"Locator", WindowClasses::DxEdit, EditStyle, 3, 0);

    const std::vector<std::wstring> reports{L"59", L"599", L"-10", L"-15", L"-20"};
    p.rstRcvd = combo(grid, L"RST rcvd", WindowClasses::ReportCombo, EditableList, reports, 4, 0);
    p.rstSent = combo(grid, L"RST sent", WindowClasses::ReportCombo, EditableList, reports, 4, 1);
    p.mode = combo(grid, L"Mode", WindowClasses::LookupEdit, EditableList, modes, 5, 0);
    combo(grid, L"QSL via", WindowClasses::Combo, FixedList, {L"Bureau", L"Direct", L"Manager", L"eQSL", L"LoTW"}, 3, 1);
    p.freq = combo(grid, L"Freq", WindowClasses::Combo, EditableList, full ? bands() : std::vector<std::wstring>{}, 5, 1);

    p.perQso = {p.call, name, qth, state, county, iota, p.locator, p.rstRcvd, p.rstSent};
    if (full) {
        const wchar_t *captions[] = {L"Power", L"Rig", L"Antenna", L"QSL manager", L"Contest #", L"Exchange"};
        for (int i = 0; i < 6; ++i) {
            HWND e = grid.field(captions[i], WindowClasses::Edit, EditStyle, 6 + i / 2, i % 2);
            if (i >= 3) // power, rig and antenna describe the station, not the QSO
                p.perQso.push_back(e);
        }
        p.comment = grid.field(L"Comment", WindowClasses::Edit, EditStyle, 9, 0, 2);
        p.memo = grid.field(L"Memo", WindowClasses::Memo,
                            WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 10, 0, 2, 48);
        // The comment stays for the next QSO, as the real editor keeps it (a
        // program that logs for an SWL empties it itself); the memo is per QSO.
        p.perQso.push_back(p.memo);
    }
    return p;
}

void FieldPanel::clearForNextQso() const
{
    for (HWND field : perQso)
        SetWindowTextW(field, L"");
}
