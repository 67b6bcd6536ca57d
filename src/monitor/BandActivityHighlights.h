#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DatagramTransport;
struct ActivityCell;
struct IntakeState;

// Responsibility: colours WSJT-X's own Band Activity as the Activity window colours
// its cells, through WSJT-X's Highlight Callsign message, and takes it away again.
//
// One message per station and receive period; no more than MostOutstanding
// highlights stand at once (WSJT-X's own notes advise about a hundred, as each
// one costs its decoder time), the oldest taken away first. Only a decoder whose
// Heartbeat Id names WSJT-X is sent to: JTDX and MSHV do not know the message.
class BandActivityHighlights
{
public:
    static constexpr int MostOutstanding = 100;

    // enabled: the setting, read each time a station is placed.
    BandActivityHighlights(const IntakeState &state, DatagramTransport &transport, std::function<bool()> enabled);

    // A station was placed in an Activity cell: its callsign (the entry's first
    // word) in the cell's colours.
    void placed(const ActivityCell &cell);
    // The Activity window started afresh: a station may be highlighted again.
    void newPeriod();
    // Every highlight still standing is taken away (a Clear of the decoder, a log
    // switch, the program's close).
    void removeAll();

    QStringList outstanding() const { return m_outstanding; }

private:
    bool decoderTakesHighlights() const;
    void send(const QString &call, const ActivityCell *cell);

    const IntakeState &m_state;
    DatagramTransport &m_transport;
    std::function<bool()> m_enabled;
    QStringList m_outstanding; // oldest first
    QStringList m_thisPeriod;
};
