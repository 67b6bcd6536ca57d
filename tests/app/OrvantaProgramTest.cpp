// The program as a whole in this process, without a screen: start-up from a settings
// file (or none), the start-up actions, the main window's handlers, minimising, and
// the close sequence, with the stand-in host log as a separate process where it counts.

#include "CurrentUserRegistry.h"
#include "Eventually.h"
#include "Fixtures.h"
#include "HostLog.h"
#include "HostLogHandOver.h"
#include "HostLogMenu.h"
#include "IniDocument.h"
#include "MainWindowShell.h"
#include "OrvantaProgram.h"
#include "OutsideProcess.h"
#include "OwnProcessTable.h"
#include "ProgramExtensions.h"
#include "ProgramLauncher.h"
#include "ProgramTray.h"
#include "StandInHostLog.h"
#include "SystemWindowSystem.h"
#include "TfrmMain.h"
#include "TfrmWSJTMonitor.h"
#include "TfrmWkdGrid.h"
#include "WindowPlacement.h"
#include "WindowSocketClient.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Starts nothing; notes what it was asked to start.
struct NotingPrograms : ProgramLauncher
{
    QStringList started;
    bool startDetached(const QString &file, const QStringList &, const QString &, QString *) override
    {
        started << file;
        return true;
    }
};

// The system's window port, noting every act on the host log's windows.
struct NotingWindows : SystemWindowSystem
{
    QStringList acts;
    void postMenuCommand(Handle w, quint32 id) override
    {
        acts << QStringLiteral("menu");
        SystemWindowSystem::postMenuCommand(w, id);
    }
    void close(Handle w, Delivery d) override
    {
        acts << QStringLiteral("close");
        SystemWindowSystem::close(w, d);
    }
};

const QString ShowValue = QStringLiteral("IfShowOmniRig");
const QString CatValue = QStringLiteral("OmniRigCAT_Checked");

class Program : public ::testing::Test
{
protected:
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("Orvanta.ini")); }

    void writeSettings(const QByteArray &text)
    {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // The host log's values as the user left them before the program starts.
    void hostLogValues(const QString &show, const QString &cat = QStringLiteral("True"))
    {
        registry.writeString(HostLog::EditorRegistryKey, ShowValue, show);
        registry.writeString(HostLog::EditorRegistryKey, CatValue, cat);
    }

    OrvantaProgram &create()
    {
        OrvantaProgram::Options options;
        options.settingsPath = settingsPath();
        options.messages = [this](bool error, const QString &text) {
            messages << (error ? QStringLiteral("error: ") : QStringLiteral("warning: ")) + text;
        };
        m_program = std::make_unique<OrvantaProgram>(
            OrvantaProgram::Ports{&processes, &windows, &registry, &programs}, options);
        return *m_program;
    }

    // Creates the program, shows it, and waits for the start-up actions.
    OrvantaProgram &startUp()
    {
        OrvantaProgram &program = m_program ? *m_program : create();
        QSignalSpy done(&program, &OrvantaProgram::startUpFinished);
        program.start();
        EXPECT_TRUE(done.wait(15000));
        return program;
    }

    // Closes the main window as its close button does; the sequence runs inside.
    void closeProgram()
    {
        QSignalSpy finished(m_program.get(), &OrvantaProgram::finished);
        m_program->mainWindow().close();
        EXPECT_EQ(finished.count(), 1);
    }

    QString stored(const QString &key, const QString &section = QStringLiteral("TfrmMain")) const
    {
        IniDocument ini;
        ini.load(settingsPath());
        return ini.value(section, key).value_or(QStringLiteral("<absent>"));
    }

    QJsonObject state() { return control.call(QStringLiteral("standin.state")).toObject(); }

    template <typename T>
    T *find(const char *name)
    {
        return m_program->mainWindow().findChild<T *>(QLatin1String(name));
    }

    StandInHostLog standIn{10}; // the runtime and configuration folders of this test first
    QTemporaryDir m_folder;
    CurrentUserRegistry registry;
    WindowSocketClient control;
    NotingWindows windows;
    OwnProcessTable processes;
    NotingPrograms programs;
    QStringList messages;
    std::unique_ptr<OrvantaProgram> m_program;
};

