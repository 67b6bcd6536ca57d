#pragma once

#include "ProcessLookup.h"

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QSet>

#include <functional>

class ProcessTable;

// Responsibility: the decoder gate: whether a decoder program (JTDX, WSJT-X or
// MSHV) runs, asked for every datagram with the datagram's sender.
//
// Reading the whole process list costs far more than the rest of a datagram's
// handling, so it is read only when its answer may have changed:
// - While a decoder runs, the decoder found last is looked at alone: while that
//   process still runs under a decoder's name the answer is yes. Once it has gone
//   the list is read, so a decoder that ends is not heard from the next datagram on.
// - While no decoder runs, the list is read for a datagram whose sender (address
//   and port) is not among those heard since a decoder was last found, and for
//   any datagram once the last reading is RecheckMs old; any other datagram gets
//   the last reading's "no" without a reading. A decoder sends from a port of its own,
//   opened when it starts, so one that starts is heard at its first datagram; a
//   decoder whose datagrams come from a sender heard before it started (a relay
//   such as JTAlert, or a port used again) is heard within RecheckMs. A program
//   sending fast from one port costs one reading per RecheckMs; one that sends
//   from ever new ports costs a reading per port, as every new sender must.
class DecoderGate
{
public:
    // Milliseconds of a clock that never goes back.
    using Clock = std::function<qint64()>;

    // How old the last reading that found no decoder may be before the list is
    // read again for a sender already heard.
    static constexpr qint64 RecheckMs = 250;

    explicit DecoderGate(ProcessTable &processes, Clock clock = SteadyMs);

    // The decoder programs whose running process lets datagrams in, in the order
    // they are looked for.
    static const QStringList &DecoderProcesses();

    bool decoderRunning(const QHostAddress &sender, quint16 port);

    static qint64 SteadyMs();

private:
    bool readList();

    // Senders heard while no decoder ran; forgotten when this many are kept, so
    // that a program sending from ever new ports does not make it grow.
    static constexpr qsizetype MaxQuietSenders = 256;

    ProcessTable &m_processes;
    Clock m_clock;
    QList<ProcessLookup::Name> m_names;
    qint64 m_lastPid = 0;
    qsizetype m_lastName = -1;
    QSet<QPair<QHostAddress, quint16>> m_quietSenders;
    qint64 m_lastReading = 0;
};
