// The coin effect's completion timing and the homing of its particles onto the target.
#include <gtest/gtest.h>

#include <optional>

#include "../audio_fx/AudioFxFixture.h"

using engine::Particle;
using engine::Vec3;

namespace {

class EffectManagerTest : public audiotest::AudioFxFixture {
protected:
    // One particle of lifetime 1 s at the origin, moving right at 100 units/s.
    void OneParticle() {
        ps->bursts.clear();
        ps->Play();
        Particle p;
        p.position = {0, 0, 0};
        p.velocity = {100, 0, 0};
        p.startLifetime = p.remainingLifetime = 1;
        ps->SetParticles({p}, 1);
    }
    std::vector<Particle> Live() const {
        std::vector<Particle> out;
        ps->GetParticles(out);
        return out;
    }
};

TEST_F(EffectManagerTest, ALinearParticleFliesFreeThenStraightToTheTargetAndArrivesAsItDies) {
    const float dt = eng.fixedDeltaTime;
    const Vec3 T = fixer->target;
    OneParticle();
    std::optional<Vec3> from;  // the line's start, recovered from the first homing step
    Vec3 last;
    float lastRemaining = 1;
    for (int step = 1; step <= 60; ++step) {
        eng.Step(dt);
        auto live = Live();
        if (live.empty()) break;
        const Particle& p = live[0];
        const float lived = 1 - p.remainingLifetime;
        const float share = 1 - p.remainingLifetime / 0.8f;  // of the time after the delay
        if (lived <= 0.2f + dt + 1e-4f) {
            // Left alone while it has lived no more than the delay plus one step.
            EXPECT_NEAR(p.position.x, 100 * lived, 1e-2f) << step;
            EXPECT_FALSE(from) << step;
        } else {
            EXPECT_EQ(p.velocity, Vec3(0, 0, 0));
            if (!from) {
                from = (p.position - T * share) / (1 - share);
                EXPECT_NEAR(from->x, 100 * lived, 40) << "starts near its free position";
            }
            // On the straight line to the target, at the share of the homing time used.
            const Vec3 expected = *from + (T - *from) * share;
            EXPECT_NEAR(p.position.x, expected.x, 0.05f) << step;
            EXPECT_NEAR(p.position.y, expected.y, 0.05f) << step;
        }
        last = p.position;
        lastRemaining = p.remainingLifetime;
    }
    ASSERT_TRUE(from);
    EXPECT_TRUE(Live().empty());
    // In its last step alive it had at most one step left, and as little of the way.
    EXPECT_LE(lastRemaining, dt + 1e-4f);
    EXPECT_NEAR(Vec3::Distance(last, T), Vec3::Distance(*from, T) * lastRemaining / 0.8f, 0.05f);
}

TEST_F(EffectManagerTest, AMovingTargetNodeBendsTheFlight) {
    auto t = std::make_unique<engine::Node>("CoinButton");
    t->SetPosition({100, 1200, 0});
    engine::Node* target = eng.AddRoot(std::move(t));
    fixer->targetObj = target;
    OneParticle();
    for (int i = 0; i < 30; ++i) eng.Step(eng.fixedDeltaTime);
    target->SetPosition({700, 100, 0});
    Vec3 last;
    while (!Live().empty()) {
        last = Live()[0].position;
        eng.Step(eng.fixedDeltaTime);
    }
    EXPECT_LT(Vec3::Distance(last, target->position()), 60.0f);
}

TEST_F(EffectManagerTest, AStoppedEmitterLeavesItsParticlesAlone) {
    OneParticle();
    ps->Stop();
    for (int i = 0; i < 30; ++i) eng.Step(eng.fixedDeltaTime);
    ASSERT_FALSE(Live().empty());
    EXPECT_NEAR(Live()[0].position.x, 60, 1e-2f);  // free flight only
    EXPECT_EQ(Live()[0].position.y, 0);
}

TEST_F(EffectManagerTest, PlayCoinCallsBackAfterWhatTheEmitterHadPlayed) {
    int calls = 0;
    em->PlayCoin([&] { ++calls; });  // idle emitter: the next frame, coins still flying
    EXPECT_EQ(calls, 0);
    eng.Step(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Live().empty());

    for (int i = 0; i < 19; ++i) eng.Step(0.02f);  // 0.4 s played
    ASSERT_TRUE(ps->isPlaying());
    const double asked = eng.time();
    em->PlayCoin([&] { ++calls; });
    while (calls < 2 && eng.time() < asked + 1) eng.Step(0.02f);
    EXPECT_NEAR(eng.time() - asked, 0.4, 0.021);
}

}  // namespace
