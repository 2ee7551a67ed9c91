/*
 * Plays named clips from the Sounds/ resource folder: one background track, and effects spread
 * over a pool of voices. Coin changes and control clicks arrive through static events hooked up in
 * OnAwake and released in OnSingletonDestroy. A coin change plays at once, while a click is parked
 * in m_pendingClick and played by a posted callback, unless another effect has cleared it by then.
 */
#include "audio_fx/SoundManager.h"

#include "data/Global.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace Tovrel {

bool SoundManager::Muted() { return Global::Instance().Mutex(); }

engine::AudioClipPtr SoundManager::GetAudioClip(const std::string& name) { return engine::Resources::LoadClip("Sounds/" + name); }

void SoundManager::PlayEffect(const std::string& name) {
    // Comes before the mute and clip checks, so a call that ends up silent still cancels the
    // waiting click.
    m_pendingClick.clear();
    if (Muted()) return;
    auto clip = GetAudioClip(name);
    if (!clip) return;
    auto* src = EffectVoice();
    if (!src) return;
    src->Stop();
    src->clip = std::move(clip);
    src->Play();
}

engine::AudioSource* SoundManager::EffectVoice() {
    std::vector<engine::AudioSource*> voices;
    if (auto* v = audioEffect.get()) voices.push_back(v);
    for (auto& w : effectVoices)
        if (auto* v = w.get()) voices.push_back(v);
    if (voices.empty()) return nullptr;
    // Added entries hold 0, which ranks as older than a voice that has played, since stamps start
    // at 1.
    m_voiceStarted.resize(voices.size(), 0);
    size_t pick = 0;
    bool freeFound = false;
    for (size_t i = 0; i < voices.size(); ++i) {
        if (!voices[i]->isPlaying()) {
            pick = i;
            freeFound = true;
            break;
        }
    }
    // With all busy and stamps 5, 3, 4, the pick moves from voice 0 to voice 1 and stays there;
    // voice 1 is then stamped 6.
    if (!freeFound)
        for (size_t i = 1; i < voices.size(); ++i)
            if (m_voiceStarted[i] < m_voiceStarted[pick]) pick = i;
    m_voiceStarted[pick] = ++m_plays;
    return voices[pick];
}

void SoundManager::PlayBgMusic(const std::string& name) {
    if (name == m_audioBgName) return;
    auto* src = audioBg.get();
    if (!src) return;
    src->Stop();
    src->clip = GetAudioClip(name);
    if (!Muted()) src->Play();
    // Set only once a source was there, so a call made without one can be repeated with the same
    // name.
    m_audioBgName = name;
}

void SoundManager::UpdateBgMusic() {
    auto* src = audioBg.get();
    if (!src) return;
    if (Muted()) {
        src->Stop();
    } else {
        src->Play();
    }
}

void SoundManager::OnAwake() {
    m_coinListener = Global::CoinChanged().AddListener([this](CoinChange& change) {
        // A reward rings; coins paid away (a hint) sound like the button that spent them.
        PlayEffect(change.IsSpend() ? "button" : "claimcoin");
    });
    engine::WeakRef<SoundManager> self(this);
    m_clickListener = engine::Selectable::Clicked().AddListener([self](engine::Selectable& c) {
        if (auto* s = self.get()) s->OnControlClicked(c);
    });
}

void SoundManager::OnSingletonDestroy() {
    // This listener captures a bare this, so it must not outlive the object.
    Global::CoinChanged().RemoveListener(m_coinListener);
    engine::Selectable::Clicked().RemoveListener(m_clickListener);
}

void SoundManager::OnControlClicked(engine::Selectable& control) {
    auto* own = control.node() ? control.node()->GetComponent<SoundEffect>() : nullptr;
    std::string id = own ? own->soundId : "button";
    if (id.empty()) return;
    // Played once the frame's handlers have run, so that a click which sounds for itself is
    // heard as that sound alone, not as a click cut off at once.
    m_pendingClick = id;
    auto* eng = engine::Engine::Current();
    if (!eng) return;
    engine::WeakRef<SoundManager> self(this);
    eng->Post([self] {
        auto* s = self.get();
        // Two clicks before the callbacks run post two of them: the first plays the later id, the
        // second finds it empty.
        if (!s || s->m_pendingClick.empty()) return;
        // Moved into a local because PlayEffect clears m_pendingClick, which would empty a name
        // passed by reference to it.
        std::string name = std::move(s->m_pendingClick);
        s->PlayEffect(name);
    });
}

}  // namespace Tovrel
