// The launchers against real endpoints, the real process table (this test's own
// processes) and real started programs: small scripts named like the decoders and
// companions.

#include "IntakeSettings.h"
#include "Launcher.h"
#include "LauncherSettings.h"
#include "LauncherUi.h"
#include "MessageDispatcher.h"
#include "NamedProcess.h"
#include "OutsideProcess.h"
#include "OwnProcessTable.h"
#include "ProcessLookup.h"
#include "SystemProgramLauncher.h"
#include "UdpEndpoints.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Launcher options kept as plain fields that the overrides read back; Rig fills in the program
// paths.
struct Settings : LauncherSettings
{
    QString wsjtx, jtdx, mshv, jtAlert, gridTracker;
    QString param = QStringLiteral("-style=windows");
    bool paramSet = false;
    QString intPort = QStringLiteral("0");      // any free port
    QString jtAlertPort = QStringLiteral("0");
    bool autoGridTracker = false;

    QString edWSJTX() const override { return wsjtx; }
    QString edJTDX() const override { return jtdx; }
    QString edMSHV() const override { return mshv; }
    QString edJTAlertPath() const override { return jtAlert; }
    QString edGridTracker() const override { return gridTracker; }
    QString edParam() const override { return param; }
    bool cbParamSet() const override { return paramSet; }
    QString edIntUDPPort() const override { return intPort; }
    QString edJTAlertUDPPort() const override { return jtAlertPort; }
    bool cbAutoGridTracker() const override { return autoGridTracker; }
};

// Records what the launcher shows: the connect picture and its visibility, the caption given to
// the activity filters, and each warning and error in order.
struct Ui : LauncherUi
{
    int picture = 0;
    bool connectVisible = false;
    QString cqOnlyCaption; // empty while the filter items were not touched
    QStringList warnings;
    QStringList errors;

    void setConnectPicture(int p) override { picture = p; }
    void setConnectVisible(bool v) override { connectVisible = v; }
    void showActivityFilters(const QString &caption) override { cqOnlyCaption = caption; }
    void warning(const QString &text) override { warnings << text; }
    void error(const QString &text) override { errors << text; }
};

// Every intake option is off and the format is -1, for the dispatcher that the launcher arms.
struct NoIntakeSettings : IntakeSettings
{
    bool rebroadcastChecked() const override { return false; }
    bool jtAlertUdpChecked() const override { return false; }
    bool omniRigChecked() const override { return false; }
    bool closeWithDecoderChecked() const override { return false; }
    int freqFormatIndex() const override { return -1; }
};

// The system's launcher, noting each start as it is asked for.
struct NotingLauncher : ProgramLauncher
{
    // One requested start: the program's name with the start- prefix removed, its arguments and
    // its working folder.
    struct Start
    {
        QString file;
        QStringList arguments;
        QString folder;
    };
    QList<Start> starts;
    SystemProgramLauncher system;

    bool startDetached(const QString &file, const QStringList &arguments, const QString &folder,
                       QString *error) override
    {
        // Records the start first and only then really starts the program, so a start that fails
        // is still listed.
        starts << Start{QFileInfo(file).fileName().remove(QStringLiteral("start-")), arguments, folder};
        return system.startDetached(file, arguments, folder, error);
    }
};

// Programs, settings, windows and endpoints of one launcher under test.
struct Rig
{
    // Writes the five programs into a fresh temporary folder and points the settings at them. The
    // mode is set to FT8, so a launch that clears it can be seen.
    Rig()
    {
        for (const char *name : {"wsjtx.exe", "jtdx.exe", "MSHV_WIN.exe", "JTAlert.exe", "GridTracker.exe"})
            writeProgram(QString::fromLatin1(name));
        m_settings.wsjtx = program("wsjtx.exe");
        m_settings.jtdx = program("jtdx.exe");
        m_settings.mshv = program("MSHV_WIN.exe");
        m_settings.jtAlert = program("JTAlert.exe");
        m_settings.gridTracker = program("GridTracker.exe");
        m_dispatcher.state().currentMode = QStringLiteral("FT8");
    }

