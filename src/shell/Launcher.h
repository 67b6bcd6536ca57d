#pragma once

#include "UdpEndpoints.h"

#include <QString>

class LauncherSettings;
class LauncherUi;
class MessageDispatcher;
class ProcessLookup;
class ProgramLauncher;

// Responsibility: starts the decoders (WSJT-X, JTDX, MSHV), JTAlert and GridTracker,
// and arms the system for the started decoder: its listener, the transfer switch.
class Launcher
{
public:
    struct Ports
    {
        LauncherSettings *settings = nullptr;
        LauncherUi *ui = nullptr;
        UdpEndpoints *endpoints = nullptr;
        MessageDispatcher *dispatcher = nullptr;
        ProcessLookup *processes = nullptr;
        ProgramLauncher *programs = nullptr;
    };

    enum class RunResult { Started, FileMissing, StartFailed };

    // russian: the message texts in Russian (the thread locale is Russian).
    Launcher(const Ports &ports, bool russian);

    // Starts file in folder. The parameter text is split into arguments the way a
    // command line is (blanks separate, quotes group) and handed over without a
    // shell. A missing file gets a warning; a start the system refuses, its text in
    // an error box.
    RunResult RunProgram(const QString &file, const QString &params, const QString &folder);

    // The launchers. Each returns false when it ended on an error box (a program the
    // system would not start, a port that is no number or cannot be bound): the
    // first show then skips its remaining start-up actions. Warnings return true.
    bool WSJTXClick();
    bool JTDXClick();
    bool tbMSHVClick();
    bool tbGridTrackerClick();

    // The transfer switch: inverts the transfer flag; picture 7 when on, 8 when off.
    void tbConnectClick();

private:
    struct Decoder;
    bool startDecoder(const Decoder &decoder);
    // Port text to the listener, both listeners off, that one on. Ends with an error
    // box and false when the text is no port or the port cannot be bound.
    bool activateListener(UdpEndpoints::Listener which, const QString &portText, const QString &cqOnlyCaption);
    void armTransfer();
    QString text(const char *english, const char *russian) const;

    Ports m_ports;
    bool m_russian;
};
