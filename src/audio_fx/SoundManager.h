// Music and sound effects on two audio sources, and the click sound of every button and
// toggle. One mute switch, the store's "mutex" flag, silences both: effects check it on every
// play, music when a track starts and when the settings call UpdateBgMusic.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "framework/Singleton.h"

namespace Tovrel {

class SoundManager : public engine::ComponentT<SoundManager, SingletonComponent<SoundManager>> {
public:
    static constexpr const char* kTypeName = "SoundManager";

    engine::WeakRef<engine::AudioSource> audioBg;      // the music; its looping is an editor setting
    engine::WeakRef<engine::AudioSource> audioEffect;  // the first effect voice
    // More effect voices, so that effects overlap ("result" over "success", the last piece's
    // "shape-placed" under both) instead of cutting each other off.
    std::vector<engine::WeakRef<engine::AudioSource>> effectVoices;

    // Plays an effect from the start on a free voice, or on the voice started longest ago
    // when every voice is busy; nothing when muted.
    void PlayEffect(const std::string& name);
    // Starts a track unless it is the one last started. While muted the track is only put on
    // the music source, so unmuting starts it.
    void PlayBgMusic(const std::string& name);
    // Applies the mute switch to the music: stops it, or plays its current clip from the start.
    void UpdateBgMusic();

    const std::string& audioBgName() const { return m_audioBgName; }
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(audioBg);
        m.Remap(audioEffect);
        for (auto& v : effectVoices) m.Remap(v);
    }

protected:
    // "claimcoin" sounds for every reward the store announces, the button sound for a spend;
    // every button
    // and toggle clicks.
    void OnAwake() override;
    void OnSingletonDestroy() override;

private:
    int m_coinListener = 0;
    static engine::AudioClipPtr GetAudioClip(const std::string& name);
    static bool Muted();
    void OnControlClicked(engine::Selectable& control);
    engine::AudioSource* EffectVoice();
    std::string m_audioBgName;
    int m_clickListener = 0;
    // When each voice last started (a count of plays), to reuse the oldest.
    std::vector<uint64_t> m_voiceStarted;
    uint64_t m_plays = 0;
    // The click sound waiting for the end of the frame; an effect the click itself plays (the
    // coin sound of a collect) takes its place.
    std::string m_pendingClick;
};

// Names the click sound of the control on its node: "button" unless set otherwise, and an
// empty id for a control that clicks silently. Controls without one click "button".
class SoundEffect : public engine::ComponentT<SoundEffect> {
public:
    std::string soundId = "button";
};

}  // namespace Tovrel
