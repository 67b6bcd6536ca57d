// The editor's menu by position, and the global set-up reached through it: the
// hand-over of rig control and of the standard interface as the logging
// companion performs it.

#include "LumbraProcess.h"

#include <gtest/gtest.h>

namespace {
using Handle = LumbraProcess::Handle;
constexpr qint64 None = 0xFFFFFFFF;
const QList<int> OmniRigOn{1, 0, 7, 1};
const QList<int> OmniRigOff{1, 0, 7, 2};
const QList<int> GlobalSetup{1, 6};
const QList<int> StandardInterface{1, 25};
enum class Kind { Command, Submenu, Separator, Nothing };
} // namespace

TEST(EditorMenu, positionsCountSeparatorsAndSubmenusHaveNoCommand)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    using enum Kind;
    const struct
    {
        QList<int> path;
        Kind kind;
    } cases[] = {
        {OmniRigOn, Command}, {OmniRigOff, Command}, {GlobalSetup, Command}, {StandardInterface, Command},
        {{1, 0}, Submenu},    {{1, 0, 7}, Submenu},  {{1, 0, 6}, Separator}, {{1, 24}, Separator},
        {{1, 26}, Nothing},   {{1, 0, 7, 9}, Nothing}, {{9, 0}, Nothing},     {{1, -1}, Nothing},
    };
    QSet<qint64> ids;
    for (const auto &c : cases) {
        const LumbraProcess::MenuItem item = lumbra.menuItem(c.path);
        switch (c.kind) {
        case Command:
            EXPECT_TRUE(item.id > 0 && item.id != None);
            EXPECT_FALSE(ids.contains(item.id));
            ids << item.id;
            break;
        case Submenu:
        case Nothing:
            EXPECT_EQ(item.id, None);
            break;
        case Separator:
            EXPECT_EQ(item.id, 0);
            break;
        }
    }
    const LumbraProcess::MenuItem on = lumbra.menuItem(OmniRigOn);
    EXPECT_EQ(lumbra.call(QStringLiteral("getMenuState"), {{QStringLiteral("menu"), on.menu}, {QStringLiteral("item"), 999999}})
                  .toInteger(),
              None);
    // By command the whole menu is searched, as GetMenuState with MF_BYCOMMAND does.
    const Handle bar = lumbra.call(QStringLiteral("getMenu"), {{QStringLiteral("hwnd"), lumbra.findWindow(QStringLiteral("TfmEditNewQso"))}})
                           .toInteger();
    EXPECT_EQ(lumbra.checked({bar, on.id}), lumbra.checked(on));
}

TEST(EditorMenu, omniRigItemsAreRadioItemsAndTellTheRegistry)
{
    LumbraProcess lumbra; // OmniRig on, chosen in the set-up
    ASSERT_TRUE(lumbra.start());
    const auto on = lumbra.menuItem(OmniRigOn);
    const auto off = lumbra.menuItem(OmniRigOff);
    EXPECT_TRUE(lumbra.checked(on));
    EXPECT_FALSE(lumbra.checked(off));

    lumbra.invoke(off);
    ASSERT_TRUE(LumbraProcess::eventually([&] { return lumbra.checked(off); }));
    EXPECT_FALSE(lumbra.checked(on));
    EXPECT_EQ(lumbra.editorValue(QStringLiteral("OmniRigCAT_Checked")), QStringLiteral("False"));
    EXPECT_FALSE(lumbra.state().value(QStringLiteral("rigWindowVisible")).toBool());

    lumbra.invoke(off); // invoking the checked item changes nothing
    lumbra.invoke(on);
    ASSERT_TRUE(LumbraProcess::eventually([&] { return lumbra.checked(on); }));
    EXPECT_FALSE(lumbra.checked(off));
    EXPECT_EQ(lumbra.editorValue(QStringLiteral("OmniRigCAT_Checked")), QStringLiteral("True"));
}

