#pragma once

#include "SoundCore.h"

// Responsibility: plays wave files with winmm's PlaySound, asynchronously, the
// default sound standing in for a file that is not found. Built only for Windows.
class Win32SoundCore final : public SoundCore
{
public:
    ~Win32SoundCore() override;

    bool play(const std::wstring &file) override;
    void stop() override;
};
