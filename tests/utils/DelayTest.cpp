#include "Delay.h"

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
