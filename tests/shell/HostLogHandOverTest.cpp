// The hand-over against the stand-in host log, a separate process on a generated
// install folder, through the real window-system port and the shared registry.

#include "CurrentUserRegistry.h"
#include "Eventually.h"
#include "HandOverSettings.h"
#include "HostLog.h"
#include "HostLogHandOver.h"
#include "HostLogMenu.h"
#include "StandInHostLog.h"
#include "SystemWindowSystem.h"
#include "WindowSocketClient.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Holds the hand-over options each case switches. Each override returns its field, so a change
// takes effect on the next call.
struct Settings : HandOverSettings
{
    bool omniRig = true;
    bool ctrlF = false;
    bool closeAfterLumbra = false;
    bool close = false;
    bool cbOmniRig() const override { return omniRig; }
    bool cbCtrlF() const override { return ctrlF; }
    bool cbCloseafterLumbra() const override { return closeAfterLumbra; }
    bool cbClose() const override { return close; }
};

// The system's window port, noting every message that would act on a window.
struct NotingWindows : SystemWindowSystem
{
    // Lists the acting calls by name in the order they were made, and each call is still passed on
    // to the system port. Tests check that the list stays empty when nothing may touch the host
    // log.
    QStringList acts;
    void mouseDown(Handle w, int x, int y, quint32 f, Delivery d) override
    {
        acts << QStringLiteral("mouseDown");
        SystemWindowSystem::mouseDown(w, x, y, f, d);
    }
    void mouseUp(Handle w, int x, int y, quint32 f, Delivery d) override
    {
        acts << QStringLiteral("mouseUp");
        SystemWindowSystem::mouseUp(w, x, y, f, d);
    }
    void close(Handle w, Delivery d) override
    {
        acts << QStringLiteral("close");
        SystemWindowSystem::close(w, d);
    }
    void postMenuCommand(Handle w, quint32 id) override
    {
        acts << QStringLiteral("menu");
        SystemWindowSystem::postMenuCommand(w, id);
    }
};

// Registry value names under the host log's editor key, which the hand-over saves and puts back.
const QString CatValue = QStringLiteral("OmniRigCAT_Checked");
const QString ShowValue = QStringLiteral("IfShowOmniRig");

// Fixture holding the StandInHostLog that start launches, the registry, a socket client that
// queries the host log's state, and the noting window port.
class HandOver : public ::testing::Test
{
protected:
    // The host log's two values before it starts, as the user left them.
    bool start(const QString &show, const QString &cat = QStringLiteral("True"))
    {
        registry.writeString(HostLog::EditorRegistryKey, ShowValue, show);
        registry.writeString(HostLog::EditorRegistryKey, CatValue, cat);
        return standIn.start();
    }
    // Asks the running host log over its control socket for its state as a JSON object. omniRigOn
    // reads one entry from that state; value reads one registry value and gives empty text when
    // the name is absent.
    QJsonObject state() { return control.call(QStringLiteral("standin.state")).toObject(); }
    bool omniRigOn() { return state().value(QStringLiteral("omniRigOn")).toBool(); }
    QString value(const QString &name) { return registry.readString(HostLog::EditorRegistryKey, name).value_or(QString()); }

    // Declared first, so by member order it is built before the registry, the socket client and
    // the window port.
    StandInHostLog standIn{10}; // sets the runtime and configuration folders first
    CurrentUserRegistry registry;
    WindowSocketClient control;
    NotingWindows windows;
    Settings settings;
};

} // namespace

