#include "OrvantaProgram.h"

#include "ActivityLookups.h"
#include "CountryResolver.h"
#include "DatagramQueue.h"
#include "DecodeInterpreter.h"
#include "GridLookup.h"
#include "LogLookups.h"
#include "LogSwitchWatch.h"
#include "MemberLists.h"
#include "BandActivityHighlights.h"
#include "ProgramExtensions.h"
#include "ProgramLogSwitch.h"
#include "ProgramWkdGrid.h"
#include "ProgramStatistics.h"
#include "QsoEditor.h"
#include "QsoTransferFlows.h"
#include "Delay.h"
#include "HostLog.h"
#include "Launcher.h"
#include "MainWindowShell.h"
#include "MessageDispatcher.h"
#include "OrvantaSettings.h"
#include "ProcessLookup.h"
#include "ProgramTray.h"
#include "TfrmChart.h"
#include "TfrmMain.h"
#include "TfrmStats.h"
#include "TfrmWSJTMonitor.h"
#include "TfrmWkdGrid.h"
#include "UdpEndpoints.h"
#include "WindowOnScreen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// A list of one entry per line; absent when there is no file to read.
std::optional<QStringList> readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList lines;
    while (!file.atEnd())
        lines << QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return lines;
}

} // namespace

OrvantaProgram::OrvantaProgram(const Ports &ports, const Options &options, QObject *parent)
    : QObject(parent)
    , m_ports(ports)
    , m_options(options)
{
    // The windows in their order; the main window's own creation comes first.
    m_main = std::make_unique<TfrmMain>();
    m_main->nameControls(m_options.russian);
    create();
    ActivityBoard::Ports board;
    board.settings = m_shell.get();
    board.state = &m_dispatcher->state();
    board.transport = m_udp.get();
    // WSJT-X's own Band Activity in the same colours, where chosen.
    board.placed = [this](const ActivityCell &cell) { m_extensions->highlights().placed(cell); };
    board.cleared = [this] { m_extensions->highlights().newPeriod(); };
    board.sound = m_ports.sound;
    board.notConfirmed = [this] { return m_lookups->notConfirmed(); };
    m_monitor = std::make_unique<TfrmWSJTMonitor>(board);
    m_dispatcher->setActivity(m_monitor.get());
    m_shell->setActivityFilters([this](const QString &caption) { m_monitor->showMenuModes(caption); });
    openLog();
    TfrmWkdGrid::PictureChoice picture;
    picture.I1 = m_settings->wkdGrid().checked(QStringLiteral("I1"));
    picture.I2 = m_settings->wkdGrid().checked(QStringLiteral("I2"));
    m_wkdGrid = std::make_unique<TfrmWkdGrid>(picture);
    m_wkdGridLink = std::make_unique<ProgramWkdGrid>(*m_wkdGrid, *m_lookups, *m_gridLookup, *m_main, *m_shell,
                                                     m_settings->wkdGrid());
    m_statistics = std::make_unique<ProgramStatistics>(ProgramStatistics::Ports{m_hostLog.get(), m_ports.windows,
        m_lookups.get(), m_settings.get(), m_shell.get(), m_options.russian});
    wireWindows();

    // What the decoder's Status and logged QSOs write into the host log's editor.
    m_editor = std::make_unique<QsoEditor>(*m_ports.windows);
    m_transfer = std::make_unique<QsoTransferFlows>(*m_editor, *m_shell, m_wkdGrid.get(),
                                                    [](quint32 ms) { Delay(ms); });
    m_dispatcher->setQsoTransfer(m_transfer.get());

    // The host log may open another log at any time: followed every second.
    m_logSwitch = std::make_unique<ProgramLogSwitch>(*m_monitor, *m_statistics, *m_udp, *m_shell,
                                                     [this] { m_extensions->highlights().removeAll(); });
    m_logSwitchWatch = std::make_unique<LogSwitchWatch>(*m_hostLog, *m_lookups, *m_logSwitch);
    m_logSwitchTimer = new QTimer(this);
    m_logSwitchTimer->setInterval(1000);
    connect(m_logSwitchTimer, &QTimer::timeout, this, [this] { m_logSwitchWatch->tick(); });
    m_logSwitchTimer->start();
}