// The keys of one section of an ini text, in their order.
QStringList sectionKeys(const QByteArray &text, const QString &section)
{
    QStringList keys;
    bool inSection = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inSection = line == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inSection && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char(';')))
            keys << line.section(QLatin1Char('='), 0, 0).trimmed();
    }
    return keys;
}

void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

// No settings file and a host log that never wrote its rig-control value: the
// designed defaults, the conversion message, and no user lists.
TEST_F(Program, firstStartWithoutASettingsFile)
{
    // Nothing in the registry yet: not even the host log's install path.
    ASSERT_TRUE(QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                                  .filePath(QStringLiteral("registry-current-user.json"))));
    OrvantaProgram &program = startUp();
    // The rig-control value that is no Boolean, then the log database and the award
    // database that are not there.
    ASSERT_EQ(messages.size(), 3) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages[0].toStdString(), "error: '' is not a valid boolean value");
    EXPECT_TRUE(messages[1].startsWith(QLatin1String("error: "))) << messages[1].toStdString();
    EXPECT_TRUE(messages[2].startsWith(QLatin1String("error: ")) && messages[2].contains(QLatin1String("awards.mdb")))
        << messages[2].toStdString();
    EXPECT_FALSE(program.lotwUsers().has_value());
    EXPECT_FALSE(program.eqslMembers().has_value());
    EXPECT_EQ(program.tray().balloonTitle(), QStringLiteral("Restoring the window."));

    EXPECT_TRUE(find<QGroupBox>("gbWSJTIntUDP")->isChecked());
    EXPECT_FALSE(find<QGroupBox>("gbJTAlertUDP")->isChecked());
    EXPECT_EQ(find<QLineEdit>("edIntUDPPort")->text(), QStringLiteral("2237"));
    EXPECT_TRUE(find<QAbstractButton>("cbOmniRig")->isChecked());
    EXPECT_TRUE(find<QAbstractButton>("cbLocNew")->isChecked());
    EXPECT_EQ(find<QSpinBox>("SpinEdit1")->value(), 10);
    EXPECT_EQ(program.mainWindow().freqFormatIndex(), -1);
    EXPECT_FALSE(find<QGroupBox>("RadioGroup")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("tbConnect")->isVisibleTo(&program.mainWindow()));
    EXPECT_FALSE(find<QToolButton>("tbGridTracker")->isVisibleTo(&program.mainWindow()));
    EXPECT_TRUE(program.mainWindow().isVisible());
    EXPECT_TRUE(program.mainWindow().windowTitle().isEmpty());
    EXPECT_TRUE(programs.started.isEmpty());

    // The file is made at the close.
    ASSERT_FALSE(QFile::exists(settingsPath()));
    closeProgram();
    EXPECT_EQ(stored(QStringLiteral("gbWSJTIntUDP_Checked")), QStringLiteral("True"));
    EXPECT_EQ(stored(QStringLiteral("Label12")), QStringLiteral("16711680"));
    EXPECT_EQ(stored(QStringLiteral("RadioGroup_ItemIndex")), QStringLiteral("-1"));
    EXPECT_EQ(stored(QStringLiteral("FormVersion")), QStringLiteral("0"));
    EXPECT_EQ(WindowPlacement::readQuad(stored(QStringLiteral("NormPos"))).has_value(), true);
}

