#include "OrvantaProgram.h"

#include "DatagramQueue.h"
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

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// The Activity window's fifty cells, named by number.
constexpr int ActivityCells = 50;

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

QString cellName(int i)
{
    return QStringLiteral("RzLabel%1").arg(i);
}

} // namespace

OrvantaProgram::OrvantaProgram(const Ports &ports, const Options &options, QObject *parent)
    : QObject(parent)
    , m_ports(ports)
    , m_options(options)
{
    // The windows in their order; the main window's own creation comes first.
    m_main = std::make_unique<TfrmMain>();
    create();
    m_monitor = std::make_unique<TfrmWSJTMonitor>();
    TfrmWkdGrid::PictureChoice picture;
    picture.I1 = m_settings->wkdGrid().checked(QStringLiteral("I1"));
    picture.I2 = m_settings->wkdGrid().checked(QStringLiteral("I2"));
    m_wkdGrid = std::make_unique<TfrmWkdGrid>(picture);
    m_stats = std::make_unique<TfrmStats>();
    m_chart = std::make_unique<TfrmChart>();
    wireWindows();
}

OrvantaProgram::~OrvantaProgram() = default;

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

    // The settings file: colours of the category samples now, the stored controls
    // when the window is first shown.
    m_settings = std::make_unique<OrvantaSettings>();
    m_settings->load(m_options.settingsPath);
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
    connect(&w, &TfrmMain::showStatsRequested, m_stats.get(), &QWidget::show);
    connect(&w, &TfrmMain::modeChanged, this, [this](const QString &mode) {
        // Showing the map again redraws it for the new mode.
        if (!mode.isEmpty() && m_wkdGrid->isVisible()) {
            m_wkdGrid->hide();
            m_wkdGrid->show();
        }
    });
    connect(&w, &TfrmMain::activityBackgroundChosen, this, [this](quint32 colour) {
        const QColor c(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        for (int i = 1; i <= ActivityCells; ++i)
            if (QLabel *cell = m_monitor->findChild<QLabel *>(cellName(i)))
                cell->setStyleSheet(QStringLiteral("QLabel { background-color: %1; }").arg(c.name()));
    });
    connect(&w, &TfrmMain::activityFontSizeChanged, this, [this](int size) {
        for (int i = 1; i <= ActivityCells; ++i)
            if (QLabel *cell = m_monitor->findChild<QLabel *>(cellName(i))) {
                QFont font = cell->font();
                font.setPointSize(size);
                cell->setFont(font);
            }
    });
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

void OrvantaProgram::showActivity()
{
    if (m_shell->checked("gbJTAlertUDP"))
        return;
    m_monitor->show();
    m_monitor->raise();
}

void OrvantaProgram::start()
{
    // Ends when the close sequence says so, not when the last window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    m_main->applySettings(*m_settings);
    if (m_storageOn)
        m_main->applyPlacement(m_settings->mainWindow().placement);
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
    Delay(1000);
    m_handOver->OmniRigOff();
    const bool started = (!m_shell->checked("cbautowsjtx") || m_launcher->WSJTXClick())
        && (!m_shell->checked("cbautojtdx") || m_launcher->JTDXClick())
        && (!m_shell->checked("cbautomshv") || m_launcher->tbMSHVClick());
    if (!started)
        return; // an error box ended the start-up actions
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
    m_handOver->CloseQuery(m_dispatcher->state().closing);
    // The storage is switched on again for the close: the settings are written also
    // after a minimise to the tray, whole or not at all.
    m_storageOn = true;
    m_main->storeSettings(*m_settings);
    m_main->storePlacement(m_settings->mainWindow().placement);
    QString error;
    if (!m_settings->save(m_options.settingsPath, &error))
        m_shell->error(error);
    m_lotwUsers.reset();
    m_eqslMembers.reset();
    m_handOver->RestoreRegistry();

    m_tray->hide();
    for (QWidget *window : {static_cast<QWidget *>(m_monitor.get()), static_cast<QWidget *>(m_wkdGrid.get()),
                            static_cast<QWidget *>(m_stats.get()), static_cast<QWidget *>(m_chart.get())})
        window->close();
    emit finished();
}
