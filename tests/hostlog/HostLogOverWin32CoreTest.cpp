// The editor automation, the log selector and the menu paths through the adapter
// a Windows build uses (CoreWindowSystem), over a fake of the user32 core holding
// the host log's editor as Windows would: FindWindowExW's child order, WM_GETTEXT's
// buffer, CB_GETCOUNT/CB_GETLBTEXT, menus by position. The same walks against the
// Win32 stand-in under Wine are in tests/win32.

#include "CoreProcessTable.h"
#include "CoreRegistry.h"
#include "CoreWindowSystem.h"
#include "FakeWin32Cores.h"
#include "HostLog.h"
#include "HostLogMenu.h"
#include "QsoEditor.h"

#include <gtest/gtest.h>

namespace {

using Handle = WindowCore::Handle;
constexpr std::uint32_t OmniRigOnId = 2001;
constexpr std::uint32_t OmniRigOffId = 2002;
constexpr std::uint32_t MfChecked = 0x8;

// One panel of QSO fields in the host log's child order (labels left out).
struct Fields
{
    Handle panel = 0;
    Handle call = 0;
    Handle locator = 0;
    Handle comment = 0;
    Handle memo = 0;
};

Fields fieldPanel(FakeWindowCore &core, Handle parent, bool full)
{
    Fields f;
    f.panel = core.addWindow(parent, L"TPanel");
    f.call = core.addWindow(f.panel, L"TdxButtonEdit");
    for (int i = 0; i < 6; ++i)
        f.locator = core.addWindow(f.panel, L"TdxEdit");
    core.addCombo(f.panel, L"TRzComboBox", {L"59", L"-15"});
    core.addCombo(f.panel, L"TRzComboBox", {L"59", L"-15"});
    core.addCombo(f.panel, L"TdxLookupEdit", {L"FT8", L"FT4"});
    core.addCombo(f.panel, L"TComboBox", {L"Bureau", L"Direct"});
    core.addCombo(f.panel, L"TComboBox", full ? std::vector<std::wstring>{L"1.8", L"14", L"432"} : std::vector<std::wstring>{});
    if (full) {
        for (int i = 0; i < 7; ++i)
            f.comment = core.addWindow(f.panel, L"TEdit");
        f.memo = core.addWindow(f.panel, L"TdxMemo");
    }
    return f;
}

// The new-QSO editor: P1, P2, the save bar, the log selector; in the standard
// layout P1 holds time, station, compact fields and the fields, in the other P2
// holds the fields after its own three panels.
struct Editor
{
    Handle window = 0;
    Handle saveBar = 0;
    Fields fields, compact1, compact2;

    Editor(FakeWindowCore &core, bool standard)
    {
        window = core.addWindow(0, L"TfmEditNewQso");
        const Handle p1 = core.addWindow(window, L"TPanel");
        const Handle p2 = core.addWindow(window, L"TPanel");
        saveBar = core.addWindow(window, L"TToolBar");
        core.addCombo(window, L"TcxLookupComboBox", {L"Main", L"O'Brien Field Day 2024"}, L"O'Brien Field Day 2024");
        if (standard) {
            core.addWindow(p1, L"TPanel");
            core.addWindow(p1, L"TPanel");
            compact1 = fieldPanel(core, p1, false);
            fields = fieldPanel(core, p1, true);
        }
        core.addWindow(p2, L"TPanel");
        core.addWindow(p2, L"TPanel");
        compact2 = fieldPanel(core, p2, false);
        if (!standard)
            fields = fieldPanel(core, p2, true);

        const Handle cat = core.addMenu({{3001}, {OmniRigOnId}, {OmniRigOffId, 0, MfChecked}});
        std::vector<FakeWindowCore::MenuItem> radio(7, {3100});
        radio[2] = radio[6] = {0};
        radio.push_back({0, cat});
        std::vector<FakeWindowCore::MenuItem> settings(26, {3200});
        settings[0] = {0, core.addMenu(radio)};
        settings[6] = {3206};
        settings[25] = {3225, 0, MfChecked};
        core.window(window).menu = core.addMenu({{0, core.addMenu({{3300}})}, {0, core.addMenu(settings)}});
    }
};

class HostLogOverWin32Core : public ::testing::TestWithParam<bool>
{
protected:
    FakeWindowCore m_core;
    CoreWindowSystem m_windows{m_core};
    QsoEditor m_editor{m_windows};
};

} // namespace