// A file that holds every key: after a start (with its start-up actions) and a close
// with no change, every stored control and sample colour is written back as it was.
TEST_F(Program, everyKeyWrittenBackAfterAStartAndAClose)
{
    hostLogValues(QStringLiteral("False"));
    QFile fixture(fixturePath("settings/every-key.ini"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray text = fixture.readAll();
    writeSettings(text);
    IniDocument before;
    before.load(settingsPath());

    OrvantaProgram &program = startUp();
    // The stored paths name no file on this machine: each autostart says so.
    EXPECT_EQ(messages.size(), 3) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(program.wasMinimized()) << "\"Run minimized\" was stored";
    closeProgram();

    IniDocument after;
    after.load(settingsPath());
    int compared = 0;
    for (const QString section : {QStringLiteral("TfrmMain"), QStringLiteral("TfrmWSJTMonitor")}) {
        for (const QString &key : sectionKeys(text, section)) {
            // The position is the window's own, taken again at the close.
            static const QStringList placement{QStringLiteral("NormPos"), QStringLiteral("MinMaxPos"),
                                               QStringLiteral("ShowCmd"), QStringLiteral("Visible"),
                                               QStringLiteral("Flags"), QStringLiteral("PixelsPerInch")};
            if (placement.contains(key))
                continue;
            EXPECT_EQ(after.value(section, key), before.value(section, key)) << key.toStdString();
            ++compared;
        }
    }
    EXPECT_GE(compared, 55 + 7);
    EXPECT_EQ(after.value(QStringLiteral("SomeoneElse"), QStringLiteral("Key")), QStringLiteral("kept as it is"));
}

// Creation steps that read the host log: the user lists from its download folder,
// and the standard interface asked for when it was on at the last close, unless
// the host log has it on already.
TEST_F(Program, startReadsTheHostLogsListsAndAsksForItsStandardInterface)
{
    hostLogValues(QStringLiteral("False"));
    ASSERT_TRUE(QFile::remove(standIn.installPath() + QStringLiteral("Download/AGMemberList.txt")));
    QFile lotw(standIn.installPath() + QStringLiteral("Download/LoTW_Data.txt"));
    ASSERT_TRUE(lotw.open(QIODevice::WriteOnly));
    lotw.write("DL1ABC\r\nK1XYZ\r\n");
    lotw.close();
    writeSettings("[TfrmMain]\r\ncbCtrlF_Checked=True\r\n");
    ASSERT_TRUE(standIn.start());
    ASSERT_FALSE(state().value(QStringLiteral("standard")).toBool());

    OrvantaProgram &program = create();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(program.lotwUsers().value_or(QStringList()).join(QLatin1Char(' ')), QStringLiteral("DL1ABC K1XYZ"));
    EXPECT_FALSE(program.eqslMembers().has_value());
    EXPECT_EQ(program.tray().balloonText(), QStringLiteral("Right mouse button for menu."));
    EXPECT_TRUE(program.stdInterfaceOn());
    EXPECT_TRUE(eventually([&] { return state().value(QStringLiteral("standard")).toBool(); }));

    // Asked once more with the item already checked: no command goes out.
    windows.acts.clear();
    m_program.reset();
    create();
    EXPECT_FALSE(windows.acts.contains(QStringLiteral("menu"))) << windows.acts.join(QLatin1Char(' ')).toStdString();
}

// Rig control taken at the first show and given back at the close, through the
// stand-in's menus and set-up, with the registry values that were true put back;
// the standard interface asked for at start and switched off at the close.
class HandOverFromTheProgram : public Program
{
protected:
    void run(const QString &show, bool setupChoiceAfter, const QString &showInRegistryAfter)
    {
        hostLogValues(show);
        writeSettings("[TfrmMain]\r\ncbCtrlF_Checked=True\r\n");
        ASSERT_TRUE(standIn.start());
        ASSERT_TRUE(state().value(QStringLiteral("omniRigOn")).toBool());

        startUp();
        EXPECT_TRUE(eventually([&] { return !state().value(QStringLiteral("omniRigOn")).toBool(); }));
        EXPECT_TRUE(eventually([&] { return state().value(QStringLiteral("standard")).toBool(); }));

        // The host log may write its values meanwhile; the true ones go back.
        registry.writeString(HostLog::EditorRegistryKey, CatValue, QStringLiteral("False"));
        registry.writeString(HostLog::EditorRegistryKey, ShowValue, QStringLiteral("False"));
        closeProgram();
        EXPECT_TRUE(eventually([&] { return state().value(QStringLiteral("omniRigOn")).toBool(); }));
        EXPECT_EQ(state().value(QStringLiteral("showOmniRig")).toBool(), setupChoiceAfter);
        EXPECT_TRUE(eventually([&] { return !state().value(QStringLiteral("standard")).toBool(); }));
        EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, CatValue), QStringLiteral("True"));
        EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, ShowValue), showInRegistryAfter);
        EXPECT_EQ(stored(QStringLiteral("cbCtrlF_Checked")), QStringLiteral("True"));
    }
};

