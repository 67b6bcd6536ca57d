#include "SystemSoundPlayer.h"

#include "CoreSoundPlayer.h"
#include "Win32SoundCore.h"

// Windows: winmm's PlaySound, which also gives the default sound and keeps quiet
// without an audio device.

struct SystemSoundPlayer::Output
{
    Win32SoundCore core;
    CoreSoundPlayer player{core};
};

SystemSoundPlayer::SystemSoundPlayer(QObject *parent)
    : QObject(parent)
    , m_output(std::make_unique<Output>())
{
}

SystemSoundPlayer::~SystemSoundPlayer() = default;

void SystemSoundPlayer::play(const QString &file)
{
    m_output->player.play(file);
}
