// The coin effect: a burst of coin particles that fly to the coin button, and the homing
// component that bends every particle's path so it ends its life exactly at the target.
#pragma once
#include <functional>
#include <vector>

#include "engine/Components.h"
#include "framework/Singleton.h"

class EffectManager : public engine::ComponentT<EffectManager, Tovrel::SingletonComponent<EffectManager>> {
public:
    static constexpr const char* kTypeName = "EffectManager";

    engine::WeakRef<engine::ParticleEmitter> coinPs;

    // Starts the coin burst and calls cb once the balance may be shown: the next frame when
    // the emitter was idle, or after the time it had already played when it was running.
    void PlayCoin(std::function<void()> cb);

    void RemapReferences(const engine::CloneMap& m) override { m.Remap(coinPs); }

protected:
    // Every change of the balance the store announces flies as coins; the store's shown
    // balance follows when they land.
    void OnAwake() override;
    void OnSingletonDestroy() override;

private:
    int m_coinListener = 0;
};

// An easing curve: progress 0..1 to a blend factor, normally 0 at 0 and 1 at 1.
using EaseCurve = std::function<float(float)>;

class ParticleEndPosFixer : public engine::ComponentT<ParticleEndPosFixer> {
public:
    engine::WeakRef<engine::ParticleEmitter> par;
    std::vector<engine::Particle> arrPar;
    int arrCount = 0;

    engine::WeakRef<engine::Node> targetObj;  // when set, its world position is the target
    engine::Vec3 target;                      // the target otherwise
    float timeDelay = 0;                      // free flight before homing starts
    EaseCurve ani = [](float t) { return t; };

    void Awake() override;
    void Start() override {}
    void FixedUpdate(float dt) override;
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(par);
        m.Remap(targetObj);
    }
};