TEST_F(HandOverFromTheProgram, omniRigChosenInTheGlobalSetUp)
{
    run(QStringLiteral("True"), true, QStringLiteral("-1"));
}

TEST_F(HandOverFromTheProgram, omniRigChosenByTheMenuOnly)
{
    run(QStringLiteral("False"), false, QStringLiteral("False"));
}

// With the host log not running: nothing is sent to its windows, its registry
// values are put back, and the settings are written.
TEST_F(Program, closingWhileTheHostLogIsAbsent)
{
    hostLogValues(QStringLiteral("True"));
    writeSettings("[TfrmMain]\r\ncbCtrlF_Checked=True\r\ncbCloseafterLumbra_Checked=False\r\n");
    startUp();
    find<QAbstractButton>("cbSWL")->click();
    registry.writeString(HostLog::EditorRegistryKey, CatValue, QStringLiteral("False"));
    closeProgram();
    EXPECT_TRUE(windows.acts.isEmpty()) << windows.acts.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, CatValue), QStringLiteral("True"));
    EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, ShowValue), QStringLiteral("-1"));
    EXPECT_EQ(stored(QStringLiteral("cbSWL_Checked")), QStringLiteral("True"));
}

// "Close after closing Lumbra": the program follows the host log out within a second.
TEST_F(Program, closesWhenTheHostLogCloses)
{
    hostLogValues(QStringLiteral("False"));
    writeSettings("[TfrmMain]\r\ncbCloseafterLumbra_Checked=True\r\ncbOmniRig_Checked=False\r\n");
    ASSERT_TRUE(standIn.start());
    OrvantaProgram &program = startUp();
    QSignalSpy finished(&program, &OrvantaProgram::finished);
    QTest::qWait(1500);
    EXPECT_EQ(finished.count(), 0) << "the host log still runs";
    standIn.stop();
    EXPECT_TRUE(finished.wait(3000));
}

// "Run minimized": the main window is never shown; the start-up actions run, the
// program goes to the tray (or, with no tray here, to the task bar), and "Exit"
// still writes the settings.
TEST_F(Program, runMinimizedNeverShowsTheWindowAndExitStillSaves)
{
    hostLogValues(QStringLiteral("False"));
    writeSettings("[TfrmMain]\r\ncbMinimize_Checked=True\r\ncbRepeat_Checked=False\r\n");
    OrvantaProgram &program = create();
    int shows = 0;
    struct ShowCounter : QObject
    {
        int &count;
        explicit ShowCounter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            count += e->type() == QEvent::Show;
            return false;
        }
    } counter(shows);
    program.mainWindow().installEventFilter(&counter);
    startUp();
    EXPECT_TRUE(program.wasMinimized());
    EXPECT_TRUE(program.startUpDone());
    if (ProgramTray::available()) {
        EXPECT_EQ(shows, 0);
        EXPECT_TRUE(program.tray().isVisible());
    } else {
        EXPECT_TRUE(program.mainWindow().isMinimized()) << "reachable from the task bar";
    }

    find<QAbstractButton>("cbRepeat")->click();
    QSignalSpy finished(&program, &OrvantaProgram::finished);
    emit program.tray().exitRequested();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(stored(QStringLiteral("cbRepeat_Checked")), QStringLiteral("True"));
    EXPECT_EQ(stored(QStringLiteral("cbMinimize_Checked")), QStringLiteral("True"));
}

