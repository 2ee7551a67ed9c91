// The mixer backend on SDL's silent audio driver: plays are recorded like the null backend,
// a looping clip keeps its channel busy until stopped (the first one streamed, a second one
// beside it from memory), and a broken clip costs a log line.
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
void WriteWav(const std::string& file) {
    std::ofstream o(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t n = 8000;
    o << "RIFF";
    u32(36 + n);
    o << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    o << "data";
    u32(n);
    for (uint32_t k = 0; k < n; ++k) o.put(static_cast<char>(128));
}

}  // namespace

TEST(BackendsAudio, PlaysRecordsAndSurvivesBadClips) {
    platform::LogCapture log;
    platform::Log::SetEchoToStderr(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto dir = std::filesystem::temp_directory_path() / (std::string("tessera-audio-test-") + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string wav = (dir / "tone.wav").string(), bad = (dir / "bad.wav").string();
    WriteWav(wav);
    std::ofstream(bad) << "not a sound";
    {
        engine::backends::SdlAudio audio;
        engine::AudioClip music{"Sounds/bg1", wav, 1}, effect{"Sounds/click", bad, 0}, missing{"Sounds/none", "", 0};
        audio.Play(100, music, true, 0.5f);
        audio.Play(101, effect, false, 1);   // cannot be decoded
        audio.Play(101, missing, false, 1);  // no file at all
        ASSERT_EQ(audio.played.size(), 3u);
        EXPECT_EQ(audio.played[0].clip, "Sounds/bg1");
        EXPECT_TRUE(audio.played[0].loop);
        if (audio.open()) {
            EXPECT_TRUE(audio.IsPlaying(100));
            EXPECT_FALSE(audio.IsPlaying(101));
            EXPECT_TRUE(log.Contains("cannot load"));
        }
        audio.Play(102, music, true, 1);  // a second loop while the first streams
        audio.Stop(100);
        EXPECT_FALSE(audio.IsPlaying(100));
        const bool open = audio.open();
        EXPECT_EQ(audio.IsPlaying(102), open);
        audio.Play(100, music, true, 1);  // streams again
        EXPECT_EQ(audio.IsPlaying(100), open);
        audio.Play(100, effect, false, 1);  // an effect on that channel ends the stream
        EXPECT_FALSE(audio.IsPlaying(100));
        audio.SetVolume(555, 2.0f);  // an unknown channel and a volume out of range are harmless
    }
    std::filesystem::remove_all(dir);
}

#endif
