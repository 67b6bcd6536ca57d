#pragma once

#include <QDateTime>
#include <QElapsedTimer>

// Responsibility: the session's own time (UTC), which may run faster than the
// wall clock, and how long to really wait until a moment of it.
class SimClock
{
public:
    // speed 1 is real time; 10 plays ten seconds in one.
    explicit SimClock(double speed = 1.0, const QDateTime &start = QDateTime::currentDateTimeUtc());

    // Milliseconds since the epoch, UTC.
    qint64 nowMs() const;
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC); }
    // Real milliseconds until the given moment; 0 when it is past.
    int realMsUntil(qint64 ms) const;
    double speed() const { return m_speed; }

    // The start of the next period of that length (or now, on a boundary).
    static qint64 nextBoundary(qint64 ms, qint64 periodMs);

private:
    QElapsedTimer m_elapsed;
    qint64 m_startMs;
    double m_speed;
};
