#pragma once

#include <functional>

// Responsibility: the system's requests to end this program, in plain C++: one
// call of the request function for each, made on whichever thread the system
// asks from.
class TerminationCore
{
public:
    virtual ~TerminationCore() = default;

    // Starts listening; false when the system would not let it.
    virtual bool start(std::function<void()> request) = 0;
    // Stops listening; returns once no request is being passed on any more.
    virtual void stop() = 0;
};
