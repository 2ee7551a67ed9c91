// An engine with recorded audio, a resource root holding the game's sound names, and the
// two sound and effect services on their own nodes, on top of the data fixture's store.
#pragma once
#include <fstream>

#include "effects/EffectManager.h"
#include "audio_fx/SoundManager.h"
#include "../data/DataFixture.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace audiotest {

// Builds the scene that the sound and effect tests act on. SetUp writes stub sound files into the
// data fixture's directory, points the resource root there, connects the recording audio to the
// engine and adds one node for sound and one for effects. Tests then call the services, advance
// time with Frames and read back with Played what was recorded.
class AudioFxFixture : public datatest::DataFixture {
protected:
    void SetUp() override {
        // Must come first, because the lines below create files under the base fixture's `dir`.
        DataFixture::SetUp();
        oldRoot = engine::Resources::Root();
        std::filesystem::create_directories(dir / "assets" / "sounds");
        // The names that can be loaded; any other name has no clip. The files hold only a stub, as
        // the tests compare recorded names.
        for (const char* n : {"bg1", "bg2", "button", "claimcoin", "success", "shape-placed"})
            std::ofstream(dir / "assets" / "sounds" / (std::string(n) + ".wav")) << "RIFF";
        engine::Resources::SetRoot((dir / "assets").string());
        eng.SetAudio(&audio);
        Global::Instance().Init();

        auto sound = std::make_unique<engine::Node>("SoundManager");
        music = sound->AddComponent<engine::AudioSource>();
        music->loop = true;
        // A second source gives effects a channel of their own, which is how Played tells them
        // from music.
        effects = sound->AddComponent<engine::AudioSource>();
        sm = sound->AddComponent<Tovrel::SoundManager>();
        sm->audioBg = music;
        sm->audioEffect = effects;
        eng.AddRoot(std::move(sound));

        auto fx = std::make_unique<engine::Node>("EffectManager");
        auto* psNode = fx->CreateChild("CoinPs");
        ps = psNode->AddComponent<engine::ParticleEmitter>();
        ps->duration = 1;
        ps->bursts = {{0, 5}};
        ps->startLifetimeMin = ps->startLifetimeMax = 1;
        fixer = psNode->AddComponent<ParticleEndPosFixer>();
        fixer->target = {600, 1250, 0};
        fixer->timeDelay = 0.2f;
        em = fx->AddComponent<EffectManager>();
        em->coinPs = ps;
        eng.AddRoot(std::move(fx));
    }
    void TearDown() override {
        // The root is shared by the whole process, so it is put back for the tests that follow.
        engine::Resources::SetRoot(oldRoot);
        DataFixture::TearDown();
    }
    // The clips played on one source, in order ("Sounds/NAME").
    std::vector<std::string> Played(const engine::AudioSource* src) const {
        std::vector<std::string> out;
        for (auto& p : audio.played)
            if (p.channel == src->channel()) out.push_back(p.clip);
        return out;
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }

    engine::Engine eng;
    engine::NullAudio audio;
    // These pointers refer to components on nodes handed to the engine, so they are valid only
    // while those nodes live.
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    Tovrel::SoundManager* sm = nullptr;
    engine::ParticleEmitter* ps = nullptr;
    ParticleEndPosFixer* fixer = nullptr;
    EffectManager* em = nullptr;
    std::string oldRoot;
};

}  // namespace audiotest
