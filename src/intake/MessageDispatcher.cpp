#include "MessageDispatcher.h"

#include "ActivityGrid.h"
#include "DatagramReader.h"
#include "DatagramTransport.h"
#include "DatagramUnreadable.h"
#include "DecodeHandler.h"
#include "DecodeMessage.h"
#include "FrequencyText.h"
#include "IntakeSettings.h"
#include "OutgoingDatagrams.h"
#include "ProcessLookup.h"
#include "ProcessTable.h"
#include "QsoLoggedMessage.h"
#include "QsoTransfer.h"
#include "ReportText.h"
#include "ShellActions.h"
#include "TextTrim.h"

MessageDispatcher::MessageDispatcher(const Ports &ports, QObject *parent)
    : QObject(parent)
    , m_ports(ports)
    , m_gate(*ports.processes)
{
    Q_ASSERT(m_ports.settings && m_ports.transport && m_ports.processes);
}

const QStringList &MessageDispatcher::DecoderProcesses()
{
    return DecoderGate::DecoderProcesses();
}

void MessageDispatcher::wsjtUDPServerUDPRead(const QByteArray &datagram, const QHostAddress &sender,
                                             quint16 port)
{
    if (!m_gate.decoderRunning(sender, port)) {
        Q_EMIT datagramHandled();
        return;
    }

    const QString captionBefore = m_state.decoderCaption;
    const QString edmodeBefore = m_state.edmode;
    const auto fields = [this] {
        return QStringList{m_state.edmhz, m_state.edcall, m_state.edmode, m_state.edraport};
    };
    const QStringList fieldsBefore = fields();

    m_state.lotwUser = false;
    m_state.eqslUser = false;
    m_state.cqFlag = false;
    m_state.rr73Flag = false;
    m_state.closing = false;
    m_state.cqDirection.clear();
    m_state.datagram = datagram;

    if (!m_state.datagram.isEmpty()) {
        if (m_ports.settings->rebroadcastChecked())
            m_ports.transport->rebroadcast(m_state.datagram);
        DatagramReader reader(m_state.datagram);
        if (reader.locateHeader()) {
            try {
                dispatch(reader, sender, port);
            } catch (const DatagramUnreadable &) {
                // Cut short or in a form we do not read: what was read so far stands.
            }
        }
    }

    if (m_state.decoderCaption != captionBefore)
        Q_EMIT captionChanged(m_state.decoderCaption);
    if (fields() != fieldsBefore)
        Q_EMIT connectFieldsChanged();
    if (m_state.edmode != edmodeBefore)
        Q_EMIT edmodeChanged(m_state.edmode);
    Q_EMIT datagramHandled();
}

void MessageDispatcher::dispatch(DatagramReader &reader, const QHostAddress &sender, quint16 port)
{
    switch (reader.messageType()) {
    case DatagramReader::Heartbeat:
        handleHeartbeat(reader, sender, port);
        break;
    case DatagramReader::Status:
        handleStatus(reader);
        break;
    case DatagramReader::Decode:
        handleDecode(reader);
        break;
    case DatagramReader::Clear:
        handleClear(reader);
        break;
    case DatagramReader::QsoLogged:
        handleQsoLogged(reader);
        break;
    case DatagramReader::Close:
        handleClose(reader);
        break;
    default:
        break; // Reply, Replay and types we do not know
    }
}

void MessageDispatcher::handleHeartbeat(DatagramReader &r, const QHostAddress &sender, quint16 port)
{
    m_state.decoderId = r.ReadUtf8();
    r.ReadQuint32(); // maximum schema number
    const QString version = r.ReadUtf8();
    m_state.decoderCaption = version.isEmpty() ? QString()
                                               : m_state.decoderId + QStringLiteral(" v") + version;
    // Until a Status tells the mode, keep asking the decoder to replay its decodes.
    if (!m_state.currentMode.isEmpty())
        return;
    const QByteArray replay = OutgoingDatagrams::ReplayAnswer(m_state.datagram, r.headerPosition());
    m_state.decoderAddress = sender;
    m_state.decoderPort = port;
    m_ports.transport->sendToDecoder(replay, sender, port);
}

