#pragma once

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

// Responsibility: hands received datagrams to their handler one at a time, in
// order of arrival, on the thread the queue lives in (the user-interface thread).
//
// A handler may wait inside a nested event loop (Delay) for seconds; datagrams
// delivered meanwhile are held here and handled after it returns, in order, so
// none is lost and none starts before the one before it ends.
//
// Handling takes turns with the rest of the event loop: after a turn of
// TurnLimitMs the remaining datagrams wait for the next turn, which comes once
// the event loop has handled what else was waiting (input, paints, timers). A
// flood of datagrams therefore never freezes the windows, and still every one
// is handled, in order. Once a large backlog has been worked off, the memory it
// took is given back to the system.
class DatagramQueue : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QNetworkDatagram &)>;

    static constexpr int TurnLimitMs = 20;
    // A backlog at least this long gives its memory back once it is worked off.
    static constexpr std::size_t ReleaseAfter = 4096;

    // turnLimitMs 0: no turns, every datagram is handled at once (for callers
    // without an event loop).
    explicit DatagramQueue(Handler handler, QObject *parent = nullptr, int turnLimitMs = TurnLimitMs);

    void enqueue(const QNetworkDatagram &datagram);
    // Drops what is waiting and takes nothing more: the program is closing.
    void stop();

    std::size_t waiting() const { return m_waiting.size(); }
    bool busy() const { return m_busy; }

private:
    void drain();
    void nextTurn();

    Handler m_handler;
    std::deque<QNetworkDatagram> m_waiting;
    int m_turnLimitMs;
    bool m_busy = false;
    bool m_stopped = false;
    bool m_turnOpen = false;
    QElapsedTimer m_turn;
    // Fires when the event loop has had its turn; the next turn starts then.
    QTimer m_turnEnd;
    std::size_t m_backlog = 0;
};
