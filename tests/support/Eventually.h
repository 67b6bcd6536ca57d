#pragma once

#include <QDeadlineTimer>
#include <QThread>

// Waits until done() holds, asking every 20 ms, for at most ms milliseconds: for
// what another process carries out later (a posted request to the stand-in).
template <typename Predicate>
bool eventually(Predicate done, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
