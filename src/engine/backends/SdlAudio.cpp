/*
 * Plays clips through the mixer while the NullAudio base records the same calls. Play either parks
 * a looping clip in pendingLoops_ until OpenDevice runs or hands the clip to Start, which halts
 * the channel and picks the music stream or a decoded chunk. musicChannel_ names the engine
 * channel holding the single stream, so volume, halting and queries check it before the mixer
 * channel. Loaded files stay cached until the destructor.
 */
#include "engine/backends/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine::backends {

SdlAudio::SdlAudio() { OpenDevice(); }

void SdlAudio::OpenDevice() {
    if (tried_) return;
    // Set before anything can fail, so a failed open is not retried and later plays are not
    // parked.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log::Warning(std::string("[Audio] no audio device, sounds are recorded only: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::Log::Warning(std::string("[Audio] mixer did not open, sounds are recorded only: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(8);
    open_ = true;
    for (auto& [channel, p] : pendingLoops_) Start(channel, p.file, true, p.volume);
    pendingLoops_.clear();
    // Mix_Pause affects only what is already playing, so an earlier pause is applied after the
    // loops start, with open_ already true.
    if (paused()) SetPaused(true);
}

void SdlAudio::SetPaused(bool paused) {
    NullAudio::SetPaused(paused);
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the clips are freed, and they are freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [f, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [f, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Numbers are given in order of first use and never returned, so the map's size is the next free
// one. With 8 allocated, the ninth engine channel gets 8 and the allocation grows to 16.
int SdlAudio::MixerChannel(int channel) {
    if (auto it = channels_.find(channel); it != channels_.end()) return it->second;
    int ch = static_cast<int>(channels_.size());
    if (ch >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(ch + 8);
    channels_[channel] = ch;
    return ch;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    // We close the file ourselves: the mixer's own closing is skipped on some decode errors.
    Mix_Chunk* c = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        c = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!c) platform::Log::Warning("[Audio] cannot load " + file + ": " + Mix_GetError());
    chunks_[file] = c;  // a broken file is reported once
    return c;
}

Mix_Music* SdlAudio::Music(const std::string& file) {
    if (auto it = music_.find(file); it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    if (!m) platform::Log::Warning("[Audio] cannot stream " + file + ": " + Mix_GetError());
    music_[file] = m;
    return m;
}

// 0.5 becomes 64 of 128; values outside 0 to 1 are clamped first.
static int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void SdlAudio::Play(int channel, const AudioClip& clip, bool loop, float volume) {
    NullAudio::Play(channel, clip, loop, volume);
    if (!tried_) {
        // An effect would be stale by the time the device opens; the music is not.
        if (loop && !clip.file.empty()) pendingLoops_[channel] = {clip.file, volume};
        else pendingLoops_.erase(channel);
        return;
    }
    if (!open_ || clip.file.empty()) return;
    Start(channel, clip.file, loop, volume);
}

void SdlAudio::Start(int channel, const std::string& file, bool loop, float volume) {
    Halt(channel);  // a channel plays one clip: the new one cuts off the old
    // Halt has released the stream if this channel held it, so its new loop can stream again. If
    // the stream is taken or fails, the loop plays as a decoded chunk.
    if (loop && musicChannel_ < 0) {
        if (Mix_Music* m = Music(file)) {
            Mix_VolumeMusic(MixVolume(volume));
            if (Mix_PlayMusic(m, -1) == 0) {
                musicChannel_ = channel;
                return;
            }
            platform::Log::Warning("[Audio] cannot stream " + file + ": " + Mix_GetError());
        }
    }
    Mix_Chunk* c = Chunk(file);
    if (!c) return;
    int ch = MixerChannel(channel);
    Mix_Volume(ch, MixVolume(volume));
    Mix_PlayChannel(ch, c, loop ? -1 : 0);
}

void SdlAudio::Halt(int channel) {
    // Both are checked: a channel that streams now may also own a mixer channel from an earlier
    // clip.
    if (channel == musicChannel_) {
        Mix_HaltMusic();
        musicChannel_ = -1;
    }
    if (auto it = channels_.find(channel); it != channels_.end()) Mix_HaltChannel(it->second);
}

void SdlAudio::Stop(int channel) {
    NullAudio::Stop(channel);
    pendingLoops_.erase(channel);
    if (open_) Halt(channel);
}

void SdlAudio::SetVolume(int channel, float volume) {
    if (auto it = pendingLoops_.find(channel); it != pendingLoops_.end()) it->second.volume = volume;
    if (!open_) return;
    if (channel == musicChannel_) Mix_VolumeMusic(MixVolume(volume));
    else Mix_Volume(MixerChannel(channel), MixVolume(volume));
}

// Before the device opens the record answers; afterwards the mixer does, and a paused sound still
// counts as playing.
bool SdlAudio::IsPlaying(int channel) {
    if (!open_) return NullAudio::IsPlaying(channel);
    if (channel == musicChannel_) return Mix_PlayingMusic() != 0;
    auto it = channels_.find(channel);
    return it != channels_.end() && Mix_Playing(it->second) != 0;
}

}  // namespace engine::backends
