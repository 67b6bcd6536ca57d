#pragma once

#include "TerminationCore.h"

#include <cstdint>

// Responsibility: the ways Windows asks a program to end: the console's control
// events (Ctrl+C, Ctrl+Break, the console closed, log-off, shut-down) and, for a
// program with windows, WM_CLOSE (as "taskkill" without /F sends it) and
// WM_ENDSESSION to a hidden top-level window of class "OrvantaTerminationRequests".
// One per process. Built only for Windows.
class Win32TerminationCore final : public TerminationCore
{
public:
    static constexpr const wchar_t *WindowClass = L"OrvantaTerminationRequests";
    // How long the console's close, log-off and shut-down events are held back
    // while the program closes (Windows ends the process after about 5 s anyway).
    static constexpr unsigned long CloseWaitMs = 10000;

    ~Win32TerminationCore() override;

    bool start(std::function<void()> request) override;
    void stop() override;

    // The hidden window, as an integer; 0 before start().
    std::uint64_t window() const { return m_window; }

private:
    std::uint64_t m_window = 0;
    bool m_started = false;
};
