#pragma once

#include <string>

// Responsibility: asynchronous wave-file playback as the sound port needs it, in
// plain C++: a new sound cuts off one still playing.
class SoundCore
{
public:
    virtual ~SoundCore() = default;

    // Starts playing the file and returns; a file the system cannot find plays the
    // system's default sound. False when nothing could be played.
    virtual bool play(const std::wstring &file) = 0;
    virtual void stop() = 0;
};
