#pragma once

#include <QString>

// Responsibility: the port to the machine's sound: plays a sound file without
// waiting for it; a new sound cuts off one still playing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // file: a name looked up the system's way; when it cannot be found the
    // system's default sound plays; with no audio device nothing happens.
    virtual void play(const QString &file) = 0;
};