// OmniRig taken at start and given back at close, by the way it was chosen.
TEST_F(HandOver, omniRigGoesBackTheWayItWasChosen)
{
    // Each case gives the Show value at start, the first initial value handed to HandOverLog, the
    // set-up choice expected afterwards, and the Show text expected back in the registry.
    const struct
    {
        const char *way;
        QString showAtStart;
        bool IfShowOmniRig;
        bool setupChoiceAfter;
        QString showInRegistryAfter;
    } cases[] = {
        {"chosen in the global set-up", QStringLiteral("True"), true, true, QStringLiteral("-1")},
        {"by the menu only", QStringLiteral("False"), false, false, QStringLiteral("False")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        // Each case builds its own host log, registry, client and window port, so nothing left
        // over from one case reaches the next; only the fixture's settings are shared.
        StandInHostLog fresh(10);
        CurrentUserRegistry registry;
        registry.writeString(HostLog::EditorRegistryKey, ShowValue, c.showAtStart);
        registry.writeString(HostLog::EditorRegistryKey, CatValue, QStringLiteral("True"));
        ASSERT_TRUE(fresh.start());
        WindowSocketClient control;
        NotingWindows windows;
        auto state = [&] { return control.call(QStringLiteral("standin.state")).toObject(); };
        ASSERT_TRUE(state().value(QStringLiteral("omniRigOn")).toBool());

        // The brace pair gives the Show choice and the CAT text as they were at start.
        // RestoreRegistry later writes these back: a true Show as -1 and a false one as False, as
        // the two cases expect.
        HostLogHandOver handOver(windows, registry, settings, {c.IfShowOmniRig, QStringLiteral("True")});
        handOver.OmniRigOff();
        // eventually polls the host log until the condition holds. ASSERT stops the case here if
        // OmniRig never goes off, because the restore steps depend on it.
        ASSERT_TRUE(eventually([&] { return !state().value(QStringLiteral("omniRigOn")).toBool(); }));
        EXPECT_FALSE(state().value(QStringLiteral("rigWindowVisible")).toBool());

        handOver.OmniRigRestore();
        ASSERT_TRUE(eventually([&] { return state().value(QStringLiteral("omniRigOn")).toBool(); }));
        EXPECT_EQ(state().value(QStringLiteral("showOmniRig")).toBool(), c.setupChoiceAfter);
        // No window of the global set-up class may remain after the restore.
        EXPECT_EQ(windows.findWindow(HostLog::GlobalSetupClass), 0u) << "the set-up was confirmed and closed";
        HostLogMenu menu(windows);
        // After the hand-back, the menu item for OmniRig on must be checked again.
        EXPECT_TRUE(menu.checked(menu.item(HostLogHandOver::OmniRigOnItem)));
        // The rig window was hidden when the hand-back began, so it is closed again.
        EXPECT_TRUE(eventually([&] { return !state().value(QStringLiteral("rigWindowVisible")).toBool(); }));

        // The host log may have written its values meanwhile; the program puts back
        // the ones that were true when it started, and only those.
        registry.writeString(HostLog::EditorRegistryKey, CatValue, QStringLiteral("False"));
        registry.writeString(HostLog::EditorRegistryKey, ShowValue, QStringLiteral("False"));
        // Both values were overwritten just before, so the expected texts can only come from the
        // values held since construction.
        handOver.RestoreRegistry();
        EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, CatValue), QStringLiteral("True"));
        EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, ShowValue), c.showInRegistryAfter);
    }
}

TEST_F(HandOver, withoutControlOmniRigTheHostLogIsLeftAlone)
{
    ASSERT_TRUE(start(QStringLiteral("True")));
    // With the OmniRig option off, none of the three calls may touch a window or the registry, so
    // CAT keeps the False written after start.
    settings.omniRig = false;
    HostLogHandOver handOver(windows, registry, settings, {true, QStringLiteral("True")});
    handOver.OmniRigOff();
    handOver.OmniRigRestore();
    registry.writeString(HostLog::EditorRegistryKey, CatValue, QStringLiteral("False"));
    handOver.RestoreRegistry();
    EXPECT_TRUE(windows.acts.isEmpty()) << windows.acts.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(value(CatValue), QStringLiteral("False"));
}

