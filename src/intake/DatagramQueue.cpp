#include "DatagramQueue.h"

DatagramQueue::DatagramQueue(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

void DatagramQueue::enqueue(const QNetworkDatagram &datagram)
{
    m_waiting.push_back(datagram);
    if (m_busy)
        return; // an outer call is draining; it will come to this one
    m_busy = true;
    while (!m_waiting.empty()) {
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
}