    // Each started program writes its arguments beside itself, under its own name.
    // The files are not named like the programs themselves, so that one still
    // ending from an earlier case does not count as the program running.
    void writeProgram(const QString &name)
    {
        QFile f(m_programs.filePath(QStringLiteral("start-") + name));
        f.open(QIODevice::WriteOnly);
        // The script writes its arguments one per line to a .tmp file and then renames it to .ran,
        // so a reader never finds a half-written list. Both files are named after $0 in the
        // working folder, so the script relies on being started in its own folder.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(basename \"$0\").tmp\"\n"
                "mv \"$(basename \"$0\").tmp\" \"$(basename \"$0\").ran\"\n");
        f.close();
        // Sets owner read, write and execute only. The failure rules remove execute to get a file
        // that exists but cannot run.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString program(const char *name) const { return m_programs.filePath(QStringLiteral("start-") + QLatin1String(name)); }

    // What the started program was given, once it has run.
    QStringList ranWith(const char *name)
    {
        QFile f(program(name) + QStringLiteral(".ran"));
        const QDeadlineTimer deadline(10000);
        // Polls every 20 ms for up to 10 s. A missing file yields the single line <did not run>.
        while (!f.exists() && !deadline.hasExpired())
            QThread::msleep(20);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<did not run>")};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // Drops the empty piece after the last newline. A program run without arguments writes
        // nothing, which leaves an empty list.
        lines.removeLast();
        return lines;
    }

    Launcher launcher(bool russian = false)
    {
        // Every Launcher gets the same ports of this Rig; russian switches its texts.
        return Launcher({&m_settings, &m_ui, &m_udp, &m_dispatcher, &m_lookup, &m_starter}, russian);
    }
    QStringList started() const
    {
        QStringList names;
        for (const auto &s : m_starter.starts)
            names << (s.file + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '))).trimmed();
        return names;
    }
    bool transfer() const { return m_dispatcher.state().transfer; }
    bool listening(UdpEndpoints::Listener l) const { return m_udp.isActive(l); }

    QTemporaryDir m_programs;
    Settings m_settings;
    Ui m_ui;
    UdpEndpoints m_udp;
    NoIntakeSettings m_intake;
    OwnProcessTable m_table;
    ProcessLookup m_lookup{m_table};
    NotingLauncher m_starter;
    // Declared after the intake settings, endpoints and process table it is built from, so those
    // exist first; m_lookup likewise follows m_table.
    MessageDispatcher m_dispatcher{{&m_intake, &m_udp, &m_table}};
};

// Programs named like the decoders and companions run elsewhere on the machine
// throughout: the launchers must see only the test's own.
class Launchers : public ::testing::Test, public Rig
{
protected:
    // Built with the fixture and kept for the whole test, so programs named like the decoders and
    // GridTracker run outside the test's own table.
    OutsideProcess m_outsideJtdx{QStringLiteral("jtdx")};
    OutsideProcess m_outsideWsjtx{QStringLiteral("wsjtx.exe")};
    OutsideProcess m_outsideGridTracker{QStringLiteral("GridTracker.exe")};
};

} // namespace

TEST_F(Launchers, wsjtxStartsArmsItsListenerAndTheTransfer)
{
    // Rebroadcast is off, so it must stay inactive after the launch.
    m_udp.setRebroadcastChecked(false);
    EXPECT_TRUE(launcher().WSJTXClick());
    ASSERT_EQ(started(), QStringList{QStringLiteral("wsjtx.exe")});
    EXPECT_EQ(m_starter.starts.at(0).folder, m_programs.path());
    EXPECT_EQ(ranWith("wsjtx.exe"), QStringList());
    EXPECT_TRUE(listening(UdpEndpoints::wsjtUDPServer));
    EXPECT_FALSE(listening(UdpEndpoints::JTAlertUDPServer));
    EXPECT_TRUE(transfer());
    EXPECT_EQ(m_ui.picture, LauncherUi::ConnectOnPicture);
    EXPECT_TRUE(m_ui.connectVisible);
    // The WSJT-X caption puts 73 first, whereas the JTDX and MSHV launches give CQ, RR73(73).
    EXPECT_EQ(m_ui.cqOnlyCaption, QStringLiteral("CQ, 73(RR73)"));
    EXPECT_TRUE(m_dispatcher.state().currentMode.isEmpty()) << "the next Heartbeat asks for a Replay";
    EXPECT_FALSE(m_udp.rebroadcastActive());
    EXPECT_TRUE(m_ui.warnings.isEmpty() && m_ui.errors.isEmpty());
}

