#include "audio_fx/SoundManager.h"

#include "data/Global.h"
#include "engine/Resources.h"

namespace Tovrel {

void SoundManager::OnAwake() {
    m_coinListener = Global::CoinChanged().AddListener([this](CoinChange&) { PlayEffect("claimcoin"); });
}

void SoundManager::OnSingletonDestroy() { Global::CoinChanged().RemoveListener(m_coinListener); }

bool SoundManager::Muted() { return Global::Instance().Mutex(); }

engine::AudioClipPtr SoundManager::GetAudioClip(const std::string& name) { return engine::Resources::LoadClip("Sounds/" + name); }

void SoundManager::PlayEffect(const std::string& name) {
    if (Muted()) return;
    auto* src = audioEffect.get();
    if (!src) return;
    src->Stop();
    src->clip = GetAudioClip(name);
    src->Play();
}

void SoundManager::PlayBgMusic(const std::string& name) {
    if (Muted() || name == m_audioBgName) return;
    auto* src = audioBg.get();
    if (!src) return;
    src->Stop();
    src->clip = GetAudioClip(name);
    src->Play();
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

void SoundEffect::Awake() {
    auto* button = node()->GetComponent<engine::Button>();
    if (!button) return;
    engine::WeakRef<SoundEffect> self(this);
    button->onClick.AddListener([self] {
        if (auto* s = self.get()) s->PlaySound();
    });
}

void SoundEffect::PlaySound() {
    if (SoundManager::Exists()) SoundManager::Instance()->PlayEffect(soundId);
}

}  // namespace Tovrel
