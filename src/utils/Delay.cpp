#include "Delay.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

void Delay(quint32 milliseconds)
{
    // A nested event loop rather than a spin on processEvents(): same
    // responsiveness, no busy core while a QSO transfer waits.
    const QDeadlineTimer deadline(qint64(milliseconds), Qt::PreciseTimer);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!deadline.hasExpired()) {
        timer.start(int(qMax<qint64>(1, deadline.remainingTime())));
        // Once the application is told to end, no event loop runs any more (exec
        // returns at once): the wait ends there instead of spinning to its deadline.
        if (loop.exec() < 0)
            break;
    }
}
