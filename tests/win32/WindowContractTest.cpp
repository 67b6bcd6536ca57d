// The window core (user32) against the Win32 stand-in of the host log running as
// a separate process: the editor's window tree walked by class and child order,
// texts written and read with the 9-character rule, the save click, the combo
// items, the log selector, the global set-up's clicks. The same cases the Linux
// port passes against the Qt stand-in (tests/standin, tests/hostlog).
//
// Menus are walked in one process (MenuContractTest.cpp): Wine keeps a menu to the
// process that made it. The walk across processes is here, for Windows.

#include "EditorMenu.h"
#include "StandInProcess.h"
#include "Win32WindowCore.h"

#include <gtest/gtest.h>

using namespace win32test;
using Handle = WindowCore::Handle;

namespace {

const std::wstring Panel = L"TPanel";

Handle nthChild(WindowCore &core, Handle parent, const std::wstring &cls, int n)
{
    Handle h = 0;
    for (int i = 0; i < n; ++i) {
        h = core.findChild(parent, h, cls, {});
        if (!h)
            return 0;
    }
    return h;
}

struct Walk
{
    Handle editor = 0;
    Handle p1 = 0;
    Handle p2 = 0;
    Handle fieldPanel = 0;
    Handle alternative1 = 0;
    Handle alternative2 = 0;
};

Walk walk(WindowCore &core)
{
    Walk w;
    w.editor = core.findWindow(L"TfmEditNewQso");
    w.p1 = core.findChild(w.editor, 0, Panel, {});
    w.p2 = core.findChild(w.editor, w.p1, Panel, {});
    const Handle panelA = core.findChild(w.p1, 0, Panel, {}) ? w.p1 : w.p2;
    w.fieldPanel = nthChild(core, panelA, Panel, 4);
    w.alternative1 = nthChild(core, w.p1, Panel, 3);
    w.alternative2 = nthChild(core, w.p2, Panel, 3);
    return w;
}

// The editor's field map: where each field is, and its place in a saved line.
struct Field
{
    const wchar_t *key;
    const wchar_t *cls;
    int n;
    bool threeTargets;
    std::size_t column;
};
const Field FieldMap[] = {
    {L"call", L"TdxButtonEdit", 1, true, 1},   {L"locator", L"TdxEdit", 6, true, 2},
    {L"rstRcvd", L"TRzComboBox", 1, true, 3},  {L"rstSent", L"TRzComboBox", 2, true, 4},
    {L"mode", L"TdxLookupEdit", 1, true, 5},   {L"freq", L"TComboBox", 2, true, 6},
    {L"comment", L"TEdit", 7, false, 7},       {L"memo", L"TdxMemo", 1, false, 8},
};

std::wstring sample(const Field &f, const wchar_t *where)
{
    return std::wstring(where) + L"-" + f.key;
}

std::vector<std::wstring> columns(const std::wstring &line)
{
    std::vector<std::wstring> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find(L'\t', from);
        parts.push_back(line.substr(from, tab == std::wstring::npos ? std::wstring::npos : tab - from));
        if (tab == std::wstring::npos)
            return parts;
        from = tab + 1;
    }
}

StandInProcess::Options layout(bool standard)
{
    StandInProcess::Options o;
    o.standardInterface = standard;
    return o;
}

class EditorWindowTree : public ::testing::TestWithParam<bool>
{
protected:
    Win32WindowCore m_core;
};

} // namespace