TEST(EditorMenu, standardInterfaceItemSwitchesTheLayout)
{
    LumbraProcess lumbra; // no layout stored: the alternative one
    ASSERT_TRUE(lumbra.start());
    const auto item = lumbra.menuItem(StandardInterface);
    const Handle editor = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    auto p1HasPanels = [&] {
        return lumbra.findChild(lumbra.nthChild(editor, QStringLiteral("TPanel"), 1), 0, QStringLiteral("TPanel")) != 0;
    };
    EXPECT_FALSE(lumbra.checked(item));
    EXPECT_FALSE(p1HasPanels());

    lumbra.invoke(item);
    ASSERT_TRUE(LumbraProcess::eventually([&] { return lumbra.checked(item); }));
    EXPECT_TRUE(p1HasPanels());
    EXPECT_TRUE(lumbra.iniText().contains(QStringLiteral("StandardInterface=True")));

    lumbra.invoke(item);
    ASSERT_TRUE(LumbraProcess::eventually([&] { return !lumbra.checked(item); }));
    EXPECT_FALSE(p1HasPanels());
    EXPECT_TRUE(lumbra.iniText().contains(QStringLiteral("StandardInterface=False")));
}

// The companion's hand-back when OmniRig was chosen in the set-up: after OmniRig
// was switched off, the set-up is opened by menu, its CAT page chosen by a click
// on the tab column, the "Omni-Rig" box clicked and the set-up confirmed.
TEST(EditorMenu, globalSetupClicksGiveOmniRigBack)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    const auto off = lumbra.menuItem(OmniRigOff);
    lumbra.invoke(off);
    ASSERT_TRUE(LumbraProcess::eventually([&] { return lumbra.checked(off); }));
    ASSERT_EQ(lumbra.editorValue(QStringLiteral("IfShowOmniRig")), QStringLiteral("False"));

    lumbra.invoke(lumbra.menuItem(GlobalSetup));
    Handle setup = 0;
    ASSERT_TRUE(LumbraProcess::eventually([&] { return (setup = lumbra.findWindow(QStringLiteral("TfmGlobalSetup"))) != 0; }));
    const Handle pages = lumbra.findChild(setup, 0, QStringLiteral("TRzPageControl"));
    ASSERT_NE(pages, 0);
    // Before the click the front sheet is another page, without the box.
    const Handle before = lumbra.findChild(pages, 0, QStringLiteral("TRzTabSheet"));
    EXPECT_EQ(lumbra.findChild(before, 0, QStringLiteral("TCheckBox"), QStringLiteral("Omni-Rig")), 0);

    lumbra.mouse(pages, true, 60, 239);
    lumbra.mouse(pages, false, 60, 239);
    const Handle sheet = lumbra.findChild(pages, 0, QStringLiteral("TRzTabSheet"));
    const Handle box = lumbra.findChild(sheet, 0, QStringLiteral("TCheckBox"), QStringLiteral("Omni-Rig"));
    ASSERT_NE(box, 0);
    EXPECT_NE(lumbra.findChild(sheet, 0, QStringLiteral("TCheckBox")), box); // found by its caption
    lumbra.click(box, 0, 0);

    const Handle bar = lumbra.findChild(sheet, 0, QStringLiteral("TsToolBar"));
    ASSERT_NE(bar, 0);
    lumbra.click(bar, 1, 3, true);
    ASSERT_TRUE(LumbraProcess::eventually([&] { return lumbra.findWindow(QStringLiteral("TfmGlobalSetup")) == 0; }));
    EXPECT_EQ(lumbra.editorValue(QStringLiteral("IfShowOmniRig")), QStringLiteral("True"));
    EXPECT_EQ(lumbra.editorValue(QStringLiteral("OmniRigCAT_Checked")), QStringLiteral("True"));
    EXPECT_TRUE(lumbra.checked(lumbra.menuItem(OmniRigOn)));
    const Handle rig = lumbra.findWindow(QStringLiteral("TfmOmniRig"));
    EXPECT_TRUE(lumbra.call(QStringLiteral("isVisible"), {{QStringLiteral("hwnd"), rig}}).toBool());
}
