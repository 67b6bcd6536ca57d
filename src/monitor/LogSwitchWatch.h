#pragma once

class HostLog;
class LogLookups;
class LogSwitchSteps;

// Responsibility: follows the host log when its user opens another log: once a
// second, reads the editor's log selector and, on a new name, runs the switch.
//
// The watch reports nothing of its own: while the host log does not run, its
// editor is closed or the selector is empty, a tick does nothing. A switch sets the
// new name first, then clears the Activity grid, turns the Interface listener off,
// takes the new log's table from Aconfig, turns the listener on, sets the captions,
// checks the table and lets the charts recount. A failed step shows its error and
// skips the rest; the name stays set, so the same switch is not tried again, and a
// failure before the listener is turned on again leaves it off.
class LogSwitchWatch
{
public:
    // The owner runs tick() from a timer of 1000 ms, from start to end.
    static constexpr int IntervalMs = 1000;

    LogSwitchWatch(HostLog &hostLog, LogLookups &lookups, LogSwitchSteps &steps);

    void tick();

private:
    HostLog &m_hostLog;
    LogLookups &m_lookups;
    LogSwitchSteps &m_steps;
};