TEST_P(HostLogOverWin32Core, writesReachEveryTargetAndReadsGiveNineCharacters)
{
    const bool standard = GetParam();
    const Editor e(m_core, standard);
    m_editor.GetCall(QStringLiteral("VP2E/W1ABCD"));
    m_editor.GetLoc(QStringLiteral("FN42AB"));
    m_editor.GetComment(QStringLiteral("O'Brien; ☃"));
    m_editor.GetdxMemo(QStringLiteral("memo"));

    EXPECT_EQ(m_core.window(e.fields.call).text, L"VP2E/W1ABCD");
    EXPECT_EQ(m_core.window(e.compact2.call).text, L"VP2E/W1ABCD");
    if (standard) {
        EXPECT_EQ(m_core.window(e.compact1.call).text, L"VP2E/W1ABCD");
    }
    EXPECT_EQ(m_core.window(e.fields.locator).text, L"FN42AB");
    EXPECT_EQ(m_core.window(e.fields.comment).text, L"O'Brien; ☃");
    EXPECT_EQ(m_core.window(e.fields.memo).text, L"memo");
    EXPECT_EQ(m_editor.editorCall(), QStringLiteral("VP2E/W1AB"));
    EXPECT_EQ(m_editor.editorLocator(), QStringLiteral("FN42AB"));
    EXPECT_EQ(m_editor.bandList(), QStringList({QStringLiteral("1.8"), QStringLiteral("14"), QStringLiteral("432")}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, HostLogOverWin32Core, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "standard" : "alternative"; });

TEST(HostLogOverWin32CoreEditor, saveClickSelectorAndMenuPaths)
{
    FakeWindowCore core;
    CoreWindowSystem windows(core);
    FakeRegistryCore registryCore;
    CoreRegistry registry(registryCore);
    FakeProcessCore processCore;
    CoreProcessTable processes(processCore);
    const Editor e(core, true);

    QsoEditor(windows).pressSave();
    ASSERT_EQ(core.messages().size(), 2u);
    for (const auto &m : core.messages()) {
        EXPECT_EQ(m.window, e.saveBar);
        EXPECT_EQ(m.x, 0);
        EXPECT_EQ(m.y, 0);
        EXPECT_EQ(m.flags, 1u);
        EXPECT_EQ(m.delivery, WindowCore::Delivery::Send);
    }
    EXPECT_EQ(core.messages()[0].what, L"down");
    EXPECT_EQ(core.messages()[1].what, L"up");

    HostLog hostLog(registry, windows, processes);
    EXPECT_TRUE(hostLog.editorOpen());
    EXPECT_EQ(hostLog.logSelectorText(), QStringLiteral("O'Brien Field Day 2"));

    HostLogMenu menu(windows);
    EXPECT_TRUE(menu.checked(menu.item({1, 0, 7, 2})));
    EXPECT_FALSE(menu.checked(menu.item({1, 0, 7, 1})));
    EXPECT_TRUE(menu.checked(menu.item({1, 25})));
    EXPECT_EQ(menu.item({1, 0, 6}).id, 0u); // a separator
    EXPECT_FALSE(menu.item({1, 0}).exists()); // a submenu has no command
    EXPECT_FALSE(menu.item({1, 26}).exists());
    menu.invoke(menu.item({1, 0, 7, 1}));
    EXPECT_EQ(core.lastCommand(), OmniRigOnId);
    EXPECT_EQ(core.messages().back().delivery, WindowCore::Delivery::Post);

    // With the editor gone every walk ends at the null window and reaches nothing.
    core.destroy(e.window);
    QsoEditor editor(windows);
    editor.GetCall(QStringLiteral("K1ABC"));
    editor.pressSave();
    EXPECT_EQ(editor.editorCall(), QString());
    EXPECT_TRUE(editor.bandList().isEmpty());
    EXPECT_EQ(hostLog.logSelectorText(), QString());
    EXPECT_FALSE(menu.item({1, 25}).exists());
    EXPECT_EQ(core.messages().size(), 3u);
}
