#pragma once

#include "FieldPanel.h"
#include "HostWindow.h"
#include "ToolBar.h"

#include <memory>
#include <string>
#include <vector>

class LumbraStandIn;

// Responsibility: the host log's new-QSO editor (TfmEditNewQso): its menu, its two
// panels with the QSO's fields in one of two layouts, the save tool bar and the
// current-log selector, with the child windows in the order the host log has them.
//
// Direct children: P1 (TPanel), P2 (TPanel), the save bar (TToolBar), the log
// selector (TcxLookupComboBox), then texts and a hidden holder. Inside P1 and P2:
//   standard:    P1 = time, station, compact fields (alternative panel 1), fields
//                P2 = previous QSOs, QSL, compact fields (alternative panel 2)
//   alternative: P1 = no panels
//                P2 = previous QSOs, QSL, compact fields (alternative panel 2), fields
// so the field panel is always the 4th panel of the first of P1 and P2 that has
// panels. Panels the layout leaves out wait in the holder (no panel itself), not
// hidden in P1, since a hidden window is still a child window.
class EditorWindow : public HostWindow
{
public:
    EditorWindow(LumbraStandIn &program, const std::vector<std::wstring> &modes, bool standard, bool omniRigOn);

    const FieldPanel &fields() const { return m_fields; }
    bool standardInterface() const { return m_standard; }
    void setStandardInterface(bool standard);
    void setOmniRig(bool on);

    void setLogs(const std::vector<std::wstring> &names, const std::wstring &current);
    void showCurrentLog(const std::wstring &name);
    std::wstring shownLog() const;

    // The full panel's texts: call, locator, reports, mode, frequency, comment, memo.
    std::vector<std::wstring> qsoTexts() const;
    void clearForNextQso();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void destroyed() override;

private:
    HWND panel(HWND parent, RECT place);
    void placePanels();
    void command(unsigned id, HWND control, unsigned code);
    void tick();

    LumbraStandIn &m_program;
    HWND m_p1 = nullptr;
    HWND m_p2 = nullptr;
    std::unique_ptr<ToolBar> m_saveBar;
    HWND m_logSelector = nullptr;
    HWND m_setAside = nullptr;
    HWND m_note = nullptr;
    HWND m_time = nullptr;
    HWND m_station = nullptr;
    HWND m_previous = nullptr;
    HWND m_qsl = nullptr;
    HWND m_utc = nullptr;
    FieldPanel m_compact1;
    FieldPanel m_fields;
    FieldPanel m_compact2;
    std::wstring m_log;
    bool m_standard = true;
};
