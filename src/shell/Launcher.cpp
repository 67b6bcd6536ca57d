/*
 * Starts the decoder programs, a helper program that starts a decoder on its behalf, and a grid
 * tracker, then prepares the program for the decoder that was started. Each decoder click handler
 * gathers that decoder's texts, path and arguments into a Decoder record and hands it to
 * startDecoder. startDecoder checks for a running copy and for the file, runs the chosen program
 * through RunProgram, binds the listener of the checked UDP box through activateListener (which
 * turns the other listener off), then turns the transfer on through armTransfer. Every
 * collaborator is reached through the Ports pointers, and each message text is picked in English
 * or Russian by m_russian.
 */
#include "Launcher.h"

#include "LauncherSettings.h"
#include "LauncherUi.h"
#include "MessageDispatcher.h"
#include "ProcessLookup.h"
#include "ProgramLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace {

bool fileExists(const QString &path)
{
    // An empty path is refused before QFileInfo is asked, and a directory counts as missing
    // because isFile is false for it.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString folderOf(const QString &path)
{
    // The started program's working directory; a relative path is first resolved against the
    // current directory.
    return QFileInfo(path).absolutePath();
}

// Captions for the Activity window's CQonly item, one per decoder record; tbMSHVClick uses the
// second one too.
const char *const CqOnlyWsjtx = "CQ, 73(RR73)";
const char *const CqOnlyJtdx = "CQ, RR73(73)";

} // namespace

// What differs between the WSJT-X and the JTDX launcher.
struct Launcher::Decoder
{
    // Executable name looked up among the running processes, so that a second copy is not started.
    QString exeName;
    const char *runningEnglish;
    const char *runningRussian;
    // Path from the settings, tested with fileExists before anything is run or bound.
    QString path;
    const char *pathEnglish;
    const char *pathRussian;
    // The decoder's own start: false when nothing is to be started.
    bool startItself;
    // Arguments for the decoder's own start, split the way a command line is.
    QString params;
    // Argument handed to the helper program when it starts the decoder instead.
    QString jtAlertParam;
    // Caption shown on the CQonly item after the Interface listener is bound.
    const char *cqOnlyCaption;
};

// Only the pointers are copied, and the launcher never deletes them, so the objects must outlive
// it.
Launcher::Launcher(const Ports &ports, bool russian)
    : m_ports(ports)
    , m_russian(russian)
{
}

QString Launcher::text(const char *english, const char *russian) const
{
    // The literals are UTF-8, so fromUtf8 is what makes the Russian texts come out right.
    return QString::fromUtf8(m_russian ? russian : english);
}

// Returns FileMissing after a warning, StartFailed after an error box, and Started otherwise;
// callers treat only StartFailed as a failure.
Launcher::RunResult Launcher::RunProgram(const QString &file, const QString &params, const QString &folder)
{
    if (!fileExists(file)) {
        m_ports.ui->warning(text("Can not find file to run:\r\n", "Не найден файл для старта:\r\n") + file);
        return RunResult::FileMissing;
    }
    QString error;
    // splitCommand turns -style=windows "a b" into two arguments, -style=windows and a b, with no
    // shell in between.
    if (!m_ports.programs->startDetached(file, QProcess::splitCommand(params), folder, &error)) {
        m_ports.ui->error(error);
        return RunResult::StartFailed;
    }
    return RunResult::Started;
}

bool Launcher::WSJTXClick()
{
    const LauncherSettings &s = *m_ports.settings;
    // startItself is true and params is empty, so the decoder itself always starts without
    // arguments; the helper program gets /wsjtx.
    return startDecoder({QStringLiteral("wsjtx.exe"), "WSJT-X is runnung. Please close WSJT-X.",
                         "WSJT-X запущена. Закройте WSJT-X.", s.edWSJTX(), "Please check the path to wsjtx.exe.",
                         "Проверьте путь к wsjtx.exe.", true, QString(), QStringLiteral("/wsjtx"), CqOnlyWsjtx});
}

bool Launcher::JTDXClick()
{
    const LauncherSettings &s = *m_ports.settings;
    // With its parameter switched on but no parameter text, JTDX is not started,
    // yet the listener and the transfer are still armed.
    const bool withParam = s.cbParamSet();
    // Traced: box on with "-style=windows" gives startItself true and that text as arguments; box
    // on with an empty text gives startItself false; box off gives true and no arguments.
    const QString param = withParam ? s.edParam() : QString();
    return startDecoder({QStringLiteral("jtdx.exe"), "JTDX is running. Please close JTDX.",
                         "JTDX запущена. Закройте JTDX.", s.edJTDX(), "Please check the path to jtdx.exe.",
                         "Проверьте путь к jtdx.exe.", !withParam || !param.isEmpty(), param,
                         QStringLiteral("/jtdx"), CqOnlyJtdx});
}

