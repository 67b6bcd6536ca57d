// The Windows build's ports (the *_win32.cpp files), compiled here against
// stand-ins of the Win32 cores: each port reaches its Win32 core through its
// adapter, as the program will use them on Windows.

#include "CurrentUserRegistry.h"
#include "SystemProcessTable.h"
#include "SystemProgramLauncher.h"
#include "SystemSoundPlayer.h"
#include "SystemWindowSystem.h"
#include "TerminationRequests.h"
#include "Win32CoreDoubles.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
Win32CoreDoubles &doubles()
{
    return Win32CoreDoubles::instance();
}
} // namespace

TEST(Win32Wiring, windowSystemReachesUser32)
{
    FakeWindowCore &core = doubles().windows;
    const auto editor = core.addWindow(0, L"TfmEditNewQso");
    const auto panel = core.addWindow(editor, L"TPanel");
    SystemWindowSystem system;
    WindowSystem &windows = system;
    EXPECT_EQ(windows.findWindow(QStringLiteral("TfmEditNewQso")), editor);
    EXPECT_EQ(windows.findChild(editor, 0, QStringLiteral("TPanel")), panel);
    EXPECT_EQ(windows.findChild(0, 0, QStringLiteral("TfmEditNewQso")), 0u);
    windows.setText(panel, QStringLiteral("VP2E/W1ABCD"));
    EXPECT_EQ(windows.getText(panel, 10), QStringLiteral("VP2E/W1AB"));
}

TEST(Win32Wiring, registryIsTheCurrentUsersOrAKeyBelowIt)
{
    CurrentUserRegistry user;
    CurrentUserRegistry tests(QStringLiteral("Software\\OrvantaTests"));
    EXPECT_TRUE(CurrentUserRegistry::defaultFilePath().isEmpty());
    ASSERT_TRUE(user.writeString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath"), QStringLiteral("C:\\L\\")));
    EXPECT_EQ(doubles().registry.paths().back(), L"Software\\Lumbra_Log3");
    EXPECT_FALSE(tests.readString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath")));
    EXPECT_EQ(doubles().registry.paths().back(), L"Software\\OrvantaTests\\Software\\Lumbra_Log3");
    EXPECT_EQ(user.readString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath")), QStringLiteral("C:\\L\\"));
}

TEST(Win32Wiring, processTableIsToolhelpsAndEndsWithExitCodeZero)
{
    doubles().processes.list = {{1200, L"wsjtx.exe"}};
    SystemProcessTable table;
    const auto list = table.processes();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].exeName, QStringLiteral("wsjtx.exe"));
    EXPECT_TRUE(table.terminate(1200));
    EXPECT_EQ(doubles().processes.ended.back(), std::make_pair(std::uint32_t(1200), std::uint32_t(0)));
}

TEST(Win32Wiring, launcherHandsTheArgumentsOver)
{
    SystemProgramLauncher launcher;
    ASSERT_TRUE(launcher.startDetached(QStringLiteral("C:/JTDX/jtdx.exe"), {QStringLiteral("-style=windows")},
                                       QStringLiteral("C:/JTDX")));
    EXPECT_EQ(doubles().launcher.file, L"C:\\JTDX\\jtdx.exe");
    EXPECT_EQ(doubles().launcher.arguments, std::vector<std::wstring>{L"-style=windows"});
}

TEST(Win32Wiring, soundGoesToPlaySound)
{
    SystemSoundPlayer player;
    player.play(QStringLiteral("no-such-sound.wav"));
    ASSERT_FALSE(doubles().sound.played.empty());
    EXPECT_EQ(doubles().sound.played.back(), L"no-such-sound.wav");
}

TEST(Win32Wiring, terminationRequestsComeFromTheWin32Core)
{
    {
        TerminationRequests requests;
        QSignalSpy spy(&requests, &TerminationRequests::requested);
        ASSERT_TRUE(doubles().termination.request);
        doubles().termination.request();
        EXPECT_EQ(spy.count(), 1);
    }
    EXPECT_FALSE(doubles().termination.request);
}
