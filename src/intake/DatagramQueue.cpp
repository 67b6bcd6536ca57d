#include "DatagramQueue.h"

#include "MemoryRelease.h"

DatagramQueue::DatagramQueue(Handler handler, QObject *parent, int turnLimitMs)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_turnLimitMs(turnLimitMs)
{
    m_turnEnd.setSingleShot(true);
    m_turnEnd.setInterval(0);
    connect(&m_turnEnd, &QTimer::timeout, this, &DatagramQueue::nextTurn);
}

void DatagramQueue::enqueue(const QNetworkDatagram &datagram)
{
    if (m_stopped)
        return;
    m_waiting.push_back(datagram);
    m_backlog = std::max(m_backlog, m_waiting.size());
    if (m_busy)
        return; // an outer call is draining; it will come to this one
    drain();
}

void DatagramQueue::stop()
{
    m_stopped = true;
    m_waiting.clear();
    m_turnEnd.stop();
}

void DatagramQueue::nextTurn()
{
    m_turnOpen = false;
    if (!m_busy && !m_waiting.empty())
        drain();
}

void DatagramQueue::drain()
{
    if (!m_turnOpen) {
        m_turnOpen = true;
        m_turn.start();
        m_turnEnd.start();
    }
    m_busy = true;
    while (!m_waiting.empty() && !m_stopped) {
        if (m_turnLimitMs > 0 && m_turn.elapsed() >= m_turnLimitMs) {
            // The rest in the next turn (the timer may have fired inside a handler's wait).
            if (!m_turnEnd.isActive())
                m_turnEnd.start();
            break;
        }
        const QNetworkDatagram next = std::move(m_waiting.front());
        m_waiting.pop_front();
        try {
            m_handler(next);
        } catch (...) {
            m_busy = false;
            throw;
        }
    }
    m_busy = false;
    if (m_waiting.empty() && m_backlog >= ReleaseAfter) {
        m_backlog = 0;
        std::deque<QNetworkDatagram>().swap(m_waiting);
        MemoryRelease::releaseFreeMemory();
    }
}