// A running copy or a missing file ends in a warning and true, so the caller goes on with its
// other start-up actions; only a refused start or a failed bind returns false.
bool Launcher::startDecoder(const Decoder &d)
{
    LauncherSettings &s = *m_ports.settings;
    UdpEndpoints &udp = *m_ports.endpoints;
    // Any nonzero process handle counts as a running copy; nothing is started or bound then.
    if (m_ports.processes->GetProcessByEXE(d.exeName) != 0) {
        m_ports.ui->warning(text(d.runningEnglish, d.runningRussian));
        return true;
    }
    if (!fileExists(d.path)) {
        m_ports.ui->warning(text(d.pathEnglish, d.pathRussian));
        return true;
    }
    // A missing JTAlert goes on to the listener and the transfer: the decoder's path
    // was the one tested above.
    RunResult run = RunResult::Started;
    // The program to run follows the listener box: the decoder itself with Interface UDP (if
    // startItself), the helper program with JTAlert UDP, and nothing when neither box is checked.
    if (udp.interfaceUdpChecked()) {
        if (d.startItself)
            run = RunProgram(d.path, d.params, folderOf(d.path));
    } else if (udp.jtAlertUdpChecked()) {
        // JTAlert starts the decoder itself.
        const QString jtAlert = s.edJTAlertPath();
        run = RunProgram(jtAlert, d.jtAlertParam, folderOf(jtAlert));
    }
    // FileMissing from the helper program falls through like Started, so the listener is still
    // bound below.
    if (run == RunResult::StartFailed)
        return false;

    // The next Heartbeat is then answered with a Replay request.
    m_ports.dispatcher->state().currentMode.clear();

    if (udp.interfaceUdpChecked()) {
        // Here the caption is shown after the bind, whereas tbMSHVClick passes it to
        // activateListener so it is shown before.
        if (!activateListener(UdpEndpoints::wsjtUDPServer, s.edIntUDPPort(), QString()))
            return false;
        m_ports.ui->showActivityFilters(QString::fromUtf8(d.cqOnlyCaption));
        armTransfer();
    } else if (udp.jtAlertUdpChecked()) {
        if (!activateListener(UdpEndpoints::JTAlertUDPServer, s.edJTAlertUDPPort(), QString()))
            return false;
        armTransfer();
    }
    // The rebroadcast sender is switched on whenever its box is checked, even when no listener box
    // is.
    if (udp.rebroadcastChecked())
        udp.activateRebroadcast();
    // The grid tracker's result becomes the click's result, so a refused grid tracker start makes
    // the whole click return false.
    if (s.cbAutoGridTracker())
        return tbGridTrackerClick();
    return true;
}

bool Launcher::tbMSHVClick()
{
    LauncherSettings &s = *m_ports.settings;
    UdpEndpoints &udp = *m_ports.endpoints;
    // No running test: MSHV may run more than once.
    const QString path = s.edMSHV();
    // A missing file is reported whichever listener box is checked.
    if (!fileExists(path)) {
        m_ports.ui->warning(text("Please check the path to MSHV_WIN.exe.", "Проверьте путь к MSHV_WIN.exe."));
        return true;
    }
    // MSHV is not started through JTAlert, nor listened to on its port.
    if (!udp.interfaceUdpChecked())
        return true;
    // Only StartFailed stops here; a successful start clears the mode so that a Replay request
    // follows.
    if (RunProgram(path, QString(), folderOf(path)) == RunResult::StartFailed)
        return false;
    m_ports.dispatcher->state().currentMode.clear();
    // MSHV's filter items change before its listener is bound.
    if (!activateListener(UdpEndpoints::wsjtUDPServer, s.edIntUDPPort(), QString::fromUtf8(CqOnlyJtdx)))
        return false;
    armTransfer();
    return true;
}

bool Launcher::tbGridTrackerClick()
{
    // A grid tracker that is already running is left alone, with no warning.
    if (m_ports.processes->GetProcessByEXE(QStringLiteral("GridTracker.exe")) != 0)
        return true;
    const QString path = m_ports.settings->edGridTracker();
    if (!fileExists(path)) {
        m_ports.ui->warning(text("Please check the path to GridTracker.exe.", "Проверьте путь к GridTracker.exe."));
        return true;
    }
    // Only StartFailed gives false, and a vanished file gives true.
    return RunProgram(path, QString(), folderOf(path)) != RunResult::StartFailed;
}

bool Launcher::activateListener(UdpEndpoints::Listener which, const QString &portText, const QString &cqOnlyCaption)
{
    const std::optional<quint16> port = UdpEndpoints::portFromText(portText);
    if (!port) {
        // Tells the two failures apart for the error text: "70000" parses as a number and is
        // called no valid port, while "abc" is called no valid integer.
        bool isNumber = false;
        portText.trimmed().toLongLong(&isNumber);
        m_ports.ui->error(isNumber ? QStringLiteral("'%1' is not a valid port number").arg(portText)
                                   : QStringLiteral("'%1' is not a valid integer value").arg(portText));
        return false;
    }
    if (!cqOnlyCaption.isEmpty())
        m_ports.ui->showActivityFilters(cqOnlyCaption);
    QString error;
    // activateExclusive stores the port, turns both listeners off and binds only this one, so a
    // failed bind leaves neither listening.
    if (!m_ports.endpoints->activateExclusive(which, *port, &error)) {
        m_ports.ui->error(error);
        return false;
    }
    return true;
}

void Launcher::armTransfer()
{
    // Unlike tbConnectClick, this sets the transfer on whatever its state, and it also makes the
    // switch visible.
    m_ports.ui->setConnectPicture(LauncherUi::ConnectOnPicture);
    m_ports.dispatcher->setTransfer(true);
    m_ports.ui->setConnectVisible(true);
}

void Launcher::tbConnectClick()
{
    // The flag is read from the dispatcher each time, so the switch follows a transfer turned on
    // by armTransfer.
    const bool on = !m_ports.dispatcher->state().transfer;
    m_ports.dispatcher->setTransfer(on);
    m_ports.ui->setConnectPicture(on ? LauncherUi::ConnectOnPicture : LauncherUi::ConnectOffPicture);
}
