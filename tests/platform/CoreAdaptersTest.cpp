// The adapters from the plain Win32 cores to the ports, against fakes that answer
// as the Win32 calls do: what they hand over, what they keep from the core.

#include "CoreProcessTable.h"
#include "CoreProgramLauncher.h"
#include "CoreRegistry.h"
#include "CoreSoundPlayer.h"
#include "CoreTerminationRequests.h"
#include "CoreWindowSystem.h"
#include "FakeWin32Cores.h"
#include "ProcessLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {
using Handle = WindowSystem::Handle;
using Delivery = WindowSystem::Delivery;
} // namespace

TEST(CoreWindowSystem, theNullHandleReachesNothing)
{
    FakeWindowCore core;
    const Handle top = core.addWindow(0, L"TfmEditNewQso");
    CoreWindowSystem adapter(core);
    WindowSystem &windows = adapter;

    // FindWindowExW under no parent would search the top-level windows and find the editor.
    EXPECT_EQ(core.findChild(0, 0, L"TfmEditNewQso", {}), top);
    EXPECT_EQ(windows.findChild(0, 0, QStringLiteral("TfmEditNewQso")), 0u);
    windows.setText(0, QStringLiteral("x"));
    EXPECT_EQ(windows.getText(0, 10), QString());
    windows.mouseDown(0, 0, 0, WindowSystem::MK_LBUTTON);
    windows.mouseUp(0, 0, 0, WindowSystem::MK_LBUTTON);
    windows.close(0);
    EXPECT_FALSE(windows.isVisible(0));
    EXPECT_EQ(windows.menu(0), 0u);
    EXPECT_EQ(windows.subMenu(0, 1), 0u);
    EXPECT_EQ(windows.menuItemId(0, 1), WindowSystem::NoMenuItem);
    EXPECT_EQ(windows.menuItemState(0, 1001), WindowSystem::NoMenuItem);
    windows.postMenuCommand(0, 1001);
    EXPECT_EQ(windows.comboCount(0), -1);
    EXPECT_EQ(windows.comboItemText(0, 0), QString());

    const auto &seen = core.handlesSeen();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Handle(0)), 1) << "only the test's own call above";
    EXPECT_TRUE(core.messages().empty());
}

TEST(CoreWindowSystem, textsCrossAsTheyStandAndReadsKeepToTheBuffer)
{
    FakeWindowCore core;
    const Handle editor = core.addWindow(0, L"TfmEditNewQso");
    const Handle memo = core.addWindow(editor, L"TdxMemo");
    CoreWindowSystem adapter(core);
    WindowSystem &windows = adapter;

    const QString text = QStringLiteral("Ärger ☃ O'Brien; \"x\"\r\nzweite Zeile");
    windows.setText(memo, text);
    EXPECT_EQ(core.window(memo).text, text.toStdWString());
    EXPECT_EQ(windows.getText(memo, 256), text);
    EXPECT_EQ(windows.getText(memo, 10), text.left(9));
    EXPECT_EQ(windows.getText(memo, 1), QString());

    // Windows does not post WM_SETTEXT: a posted set-text leaves the text alone.
    windows.setText(memo, QStringLiteral("posted"), Delivery::Post);
    EXPECT_EQ(windows.getText(memo, 256), text);
}

TEST(CoreWindowSystem, childrenByClassAfterAChildAndByText)
{
    FakeWindowCore core;
    const Handle sheet = core.addWindow(core.addWindow(0, L"TfmGlobalSetup"), L"TRzTabSheet");
    const Handle poll = core.addWindow(sheet, L"TCheckBox", L"Poll the rig every second");
    const Handle omniRig = core.addWindow(sheet, L"TCheckBox", L"Omni-Rig");
    CoreWindowSystem adapter(core);
    WindowSystem &windows = adapter;

    EXPECT_EQ(windows.findChild(sheet, 0, QStringLiteral("TCheckBox")), poll);
    EXPECT_EQ(windows.findChild(sheet, poll, QStringLiteral("tcheckbox")), omniRig);
    EXPECT_EQ(windows.findChild(sheet, 0, QStringLiteral("TCheckBox"), QStringLiteral("Omni-Rig")), omniRig);
    EXPECT_EQ(windows.findChild(sheet, omniRig, QStringLiteral("TCheckBox")), 0u);
}

