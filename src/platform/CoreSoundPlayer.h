#pragma once

#include "SoundPlayer.h"

class SoundCore;

// Responsibility: the sound port over a plain sound core (on Windows winmm's
// PlaySound): the file found where the program looks for it, otherwise named as
// it stands, for the system's own search and default sound.
class CoreSoundPlayer : public SoundPlayer
{
public:
    explicit CoreSoundPlayer(SoundCore &core);

    void play(const QString &file) override;

private:
    SoundCore &m_core;
};