// The Activity window's start: the log database, the current log and its table,
// the country files; then what a decoded station is interpreted with.
void OrvantaProgram::openLog()
{
    m_countries = std::make_unique<CountryResolver>();
    m_lookups = std::make_unique<LogLookups>(*m_shell);
    const QString error = m_lookups->open(*m_hostLog, *m_countries);
    if (!error.isEmpty())
        m_shell->error(error);
    m_monitor->setCurrentLogName(m_lookups->currentLogName());
    m_gridLookup = std::make_unique<GridLookup>(*m_lookups);
    m_activityLookups = std::make_unique<ActivityLookups>(*m_lookups, *m_gridLookup);
    m_members = std::make_unique<MemberLists>();
    m_members->setLotwUsers(m_lotwUsers);
    m_members->setEqslMembers(m_eqslMembers);

    DecodeInterpreter::Ports interpret;
    interpret.activity = m_monitor.get();
    interpret.lookups = m_activityLookups.get();
    interpret.users = m_members.get();
    interpret.settings = m_shell.get();
    m_interpreter = m_options.ticks ? std::make_unique<DecodeInterpreter>(interpret, m_options.ticks)
                                    : std::make_unique<DecodeInterpreter>(interpret);
    m_dispatcher->setDecodeHandler(m_interpreter.get());
}

OrvantaProgram::~OrvantaProgram() = default;

TfrmStats &OrvantaProgram::statsWindow()
{
    return m_statistics->stats();
}

TfrmChart &OrvantaProgram::chartWindow()
{
    return m_statistics->chart();
}

QString OrvantaProgram::text(const char *english, const char *russian) const
{
    return m_options.russian ? QString::fromUtf8(russian) : QString::fromUtf8(english);
}

