#pragma once

#include <QNetworkDatagram>
#include <QObject>

#include <deque>
#include <functional>

// Responsibility: hands received datagrams to their handler one at a time, in
// order of arrival, on the thread the queue lives in (the user-interface thread).
//
// A handler may wait inside a nested event loop (Delay) for seconds; datagrams
// delivered meanwhile are held here and handled after it returns, in order, so
// none is lost and none starts before the one before it ends.
class DatagramQueue : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QNetworkDatagram &)>;

    explicit DatagramQueue(Handler handler, QObject *parent = nullptr);

    void enqueue(const QNetworkDatagram &datagram);
    std::size_t waiting() const { return m_waiting.size(); }
    bool busy() const { return m_busy; }

private:
    Handler m_handler;
    std::deque<QNetworkDatagram> m_waiting;
    bool m_busy = false;
};