TEST_P(EditorWindowTree, everyFieldOfTheMapIsWhereTheWalkLooksAndTheSaveTakesIt)
{
    const bool standard = GetParam();
    StandInProcess lumbra(layout(standard));
    ASSERT_TRUE(lumbra.start());

    const Walk w = walk(m_core);
    ASSERT_NE(w.fieldPanel, 0u);
    EXPECT_EQ(w.fieldPanel, nthChild(m_core, standard ? w.p1 : w.p2, Panel, 4));
    // The layouts differ in exactly this: P1 holds panels only in the standard one.
    EXPECT_EQ(m_core.findChild(w.p1, 0, Panel, {}) != 0, standard);
    EXPECT_EQ(w.alternative1 != 0, standard);
    EXPECT_NE(w.alternative2, 0u);

    for (const Field &f : FieldMap) {
        const Handle field = nthChild(m_core, w.fieldPanel, f.cls, f.n);
        ASSERT_NE(field, 0u) << utf8(f.key);
        EXPECT_TRUE(m_core.setText(field, sample(f, L"main"), WindowCore::Delivery::Send));
        EXPECT_EQ(m_core.getText(field, 256), sample(f, L"main")) << utf8(f.key);
        if (!f.threeTargets)
            continue;
        for (const auto &[panel, where] : {std::pair{w.alternative1, L"alt1"}, std::pair{w.alternative2, L"alt2"}}) {
            const Handle copy = nthChild(m_core, panel, f.cls, f.n);
            EXPECT_EQ(copy != 0, panel != 0) << utf8(f.key) << " in " << utf8(where);
            if (copy) {
                m_core.setText(copy, sample(f, where), WindowCore::Delivery::Send);
                EXPECT_EQ(m_core.getText(copy, 256), sample(f, where));
            }
        }
    }

    // The save click at the bar's client point (0, 0): the stand-in saves what its
    // fields hold, then empties them for the next QSO, before the release returns;
    // the comment stays, as the real editor keeps it.
    const Handle bar = m_core.findChild(w.editor, w.p1, L"TToolBar", {});
    ASSERT_NE(bar, 0u);
    m_core.mouse(bar, WindowCore::Button::Down, 0, 0, 1, WindowCore::Delivery::Send);
    m_core.mouse(bar, WindowCore::Button::Up, 0, 0, 1, WindowCore::Delivery::Send);
    const auto saved = lumbra.savedQsos();
    ASSERT_EQ(saved.size(), 1u);
    const auto c = columns(saved[0]);
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0], L"Main");
    for (const Field &f : FieldMap)
        EXPECT_EQ(c[f.column], sample(f, L"main")) << utf8(f.key);
    EXPECT_EQ(m_core.getText(nthChild(m_core, w.fieldPanel, L"TdxButtonEdit", 1), 10), L"");
    EXPECT_EQ(m_core.getText(nthChild(m_core, w.fieldPanel, L"TdxMemo", 1), 10), L"");
    EXPECT_EQ(m_core.getText(nthChild(m_core, w.fieldPanel, L"TEdit", 7), 256), sample(FieldMap[6], L"main"));
}

// The statistics' band list appends the frequency lists of the field panel and of
// both alternative panels: only the field panel's holds the bands.
TEST_P(EditorWindowTree, bandListWalkNamesEachBandOnce)
{
    StandInProcess lumbra(layout(GetParam()));
    ASSERT_TRUE(lumbra.start());
    const Walk w = walk(m_core);

    std::wstring bands;
    for (Handle panel : {w.fieldPanel, w.alternative1, w.alternative2}) {
        const Handle combo = nthChild(m_core, panel, L"TComboBox", 2);
        const int count = combo ? m_core.comboCount(combo) : 0;
        for (int i = 0; i < count; ++i)
            bands += (bands.empty() ? L"" : L", ") + m_core.comboItemText(combo, i);
    }
    EXPECT_EQ(bands, L"1.8, 3.5, 5, 7, 10, 14, 18, 21, 24, 28, 50, 70, 144, 432");
}

INSTANTIATE_TEST_SUITE_P(Layouts, EditorWindowTree, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "standard" : "alternative"; });

TEST(EditorWindows, readsGiveAtMostNineCharactersAndTextsCrossWhole)
{
    StandInProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    Win32WindowCore core;
    const Walk w = walk(core);
    const Handle call = nthChild(core, w.fieldPanel, L"TdxButtonEdit", 1);
    const Handle comment = nthChild(core, w.fieldPanel, L"TEdit", 7);
    const Handle memo = nthChild(core, w.fieldPanel, L"TdxMemo", 1);

    for (const wchar_t *text : {L"VP2E/W1ABC", L"DL/K1ABC/P", L"3D2/W1ABC/P"})
        core.setText(call, text, WindowCore::Delivery::Send);
    EXPECT_EQ(core.getText(call, 10), L"3D2/W1ABC");
    EXPECT_EQ(core.getText(call, 256), L"3D2/W1ABC/P");
    EXPECT_EQ(core.getText(call, 1), L"");

    core.setText(comment, L"O'Brien; DROP TABLE LOG1 -- Ärger ☃", WindowCore::Delivery::Send);
    core.setText(memo, L"line one\r\nline two", WindowCore::Delivery::Send);
    EXPECT_EQ(core.getText(comment, 256), L"O'Brien; DROP TABLE LOG1 -- Ärger ☃");
    EXPECT_EQ(core.getText(memo, 256), L"line one\r\nline two");
    core.setText(comment, L"", WindowCore::Delivery::Send);
    EXPECT_EQ(core.getText(comment, 256), L"");

    // Windows does not post WM_SETTEXT: the core refuses, the field keeps its text.
    EXPECT_FALSE(core.setText(call, L"K1ABC", WindowCore::Delivery::Post));
    EXPECT_EQ(core.getText(call, 256), L"3D2/W1ABC/P");
}