// What the main window does as it is created, before anything is shown.
void OrvantaProgram::create()
{
    m_tray = std::make_unique<ProgramTray>();
    m_shell = std::make_unique<MainWindowShell>(*m_main);
    if (m_options.messages) {
        m_shell->setMessageSink([sink = m_options.messages](MainWindowShell::Box box, const QString &text) {
            sink(box == MainWindowShell::Box::Error, text);
        });
    }
    m_udp = std::make_unique<UdpEndpoints>();
    m_udp->setRussian(m_options.russian);
    m_main->bindEndpoints(*m_udp);

    MessageDispatcher::Ports dispatch;
    dispatch.settings = m_main.get();
    dispatch.transport = m_udp.get();
    dispatch.processes = m_ports.processes;
    dispatch.shell = m_shell.get();
    m_dispatcher = std::make_unique<MessageDispatcher>(dispatch);
    m_queue = std::make_unique<DatagramQueue>([this](const QNetworkDatagram &d) {
        m_dispatcher->wsjtUDPServerUDPRead(d.data(), d.senderAddress(), quint16(d.senderPort()));
    });
    connect(m_udp.get(), &UdpEndpoints::datagramReceived, m_queue.get(), &DatagramQueue::enqueue);
    m_extensions = std::make_unique<ProgramExtensions>(*m_main, *m_udp, *m_shell, m_dispatcher->state(),
                                                       m_options.russian);
    connect(m_dispatcher.get(), &MessageDispatcher::decoderCleared, this,
            [this] { m_extensions->highlights().removeAll(); });

    // The settings file: colours of the category samples now, the stored controls
    // when the window is first shown.
    m_settings = std::make_unique<OrvantaSettings>();
    QString why;
    if (m_settings->load(m_options.settingsPath, &why) == IniDocument::LoadResult::Unreadable) {
        // The user's file, other windows' sections and all, is kept as it is.
        m_keepSettingsFile = true;
        m_shell->warning(text("The settings file %1 cannot be read (%2).\r\nOrvanta runs on its default settings "
                              "and will not write over that file.",
                              "Файл настроек %1 не читается (%2).\r\nOrvanta работает с настройками по умолчанию "
                              "и не будет перезаписывать этот файл.")
                             .arg(QDir::toNativeSeparators(m_options.settingsPath), why));
    }
    m_StdInterfaceOn = m_settings->mainWindow().checked(QStringLiteral("cbCtrlF"));

    m_hostLog = std::make_unique<HostLog>(*m_ports.registry, *m_ports.windows, *m_ports.processes);
    m_hostLog->openRegistryKey();
    const QString lotwPath = m_hostLog->lotwUsersPath();
    const QString eqslPath = m_hostLog->eqslMembersPath();

    QString conversionError;
    const std::optional<HostLogHandOver::StartValues> atStart =
        HostLogHandOver::readStartValues(*m_ports.registry, &conversionError);
    if (atStart)
        m_atStart = *atStart;
    m_handOver = std::make_unique<HostLogHandOver>(*m_ports.windows, *m_ports.registry, *m_shell, m_atStart);
    m_shell->setHandOver(m_handOver.get(), [this] { return m_dispatcher->state().closing; });

    m_lookup = std::make_unique<ProcessLookup>(*m_ports.processes);
    Launcher::Ports launch;
    launch.settings = m_shell.get();
    launch.ui = m_shell.get();
    launch.endpoints = m_udp.get();
    launch.dispatcher = m_dispatcher.get();
    launch.processes = m_lookup.get();
    launch.programs = m_ports.programs;
    m_launcher = std::make_unique<Launcher>(launch, m_options.russian);

    if (!atStart) {
        // Without the host log's rig-control value the rest of the start-up reading
        // is left out: no user lists, no standard interface.
        m_shell->error(conversionError);
        return;
    }
    m_lotwUsers = readLines(lotwPath);
    m_eqslMembers = readLines(eqslPath);
    m_tray->setBalloon(text("Restoring the window.", "Восстановить окно."),
                       text("Right mouse button for menu.", "Правая кнопка мышки для вызова меню."));
    if (m_StdInterfaceOn)
        m_handOver->requestStandardInterface();
}

void OrvantaProgram::wireWindows()
{
    TfrmMain &w = *m_main;
    const auto button = [&w](const char *name) { return w.findChild<QToolButton *>(QLatin1String(name)); };
    connect(button("tbWSJTX"), &QToolButton::clicked, this, [this] { m_launcher->WSJTXClick(); });
    connect(button("tbJTDX"), &QToolButton::clicked, this, [this] { m_launcher->JTDXClick(); });
    connect(button("tbMSHV"), &QToolButton::clicked, this, [this] { m_launcher->tbMSHVClick(); });
    connect(button("tbGridTracker"), &QToolButton::clicked, this, [this] { m_launcher->tbGridTrackerClick(); });
    connect(button("tbConnect"), &QToolButton::clicked, this, [this] { m_launcher->tbConnectClick(); });

    connect(m_tray.get(), &ProgramTray::showRequested, this, &OrvantaProgram::showFromTray);
    connect(m_tray.get(), &ProgramTray::startWsjtxRequested, this, [this] { m_launcher->WSJTXClick(); });
    connect(m_tray.get(), &ProgramTray::startJtdxRequested, this, [this] { m_launcher->JTDXClick(); });
    connect(m_tray.get(), &ProgramTray::startMshvRequested, this, [this] { m_launcher->tbMSHVClick(); });
    connect(m_tray.get(), &ProgramTray::exitRequested, &w, &QWidget::close);

    connect(&w, &TfrmMain::minimiseToTrayRequested, this, &OrvantaProgram::minimiseToTray);
    connect(&w, &TfrmMain::standardInterfaceClicked, this, [this](bool checked) {
        if (checked && !m_StdInterfaceOn)
            m_handOver->requestStandardInterface();
        m_StdInterfaceOn = checked;
    });
    connect(&w, &TfrmMain::omniRigClicked, this, [this](bool checked) {
        if (checked)
            m_handOver->OmniRigOff();
    });
    connect(&w, &TfrmMain::showActivityRequested, this, &OrvantaProgram::showActivity);
    connect(&w, &TfrmMain::showWkdGridRequested, m_wkdGrid.get(), &QWidget::show);
    connect(&w, &TfrmMain::showStatsRequested, m_statistics.get(), &ProgramStatistics::showStats);
    connect(&w, &TfrmMain::modeChanged, this, [this](const QString &mode) {
        // Showing the map again redraws it for the new mode.
        if (!mode.isEmpty() && m_wkdGrid->isVisible()) {
            m_wkdGrid->hide();
            m_wkdGrid->show();
        }
    });
    connect(&w, &TfrmMain::activityBackgroundChosen, m_monitor.get(), &TfrmWSJTMonitor::setCellBackground);
    connect(&w, &TfrmMain::activityFontSizeChanged, m_monitor.get(), &TfrmWSJTMonitor::setCellFontSize);
    // The Activity window belongs to the Interface listener: it closes when JTAlert
    // is chosen and comes back with the Interface listener when asked to.
    connect(m_udp.get(), &UdpEndpoints::activityAllowedChanged, this, [this](bool allowed) {
        if (!allowed)
            m_monitor->close();
        else if (m_shell->checked("cbActivityShow"))
            showActivity();
    });

    connect(m_dispatcher.get(), &MessageDispatcher::captionChanged, &w, &QWidget::setWindowTitle);
    connect(m_dispatcher.get(), &MessageDispatcher::connectFieldsChanged, &w, [this] {
        const IntakeState &s = m_dispatcher->state();
        m_main->setConnectFields(s.edmhz, s.edcall, s.edmode, s.edraport);
    });
    w.setCloseSequence([this] { closeSequence(); });
}

