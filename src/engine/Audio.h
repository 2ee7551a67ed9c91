// The audio backend interface: channels that play clips; the null backend records plays.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;  // resource path, e.g. "Sounds/success"
    std::string file;  // file on disk, empty when synthesised
    float length = 0;  // seconds, when known
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class IAudio {
public:
    virtual ~IAudio() = default;
    // Starting a clip on a channel cuts off whatever that channel played.
    virtual void Play(int channel, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) = 0;
    // Everything holds where it is while the app is not seen, and goes on from there.
    virtual void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

class NullAudio : public IAudio {
public:
    struct Played {
        int channel;
        std::string clip;
        bool loop;
    };
    void Play(int channel, const AudioClip& clip, bool loop, float) override {
        played.push_back({channel, clip.name, loop});
        playing[channel & 63] = true;
    }
    void Stop(int channel) override { playing[channel & 63] = false; }
    void SetVolume(int, float) override {}
    bool IsPlaying(int channel) override { return playing[channel & 63]; }
    std::vector<Played> played;
    bool playing[64] = {};
};

}  // namespace engine
