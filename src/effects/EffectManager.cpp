#include "effects/EffectManager.h"

#include <utility>

#include "data/Global.h"
#include "framework/GameTool.h"

void EffectManager::OnAwake() {
    m_coinListener = Global::CoinChanged().AddListener([this](CoinChange& change) { PlayCoin(change.TakeLanding()); });
}

void EffectManager::OnSingletonDestroy() { Global::CoinChanged().RemoveListener(m_coinListener); }

void EffectManager::PlayCoin(std::function<void()> cb) {
    float played = 0;
    if (auto* ps = coinPs.get()) {
        // A burst still running is not restarted; the caller waits for what it has played.
        if (!ps->isPlaying()) ps->Play();
        played = ps->playTime();
    }
    if (!node() || !node()->activeInHierarchy()) {
        // No frame loop will run a task here; the balance must still be shown.
        if (cb) cb();
        return;
    }
    Tovrel::GameTool::Delay(this, played, std::move(cb));
}

void ParticleEndPosFixer::Awake() {
    par = node()->GetComponent<engine::ParticleEmitter>();
    if (auto* p = par.get()) {
        arrPar.reserve(static_cast<size_t>(std::max(0, p->maxParticles)));
        p->simulationSpace = engine::ParticleEmitter::Space::World;
    }
}

void ParticleEndPosFixer::FixedUpdate(float dt) {
    auto* ps = par.get();
    if (!ps || ps->isStopped() || !ps->IsAlive()) return;
    arrCount = ps->GetParticles(arrPar);
    const engine::Vec3 T = targetObj ? targetObj->position() : target;
    for (int i = 0; i < arrCount; ++i) {
        engine::Particle& p = arrPar[static_cast<size_t>(i)];
        const float span = p.startLifetime - timeDelay;
        if (span <= 0) continue;  // never leaves its free phase
        const float p0 = 1 - (p.remainingLifetime + dt) / span;
        if (p0 <= 0) continue;
        const float b0 = ani ? ani(p0) : p0;
        const float b1 = engine::Clamp01(ani ? ani(1 - p.remainingLifetime / span) : 1 - p.remainingLifetime / span);
        if (1 - b0 < 1e-6f) {
            // A curve that reached 1 early leaves nothing to reconstruct: the particle is there.
            p.position = T;
        } else {
            // The last position was a blend from the free position to T by b0: recover it.
            const engine::Vec3 F = (p.position - T * b0) / (1 - b0);
            p.position = F + (T - F) * b1;
        }
        p.velocity = {0, 0, 0};
    }
    ps->SetParticles(arrPar, arrCount);
}
