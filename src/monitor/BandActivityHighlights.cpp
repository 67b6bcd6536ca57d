#include "BandActivityHighlights.h"

#include "ActivityCell.h"
#include "DatagramTransport.h"
#include "IntakeState.h"
#include "OutgoingDatagrams.h"

BandActivityHighlights::BandActivityHighlights(const IntakeState &state, DatagramTransport &transport,
                                               std::function<bool()> enabled)
    : m_state(state)
    , m_transport(transport)
    , m_enabled(std::move(enabled))
{
}

bool BandActivityHighlights::decoderTakesHighlights() const
{
    // A second WSJT-X names itself "WSJT-X - rigname"; the answer goes where its
    // Heartbeat came from.
    return m_state.decoderId.startsWith(QLatin1String("WSJT-X")) && m_state.decoderPort != 0;
}

void BandActivityHighlights::placed(const ActivityCell &cell)
{
    if (!m_enabled || !m_enabled() || !decoderTakesHighlights())
        return;
    const QString call = cell.text.trimmed().section(QLatin1Char(' '), 0, 0);
    if (call.isEmpty() || m_thisPeriod.contains(call))
        return;
    m_thisPeriod << call;
    if (!m_outstanding.removeOne(call) && m_outstanding.size() >= MostOutstanding)
        send(m_outstanding.takeFirst(), nullptr);
    m_outstanding << call;
    send(call, &cell);
}

void BandActivityHighlights::newPeriod()
{
    m_thisPeriod.clear();
}

void BandActivityHighlights::removeAll()
{
    if (decoderTakesHighlights())
        for (const QString &call : std::as_const(m_outstanding))
            send(call, nullptr);
    m_outstanding.clear();
    m_thisPeriod.clear();
}

void BandActivityHighlights::send(const QString &call, const ActivityCell *cell)
{
    std::optional<OutgoingDatagrams::Colours> colours;
    if (cell)
        colours = OutgoingDatagrams::Colours{cell->background, cell->textColour};
    m_transport.sendToDecoder(OutgoingDatagrams::HighlightCallsign(m_state.decoderId, call, colours),
                              m_state.decoderAddress, m_state.decoderPort);
}
