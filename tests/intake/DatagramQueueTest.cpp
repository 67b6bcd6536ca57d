#include "DatagramQueue.h"
#include "Delay.h"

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

    EXPECT_EQ(log, (QStringList{QStringLiteral("start A"), QStringLiteral("end A"), QStringLiteral("start B"),
                                QStringLiteral("end B"), QStringLiteral("start C"), QStringLiteral("end C")}));
    EXPECT_GE(took, 300);
    EXPECT_GE(ticks, 5) << "the event loop kept running during the wait";
    EXPECT_FALSE(queue.busy());
    EXPECT_EQ(queue.waiting(), 0u);
}
