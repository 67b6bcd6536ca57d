// The sound core (winmm's PlaySound): playing returns at once, whether the file
// is found or not, even for a sound that lasts seconds. Whether it is heard, and
// that a new sound cuts off the old, needs a sound device, which the test machine
// does not have (Windows only); under Wine without one PlaySound may report
// failure, so only the timing is held to.

#include "Win32SoundCore.h"
#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace win32test;

namespace {

// A 16-bit mono PCM wave file with a tone of the given length.
std::string toneWave(double seconds)
{
    const std::uint32_t rate = 11025;
    const std::uint32_t samples = std::uint32_t(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto v = std::int16_t(8000 * std::sin(2 * 3.14159265 * 880 * i / rate));
        data += char(v & 0xFF);
        data += char((v >> 8) & 0xFF);
    }
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + u32(36 + std::uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate)
        + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(std::uint32_t(data.size())) + data;
}

} // namespace

TEST(SoundContract, playingReturnsAtOnceFoundOrNot)
{
    TempFolder folder;
    const std::wstring longSound = folder.path() + L"three-seconds.wav";
    ASSERT_TRUE(writeFile(longSound, toneWave(3.0)));
    const std::wstring shipped = programFolder() + utf16(ORVANTA_SOUND_FILE_NAME);
    ASSERT_TRUE(fileExists(shipped));

    Win32SoundCore core;
    for (const std::wstring &name : {longSound, shipped, longSound, std::wstring(L"no-such-sound.wav")}) {
        const ULONGLONG before = GetTickCount64();
        core.play(name);
        EXPECT_LT(GetTickCount64() - before, 1000u) << utf8(name);
    }
    core.stop();
}