TEST_F(Launchers, throughJTAlertTheDecoderIsNamedToJTAlertAndItsListenerUsed)
{
    // With JTAlert UDP on, the decoder's name goes to JTAlert as an argument and JTAlert's
    // listener is used instead of the decoder's. GridTracker follows because autoGridTracker is
    // set.
    m_udp.setJTAlertUdpChecked(true);
    m_udp.setRebroadcastChecked(true);
    m_settings.autoGridTracker = true;
    EXPECT_TRUE(launcher().JTDXClick());
    EXPECT_EQ(started(), (QStringList{QStringLiteral("JTAlert.exe /jtdx"), QStringLiteral("GridTracker.exe")}));
    EXPECT_EQ(ranWith("JTAlert.exe"), QStringList{QStringLiteral("/jtdx")});
    EXPECT_TRUE(listening(UdpEndpoints::JTAlertUDPServer));
    EXPECT_FALSE(listening(UdpEndpoints::wsjtUDPServer));
    EXPECT_TRUE(transfer());
    EXPECT_TRUE(m_ui.cqOnlyCaption.isEmpty()) << "the Activity items are left as they are";
    EXPECT_TRUE(m_udp.rebroadcastActive());
}

TEST_F(Launchers, jtdxParameterTextIsSplitIntoArgumentsWithoutAShell)
{
    m_settings.paramSet = true;
    // The quoted part stays one argument and the semicolon reaches the program as ordinary text,
    // which shows the text is split without a shell.
    m_settings.param = QStringLiteral("-style=windows \"--config=my rig\" ;touch x");
    EXPECT_TRUE(launcher().JTDXClick());
    EXPECT_EQ(ranWith("jtdx.exe"),
              (QStringList{QStringLiteral("-style=windows"), QStringLiteral("--config=my rig"), QStringLiteral(";touch"),
                           QStringLiteral("x")}));
    EXPECT_EQ(m_ui.cqOnlyCaption, QStringLiteral("CQ, RR73(73)"));
}