TEST(CoreWindowSystem, clicksCarryPointFlagsAndDelivery)
{
    FakeWindowCore core;
    const Handle pages = core.addWindow(core.addWindow(0, L"TfmGlobalSetup"), L"TRzPageControl");
    CoreWindowSystem adapter(core);
    WindowSystem &windows = adapter;

    windows.mouseDown(pages, 60, 239, WindowSystem::MK_LBUTTON);
    windows.mouseUp(pages, 60, 239, 0);
    windows.mouseDown(pages, 1, 3, WindowSystem::MK_LBUTTON, Delivery::Post);
    windows.close(pages, Delivery::Post);
    const auto &m = core.messages();
    ASSERT_EQ(m.size(), 4u);
    const struct
    {
        const wchar_t *what;
        int x, y;
        std::uint32_t flags;
        WindowCore::Delivery delivery;
    } expected[] = {{L"down", 60, 239, 1, WindowCore::Delivery::Send},
                    {L"up", 60, 239, 0, WindowCore::Delivery::Send},
                    {L"down", 1, 3, 1, WindowCore::Delivery::Post},
                    {L"close", 0, 0, 0, WindowCore::Delivery::Post}};
    for (std::size_t i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i].what, expected[i].what) << i;
        EXPECT_EQ(m[i].window, pages) << i;
        EXPECT_EQ(m[i].x, expected[i].x) << i;
        EXPECT_EQ(m[i].y, expected[i].y) << i;
        EXPECT_EQ(m[i].flags, expected[i].flags) << i;
        EXPECT_EQ(m[i].delivery, expected[i].delivery) << i;
    }
}

TEST(CoreRegistry, keyPathsAreWrittenTheRegistrysWayBelowAnOptionalRoot)
{
    FakeRegistryCore core;
    CoreRegistry registry(core);
    CoreRegistry below(core, QStringLiteral("\\Software\\OrvantaTests\\run-1\\"));

    EXPECT_EQ(registry.path(QStringLiteral("\\Software\\Lumbra_Log3\\")), L"Software\\Lumbra_Log3");
    EXPECT_EQ(below.path(QStringLiteral("Software\\Lumbra_Log3")), L"Software\\OrvantaTests\\run-1\\Software\\Lumbra_Log3");
    EXPECT_EQ(below.path(QString()), L"Software\\OrvantaTests\\run-1");

    EXPECT_FALSE(registry.keyExists(QStringLiteral("Software\\Lumbra_Log3")));
    EXPECT_FALSE(registry.readString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath")));
    ASSERT_TRUE(registry.writeString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath"),
                                     QStringLiteral("C:\\Program Files (x86)\\Lumbra Log ☃\\")));
    EXPECT_EQ(registry.readString(QStringLiteral("software\\lumbra_log3"), QStringLiteral("installpath")),
              QStringLiteral("C:\\Program Files (x86)\\Lumbra Log ☃\\"));
    // The root keeps the two apart.
    EXPECT_FALSE(below.readString(QStringLiteral("Software\\Lumbra_Log3"), QStringLiteral("InstallPath")));
    EXPECT_TRUE(below.createKey(QStringLiteral("Software\\Lumbra_Log3\\TfmEditNewQso")));
    EXPECT_EQ(core.paths().back(), L"Software\\OrvantaTests\\run-1\\Software\\Lumbra_Log3\\TfmEditNewQso");
}

TEST(CoreProcessTable, windowsNamesWithoutTaskNamesAndEndedWithExitCodeZero)
{
    FakeProcessCore core;
    core.list = {{4, L"System"}, {1200, L"wsjtx.exe"}, {1300, L"GridTracker.exe"}, {1301, L"GridTracker.exe"},
                 {0xFFFFFFF0u, L"JTAlert.exe"}};
    CoreProcessTable table(core);

    const auto list = table.processes();
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[1].pid, 1200);
    EXPECT_EQ(list[1].exeName, QStringLiteral("wsjtx.exe"));
    EXPECT_TRUE(list[1].taskName.isEmpty());
    EXPECT_EQ(list[4].pid, qint64(0xFFFFFFF0u)); // identifiers are unsigned on Windows

    EXPECT_FALSE(table.terminate(0));
    EXPECT_FALSE(table.terminate(-1));
    EXPECT_FALSE(table.terminate(qint64(1) << 32));
    EXPECT_TRUE(core.ended.empty());
    EXPECT_TRUE(table.terminate(1200));
    ASSERT_EQ(core.ended.size(), 1u);
    EXPECT_EQ(core.ended[0], std::make_pair(std::uint32_t(1200), std::uint32_t(0)));
}