// An error box in the autostarts ends the start-up actions there: no Activity
// window, no watch of the host log, no minimising.
TEST_F(Program, anErrorBoxInTheAutostartsEndsTheStartUpActions)
{
    hostLogValues(QStringLiteral("False"));
    const QString wsjtx = m_folder.filePath(QStringLiteral("wsjtx"));
    QFile(wsjtx).open(QIODevice::WriteOnly);
    writeSettings(QStringLiteral("[TfrmMain]\r\ncbautowsjtx_Checked=True\r\nedWSJTX_Text=%1\r\n"
                                 "edIntUDPPort_Text=abc\r\ncbActivityShow_Checked=True\r\n"
                                 "cbMinimize_Checked=True\r\ncbCloseafterLumbra_Checked=True\r\n")
                      .arg(wsjtx)
                      .toUtf8());
    OrvantaProgram &program = startUp();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QLatin1String("error: "))) << messages.first().toStdString();
    EXPECT_FALSE(program.monitorWindow().isVisible());
    EXPECT_FALSE(program.wasMinimized());
    // The host log is not running: a watch would have closed the program by now.
    QSignalSpy finished(&program, &OrvantaProgram::finished);
    QTest::qWait(1500);
    EXPECT_EQ(finished.count(), 0);
    closeProgram();
}

// The tray's menu starts the decoders; "Show" brings the window back without the
// start-up actions again.
TEST_F(Program, trayMenuStartsDecodersAndShowDoesNotStartAgain)
{
    // Decoders running elsewhere on the machine are not this program's to refuse on.
    const OutsideProcess outsideJtdx(QStringLiteral("jtdx"));
    const OutsideProcess outsideWsjtx(QStringLiteral("wsjtx"));
    hostLogValues(QStringLiteral("False"));
    ASSERT_TRUE(standIn.start());
    const auto program = [this](const char *name) {
        const QString path = m_folder.filePath(QLatin1String(name));
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    };
    const QString wsjtx = program("wsjtx"), jtdx = program("jtdx"), mshv = program("mshv");
    writeSettings(QStringLiteral("[TfrmMain]\r\ncbautowsjtx_Checked=True\r\nedWSJTX_Text=%1\r\nedJTDX_Text=%2\r\n"
                                 "edMSHV_Text=%3\r\nedIntUDPPort_Text=0\r\ncbMinimize_Checked=True\r\n"
                                 "cbOmniRig_Checked=True\r\n")
                      .arg(wsjtx, jtdx, mshv)
                      .toUtf8());
    OrvantaProgram &orvanta = startUp();
    ASSERT_TRUE(orvanta.wasMinimized());
    EXPECT_EQ(programs.started, QStringList{wsjtx});
    const QStringList actsAtStart = windows.acts;

    QStringList items;
    for (const QAction *a : orvanta.tray().menu().actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Show"), QStringLiteral("-"), QStringLiteral("Start WSJT-X"),
                                  QStringLiteral("Start JTDX"), QStringLiteral("Start MSHV"), QStringLiteral("-"),
                                  QStringLiteral("Exit")}));
    emit orvanta.tray().startJtdxRequested();
    emit orvanta.tray().startMshvRequested();
    EXPECT_EQ(programs.started, (QStringList{wsjtx, jtdx, mshv}));

    emit orvanta.tray().showRequested();
    QTest::qWait(1500);
    EXPECT_TRUE(orvanta.mainWindow().isVisible());
    EXPECT_EQ(programs.started, (QStringList{wsjtx, jtdx, mshv})) << "no autostart again";
    EXPECT_EQ(windows.acts, actsAtStart) << "rig control not taken again";
    closeProgram();
}

