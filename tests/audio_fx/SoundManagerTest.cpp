// Music and effects under the one mute switch, and the click sound of buttons.
#include <gtest/gtest.h>

#include "AudioFxFixture.h"

namespace {

class SoundManagerTest : public audiotest::AudioFxFixture {};

// Effects overlap on several voices; with every voice busy the one started longest ago gives
// way, and a spend of coins sounds like a button, not like a reward.
TEST_F(SoundManagerTest, EffectsOverlapOnVoicesAndTheOldestGivesWay) {
    auto* v1 = sm->node()->AddComponent<engine::AudioSource>();
    auto* v2 = sm->node()->AddComponent<engine::AudioSource>();
    sm->effectVoices = {v1, v2};
    sm->PlayEffect("shape-placed");
    sm->PlayEffect("success");
    EXPECT_EQ(Played(effects), std::vector<std::string>{"Sounds/shape-placed"});  // still playing
    EXPECT_EQ(Played(v1), std::vector<std::string>{"Sounds/success"});
    audio.Stop(effects->channel());  // the short knock has ended: its voice is free again
    sm->PlayEffect("button");
    EXPECT_EQ(Played(effects), (std::vector<std::string>{"Sounds/shape-placed", "Sounds/button"}));
    sm->PlayEffect("claimcoin");  // v2 free
    sm->PlayEffect("success");    // all busy: v1 started longest ago
    EXPECT_EQ(Played(v1), (std::vector<std::string>{"Sounds/success", "Sounds/success"}));
    EXPECT_EQ(Played(v2), std::vector<std::string>{"Sounds/claimcoin"});

    const size_t before = audio.played.size();
    Global::Instance().AddCoin(100);
    Global::Instance().AddCoin(-50);
    ASSERT_EQ(audio.played.size(), before + 2);
    EXPECT_EQ(audio.played[before].clip, "Sounds/claimcoin");
    EXPECT_EQ(audio.played[before + 1].clip, "Sounds/button");
}

TEST_F(SoundManagerTest, EffectsCutEachOffAndAreSilentWhileMuted) {
    sm->PlayEffect("button");
    sm->PlayEffect("success");  // the second cuts off the first on a single voice
    EXPECT_EQ(Played(effects), (std::vector<std::string>{"Sounds/button", "Sounds/success"}));
    Global::Instance().SetMutex(true);
    sm->PlayEffect("button");
    EXPECT_EQ(Played(effects).size(), 2u);
    EXPECT_TRUE(audio.playing[effects->channel()]);  // an effect already playing runs to its end
    Global::Instance().SetMutex(false);
    sm->PlayEffect("no-such-sound");  // no clip: nothing plays, nothing fails
    EXPECT_EQ(Played(effects).size(), 2u);
}

TEST_F(SoundManagerTest, MusicStartsOnceAndFollowsTheMuteSwitch) {
    sm->PlayBgMusic("bg1");
    sm->PlayBgMusic("bg1");  // asked again by every return to the main screen: no restart
    EXPECT_EQ(Played(music), std::vector<std::string>{"Sounds/bg1"});

    Global::Instance().SetMutex(true);
    sm->UpdateBgMusic();
    EXPECT_FALSE(music->isPlaying());
    sm->PlayBgMusic("bg2");  // muted: put on the source, not played
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(sm->audioBgName(), "bg2");

    Global::Instance().SetMutex(false);
    sm->UpdateBgMusic();  // the current clip, from the start
    EXPECT_EQ(Played(music), (std::vector<std::string>{"Sounds/bg1", "Sounds/bg2"}));
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, StartingMutedThenUnmutingBringsTheMusicAtOnce) {
    Global::Instance().SetMutex(true);
    sm->PlayBgMusic("bg1");  // the main screen asks for its track while the game is muted
    EXPECT_TRUE(Played(music).empty());
    Global::Instance().SetMutex(false);
    sm->UpdateBgMusic();  // the settings' sound switch, on
    EXPECT_EQ(Played(music), std::vector<std::string>{"Sounds/bg1"});
    EXPECT_TRUE(music->isPlaying());
    sm->PlayBgMusic("bg1");  // a later return to the main screen does not restart it
    EXPECT_EQ(Played(music).size(), 1u);
}

// Every button and toggle clicks, through the engine's one click event; a control names
// another sound or silence with a SoundEffect; a click whose handler plays its own effect is
// heard as that effect alone; muted, nothing clicks.
TEST_F(SoundManagerTest, EveryControlClicks) {
    auto n = std::make_unique<engine::Node>("Controls");
    auto* plain = n->CreateChild("Plain")->AddComponent<engine::Button>();
    auto* toggleNode = n->CreateChild("Toggle");
    auto* toggle = toggleNode->AddComponent<engine::Toggle>();
    auto* named = n->CreateChild("Named");
    auto* namedButton = named->AddComponent<engine::Button>();
    named->AddComponent<Tovrel::SoundEffect>()->soundId = "success";
    auto* silent = n->CreateChild("Silent");
    auto* silentButton = silent->AddComponent<engine::Button>();
    silent->AddComponent<Tovrel::SoundEffect>()->soundId = "";
    auto* collect = n->CreateChild("Collect")->AddComponent<engine::Button>();
    collect->onClick.AddListener([this] { sm->PlayEffect("claimcoin"); });
    auto* disabled = n->CreateChild("Disabled")->AddComponent<engine::Button>();
    disabled->interactable = false;
    eng.AddRoot(std::move(n));
    Frames(1);

    auto clickAndStep = [this](auto&& click) {
        const size_t before = audio.played.size();
        click();
        Frames(1);
        std::vector<std::string> out;
        for (size_t i = before; i < audio.played.size(); ++i) out.push_back(audio.played[i].clip);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(clickAndStep([&] { plain->Click(); }), V{"Sounds/button"});
    EXPECT_EQ(clickAndStep([&] { toggle->OnPointerClick({}); }), V{"Sounds/button"});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(clickAndStep([&] { namedButton->Click(); }), V{"Sounds/success"});
    EXPECT_EQ(clickAndStep([&] { silentButton->Click(); }), V{});
    EXPECT_EQ(clickAndStep([&] { collect->Click(); }), V{"Sounds/claimcoin"});
    EXPECT_EQ(clickAndStep([&] { disabled->Click(); }), V{});

    Global::Instance().SetMutex(true);
    EXPECT_EQ(clickAndStep([&] { plain->Click(); }), V{});
    // The sound switch itself: turning sound on clicks, turning it off does not.
    plain->onClick.AddListener([] { Global::Instance().SetMutex(!Global::Instance().Mutex()); });
    EXPECT_EQ(clickAndStep([&] { plain->Click(); }), V{"Sounds/button"});
    EXPECT_EQ(clickAndStep([&] { plain->Click(); }), V{});

    Global::Instance().SetMutex(false);
    engine::Node::DestroyImmediate(sm->node());  // no sound manager: a click plays nothing
    EXPECT_EQ(clickAndStep([&] { plain->Click(); }), V{});
}

}  // namespace
