#include "SimClock.h"

#include <algorithm>
#include <cmath>

SimClock::SimClock(double speed, const QDateTime &start)
    : m_startMs(start.toMSecsSinceEpoch())
    , m_speed(speed > 0 ? speed : 1.0)
{
    m_elapsed.start();
}

qint64 SimClock::nowMs() const
{
    return m_startMs + qint64(std::llround(double(m_elapsed.elapsed()) * m_speed));
}

int SimClock::realMsUntil(qint64 ms) const
{
    const double real = double(ms - nowMs()) / m_speed;
    return int(std::clamp(std::ceil(real), 0.0, double(24 * 3600 * 1000)));
}

qint64 SimClock::nextBoundary(qint64 ms, qint64 periodMs)
{
    const qint64 into = ms % periodMs;
    return into == 0 ? ms : ms - into + periodMs;
}