// The handlers that apply a changed setting at once.
TEST_F(Program, settingsHandlersApplyAtOnce)
{
    hostLogValues(QStringLiteral("False"));
    OrvantaProgram &program = startUp();
    TfrmMain &w = program.mainWindow();

    // "Freq from WSJT-X (JTDX)" chooses "14.076.23", whatever was chosen before,
    // and none without it.
    find<QAbstractButton>("cbFreq")->click();
    EXPECT_EQ(w.freqFormatIndex(), 1);
    EXPECT_TRUE(find<QGroupBox>("RadioGroup")->isEnabled());
    find<QAbstractButton>("rbFreq2")->click();
    ASSERT_EQ(w.freqFormatIndex(), 2);
    find<QAbstractButton>("cbFreq")->click();
    EXPECT_EQ(w.freqFormatIndex(), -1);
    EXPECT_FALSE(find<QGroupBox>("RadioGroup")->isEnabled());
    find<QAbstractButton>("cbFreq")->click();
    EXPECT_EQ(w.freqFormatIndex(), 1);
    find<QAbstractButton>("cbFreq")->click();
    EXPECT_EQ(find<QAbstractButton>("cbFreq")->toolTip(), QStringLiteral("Формат частоты при сохранении QSO в логе"));

    // "Hide hints" takes the tool tips of the whole application away, and back.
    const auto tipShown = [&](QWidget *widget) {
        // A tip goes a moment after it is told to.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(widget, &help);
        return QToolTip::isVisible();
    };
    QWidget *withTip = find<QWidget>("tbWSJTX");
    ASSERT_FALSE(withTip->toolTip().isEmpty());
    EXPECT_TRUE(tipShown(withTip));
    find<QAbstractButton>("cbHint")->click();
    EXPECT_FALSE(tipShown(withTip));
    find<QAbstractButton>("cbHint")->click();
    EXPECT_TRUE(tipShown(withTip));
    QToolTip::hideText();

    // "Background:" and "Font Size" reach every cell of the Activity window.
    w.setColourChooser([](quint32) { return std::optional<quint32>(0x00C0FFEEu); });
    click(find<QLabel>("stText"));
    find<QSpinBox>("SpinEdit1")->setValue(12);
    for (int cell : {0, 17, 49}) {
        const QString css = program.monitorWindow().cellLabel(cell)->styleSheet();
        EXPECT_TRUE(css.contains(QLatin1String("background-color: #eeffc0"))) << cell << " " << css.toStdString();
        EXPECT_TRUE(css.contains(QLatin1String("font-size: 12pt"))) << cell << " " << css.toStdString();
    }

    // Visibility follows its box.
    find<QAbstractButton>("cbDate")->click();
    EXPECT_TRUE(find<QWidget>("DateTimePicker1")->isVisibleTo(&w));
    find<QAbstractButton>("cbDXCCRec")->click();
    EXPECT_TRUE(!find<QWidget>("GroupBox4")->isHidden());
    find<QAbstractButton>("cbDXCCRec")->click();
    EXPECT_FALSE(!find<QWidget>("GroupBox4")->isHidden());

    // A "Save" button only goes back to the Connect tab.
    auto *pages = find<QTabWidget>("PageControl");
    pages->setCurrentIndex(4);
    find<QAbstractButton>("Button4")->click();
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(QFile::exists(settingsPath()));

    // Colour samples: accepted colours are taken, a cancelled dialog changes nothing.
    std::optional<quint32> answer = 0x0000FF00u;
    w.setColourChooser([&](quint32) { return answer; });
    click(find<QLabel>("Label14"));
    EXPECT_EQ(w.sampleColour(QStringLiteral("Label14")), 0x0000FF00u);
    answer.reset();
    click(find<QLabel>("stLoc"));
    EXPECT_EQ(w.sampleColour(QStringLiteral("stLoc")), 16515029u);

    // "..." puts the chosen program into its path; the GridTracker path brings its
    // button, and a double click empties it again.
    w.setFileChooser([](const QString &) { return QStringLiteral("/opt/gridtracker/GridTracker"); });
    find<QAbstractButton>("btnGridTracker")->click();
    EXPECT_EQ(find<QLineEdit>("edGridTracker")->text(), QStringLiteral("/opt/gridtracker/GridTracker"));
    EXPECT_TRUE(find<QToolButton>("tbGridTracker")->isVisibleTo(&w));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(find<QLineEdit>("edGridTracker"), &dbl);
    EXPECT_TRUE(find<QLineEdit>("edGridTracker")->text().isEmpty());
    EXPECT_FALSE(find<QToolButton>("tbGridTracker")->isVisibleTo(&w));

    // The map opens only once a decoder has announced itself.
    find<QToolButton>("tbWkdGrid")->click();
    EXPECT_FALSE(program.wkdGridWindow().isVisible());
    w.setWindowTitle(QStringLiteral("WSJT-X v2.6.1"));
    find<QToolButton>("tbWkdGrid")->click();
    EXPECT_TRUE(program.wkdGridWindow().isVisible());

    // The Activity window closes when JTAlert is chosen and cannot be opened then.
    find<QToolButton>("tbActivity")->click();
    EXPECT_TRUE(program.monitorWindow().isVisible());
    find<QGroupBox>("gbJTAlertUDP")->setChecked(true);
    EXPECT_FALSE(program.monitorWindow().isVisible());
    EXPECT_FALSE(find<QToolButton>("tbActivity")->isEnabled());

    closeProgram();
    EXPECT_EQ(stored(QStringLiteral("Label14")), QString::number(0x0000FF00));
}