// The look-up rules over Windows' names: the running test is exact about letter
// case, the kill is not and takes a path.
TEST(CoreProcessTable, processLookupRulesHoldForWindowsNames)
{
    FakeProcessCore core;
    core.list = {{1200, L"wsjtx.exe"}, {1300, L"GridTracker.exe"}, {1301, L"GridTracker.exe"}, {1400, L"jtdx.exe"}};
    CoreProcessTable table(core);
    ProcessLookup lookup(table);

    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("wsjtx.exe")), 1200);
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("WSJTX.EXE")), 0);
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("MSHV_WIN64.exe")), 0);
    EXPECT_TRUE(lookup.KillProcessByEXE(QStringLiteral("C:\\Programs\\GridTracker\\gridtracker.exe")));
    EXPECT_EQ(core.ended.size(), 2u);
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("GridTracker.exe")), 0);
    EXPECT_EQ(lookup.GetProcessByEXE(QStringLiteral("jtdx.exe")), 1400);
}

TEST(CoreProgramLauncher, argumentsGoAsTheyStandWithWindowsPaths)
{
    FakeLauncherCore core;
    CoreProgramLauncher launcher(core);
    const QStringList arguments{QStringLiteral("-style=windows"), QStringLiteral("two words"), QString(),
                                QStringLiteral("a&b|c \"q\" %PATH% ☃")};
    QString error = QStringLiteral("untouched");
    ASSERT_TRUE(launcher.startDetached(QStringLiteral("C:/Program Files/JTDX/bin/jtdx.exe"), arguments,
                                       QStringLiteral("C:/Program Files/JTDX/bin"), &error));
    EXPECT_EQ(core.file, L"C:\\Program Files\\JTDX\\bin\\jtdx.exe");
    EXPECT_EQ(core.folder, L"C:\\Program Files\\JTDX\\bin");
    ASSERT_EQ(core.arguments.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(core.arguments[std::size_t(i)], arguments[i].toStdWString()) << i;
    EXPECT_EQ(error, QStringLiteral("untouched"));

    core.refusal = L"The system cannot find the file specified.";
    EXPECT_FALSE(launcher.startDetached(QStringLiteral("C:\\gone.exe"), {}, QString(), &error));
    EXPECT_EQ(error, QStringLiteral("The system cannot find the file specified."));
}

TEST(CoreSoundPlayer, aFileFoundGoesByItsPathOtherwiseByItsName)
{
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QFile here(folder.filePath(QStringLiteral("1.wav")));
    ASSERT_TRUE(here.open(QIODevice::WriteOnly));
    here.close();

    FakeSoundCore core;
    CoreSoundPlayer player(core);
    player.play(QStringLiteral("1.wav"));
    player.play(QStringLiteral("2.wav"));
    QDir::setCurrent(before);

    ASSERT_EQ(core.played.size(), 2u);
    EXPECT_EQ(core.played[0], QFileInfo(here).absoluteFilePath().replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString());
    EXPECT_EQ(core.played[1], L"2.wav");
}

TEST(CoreTerminationRequests, aRequestOnTheSameThreadIsPassedOnAtOnce)
{
    FakeTerminationCore core;
    {
        CoreTerminationRequests requests(core);
        EXPECT_TRUE(requests.listening());
        QSignalSpy spy(&requests, &CoreTerminationRequests::requested);
        core.request(); // as WM_ENDSESSION, which will not wait for the event loop
        EXPECT_EQ(spy.count(), 1);
    }
    EXPECT_EQ(core.stops, 1);
    EXPECT_FALSE(core.request);
}

TEST(CoreTerminationRequests, aRequestFromAnotherThreadArrivesOnTheObjectsThread)
{
    FakeTerminationCore core;
    CoreTerminationRequests requests(core);
    QThread *seen = nullptr;
    int count = 0;
    QObject::connect(&requests, &CoreTerminationRequests::requested, &requests, [&] {
        seen = QThread::currentThread();
        ++count;
    });
    std::thread console([&] { core.request(); }); // as the console's control handler
    console.join();
    EXPECT_EQ(count, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(seen, QThread::currentThread());
}
