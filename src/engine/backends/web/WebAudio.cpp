/*
 * Passes channel commands on to the page's audio functions. Play, stop and pause go through the
 * null backend first; volume and whether a channel is playing concern the page alone.
 */
#if defined(__EMSCRIPTEN__)
#include "engine/backends/web/WebAudio.h"

extern "C" {
void tessera_audio_play(int channel, const char* file, int loop, float volume);
void tessera_audio_stop(int channel);
void tessera_audio_volume(int channel, float volume);
int tessera_audio_playing(int channel);
void tessera_audio_pause(int paused);
}

namespace engine::backends {

void WebAudio::Play(int channel, const AudioClip& clip, bool loop, float volume) {
    NullAudio::Play(channel, clip, loop, volume);
    // A clip without a file name still goes through the base call, but the page is not asked to
    // play it.
    if (!clip.file.empty()) tessera_audio_play(channel, clip.file.c_str(), loop ? 1 : 0, volume);
}

void WebAudio::Stop(int channel) {
    NullAudio::Stop(channel);
    tessera_audio_stop(channel);
}

void WebAudio::SetVolume(int channel, float volume) { tessera_audio_volume(channel, volume); }

bool WebAudio::IsPlaying(int channel) { return tessera_audio_playing(channel) != 0; }

void WebAudio::SetPaused(bool paused) {
    NullAudio::SetPaused(paused);
    tessera_audio_pause(paused ? 1 : 0);
}

}  // namespace engine::backends
#endif