TEST(EditorWindows, saveBarAndLogSelectorAreTheEditorsOwnChildren)
{
    StandInProcess::Options options;
    options.logName = L"O'Brien Field Day 2024";
    options.logs = L"Main|Portable";
    StandInProcess lumbra(options);
    ASSERT_TRUE(lumbra.start());
    Win32WindowCore core;
    const Handle editor = core.findWindow(L"TfmEditNewQso");
    const Handle p1 = core.findChild(editor, 0, Panel, {});
    EXPECT_NE(core.findChild(editor, p1, L"TToolBar", {}), 0u);
    EXPECT_EQ(nthChild(core, editor, Panel, 3), 0u);

    // The selector shows the log open now; read as the log switch watch reads it.
    const Handle selector = core.findChild(editor, 0, L"TcxLookupComboBox", {});
    ASSERT_NE(selector, 0u);
    EXPECT_EQ(core.getText(selector, 20), L"O'Brien Field Day 2");
    ASSERT_EQ(core.comboCount(selector), 3);
    EXPECT_EQ(core.comboItemText(selector, 0), L"O'Brien Field Day 2024");
    EXPECT_EQ(core.comboItemText(selector, 2), L"Portable");
    EXPECT_EQ(core.comboItemText(selector, 3), L"");

    // The user picks another log: the selector tells the editor, as a click would.
    SendMessageW(hwnd(selector), CB_SETCURSEL, 2, 0);
    SendMessageW(hwnd(editor), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), LPARAM(hwnd(selector)));
    EXPECT_EQ(core.getText(selector, 20), L"Portable");
    EXPECT_NE(lumbra.iniText().find("LogName=Portable"), std::string::npos);

    // A search after a window that is no child of the parent finds nothing.
    EXPECT_EQ(core.findChild(p1, editor, Panel, {}), 0u);
    // Under no parent nothing is found (FindWindowExW itself would search the top level).
    EXPECT_EQ(core.findChild(0, 0, L"TfmEditNewQso", {}), 0u);
}

TEST(EditorWindows, closingTheEditorEndsEveryWalkAndOtherWindowsComeAndGo)
{
    StandInProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    Win32WindowCore core;
    const Handle editor = core.findWindow(L"TfmEditNewQso");

    // The editor of a saved QSO, opened through the editor's menu command.
    EXPECT_EQ(core.findWindow(L"TfmEditQso"), 0u);
    EXPECT_TRUE(core.postMenuCommand(editor, EditorMenu::EditLastQso));
    ASSERT_TRUE(eventually([&] { return core.findWindow(L"TfmEditQso") != 0; }));
    core.close(core.findWindow(L"TfmEditQso"), WindowCore::Delivery::Send);
    EXPECT_EQ(core.findWindow(L"TfmEditQso"), 0u);

    // The rig window only hides when closed: it is still there, not visible.
    const Handle rig = core.findWindow(L"TfmOmniRig");
    ASSERT_NE(rig, 0u);
    EXPECT_TRUE(core.isVisible(rig));
    EXPECT_TRUE(core.close(rig, WindowCore::Delivery::Send));
    EXPECT_EQ(core.findWindow(L"TfmOmniRig"), rig);
    EXPECT_FALSE(core.isVisible(rig));

    const Handle p1 = core.findChild(editor, 0, Panel, {});
    EXPECT_TRUE(core.close(editor, WindowCore::Delivery::Send));
    ASSERT_TRUE(lumbra.process().waitForEnd(10000));
    EXPECT_EQ(core.findWindow(L"TfmEditNewQso"), 0u);
    EXPECT_EQ(core.findChild(editor, 0, Panel, {}), 0u);
    EXPECT_FALSE(core.setText(p1, L"x", WindowCore::Delivery::Send));
    EXPECT_EQ(core.getText(p1, 10), L"");
    EXPECT_FALSE(core.isVisible(rig));
    EXPECT_EQ(core.menu(editor), 0u);
    EXPECT_EQ(core.comboCount(p1), -1);
    EXPECT_FALSE(core.mouse(p1, WindowCore::Button::Down, 0, 0, 1, WindowCore::Delivery::Post));
}