// Not a check: with ORVANTA_SCREENSHOT_DIR set, saves each tab of the main window as
// the user sees it after the start-up, in the Cyan Night style (run under a real X
// server, e.g. xvfb-run, for true fonts).
TEST_F(Program, screenshotsOfEveryTab)
{
    const QString folder = qEnvironmentVariable("ORVANTA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORVANTA_SCREENSHOT_DIR not set";
    auto *app = static_cast<QApplication *>(QCoreApplication::instance());
    app->setStyleSheet(TfrmMain::styleSheet());
    hostLogValues(QStringLiteral("False"));
    writeSettings("[TfrmMain]\r\ncbFreq_Checked=True\r\nRadioGroup_ItemIndex=1\r\ncbActivityShow_Checked=True\r\n"
                  "cbCtrlF_Checked=True\r\ncbDXCCRec_Checked=True\r\ncbLoTWRec_Checked=True\r\n");
    OrvantaProgram &program = startUp();
    TfrmMain &w = program.mainWindow();
    program.monitorWindow().hide();
    w.setWindowTitle(QStringLiteral("WSJT-X v2.6.1"));
    w.setConnectFields(QStringLiteral("14.074.00"), QStringLiteral("K1ABC"), QStringLiteral("FT8"),
                       QStringLiteral("-12"));
    auto *pages = find<QTabWidget>("PageControl");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString file = QDir(folder).filePath(QStringLiteral("main-%1.png").arg(pages->tabText(i).toLower()));
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
    }
    // The "More..." dialog of further forward targets, one of them switched on.
    QDialog &targets = program.extensions().forwardTargetsDialog();
    targets.findChild<QAbstractButton *>(QStringLiteral("cbForward1"))->setChecked(true);
    targets.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(targets.grab().save(QDir(folder).filePath(QStringLiteral("main-udp-forward-targets.png"))));
    targets.hide();
    closeProgram();
    app->setStyleSheet(QString());
}
