#pragma once

#include "ProcessCore.h"

// Responsibility: the process list through a Toolhelp snapshot, and ending a
// process through TerminateProcess. Built only for Windows.
class Win32ProcessCore final : public ProcessCore
{
public:
    std::vector<Process> processes() override;
    bool terminate(std::uint32_t pid, std::uint32_t exitCode) override;
};
