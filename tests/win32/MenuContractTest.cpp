// The window core's menu calls on the stand-in's editor held in this process:
// Wine keeps a menu to the process that made it (GetSubMenu on another process's
// menu gives nothing there), while Windows lets any process walk it. So the walk
// by position, the item states and the invoking by posted command are proven here
// in one process; EditorWindows.menuWalkAcrossProcesses runs the walk across
// processes on Windows.

#include "EditorMenu.h"
#include "EditorWindow.h"
#include "LumbraStandIn.h"
#include "StandInProcess.h"
#include "Win32WindowCore.h"

#include <gtest/gtest.h>

#include <set>

using namespace win32test;
using Handle = WindowCore::Handle;

namespace {

constexpr std::uint32_t None = WindowCore::NoMenuItem;
const std::vector<int> OmniRigOn{1, 0, 7, 1};
const std::vector<int> OmniRigOff{1, 0, 7, 2};
const std::vector<int> GlobalSetup{1, 6};
const std::vector<int> StandardInterface{1, 25};

struct Item
{
    Handle window = 0;
    Handle menu = 0;
    std::uint32_t id = None;
};

// The walk the program makes: the editor's menu bar, submenus by position, the
// last position's item.
Item itemAt(WindowCore &core, const std::vector<int> &path)
{
    Item item;
    item.window = core.findWindow(L"TfmEditNewQso");
    Handle menu = core.menu(item.window);
    for (std::size_t i = 0; i + 1 < path.size() && menu; ++i)
        menu = core.subMenu(menu, path[i]);
    item.menu = menu;
    if (menu)
        item.id = core.menuItemId(menu, path.back());
    return item;
}

class EditorMenuInProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StandInProcess::setEditorValue(L"OmniRigCAT_Checked", L"True");
        StandInProcess::setEditorValue(L"IfShowOmniRig", L"True");
        writeFile(m_folder.path() + L"Lumbra_Log3.ini", "[EditNewQso]\r\nLogName=Main\r\nStandardInterface=False\r\n");
        LumbraStandIn::Options options;
        options.folder = HostLogFolder(m_folder.path());
        options.logs = {L"Main", L"Portable"};
        options.quitWithEditor = false;
        m_lumbra = std::make_unique<LumbraStandIn>(std::move(options));
        ASSERT_TRUE(m_lumbra->start());
    }
    void TearDown() override { m_lumbra.reset(); }

    bool checked(const Item &item)
    {
        const std::uint32_t state = m_core.menuItemState(item.menu, item.id);
        return state != None && (state & MF_CHECKED);
    }
    void invoke(const Item &item) { m_core.postMenuCommand(item.window, item.id); }

    TempFolder m_folder{L"lumbra-menu"};
    std::unique_ptr<LumbraStandIn> m_lumbra;
    Win32WindowCore m_core;
};

} // namespace

TEST_F(EditorMenuInProcess, positionsCountSeparatorsAndSubmenusHaveNoCommand)
{
    enum class Kind { Command, Submenu, Separator, Nothing };
    using enum Kind;
    const struct
    {
        std::vector<int> path;
        Kind kind;
    } cases[] = {
        {OmniRigOn, Command}, {OmniRigOff, Command}, {GlobalSetup, Command}, {StandardInterface, Command},
        {{1, 0}, Submenu},    {{1, 0, 7}, Submenu},  {{1, 0, 6}, Separator}, {{1, 24}, Separator},
        {{1, 26}, Nothing},   {{1, 0, 7, 9}, Nothing}, {{9, 0}, Nothing},     {{1, -1}, Nothing},
    };
    std::set<std::uint32_t> ids;
    for (const auto &c : cases) {
        const Item item = itemAt(m_core, c.path);
        switch (c.kind) {
        case Command:
            EXPECT_TRUE(item.id > 0 && item.id != None);
            EXPECT_FALSE(ids.count(item.id));
            ids.insert(item.id);
            break;
        case Submenu:
        case Nothing:
            EXPECT_EQ(item.id, None);
            break;
        case Separator:
            EXPECT_EQ(item.id, 0u);
            break;
        }
    }
    EXPECT_EQ(itemAt(m_core, GlobalSetup).id, std::uint32_t(EditorMenu::GlobalSetup));
    const Item on = itemAt(m_core, OmniRigOn);
    EXPECT_EQ(m_core.menuItemState(on.menu, 999999), None);
    // By command the whole menu is searched, as GetMenuState with MF_BYCOMMAND does.
    const Handle bar = m_core.menu(m_core.findWindow(L"TfmEditNewQso"));
    EXPECT_EQ(m_core.menuItemState(bar, on.id), m_core.menuItemState(on.menu, on.id));
    EXPECT_EQ(m_core.subMenu(bar, 4), 0u);
    EXPECT_EQ(m_core.menu(0), 0u);
}

TEST_F(EditorMenuInProcess, omniRigItemsAreRadioItemsAndTellTheRegistry)
{
    const Item on = itemAt(m_core, OmniRigOn);
    const Item off = itemAt(m_core, OmniRigOff);
    EXPECT_TRUE(checked(on));
    EXPECT_FALSE(checked(off));

    invoke(off);
    ASSERT_TRUE(eventually([&] { return checked(off); }));
    EXPECT_FALSE(checked(on));
    EXPECT_EQ(StandInProcess::editorValue(L"OmniRigCAT_Checked"), L"False");
    EXPECT_FALSE(m_core.isVisible(m_core.findWindow(L"TfmOmniRig")));

    invoke(off); // invoking the checked item changes nothing
    invoke(on);
    ASSERT_TRUE(eventually([&] { return checked(on); }));
    EXPECT_FALSE(checked(off));
    EXPECT_EQ(StandInProcess::editorValue(L"OmniRigCAT_Checked"), L"True");
}

TEST_F(EditorMenuInProcess, standardInterfaceItemSwitchesTheLayout)
{
    const Item item = itemAt(m_core, StandardInterface);
    const Handle editor = m_core.findWindow(L"TfmEditNewQso");
    auto p1HasPanels = [&] { return m_core.findChild(m_core.findChild(editor, 0, L"TPanel", {}), 0, L"TPanel", {}) != 0; };
    EXPECT_FALSE(checked(item));
    EXPECT_FALSE(p1HasPanels());

    invoke(item);
    ASSERT_TRUE(eventually([&] { return checked(item); }));
    EXPECT_TRUE(p1HasPanels());
    EXPECT_NE(readFile(m_folder.path() + L"Lumbra_Log3.ini").find("StandardInterface=True"), std::string::npos);

    invoke(item);
    ASSERT_TRUE(eventually([&] { return !checked(item); }));
    EXPECT_FALSE(p1HasPanels());
    EXPECT_NE(readFile(m_folder.path() + L"Lumbra_Log3.ini").find("StandardInterface=False"), std::string::npos);
}

TEST_F(EditorMenuInProcess, theWalkedSetUpItemOpensTheGlobalSetUp)
{
    EXPECT_EQ(m_core.findWindow(L"TfmGlobalSetup"), 0u);
    invoke(itemAt(m_core, GlobalSetup));
    ASSERT_TRUE(eventually([&] { return m_core.findWindow(L"TfmGlobalSetup") != 0; }));
    const Handle setup = m_core.findWindow(L"TfmGlobalSetup");
    m_core.close(setup, WindowCore::Delivery::Send);
    EXPECT_EQ(m_core.findWindow(L"TfmGlobalSetup"), 0u);
}
