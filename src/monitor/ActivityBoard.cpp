#include "ActivityBoard.h"

#include "ActivitySettings.h"
#include "DatagramTransport.h"
#include "IntakeState.h"
#include "OutgoingDatagrams.h"
#include "SoundPlayer.h"

namespace {
// A slot keeps a length byte and at most this many bytes of the raw decode.
constexpr int SlotBytes = 255;
} // namespace

ActivityBoard::ActivityBoard(const Ports &ports) : m_ports(ports)
{
    for (ActivityCell &cell : m_cells)
        cell.background = m_ports.settings->backgroundColour();
}

int ActivityBoard::SaveStringGrid(const QString &call, int find, int locnew)
{
    // A full grid takes nothing more until the next clear.
    if (m_next >= CellCount)
        return -1;
    const ActivitySettings &s = *m_ports.settings;
    ActivityCell &cell = m_cells[std::size_t(m_next)];
    switch (find) {
    case 3:
        if (s.cbRepeat())
            return -1;
        cell.textColour = Black;
        cell.text = call;
        break;
    case 4:
        if (s.cbNew())
            return -1;
        cell.textColour = s.categoryColour(4);
        commonPart(cell, call, locnew);
        blinkRule(cell);
        if (cell.blinking && s.cbPlaySound() && m_ports.sound)
            m_ports.sound->play(SoundFile);
        break;
    case 5:
        cell.textColour = s.categoryColour(5);
        commonPart(cell, call, locnew);
        blinkRule(cell);
        if (autoCaptureAllowed(true))
            autoCapture();
        break;
    case 1:
    case 2:
    case 6:
        cell.textColour = s.categoryColour(find);
        commonPart(cell, call, locnew);
        if (s.cbPlaySound() && m_ports.sound)
            m_ports.sound->play(SoundFile);
        if (autoCaptureAllowed(false))
            autoCapture();
        break;
    default:
        // Nothing to show, but the cell and its raw decode are taken.
        break;
    }
    // After any automatic answer: the slot then holds the Reply form.
    cell.slot = m_ports.state->rawDecode.left(SlotBytes);
    if (!cell.text.isEmpty() && m_ports.placed)
        m_ports.placed(cell);
    return m_next++;
}

void ActivityBoard::commonPart(ActivityCell &cell, const QString &call, int locnew)
{
    const ActivitySettings &s = *m_ports.settings;
    const IntakeState &state = *m_ports.state;
    cell.text = QLatin1Char(' ') + call + QLatin1Char(' ');
    cell.underline = (LoTWUsers || eQSLUsers) && (state.lotwUser || state.eqslUser);
    // Later backgrounds win over earlier ones.
    if (locnew == 1 && s.cbLocNew())
        cell.background = s.newLocatorColour();
    if (s.cbRR73() && state.rr73Flag)
        cell.background = s.rr73Colour();
    if (All && s.cbAllCQ() && state.cqFlag)
        cell.background = s.allCqColour();
}

void ActivityBoard::blinkRule(ActivityCell &cell)
{
    cell.blinking = m_ports.settings->cbDXCCRec() && m_ports.notConfirmed && m_ports.notConfirmed();
}

bool ActivityBoard::autoCaptureAllowed(bool newCall) const
{
    const ActivitySettings &s = *m_ports.settings;
    const IntakeState &state = *m_ports.state;
    // Only for JTDX, and only while the operator is not already working someone.
    if (!s.edcall().isEmpty() || state.decoderId != QLatin1String("JTDX"))
        return false;
    if (!(newCall ? s.cbNewCall() : s.cbautoAnswer()))
        return false;
    if (!(state.cqFlag || state.rr73Flag) || state.txEnabled)
        return false;
    // A CQ with a modifier (DX, a park, a contest) is not answered for a new call:
    // the caller may not want this station.
    if (newCall && !state.cqDirection.isEmpty())
        return false;
    if ((s.cbNewLotw() || s.cbeQSLNew()) && !(state.lotwUser || state.eqslUser))
        return false;
    return true;
}

void ActivityBoard::autoCapture()
{
    QByteArray &raw = m_ports.state->rawDecode;
    const std::optional<QByteArray> reply = OutgoingDatagrams::ReplyFromRawDecode(raw);
    if (!reply)
        return;
    // Changed in place: the cell's slot keeps the Reply form.
    raw = *reply;
    sendToDecoder(*reply);
}

void ActivityBoard::sendToDecoder(const QByteArray &reply)
{
    if (m_ports.transport)
        m_ports.transport->sendToDecoder(reply, m_ports.state->decoderAddress, m_ports.state->decoderPort);
}

void ActivityBoard::ClearGrid()
{
    const quint32 background = m_ports.settings->backgroundColour();
    for (ActivityCell &cell : m_cells) {
        cell.text.clear();
        cell.background = background;
        cell.underline = false;
        cell.blinking = false;
        cell.slot.clear();
    }
    m_next = 0;
    if (m_ports.cleared)
        m_ports.cleared();
}

bool ActivityBoard::DoubleClick(int click)
{
    if (click < 0 || click >= CellCount)
        return false;
    // A copy: the cell can be answered again.
    const std::optional<QByteArray> reply = OutgoingDatagrams::ReplyFromRawDecode(m_cells[std::size_t(click)].slot);
    if (!reply)
        return false;
    sendToDecoder(*reply);
    return true;
}

void ActivityBoard::setBackground(quint32 colour)
{
    for (ActivityCell &cell : m_cells)
        cell.background = colour;
}