void MessageDispatcher::handleStatus(DatagramReader &r)
{
    r.ReadUtf8(); // Id
    const quint64 dial = r.ReadQuint64();
    const QString digits = QString::number(dial);
    if (dial >= 2)
        m_state.currentBand = FrequencyText::BandFromFreq(digits);
    m_state.edmhz = FrequencyText::FreqText(digits, m_ports.settings->freqFormatIndex());
    if (m_ports.transfer)
        m_ports.transfer->frequencyPush(m_state);

    if (!m_state.transfer)
        return;

    r.ReadUtf8(); // Mode
    m_state.edcall = TrimText(r.ReadUtf8());
    m_state.edraport = TrimText(LeadingZeroReport(r.ReadUtf8()));
    m_state.edmode = TrimText(r.ReadUtf8());
    m_state.currentMode = m_state.edmode;
    m_state.txEnabled = r.ReadBool();
    r.ReadBool(); // Transmitting
    r.ReadBool(); // Decoding

    if (m_state.decoderIsWsjtx()) {
        r.ReadQuint32(); // Rx DF
        r.ReadQuint32(); // Tx DF
        r.ReadUtf8();    // DE call
        r.ReadUtf8();    // DE grid
        r.ReadUtf8();    // DX grid
        r.ReadBool();    // Tx watchdog
        r.ReadUtf8();    // Sub-mode
        r.ReadBool();    // Fast mode
        m_state.specialOperationMode = r.ReadQuint8();
    }

    if (m_ports.transfer)
        m_ports.transfer->statusPrefill(m_state);
}

void MessageDispatcher::handleDecode(DatagramReader &r)
{
    const DecodeMessage decode = DecodeMessage::read(r);
    if (!decode.isNew)
        return;
    m_state.rawDecode = decode.rawDecode;
    if (m_ports.decodes)
        m_ports.decodes->handleDecode(decode, m_state);
}

void MessageDispatcher::handleClear(DatagramReader &r)
{
    r.ReadUtf8(); // Id
    if (m_ports.activity)
        m_ports.activity->ClearGrid();
    Q_EMIT decoderCleared();
}

void MessageDispatcher::handleQsoLogged(DatagramReader &r)
{
    if (!m_state.transfer)
        return;
    const QsoLoggedMessage qso = QsoLoggedMessage::read(r, m_state.decoderIsWsjtx());
    if (m_ports.transfer)
        m_ports.transfer->qsoLogged(qso, m_state);
}

void MessageDispatcher::handleClose(DatagramReader &r)
{
    r.ReadUtf8(); // Id
    m_state.decoderCaption.clear();
    if (m_ports.activity)
        m_ports.activity->hideMenuModes();
    if (m_ports.shell)
        m_ports.shell->hideConnectButton();
    m_state.edcall.clear();
    m_state.edmhz.clear();
    m_state.edmode.clear();
    m_state.edraport.clear();
    if (m_ports.activity)
        m_ports.activity->ClearGrid();
    if (m_ports.transport->rebroadcastActive())
        m_ports.transport->deactivateRebroadcast();

    const IntakeSettings &settings = *m_ports.settings;
    if (settings.omniRigChecked() && settings.closeWithDecoderChecked() && m_ports.shell)
        m_ports.shell->OmniRigRestore();
    if (settings.jtAlertUdpChecked()) {
        killProcess(QStringLiteral("JTAlert.exe"));
        killProcess(QStringLiteral("JTAlertHelper.exe"));
        killProcess(QStringLiteral("JTTxtMsg.plugin"));
    }
    if (settings.closeWithDecoderChecked()) {
        if (m_ports.shell)
            m_ports.shell->startCloseTimer();
        m_state.closing = true;
    } else {
        m_state.currentMode.clear();
    }
    killProcess(QStringLiteral("GridTracker.exe"));
}

void MessageDispatcher::killProcess(const QString &name)
{
    ProcessLookup(*m_ports.processes).KillProcessByEXE(name);
}
