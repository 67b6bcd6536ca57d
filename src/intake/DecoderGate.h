#pragma once

#include "ProcessLookup.h"

#include <QList>

class ProcessTable;

// Responsibility: the decoder gate: whether a decoder program (JTDX, WSJT-X or
// MSHV) runs, asked afresh for every datagram.
//
// Reading the whole process list for every datagram costs far more than the rest
// of a datagram's handling, so the decoder found last is looked at first: while
// that process still runs under a decoder's name the answer is yes without the
// list. Only when it has gone is the list read; so a decoder that ends stops
// being heard at the next datagram, and one that starts is heard at its first.
// The answer is the one a full reading of the list would give.
class DecoderGate
{
public:
    explicit DecoderGate(ProcessTable &processes);

    // The decoder programs whose running process lets datagrams in, in the order
    // they are looked for.
    static const QStringList &DecoderProcesses();

    bool decoderRunning();

private:
    ProcessTable &m_processes;
    QList<ProcessLookup::Name> m_names;
    qint64 m_lastPid = 0;
    qsizetype m_lastName = -1;
};
