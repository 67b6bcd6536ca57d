#pragma once

#include "FakeWin32Cores.h"

// The fakes behind the Win32 cores' stand-ins (Win32CoreDoubles.cpp).
struct Win32CoreDoubles
{
    static Win32CoreDoubles &instance();

    FakeWindowCore windows;
    FakeRegistryCore registry;
    FakeProcessCore processes;
    FakeLauncherCore launcher;
    FakeSoundCore sound;
    FakeTerminationCore termination;
};
