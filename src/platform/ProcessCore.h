#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Responsibility: the running processes as the process table port needs them, in
// plain C++: each with its identifier and executable file name, and a way to end one.
class ProcessCore
{
public:
    struct Process
    {
        std::uint32_t pid = 0;
        // The executable's file name without folders, as the system lists it.
        std::wstring exeName;
    };

    virtual ~ProcessCore() = default;

    // Read anew on each call, in the order the system gives.
    virtual std::vector<Process> processes() = 0;
    // Ends the process with this exit code; true when the system did it.
    virtual bool terminate(std::uint32_t pid, std::uint32_t exitCode) = 0;
};
