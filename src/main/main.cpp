// Orvanta's entry point: builds the main window, the datagram road, the launchers
// and the hand-over to the host log, and ties them together.

#include "CurrentUserRegistry.h"
#include "DatagramQueue.h"
#include "Delay.h"
#include "HostLog.h"
#include "HostLogHandOver.h"
#include "IsRussianLocale.h"
#include "Launcher.h"
#include "MainWindowShell.h"
#include "MessageDispatcher.h"
#include "OrvantaSettings.h"
#include "ProcessLookup.h"
#include "SettingsLocation.h"
#include "SystemProcessTable.h"
#include "SystemProgramLauncher.h"
#include "SystemWindowSystem.h"
#include "TfrmMain.h"
#include "UdpEndpoints.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

namespace {

// The host log keeps Boolean registry values as text: "True", or -1 as Windows writes true.
bool registryBool(const std::optional<QString> &value)
{
    if (!value)
        return false;
    const QString v = value->trimmed();
    return v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("-1")
        || v == QLatin1String("1");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));

    app.setStyleSheet(TfrmMain::styleSheet());
    TfrmMain window;
    MainWindowShell shell(window);
    UdpEndpoints udp;
    window.bindEndpoints(udp);

    SystemProcessTable processes;
    MessageDispatcher::Ports ports;
    ports.settings = &window;
    ports.transport = &udp;
    ports.processes = &processes;
    ports.shell = &shell;
    MessageDispatcher dispatcher(ports);
    DatagramQueue queue([&dispatcher](const QNetworkDatagram &d) {
        dispatcher.wsjtUDPServerUDPRead(d.data(), d.senderAddress(), quint16(d.senderPort()));
    });
    QObject::connect(&udp, &UdpEndpoints::datagramReceived, &queue, &DatagramQueue::enqueue);

    const QString settingsPath = SettingsLocation::settingsFilePath();
    OrvantaSettings stored;
    stored.load(settingsPath);
    window.applySettings(stored);

    // The host log's rig-control values as they are now, given back at the end.
    CurrentUserRegistry registry;
    SystemWindowSystem windows;
    HostLog hostLog(registry, windows, processes);
    hostLog.openRegistryKey();
    HostLogHandOver::StartValues atStart;
    atStart.IfShowOmniRig = registryBool(hostLog.editorValue(QStringLiteral("IfShowOmniRig")));
    atStart.OmniRigCAT_Checked = hostLog.editorValue(QStringLiteral("OmniRigCAT_Checked")).value_or(QString());
    HostLogHandOver handOver(windows, registry, shell, atStart);
    shell.setHandOver(&handOver, [&dispatcher] { return dispatcher.state().closing; });

    ProcessLookup lookup(processes);
    SystemProgramLauncher programs;
    Launcher::Ports launcherPorts;
    launcherPorts.settings = &shell;
    launcherPorts.ui = &shell;
    launcherPorts.endpoints = &udp;
    launcherPorts.dispatcher = &dispatcher;
    launcherPorts.processes = &lookup;
    launcherPorts.programs = &programs;
    Launcher launcher(launcherPorts, IsRussianLocale());
    const auto button = [&window](const char *name) { return window.findChild<QToolButton *>(QLatin1String(name)); };
    QObject::connect(button("tbWSJTX"), &QToolButton::clicked, &window, [&launcher] { launcher.WSJTXClick(); });
    QObject::connect(button("tbJTDX"), &QToolButton::clicked, &window, [&launcher] { launcher.JTDXClick(); });
    QObject::connect(button("tbMSHV"), &QToolButton::clicked, &window, [&launcher] { launcher.tbMSHVClick(); });
    QObject::connect(button("tbGridTracker"), &QToolButton::clicked, &window,
                     [&launcher] { launcher.tbGridTrackerClick(); });
    QObject::connect(button("tbConnect"), &QToolButton::clicked, &window, [&launcher] { launcher.tbConnectClick(); });

    window.setCloseSequence([&] {
        handOver.CloseQuery(dispatcher.state().closing);
        window.storeSettings(stored);
        QString error;
        if (!stored.save(settingsPath, &error))
            QMessageBox::critical(&window, QStringLiteral("Orvanta"), error);
        handOver.RestoreRegistry();
    });

    QTextStream out(stdout);
    QObject::connect(&dispatcher, &MessageDispatcher::captionChanged, &window, [&](const QString &caption) {
        window.setWindowTitle(caption);
        out << "decoder: " << caption << Qt::endl;
    });
    QObject::connect(&dispatcher, &MessageDispatcher::connectFieldsChanged, &window, [&] {
        const IntakeState &s = dispatcher.state();
        window.setConnectFields(s.edmhz, s.edcall, s.edmode, s.edraport);
        out << "Freq: " << s.edmhz << "  band: " << s.currentBand << Qt::endl;
    });

    // Until the start-up actions are complete the Interface listener is switched on
    // here too, so a decoder started by hand is heard.
    QString error;
    if (!udp.activate(UdpEndpoints::wsjtUDPServer, &error))
        QMessageBox::critical(&window, QStringLiteral("Orvanta"), error);
    else
        out << "Listening for the decoder on UDP port " << udp.boundPort(UdpEndpoints::wsjtUDPServer)
            << Qt::endl;

    window.show();
    // The first show's actions, in their order (the Activity window, hints and the
    // tray come with their windows).
    QTimer::singleShot(0, &window, [&] {
        Delay(1000);
        handOver.OmniRigOff();
        const bool started = (!shell.checked("cbautowsjtx") || launcher.WSJTXClick())
            && (!shell.checked("cbautojtdx") || launcher.JTDXClick())
            && (!shell.checked("cbautomshv") || launcher.tbMSHVClick());
        if (!started)
            return; // an error box ended the start-up actions
        window.applyFreqChoiceRule();
        shell.startHostLogWatch();
    });
    return app.exec();
}
