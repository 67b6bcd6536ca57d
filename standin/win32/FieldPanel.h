#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Responsibility: a panel of the new-QSO editor holding the QSO's fields, made in
// the host log's child order: callsign (1st TdxButtonEdit), five other TdxEdit
// then the locator (6th), received and sent report (1st and 2nd TRzComboBox), mode
// (1st TdxLookupEdit), QSL route then frequency (2nd TComboBox), and in the full
// panel six other TEdit, the comment (7th) and the memo (1st TdxMemo). Each field
// has its caption (a static text) before it.
//
// The compact panel is the entry strip of the editor's other layout: no comment or
// memo, and an empty frequency list, so the band list read from the editor names
// each band once.
struct FieldPanel
{
    enum class Kind { Full, Compact };

    HWND panel = nullptr;
    HWND call = nullptr;
    HWND locator = nullptr;
    HWND rstRcvd = nullptr;
    HWND rstSent = nullptr;
    HWND mode = nullptr;
    HWND freq = nullptr;
    HWND comment = nullptr;
    HWND memo = nullptr;
    // Emptied after a save; mode and frequency stay for the next QSO.
    std::vector<HWND> perQso;

    static FieldPanel create(HWND parent, Kind kind, const std::vector<std::wstring> &modes, RECT place);

    // The band labels of the full panel's frequency list, as the host log's band column has them.
    static const std::vector<std::wstring> &bands();

    void clearForNextQso() const;
};
