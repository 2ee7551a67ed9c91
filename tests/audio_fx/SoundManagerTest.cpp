// Music and effects under the one mute switch, and the click sound of buttons.
#include <gtest/gtest.h>

#include "AudioFxFixture.h"

namespace {

class SoundManagerTest : public audiotest::AudioFxFixture {};

TEST_F(SoundManagerTest, EffectsCutEachOffAndAreSilentWhileMuted) {
    sm->PlayEffect("button");
    sm->PlayEffect("success");  // the second cuts off the first on the one effects source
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
    sm->PlayBgMusic("bg2");  // muted: neither played nor remembered
    EXPECT_EQ(sm->audioBgName(), "bg1");

    Global::Instance().SetMutex(false);
    sm->UpdateBgMusic();  // the current clip again, from the start
    EXPECT_EQ(Played(music), (std::vector<std::string>{"Sounds/bg1", "Sounds/bg1"}));
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, StartingMutedThenUnmutingPlaysTheEditorClip) {
    Global::Instance().SetMutex(true);
    music->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Sounds/editor", "", 0});
    sm->PlayBgMusic("bg1");
    EXPECT_TRUE(Played(music).empty());
    Global::Instance().SetMutex(false);
    sm->UpdateBgMusic();
    EXPECT_EQ(Played(music), std::vector<std::string>{"Sounds/editor"});
}

TEST_F(SoundManagerTest, AButtonWithSoundEffectClicksItsSound) {
    auto n = std::make_unique<engine::Node>("Btn");
    auto* button = n->AddComponent<engine::Button>();
    n->AddComponent<Tovrel::SoundEffect>();
    auto* other = n->CreateChild("Other");
    auto* coinButton = other->AddComponent<engine::Button>();
    other->AddComponent<Tovrel::SoundEffect>()->soundId = "claimcoin";
    eng.AddRoot(std::move(n));
    button->Click();
    coinButton->Click();
    EXPECT_EQ(Played(effects), (std::vector<std::string>{"Sounds/button", "Sounds/claimcoin"}));

    const size_t before = audio.played.size();
    engine::Node::DestroyImmediate(sm->node());  // no sound manager: a click plays nothing
    button->Click();
    EXPECT_EQ(audio.played.size(), before);
}

}  // namespace