// Each rule: what is set up, which launcher runs, and what must follow.
TEST_F(Launchers, failureRules)
{
    enum Which { WSJTX, JTDX, MSHV, GridTracker };
    // Each row gives the launcher, the language, a setup step on the case's own Rig, the expected
    // start list and warning, whether the call fails, and the expected transfer and listener
    // states.
    const struct Case
    {
        const char *rule;
        Which which;
        bool russian;
        std::function<void(Rig &)> arrange;
        QStringList started;
        QString warning;
        bool error;
        bool transfer;
        bool interfaceListening;
        bool jtAlertListening;
    } cases[] = {
        {"wsjtx runs", WSJTX, false, {}, {}, QStringLiteral("WSJT-X is runnung. Please close WSJT-X."), false, false, false, false},
        {"wsjtx runs, Russian", WSJTX, true, {}, {}, QStringLiteral("WSJT-X запущена. Закройте WSJT-X."), false, false, false, false},
        {"jtdx runs", JTDX, false, {}, {}, QStringLiteral("JTDX is running. Please close JTDX."), false, false, false, false},
        {"jtdx runs, Russian", JTDX, true, {}, {}, QStringLiteral("JTDX запущена. Закройте JTDX."), false, false, false, false},
        {"wsjtx path empty", WSJTX, false, [](Rig &t) { t.m_settings.wsjtx.clear(); }, {},
         QStringLiteral("Please check the path to wsjtx.exe."), false, false, false, false},
        {"wsjtx path a folder, Russian", WSJTX, true, [](Rig &t) { t.m_settings.wsjtx = t.m_programs.path(); }, {},
         QStringLiteral("Проверьте путь к wsjtx.exe."), false, false, false, false},
        {"jtdx path wrong", JTDX, false, [](Rig &t) { t.m_settings.jtdx += QStringLiteral("x"); }, {},
         QStringLiteral("Please check the path to jtdx.exe."), false, false, false, false},
        {"jtdx path wrong, Russian", JTDX, true, [](Rig &t) { t.m_settings.jtdx.clear(); }, {},
         QStringLiteral("Проверьте путь к jtdx.exe."), false, false, false, false},
        {"mshv path wrong", MSHV, false, [](Rig &t) { t.m_settings.mshv.clear(); }, {},
         QStringLiteral("Please check the path to MSHV_WIN.exe."), false, false, false, false},
        {"mshv path wrong, Russian", MSHV, true, [](Rig &t) { t.m_settings.mshv.clear(); }, {},
         QStringLiteral("Проверьте путь к MSHV_WIN.exe."), false, false, false, false},
        {"gridtracker path wrong", GridTracker, false, [](Rig &t) { t.m_settings.gridTracker.clear(); }, {},
         QStringLiteral("Please check the path to GridTracker.exe."), false, false, false, false},
        {"gridtracker path wrong, Russian", GridTracker, true, [](Rig &t) { t.m_settings.gridTracker.clear(); }, {},
         QStringLiteral("Проверьте путь к GridTracker.exe."), false, false, false, false},
        {"jtdx parameter switched on but empty", JTDX, false,
         [](Rig &t) { t.m_settings.paramSet = true; t.m_settings.param.clear(); }, {}, QString(), false, true, true, false},
        {"mshv with JTAlert UDP", MSHV, false, [](Rig &t) { t.m_udp.setJTAlertUdpChecked(true); }, {}, QString(),
         false, false, false, false},
        {"JTAlert missing while the decoder is there", WSJTX, false,
         [](Rig &t) { t.m_udp.setJTAlertUdpChecked(true); t.m_settings.jtAlert = t.m_programs.filePath(QStringLiteral("none.exe")); },
         {}, QStringLiteral("Can not find file to run:\r\n") + QStringLiteral("%1/none.exe"), false, true, false, true},
        {"port text not a number", WSJTX, false, [](Rig &t) { t.m_settings.intPort = QStringLiteral("abc"); },
         {QStringLiteral("wsjtx.exe")}, QString(), true, false, false, false},
        {"JTAlert port text not a number", JTDX, false,
         [](Rig &t) { t.m_udp.setJTAlertUdpChecked(true); t.m_settings.jtAlertPort = QStringLiteral("23 34"); },
         {QStringLiteral("JTAlert.exe /jtdx")}, QString(), true, false, false, false},
        {"mshv port out of range", MSHV, false, [](Rig &t) { t.m_settings.intPort = QStringLiteral("70000"); },
         {QStringLiteral("MSHV_WIN.exe")}, QString(), true, false, false, false},
        {"decoder file exists but cannot run", WSJTX, false,
         [](Rig &t) { QFile::setPermissions(t.m_settings.wsjtx, QFile::ReadOwner | QFile::WriteOwner); },
         {QStringLiteral("wsjtx.exe")}, QString(), true, false, false, false},
        {"port blank-padded", MSHV, false, [](Rig &t) { t.m_settings.intPort = QStringLiteral(" 0 "); },
         {QStringLiteral("MSHV_WIN.exe")}, QString(), false, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        // A fresh Rig per case, with its own folder and programs, so path and permission changes
        // stay within their case.
        Rig t;
        std::unique_ptr<NamedProcess> running;
        // Rules whose name ends in runs, or contains runs followed by a comma, get a running
        // process named like that decoder before the launch; only WSJT-X and JTDX rules are named
        // that way.
        if (QByteArray(c.rule).endsWith("runs") || QByteArray(c.rule).contains("runs,"))
            running = std::make_unique<NamedProcess>(c.which == WSJTX ? QStringLiteral("wsjtx.exe") : QStringLiteral("jtdx.exe"));
        if (c.arrange)
            c.arrange(t);
        Launcher l = t.launcher(c.russian);
        bool result = false;
        switch (c.which) {
        case WSJTX: result = l.WSJTXClick(); break;
        case JTDX: result = l.JTDXClick(); break;
        case MSHV: result = l.tbMSHVClick(); break;
        case GridTracker: result = l.tbGridTrackerClick(); break;
        }
        // The result is true for every rule without an error, warnings included. In the port rules
        // the program has already started when the error comes, so it is listed while nothing
        // listens; 70000 and 23 34 are refused, while blank-padded 0 is accepted.
        EXPECT_EQ(result, !c.error);
        EXPECT_EQ(t.started(), c.started);
        // The missing-JTAlert warning holds the case folder's path, which is known only once its
        // Rig exists, so %1 is filled in here.
        const QString warning = c.warning.contains(QLatin1String("%1")) ? c.warning.arg(t.m_programs.path()) : c.warning;
        EXPECT_EQ(t.m_ui.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
        EXPECT_EQ(t.m_ui.errors.size(), c.error ? 1 : 0);
        EXPECT_EQ(t.transfer(), c.transfer);
        // The connect switch shows exactly when the transfer is armed.
        EXPECT_EQ(t.m_ui.connectVisible, c.transfer);
        EXPECT_EQ(t.listening(UdpEndpoints::wsjtUDPServer), c.interfaceListening);
        EXPECT_EQ(t.listening(UdpEndpoints::JTAlertUDPServer), c.jtAlertListening);
    }
}

TEST_F(Launchers, aPortThatCannotBeBoundEndsTheLaunchWithTheSocketsText)
{
    QUdpSocket holder;
    // DontShareAddress keeps the port held exclusively, so the launcher's bind to it must fail and
    // the socket's error text becomes the one error.
    ASSERT_TRUE(holder.bind(QHostAddress::Any, 0, QAbstractSocket::DontShareAddress));
    m_settings.intPort = QString::number(holder.localPort());
    EXPECT_FALSE(launcher().WSJTXClick());
    ASSERT_EQ(m_ui.errors.size(), 1);
    EXPECT_FALSE(m_ui.errors.at(0).isEmpty());
    EXPECT_FALSE(listening(UdpEndpoints::wsjtUDPServer));
    EXPECT_FALSE(transfer());
    EXPECT_FALSE(m_ui.connectVisible);
}

// The rebroadcast port as the decoder's port: refused as a port in use is, before
// anything listens, with its own text in the error box.
TEST_F(Launchers, theRebroadcastPortEndsTheLaunchLikeAPortInUse)
{
    // Padded like the blank-padded rule. The error names 2240, so the text is trimmed before it is
    // compared with the rebroadcast port.
    m_settings.intPort = QStringLiteral(" 2240 ");
    EXPECT_FALSE(launcher().WSJTXClick());
    ASSERT_EQ(m_ui.errors.size(), 1);
    EXPECT_EQ(m_ui.errors.at(0).toStdString(),
              "Port 2240 is where Orvanta passes the datagrams on (Rebroadcast UDP), so it cannot receive on it. "
              "Please choose another port.");
    EXPECT_FALSE(listening(UdpEndpoints::wsjtUDPServer));
    EXPECT_FALSE(transfer());
}

TEST_F(Launchers, portTextErrorNamesTheText)
{
    m_settings.intPort = QStringLiteral("abc");
    // The result is not needed; only the error text and the untouched caption are checked.
    launcher().tbMSHVClick();
    EXPECT_EQ(m_ui.errors, QStringList{QStringLiteral("'abc' is not a valid integer value")});
    EXPECT_TRUE(m_ui.cqOnlyCaption.isEmpty()) << "the conversion fails before the Activity items change";
}

TEST_F(Launchers, mshvStartsEveryTimeAndNeverTheCompanions)
{
    m_udp.setRebroadcastChecked(false);
    // autoGridTracker is on, yet MSHV launches never start GridTracker or JTAlert, and a second
    // click starts MSHV again.
    m_settings.autoGridTracker = true;
    Launcher l = launcher();
    EXPECT_TRUE(l.tbMSHVClick());
    EXPECT_TRUE(l.tbMSHVClick());
    EXPECT_EQ(started(), (QStringList{QStringLiteral("MSHV_WIN.exe"), QStringLiteral("MSHV_WIN.exe")}));
    EXPECT_EQ(m_ui.cqOnlyCaption, QStringLiteral("CQ, RR73(73)"));
    EXPECT_FALSE(m_udp.rebroadcastActive());
}

TEST_F(Launchers, runningGridTrackerIsLeftSilently)
{
    // A process named like GridTracker among the test's own makes the click succeed without a
    // start or a warning.
    NamedProcess gridTracker(QStringLiteral("GridTracker.exe"));
    EXPECT_TRUE(launcher().tbGridTrackerClick());
    EXPECT_TRUE(started().isEmpty());
    EXPECT_TRUE(m_ui.warnings.isEmpty());
}

TEST_F(Launchers, runProgramWarnsOfAMissingFileInRussian)
{
    const QString missing = m_programs.filePath(QStringLiteral("gone.exe"));
    // RunProgram reports FileMissing and warns with the Russian text followed by the full path.
    EXPECT_EQ(launcher(true).RunProgram(missing, QString(), m_programs.path()), Launcher::RunResult::FileMissing);
    EXPECT_EQ(m_ui.warnings, QStringList{QStringLiteral("Не найден файл для старта:\r\n") + missing});
}

TEST_F(Launchers, connectSwitchTogglesTheTransferAndItsPicture)
{
    Launcher l = launcher();
    ASSERT_TRUE(l.WSJTXClick());
    // Each click flips the transfer armed by the launch and swaps the connect picture to match.
    l.tbConnectClick();
    EXPECT_FALSE(transfer());
    EXPECT_EQ(m_ui.picture, LauncherUi::ConnectOffPicture);
    l.tbConnectClick();
    EXPECT_TRUE(transfer());
    EXPECT_EQ(m_ui.picture, LauncherUi::ConnectOnPicture);
}
