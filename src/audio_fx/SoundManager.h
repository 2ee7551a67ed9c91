// Music and sound effects on two audio sources, and the click sound of buttons. One mute
// switch, the store's "mutex" flag, silences both: effects check it on every play, music when
// a track starts and when the settings call UpdateBgMusic.
#pragma once
#include <string>

#include "engine/Components.h"
#include "framework/Singleton.h"

namespace Tovrel {

class SoundManager : public engine::ComponentT<SoundManager, SingletonComponent<SoundManager>> {
public:
    static constexpr const char* kTypeName = "SoundManager";

    engine::WeakRef<engine::AudioSource> audioBg;      // the music; its looping is an editor setting
    engine::WeakRef<engine::AudioSource> audioEffect;  // the effects, one at a time

    // Plays an effect from the start, cutting off the one still playing; nothing when muted.
    void PlayEffect(const std::string& name);
    // Starts a track unless muted or it is the one last started.
    void PlayBgMusic(const std::string& name);
    // Applies the mute switch to the music: stops it, or plays its current clip from the start.
    void UpdateBgMusic();

    const std::string& audioBgName() const { return m_audioBgName; }
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(audioBg);
        m.Remap(audioEffect);
    }

protected:
    // "claimcoin" sounds for every change of the balance the store announces.
    void OnAwake() override;
    void OnSingletonDestroy() override;

private:
    int m_coinListener = 0;
    static engine::AudioClipPtr GetAudioClip(const std::string& name);
    static bool Muted();
    std::string m_audioBgName;
};

// Gives the button on its node a click sound.
class SoundEffect : public engine::ComponentT<SoundEffect> {
public:
    std::string soundId = "button";
    void Awake() override;

private:
    void PlaySound();
};

}  // namespace Tovrel