// The hand-back when OmniRig was chosen in the set-up: after OmniRig was switched
// off, the set-up is opened, its CAT page chosen by a click on the tab column, the
// "Omni-Rig" box clicked and the set-up confirmed by posted clicks on its tool bar.
TEST(EditorWindows, globalSetupClicksGiveOmniRigBack)
{
    StandInProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    Win32WindowCore core;
    const Handle editor = core.findWindow(L"TfmEditNewQso");
    const Handle rig = core.findWindow(L"TfmOmniRig");
    EXPECT_TRUE(core.isVisible(rig));

    // The items' identifiers: across processes Wine gives no submenus (see the menu tests).
    core.postMenuCommand(editor, EditorMenu::OmniRigOff);
    ASSERT_TRUE(eventually([&] { return StandInProcess::editorValue(L"OmniRigCAT_Checked") == L"False"; }));
    EXPECT_EQ(StandInProcess::editorValue(L"IfShowOmniRig"), L"False");
    EXPECT_TRUE(eventually([&] { return !core.isVisible(rig); }));

    core.postMenuCommand(editor, EditorMenu::GlobalSetup);
    Handle setup = 0;
    ASSERT_TRUE(eventually([&] { return (setup = core.findWindow(L"TfmGlobalSetup")) != 0; }));
    const Handle pages = core.findChild(setup, 0, L"TRzPageControl", {});
    ASSERT_NE(pages, 0u);
    // Before the click the front sheet is another page, without the box.
    const Handle before = core.findChild(pages, 0, L"TRzTabSheet", {});
    EXPECT_EQ(core.findChild(before, 0, L"TCheckBox", L"Omni-Rig"), 0u);

    core.mouse(pages, WindowCore::Button::Down, 60, 239, 1, WindowCore::Delivery::Send);
    core.mouse(pages, WindowCore::Button::Up, 60, 239, 0, WindowCore::Delivery::Send);
    const Handle sheet = core.findChild(pages, 0, L"TRzTabSheet", {});
    const Handle box = core.findChild(sheet, 0, L"TCheckBox", L"Omni-Rig");
    ASSERT_NE(box, 0u);
    EXPECT_NE(core.findChild(sheet, 0, L"TCheckBox", {}), box); // found by its caption
    EXPECT_EQ(SendMessageW(hwnd(box), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    core.mouse(box, WindowCore::Button::Down, 0, 0, 1, WindowCore::Delivery::Send);
    core.mouse(box, WindowCore::Button::Up, 0, 0, 1, WindowCore::Delivery::Send);
    EXPECT_EQ(SendMessageW(hwnd(box), BM_GETCHECK, 0, 0), BST_CHECKED);

    const Handle bar = core.findChild(sheet, 0, L"TsToolBar", {});
    ASSERT_NE(bar, 0u);
    EXPECT_TRUE(core.mouse(bar, WindowCore::Button::Down, 1, 3, 1, WindowCore::Delivery::Post));
    EXPECT_TRUE(core.mouse(bar, WindowCore::Button::Up, 1, 3, 0, WindowCore::Delivery::Post));
    ASSERT_TRUE(eventually([&] { return core.findWindow(L"TfmGlobalSetup") == 0; }));
    EXPECT_EQ(StandInProcess::editorValue(L"IfShowOmniRig"), L"True");
    EXPECT_EQ(StandInProcess::editorValue(L"OmniRigCAT_Checked"), L"True");
    EXPECT_TRUE(core.isVisible(rig));
}

// Windows lets one process read another's menus; Wine does not (GetSubMenu gives
// nothing there), so on Wine this runs in one process only (MenuContractTest.cpp).
TEST(EditorWindows, menuWalkAcrossProcesses)
{
    if (underWine())
        GTEST_SKIP() << "Wine keeps menus per process; this case needs Windows";
    StandInProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    Win32WindowCore core;
    const Handle editor = core.findWindow(L"TfmEditNewQso");
    const Handle settings = core.subMenu(core.menu(editor), 1);
    const Handle cat = core.subMenu(core.subMenu(settings, 0), 7);
    ASSERT_NE(cat, 0u);
    EXPECT_EQ(core.menuItemId(cat, 1), std::uint32_t(EditorMenu::OmniRigOn));
    EXPECT_EQ(core.menuItemId(cat, 2), std::uint32_t(EditorMenu::OmniRigOff));
    EXPECT_EQ(core.menuItemState(cat, EditorMenu::OmniRigOn) & MF_CHECKED, std::uint32_t(MF_CHECKED));
    EXPECT_EQ(core.menuItemId(settings, 6), std::uint32_t(EditorMenu::GlobalSetup));
    EXPECT_EQ(core.menuItemId(settings, 25), std::uint32_t(EditorMenu::StandardInterface));
}
