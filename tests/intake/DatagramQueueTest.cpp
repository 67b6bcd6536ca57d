#include "DatagramQueue.h"
#include "Delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
QNetworkDatagram datagram(const char *text)
{
    return QNetworkDatagram(QByteArray(text), QHostAddress::LocalHost, 1);
}
} // namespace

TEST(DatagramQueue, aWaitingHandlerHoldsLaterDatagramsInOrder)
{
    QStringList log;
    DatagramQueue *queuePtr = nullptr;
    DatagramQueue queue([&](const QNetworkDatagram &d) {
        const QString name = QString::fromLatin1(d.data());
        log << QStringLiteral("start ") + name;
        if (name == QLatin1String("A"))
            Delay(300);
        log << QStringLiteral("end ") + name;
    });
    queuePtr = &queue;

    int ticks = 0;
    QTimer ui;
    QObject::connect(&ui, &QTimer::timeout, [&] { ++ticks; });
    ui.start(20);
    // Arrive while A's handler waits.
    QTimer::singleShot(50, [&] { queuePtr->enqueue(datagram("B")); });
    QTimer::singleShot(60, [&] { queuePtr->enqueue(datagram("C")); });

    QElapsedTimer clock;
    clock.start();
    queue.enqueue(datagram("A"));
    const qint64 took = clock.elapsed();
    // What waited is handled in the turns that follow.
    while (queue.waiting() > 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(log, (QStringList{QStringLiteral("start A"), QStringLiteral("end A"), QStringLiteral("start B"),
                                QStringLiteral("end B"), QStringLiteral("start C"), QStringLiteral("end C")}));
    EXPECT_GE(took, 300);
    EXPECT_GE(ticks, 5) << "the event loop kept running during the wait";
    EXPECT_FALSE(queue.busy());
    EXPECT_EQ(queue.waiting(), 0u);
}

// A backlog is handled in turns: each turn ends after a short while so the event
// loop runs between them (a timer keeps ticking), and every datagram still comes
// through once, in order.
TEST(DatagramQueue, aBacklogIsHandledInTurnsWithTheEventLoopBetween)
{
    QList<int> handled;
    DatagramQueue queue([&](const QNetworkDatagram &d) {
        handled << d.data().toInt();
        QElapsedTimer busy;
        busy.start();
        while (busy.nsecsElapsed() < 200000) // 0.2 ms of work each
        {
        }
    });
    int ticks = 0;
    QTimer ui;
    QObject::connect(&ui, &QTimer::timeout, [&] { ++ticks; });
    ui.start(5);

    constexpr int Count = 2000; // 400 ms of work
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Count; ++i)
        queue.enqueue(QNetworkDatagram(QByteArray::number(i), QHostAddress::LocalHost, 1));
    EXPECT_LT(clock.elapsed(), 200) << "queuing does not wait for the whole backlog";
    while (handled.size() < Count && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    ASSERT_EQ(handled.size(), Count);
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(handled.at(i), i);
    EXPECT_GE(ticks, 10) << "the timer ran between the turns";
}

// Once the program closes, nothing waiting is handled and nothing more is taken.
TEST(DatagramQueue, stoppedItTakesNothing)
{
    int handled = 0;
    DatagramQueue queue([&](const QNetworkDatagram &) {
        ++handled;
        Delay(50);
    });
    QTimer::singleShot(10, [&] {
        queue.enqueue(datagram("B"));
        queue.stop();
    });
    queue.enqueue(datagram("A"));
    queue.enqueue(datagram("C"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(queue.waiting(), 0u);
}
