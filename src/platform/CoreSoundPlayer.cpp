#include "CoreSoundPlayer.h"

#include "SoundCore.h"
#include "SoundFile.h"


CoreSoundPlayer::CoreSoundPlayer(SoundCore &core)
    : m_core(core)
{
}

void CoreSoundPlayer::play(const QString &file)
{
    QString path = SoundFile::locate(file);
    if (path.isEmpty())
        path = file;
    m_core.play(path.replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString());
}
