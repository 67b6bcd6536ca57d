#pragma once

#include "DecoderGate.h"
#include "IntakeState.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

class ActivityGrid;
class DatagramReader;
class DatagramTransport;
class DecodeHandler;
class IntakeSettings;
class ProcessTable;
class QsoTransfer;
class ShellActions;

// Responsibility: handles one received datagram at a time: the decoder gate, the
// rebroadcast, the header and the dispatch by message type; keeps the intake state.
class MessageDispatcher : public QObject
{
    Q_OBJECT

public:
    // What the handling reaches. Settings, transport and process table are needed;
    // the others may be left null until their windows exist, and are then skipped.
    struct Ports
    {
        IntakeSettings *settings = nullptr;
        DatagramTransport *transport = nullptr;
        ProcessTable *processes = nullptr;
        DecodeHandler *decodes = nullptr;
        QsoTransfer *transfer = nullptr;
        ActivityGrid *activity = nullptr;
        ShellActions *shell = nullptr;
    };

    explicit MessageDispatcher(const Ports &ports, QObject *parent = nullptr);

    // The decoder programs whose running process lets datagrams in.
    static const QStringList &DecoderProcesses();

    // Handles one datagram from sender:port. Runs on the user-interface thread,
    // never re-entered (DatagramQueue sees to that).
    void wsjtUDPServerUDPRead(const QByteArray &datagram, const QHostAddress &sender, quint16 port);

    IntakeState &state() { return m_state; }
    const IntakeState &state() const { return m_state; }

    // The windows that come after the dispatcher, once they exist.
    void setActivity(ActivityGrid *activity) { m_ports.activity = activity; }
    void setDecodeHandler(DecodeHandler *decodes) { m_ports.decodes = decodes; }
    void setQsoTransfer(QsoTransfer *transfer) { m_ports.transfer = transfer; }

    // Launchers switch the transfer on when they start a decoder; tbConnect toggles it.
    void setTransfer(bool on) { m_state.transfer = on; }

Q_SIGNALS:
    void captionChanged(const QString &caption);
    // One of "Freq:", "Callsign:", "Mode:", "RST Sent:" changed.
    void connectFieldsChanged();
    void edmodeChanged(const QString &mode);
    // The datagram's handling is over (also when it was ignored).
    void datagramHandled();
    // The decoder cleared its own Band Activity (a Clear datagram).
    void decoderCleared();

private:
    void dispatch(DatagramReader &reader, const QHostAddress &sender, quint16 port);
    void handleHeartbeat(DatagramReader &reader, const QHostAddress &sender, quint16 port);
    void handleStatus(DatagramReader &reader);
    void handleDecode(DatagramReader &reader);
    void handleClear(DatagramReader &reader);
    void handleQsoLogged(DatagramReader &reader);
    void handleClose(DatagramReader &reader);
    void killProcess(const QString &name);

    Ports m_ports;
    IntakeState m_state;
    DecoderGate m_gate;
};
