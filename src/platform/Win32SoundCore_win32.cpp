#include "Win32SoundCore.h"

#include <windows.h>

#include <mmsystem.h>

Win32SoundCore::~Win32SoundCore()
{
    stop();
}

bool Win32SoundCore::play(const std::wstring &file)
{
    // SND_ASYNC returns at once and stops any sound this program still plays;
    // without SND_NODEFAULT a missing file gives the default sound. The file is
    // looked for in the current folder, then the system's folders and PATH.
    return PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC) != FALSE;
}

void Win32SoundCore::stop()
{
    PlaySoundW(nullptr, nullptr, 0);
}