void OrvantaProgram::applyMonitorSettings()
{
    const FormStorage &stored = m_settings->monitor();
    ActivityBoard &board = m_monitor->board();
    board.LoTWUsers = stored.checked(QStringLiteral("LoTWUsers"));
    board.eQSLUsers = stored.checked(QStringLiteral("eQSLUsers"));
    board.All = stored.checked(QStringLiteral("All"));
    board.CQonly = stored.checked(QStringLiteral("CQonly"));
    board.lines = stored.checked(QStringLiteral("N21"))   ? 2
                  : stored.checked(QStringLiteral("N31")) ? 3
                  : stored.checked(QStringLiteral("N51")) ? 5
                                                          : 2;
    m_monitor->syncMenu();
    WindowOnScreen::apply(*m_monitor, stored.placement);
}

void OrvantaProgram::storeMonitorSettings()
{
    FormStorage &stored = m_settings->monitor();
    const ActivityBoard &board = m_monitor->board();
    stored.setChecked(QStringLiteral("LoTWUsers"), board.LoTWUsers);
    stored.setChecked(QStringLiteral("eQSLUsers"), board.eQSLUsers);
    stored.setChecked(QStringLiteral("N21"), board.lines == 2);
    stored.setChecked(QStringLiteral("N31"), board.lines == 3);
    stored.setChecked(QStringLiteral("N51"), board.lines == 5);
    stored.setChecked(QStringLiteral("All"), board.All);
    stored.setChecked(QStringLiteral("CQonly"), board.CQonly);
    // A window never shown keeps the position it had.
    if (m_monitorShown)
        WindowOnScreen::store(*m_monitor, stored.placement);
}

void OrvantaProgram::showActivity()
{
    if (m_shell->checked("gbJTAlertUDP"))
        return;
    m_monitorShown = true;
    m_monitor->show();
    m_monitor->raise();
}

void OrvantaProgram::start()
{
    // Ends when the close sequence says so, not when the last window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    m_main->applySettings(*m_settings);
    m_extensions->apply(m_settings->extensions());
    if (m_storageOn)
        m_main->applyPlacement(m_settings->mainWindow().placement);
    applyMonitorSettings();
    // "Run minimized": the window is never shown; the tray icon comes at the end of
    // the start-up actions.
    if (!m_shell->checked("cbMinimize"))
        m_main->show();
    QMetaObject::invokeMethod(this, &OrvantaProgram::firstShow, Qt::QueuedConnection);
}

