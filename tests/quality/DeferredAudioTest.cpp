// The sound device opens after the first frame: what was asked for before is recorded at
// once, the music starts when the device opens, and effects and stopped clips do not.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backends/SdlAudio.h"
#include "platform/Log.h"

#if TESSERA_HAVE_BACKENDS

namespace {

// A second of 8-bit mono silence at 8 kHz.
void WriteSilence(const std::string& file) {
    std::ofstream o(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    o << "RIFF";
    u32(36 + 8000);
    o << "WAVEfmt ";
    u32(16);
    for (uint16_t v : {1, 1}) u16(v);
    u32(8000);
    u32(8000);
    for (uint16_t v : {1, 8}) u16(v);
    o << "data";
    u32(8000);
    for (int k = 0; k < 8000; ++k) o.put(static_cast<char>(128));
}

TEST(DeferredAudio, TheMusicAskedForBeforeTheDeviceOpensStartsWithIt) {
    platform::Log::SetEchoToStderr(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto dir = std::filesystem::temp_directory_path() / (std::string("tessera-deferred-audio-") + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string wav = (dir / "tone.wav").string();
    WriteSilence(wav);
    {
        engine::backends::SdlAudio audio(engine::backends::SdlAudio::Deferred{});
        engine::AudioClip clip{"Sounds/bg1", wav, 1};
        audio.Play(1, clip, true, 0.5f);   // the music
        audio.Play(2, clip, false, 1);     // an effect: stale once the device is up
        audio.Play(3, clip, true, 1);      // a loop stopped before the device opened
        audio.Stop(3);
        EXPECT_FALSE(audio.open());
        EXPECT_EQ(audio.played.size(), 3u);  // recorded at once, for scripts
        EXPECT_TRUE(audio.IsPlaying(1));

        audio.OpenDevice();
        if (audio.open()) {
            EXPECT_TRUE(audio.IsPlaying(1));
            EXPECT_FALSE(audio.IsPlaying(2));
            EXPECT_FALSE(audio.IsPlaying(3));
        }
        audio.OpenDevice();  // a second call changes nothing
        EXPECT_EQ(audio.played.size(), 3u);
    }
    std::filesystem::remove_all(dir);
    platform::Log::SetEchoToStderr(true);
}

}  // namespace

#endif
