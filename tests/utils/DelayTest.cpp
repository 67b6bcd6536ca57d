#include "Delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Delay, waitsAtLeastTheTimeAndKeepsEventsFlowing)
{
    int fired = 0;
    QTimer::singleShot(10, [&] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    Delay(120);
    EXPECT_GE(clock.elapsed(), 120);
    EXPECT_EQ(fired, 1);

    clock.restart();
    Delay(0);
    EXPECT_LT(clock.elapsed(), 50);
}

// The application told to end during a wait (a close inside the first show's
// wait): the wait ends there, instead of turning the processor over to its end.
TEST(Delay, endsWhenTheApplicationEnds)
{
    qint64 took = -1;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, qApp, &QCoreApplication::quit);
        QElapsedTimer clock;
        clock.start();
        Delay(3000);
        took = clock.elapsed();
    });
    QCoreApplication::exec();
    EXPECT_GE(took, 0);
    EXPECT_LT(took, 1500);
}