void OrvantaProgram::firstShow()
{
    if (m_WasMinimized)
        return;
    const auto finish = qScopeGuard([this] {
        m_startUpDone = true;
        emit startUpFinished();
    });
    // A close may come during the wait or while a box below is open: once the close
    // sequence has run, nothing is taken from the host log and nothing is started.
    if (m_closed)
        return;
    Delay(1000);
    if (m_closed)
        return;
    m_handOver->OmniRigOff();
    const std::pair<const char *, bool (Launcher::*)()> autostarts[] = {
        {"cbautowsjtx", &Launcher::WSJTXClick},
        {"cbautojtdx", &Launcher::JTDXClick},
        {"cbautomshv", &Launcher::tbMSHVClick},
    };
    for (const auto &[box, click] : autostarts) {
        if (m_closed)
            return;
        if (m_shell->checked(box) && !(m_launcher.get()->*click)())
            return; // an error box ended the start-up actions
    }
    if (m_closed)
        return;
    const auto *activityShow = m_main->findChild<QWidget *>(QStringLiteral("cbActivityShow"));
    if (activityShow->isEnabled() && m_shell->checked("cbActivityShow"))
        showActivity();
    m_main->applyFreqChoiceRule();
    m_main->applyShowRules();
    m_shell->startHostLogWatch();
    if (m_shell->checked("cbMinimize"))
        minimiseToTray();
}

void OrvantaProgram::minimiseToTray()
{
    m_WasMinimized = true;
    m_storageOn = false;
    if (ProgramTray::available()) {
        m_main->hide();
        m_main->setWindowState(m_main->windowState() | Qt::WindowMinimized);
        m_tray->showWithBalloon();
    } else if (!m_main->isMinimized() || !m_main->isVisible()) {
        // No notification area here: the window stays reachable from the task bar.
        m_main->showMinimized();
    }
}

void OrvantaProgram::showFromTray()
{
    m_tray->hide();
    m_main->show();
    m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    m_main->raise();
    m_main->activateWindow();
}

void OrvantaProgram::closeSequence()
{
    m_closed = true;
    // WSJT-X keeps no colours of a program that has gone.
    m_extensions->highlights().removeAll();
    m_handOver->CloseQuery(m_dispatcher->state().closing);
    // The storage is switched on again for the close: the settings are written also
    // after a minimise to the tray, whole or not at all.
    m_storageOn = true;
    m_main->storeSettings(*m_settings);
    m_main->storePlacement(m_settings->mainWindow().placement);
    storeMonitorSettings();
    m_wkdGridLink->storeSettings(m_settings->wkdGrid());
    m_statistics->storeSettings();
    m_extensions->store(m_settings->extensions());
    QString error;
    if (!m_keepSettingsFile && !m_settings->save(m_options.settingsPath, &error)) {
        // Written whole or not at all: what was there before is still there.
        m_shell->error(text("The settings could not be written to %1 (%2).\r\nThe file keeps the settings it had.",
                            "Не удалось записать настройки в %1 (%2).\r\nВ файле остались прежние настройки.")
                           .arg(QDir::toNativeSeparators(m_options.settingsPath), error));
    }
    m_lotwUsers.reset();
    m_eqslMembers.reset();
    m_members->clear();
    m_logSwitchTimer->stop();
    m_handOver->RestoreRegistry();

    m_tray->hide();
    for (QWidget *window : {static_cast<QWidget *>(m_monitor.get()), static_cast<QWidget *>(m_wkdGrid.get()),
                            static_cast<QWidget *>(&statsWindow()), static_cast<QWidget *>(&chartWindow())})
        window->close();
    // Datagrams that come after the close are not handled any more.
    m_queue->stop();
    emit finished();
}
