// Audio through SDL2_mixer. Each engine channel (one per audio source: the music source
// loops, the effect source cuts off its previous effect) gets a mixer channel of its own; the
// first looping clip streams from its file as the mixer's music instead, so a long track is not
// held decoded in memory (a minute and a half would take 16 MB).
// Every play is also recorded, as the null backend does, so scripts can ask what played.
// Without an audio device it keeps recording and stays silent.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::backends {

class SdlAudio : public NullAudio {
public:
    SdlAudio();
    // Leaves the device closed until OpenDevice, so a slow audio system (seconds of probing
    // where there is no sound card) does not hold up the first frame. Until then plays are
    // recorded, and a looping clip (the music) starts when the device opens.
    struct Deferred {};
    explicit SdlAudio(Deferred) {}
    // Opens the device; later calls do nothing.
    void OpenDevice();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    bool open() const { return open_; }

    void Play(int channel, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) override;
    void SetPaused(bool paused) override;

private:
    int MixerChannel(int channel);
    Mix_Chunk* Chunk(const std::string& file);
    Mix_Music* Music(const std::string& file);
    void Start(int channel, const std::string& file, bool loop, float volume);
    void Halt(int channel);
    struct Pending {
        std::string file;
        float volume;
    };
    bool tried_ = false;
    bool open_ = false;
    std::map<int, Pending> pendingLoops_;  // asked for before the device was opened
    std::map<int, int> channels_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    int musicChannel_ = -1;  // the engine channel streaming as the mixer's music
};

}  // namespace engine::backends
