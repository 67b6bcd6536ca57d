#pragma once

#include <windows.h>

// Responsibility: the host log's window classes. Its controls are the system's
// edit, combo-box and button controls under the host log's own class names (as a
// VCL program superclasses them), so they answer WM_SETTEXT, WM_GETTEXT, CB_GETCOUNT
// and clicks the system's way; its panels, tool bars, page control and forms are
// the stand-in's own.
class WindowClasses
{
public:
    // Registers every class once per process; false when one could not be.
    static bool registerAll();

    static constexpr const wchar_t *Editor = L"TfmEditNewQso";
    static constexpr const wchar_t *ExistingQsoEditor = L"TfmEditQso";
    static constexpr const wchar_t *GlobalSetup = L"TfmGlobalSetup";
    static constexpr const wchar_t *OmniRig = L"TfmOmniRig";
    static constexpr const wchar_t *Panel = L"TPanel";
    static constexpr const wchar_t *ToolBar = L"TToolBar";
    static constexpr const wchar_t *StyledToolBar = L"TsToolBar";
    static constexpr const wchar_t *PageControl = L"TRzPageControl";
    static constexpr const wchar_t *TabSheet = L"TRzTabSheet";
    static constexpr const wchar_t *CheckBox = L"TCheckBox";
    static constexpr const wchar_t *ButtonEdit = L"TdxButtonEdit";
    static constexpr const wchar_t *DxEdit = L"TdxEdit";
    static constexpr const wchar_t *Edit = L"TEdit";
    static constexpr const wchar_t *Memo = L"TdxMemo";
    static constexpr const wchar_t *ReportCombo = L"TRzComboBox";
    static constexpr const wchar_t *LookupEdit = L"TdxLookupEdit";
    static constexpr const wchar_t *Combo = L"TComboBox";
    static constexpr const wchar_t *LogSelector = L"TcxLookupComboBox";
};
