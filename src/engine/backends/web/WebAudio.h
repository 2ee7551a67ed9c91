// Sound through the page's Web Audio: each clip decoded once and kept, one gain node per
// engine channel; a looping clip loops its buffer, so the music has no seam. Browsers keep
// sound off until the first touch or key; the page unlocks it then. Every play is also
// recorded, as the null backend does, so scripts can ask what played.
#pragma once
#include "engine/Audio.h"

namespace engine::backends {

class WebAudio : public NullAudio {
public:
    void Play(int channel, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) override;
    void SetPaused(bool paused) override;
};

}  // namespace engine::backends
