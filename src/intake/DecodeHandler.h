#pragma once

struct DecodeMessage;
struct IntakeState;

// Responsibility: what becomes of a new Decode once its fields are read: the
// interpretation of its message and the Activity entry.
class DecodeHandler
{
public:
    virtual ~DecodeHandler() = default;
    // Called for each Decode whose New flag is set, its fields read through Low
    // confidence; the state's raw decode is already the message's.
    virtual void handleDecode(const DecodeMessage &decode, IntakeState &state) = 0;
};
