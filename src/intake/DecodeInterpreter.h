#pragma once

#include "DecodeHandler.h"

#include <QString>

#include <functional>

class ActivityGrid;
class DecodeLookups;
class DecodeSettings;
class UserLists;

// Responsibility: turns each new Decode into at most one Activity entry: when the
// window starts afresh, whose callsign it is, and what the entry is coloured by.
class DecodeInterpreter : public DecodeHandler
{
public:
    // All four are needed and must outlive the interpreter.
    struct Ports
    {
        ActivityGrid *activity = nullptr;
        DecodeLookups *lookups = nullptr;
        UserLists *users = nullptr;
        DecodeSettings *settings = nullptr;
    };

    // A millisecond tick count that wraps at 32 bits, like the system's tick count.
    using TickSource = std::function<quint32()>;

    explicit DecodeInterpreter(const Ports &ports, TickSource ticks = SteadyTicks);

    void handleDecode(const DecodeMessage &decode, IntakeState &state) override;

    // Milliseconds of the steady clock, truncated to 32 bits.
    static quint32 SteadyTicks();

private:
    void placeEntry(const DecodeMessage &decode, IntakeState &state);

    Ports m_ports;
    TickSource m_ticks;
};