// The close query hands the standard interface back; OmniRig only when the
// decoder's Close did not already do it.
TEST_F(HandOver, closeQueryGivesBackWhatWasTaken)
{
    ASSERT_TRUE(start(QStringLiteral("False")));
    // ctrlF is switched on here. The host log starts with Show set to False, matching the first
    // initial value passed below.
    settings.ctrlF = true;
    HostLogHandOver handOver(windows, registry, settings, {false, QStringLiteral("True")});
    HostLogMenu menu(windows);
    auto standard = [&] { return menu.checked(menu.item(HostLogHandOver::StandardInterfaceItem)); };

    // Two rounds run on one hand-over. Closing true means the decoder's Close has already come, so
    // OmniRig stays off; false leaves CloseQuery to switch it back on. Each round first switches
    // the host log to the standard layout and takes OmniRig.
    for (bool closing : {true, false}) {
        SCOPED_TRACE(closing ? "after the decoder's Close" : "closed by the user");
        control.call(QStringLiteral("standin.setLayout"), {{QStringLiteral("standard"), true}});
        ASSERT_TRUE(eventually(standard));
        handOver.OmniRigOff();
        ASSERT_TRUE(eventually([&] { return !omniRigOn(); }));

        EXPECT_TRUE(handOver.CloseQuery(closing));
        EXPECT_TRUE(eventually([&] { return !standard(); }));
        // First waits for OmniRig to reach the expected state. The second check then reports the
        // actual state if the wait ran out.
        EXPECT_TRUE(eventually([&] { return omniRigOn() == !closing; }));
        EXPECT_EQ(omniRigOn(), !closing);
    }
}

TEST_F(HandOver, withTheHostLogAbsentOnlyTheRegistryIsWritten)
{
    // Never started: no editor, no windows.
    settings.ctrlF = true;
    // Nothing was started, so hostLogGone is true at once, and CloseQuery and RestoreRegistry must
    // work without windows. The registry still ends with CAT True and Show -1, taken from the
    // initial values.
    settings.closeAfterLumbra = true;
    registry.writeString(HostLog::EditorRegistryKey, CatValue, QStringLiteral("False"));
    HostLogHandOver handOver(windows, registry, settings, {true, QStringLiteral("True")});

    EXPECT_TRUE(handOver.hostLogGone());
    EXPECT_TRUE(handOver.CloseQuery(false));
    handOver.RestoreRegistry();
    EXPECT_TRUE(windows.acts.isEmpty()) << windows.acts.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(value(CatValue), QStringLiteral("True"));
    EXPECT_EQ(value(ShowValue), QStringLiteral("-1"));
}

TEST_F(HandOver, timerClosesWithTheHostLogOnlyWhenAsked)
{
    ASSERT_TRUE(start(QStringLiteral("False")));
    // The initial values carry an empty CAT text. Below, only the close-after option and the
    // editor's state vary.
    HostLogHandOver handOver(windows, registry, settings, {false, QString()});
    const struct
    {
        bool closeAfterLumbra;
        bool editorOpen;
        bool close;
    } cases[] = {{true, true, false}, {true, false, true}, {false, false, false}};
    for (const auto &c : cases) {
        settings.closeAfterLumbra = c.closeAfterLumbra;
        control.call(c.editorOpen ? QStringLiteral("standin.openEditor") : QStringLiteral("standin.closeEditor"));
        EXPECT_EQ(handOver.hostLogGone(), c.close) << c.closeAfterLumbra << c.editorOpen;
    }
}

TEST(CloseTimer, closesOnlyWhileTheDecodersCloseStands)
{
    Settings settings;
    NotingWindows windows;
    QTemporaryDir dir;
    CurrentUserRegistry registry(dir.filePath(QStringLiteral("registry.json")));
    // The registry lives in a file inside a temporary folder, and the initial values are empty.
    // Only decoderGone is exercised, and it is true only when both the Close option and closing
    // are set.
    HostLogHandOver handOver(windows, registry, settings, {});
    const struct
    {
        bool cbClose;
        bool closing;
        bool close;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto &c : cases) {
        settings.close = c.cbClose;
        EXPECT_EQ(handOver.decoderGone(c.closing), c.close) << c.cbClose << c.closing;
    }
}
