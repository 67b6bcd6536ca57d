#pragma once

#include "HostLogHandOver.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class ActivityLookups;
class CountryResolver;
class DatagramQueue;
class DecodeInterpreter;
class GridLookup;
class LogLookups;
class LogSwitchWatch;
class MemberLists;
class ProgramExtensions;
class ProgramLogSwitch;
class ProgramWkdGrid;
class ProgramStatistics;
class QsoEditor;
class QsoTransferFlows;
class HostLog;
class Launcher;
class MainWindowShell;
class MessageDispatcher;
class OrvantaSettings;
class ProcessLookup;
class ProcessTable;
class ProgramLauncher;
class ProgramTray;
class Registry;
class SoundPlayer;
class TfrmChart;
class TfrmMain;
class TfrmStats;
class TfrmWkdGrid;
class TfrmWSJTMonitor;
class UdpEndpoints;
class WindowSystem;

// Responsibility: the running program: creates its windows in order, reads the
// settings file and the host log's values, runs the start-up actions once, and the
// close sequence that gives back what was taken and writes the settings.
class OrvantaProgram : public QObject
{
    Q_OBJECT

public:
    // The system around the program.
    struct Ports
    {
        ProcessTable *processes = nullptr;
        WindowSystem *windows = nullptr;
        Registry *registry = nullptr;
        ProgramLauncher *programs = nullptr;
        SoundPlayer *sound = nullptr;
    };
    struct Options
    {
        QString settingsPath;
        // Message and tray texts in Russian.
        bool russian = false;
        // Boxes go here instead of on screen when set (tests).
        std::function<void(bool error, const QString &text)> messages;
        // The millisecond tick count a new receive period is measured with (tests).
        std::function<quint32()> ticks;
    };

    // Creates the windows and reads everything the program starts from; message
    // boxes of this stage appear before any window is shown.
    OrvantaProgram(const Ports &ports, const Options &options, QObject *parent = nullptr);
    ~OrvantaProgram() override;

    // Applies the stored settings, shows the main window (or, with "Run minimized",
    // keeps it hidden) and runs the start-up actions once the event loop runs.
    void start();

    // Hides the main window and puts the program in the notification area; on a
    // desktop without one the window is minimised to the task bar instead.
    void minimiseToTray();
    // "Show" in the tray menu.
    void showFromTray();

    TfrmMain &mainWindow() { return *m_main; }
    TfrmWSJTMonitor &monitorWindow() { return *m_monitor; }
    TfrmWkdGrid &wkdGridWindow() { return *m_wkdGrid; }
    TfrmStats &statsWindow();
    TfrmChart &chartWindow();
    ProgramStatistics &statistics() { return *m_statistics; }
    ProgramTray &tray() { return *m_tray; }
    MainWindowShell &shell() { return *m_shell; }
    UdpEndpoints &endpoints() { return *m_udp; }
    ProgramExtensions &extensions() { return *m_extensions; }
    MessageDispatcher &dispatcher() { return *m_dispatcher; }
    Launcher &launcher() { return *m_launcher; }
    LogLookups &lookups() { return *m_lookups; }
    LogSwitchWatch &logSwitchWatch() { return *m_logSwitchWatch; }

    bool stdInterfaceOn() const { return m_StdInterfaceOn; }
    bool wasMinimized() const { return m_WasMinimized; }
    bool startUpDone() const { return m_startUpDone; }
    // Users of LoTW and members of eQSL's AG list; absent when the file was missing.
    const std::optional<QStringList> &lotwUsers() const { return m_lotwUsers; }
    const std::optional<QStringList> &eqslMembers() const { return m_eqslMembers; }

signals:
    // The start-up actions of the first show have run (or ended on an error box).
    void startUpFinished();
    // The close sequence has run: the program is to end.
    void finished();

private:
    void create();
    void openLog();
    void wireWindows();
    void firstShow();
    void closeSequence();
    void requestStandardInterface();
    void showActivity();
    void applyMonitorSettings();
    void storeMonitorSettings();
    QString text(const char *english, const char *russian) const;

    Ports m_ports;
    Options m_options;
    std::unique_ptr<OrvantaSettings> m_settings;
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmWSJTMonitor> m_monitor;
    std::unique_ptr<TfrmWkdGrid> m_wkdGrid;
    std::unique_ptr<ProgramStatistics> m_statistics; // the statistics and charts windows
    std::unique_ptr<ProgramExtensions> m_extensions; // multicast, colours in WSJT-X, forward targets
    std::unique_ptr<ProgramTray> m_tray;
    std::unique_ptr<MainWindowShell> m_shell;
    std::unique_ptr<UdpEndpoints> m_udp;
    std::unique_ptr<MessageDispatcher> m_dispatcher;
    std::unique_ptr<DatagramQueue> m_queue;
    std::unique_ptr<HostLog> m_hostLog;
    std::unique_ptr<HostLogHandOver> m_handOver;
    std::unique_ptr<ProcessLookup> m_lookup;
    std::unique_ptr<Launcher> m_launcher;
    std::unique_ptr<CountryResolver> m_countries;
    std::unique_ptr<LogLookups> m_lookups;
    std::unique_ptr<GridLookup> m_gridLookup;
    std::unique_ptr<ProgramWkdGrid> m_wkdGridLink; // goes before the lookups it reads
    std::unique_ptr<ActivityLookups> m_activityLookups;
    std::unique_ptr<MemberLists> m_members;
    std::unique_ptr<DecodeInterpreter> m_interpreter;
    std::unique_ptr<ProgramLogSwitch> m_logSwitch;
    std::unique_ptr<LogSwitchWatch> m_logSwitchWatch;
    std::unique_ptr<QsoEditor> m_editor;
    std::unique_ptr<QsoTransferFlows> m_transfer;
    QTimer *m_logSwitchTimer = nullptr;

    HostLogHandOver::StartValues m_atStart;
    bool m_StdInterfaceOn = false;
    bool m_WasMinimized = false;
    bool m_startUpDone = false;
    // The close sequence has begun: the start-up actions end where they are.
    bool m_closed = false;
    // The settings storage: off after a minimise to the tray, on again at the close.
    bool m_storageOn = true;
    bool m_monitorShown = false;
    // The settings file was there but could not be read: it is never written.
    bool m_keepSettingsFile = false;
    std::optional<QStringList> m_lotwUsers;
    std::optional<QStringList> m_eqslMembers;
};
