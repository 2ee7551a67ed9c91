// The value animation: back-and-forth legs that start from the exact end of the leg before,
// the easings, reuse of one component per type, the missing-target error, the delayed start
// and the text swap.
#include <gtest/gtest.h>

#include "board/UIAnimation.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace {

using engine::Node;

class UIAnimationTest : public ::testing::Test {
protected:
    Node* Root() {
        if (!root) root = eng.AddRoot(std::make_unique<Node>("anim"));
        return root;
    }
    // Quarter seconds add up exactly in floats, so the checks need no slack for drift.
    void Run(float seconds, float dt = 0.25f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) eng.Step(dt);
    }
    engine::Engine eng;
    Node* root = nullptr;
};

TEST_F(UIAnimationTest, ReverseLoopRunsBackAndForthWithoutCarryingTimeOver) {
    auto* group = Root()->AddComponent<engine::AlphaGroup>();
    UIAnimation* a = UIAnimation::Alpha(group, 0.3f, 0.9f, 1);
    a->loopType = UIAnimation::LoopType::Reverse;
    a->Play();
    const float expected[] = {0.45f, 0.6f, 0.75f, 0.9f, 0.75f, 0.6f, 0.45f, 0.3f, 0.45f};
    for (float want : expected) {
        Run(0.25f);
        EXPECT_NEAR(group->alpha(), want, 1e-5f);
    }
    EXPECT_TRUE(a->IsPlaying());
    // A frame that overshoots the end of a leg ends it on the end value; the next leg starts at 0.
    a->Stop();
    UIAnimation* b = UIAnimation::Alpha(group, 0, 1, 1);
    b->loopType = UIAnimation::LoopType::None;
    b->Play();
    Run(0.8f, 0.4f);
    Run(0.4f, 0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    Run(0.4f, 0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);  // not looping: it stays
}

TEST_F(UIAnimationTest, StylesAtHalfTimeAndAZeroDuration) {
    struct Case {
        UIAnimation::Style style;
        float duration;
        float afterOneFrame;  // from 0 to 1, one frame of 0.25 s
    } cases[] = {
        {UIAnimation::Style::Linear, 0.5f, 0.5f},
        {UIAnimation::Style::EaseIn, 0.5f, 0.125f},
        {UIAnimation::Style::EaseOut, 0.5f, 0.875f},
        {UIAnimation::Style::Linear, 0, 1},  // the first frame applies the end value
    };
    for (const Case& c : cases) {
        Node* n = Root()->CreateChild("n");
        UIAnimation* a = UIAnimation::PositionX(n, 0, 1, c.duration);
        a->style = c.style;
        auto finished = std::make_shared<Node*>(nullptr);
        a->SetOnAnimationFinished([finished](Node* at) { *finished = at; });
        a->Play();
        Run(0.25f);
        EXPECT_NEAR(n->anchoredPosition().x, c.afterOneFrame, 1e-5f) << static_cast<int>(c.style) << " " << c.duration;
        EXPECT_EQ(*finished == n, c.duration == 0);
        Node::DestroyImmediate(n);
    }
    // A custom curve may overshoot; the value is not clamped.
    Node* n = Root()->CreateChild("curve");
    UIAnimation* a = UIAnimation::ScaleY(n, 1, 2, 1);
    a->style = UIAnimation::Style::Custom;
    a->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    a->Play();
    Run(0.5f);
    EXPECT_NEAR(n->localScale().y, 2.5f, 1e-5f);
    EXPECT_EQ(n->localScale().x, 1);
}

TEST_F(UIAnimationTest, PreparingTwiceReusesTheComponentAndAFinishedOneRemovesItself) {
    auto* group = Root()->AddComponent<engine::AlphaGroup>();
    UIAnimation* first = UIAnimation::Alpha(group, 0.5f, 1);
    first->style = UIAnimation::Style::EaseOut;
    first->id = "pulse";
    UIAnimation* again = UIAnimation::Alpha(group, 0.2f, 0.7f, 2);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->duration, 2);
    EXPECT_EQ(again->toValue, 0.7f);
    EXPECT_FALSE(again->useCurrentFrom);
    EXPECT_EQ(again->style, UIAnimation::Style::EaseOut);
    EXPECT_EQ(UIAnimation::GetAnimationsById(root, "pulse").size(), 1u);
    EXPECT_NE(UIAnimation::PositionY(root, 3, 1), first);  // another type: another component

    again->Play();
    Run(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.7f);
    EXPECT_EQ(UIAnimation::GetAnimation(root, UIAnimation::Type::Alpha), nullptr);
    // The next preparation gets a fresh component, starting from the current value.
    UIAnimation* fresh = UIAnimation::Alpha(group, 0.1f, 1);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->style, UIAnimation::Style::Linear);
    fresh->Play();
    EXPECT_FLOAT_EQ(fresh->fromValue, 0.7f);
}

TEST_F(UIAnimationTest, PlayWithoutItsTargetLogsAndDoesNothing) {
    platform::LogCapture log;
    auto* a = Root()->AddComponent<UIAnimation>();
    a->type = UIAnimation::Type::Alpha;
    a->duration = 1;
    a->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(log.Contains("Alpha animation on node anim: the node has no alpha group"));
}

TEST_F(UIAnimationTest, DelayedStartAppliesTheFirstValueAtOnceAndRunsAfterTheDelay) {
    Node* n = Root();
    UIAnimation* a = UIAnimation::Width(n, 200, 300, 1);
    a->startDelay = 0.5f;
    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_EQ(n->sizeDelta().x, 200);
    Run(0.5f);
    EXPECT_EQ(n->sizeDelta().x, 200);
    Run(0.75f);
    EXPECT_GT(n->sizeDelta().x, 200);
    EXPECT_LT(n->sizeDelta().x, 300);
    EXPECT_EQ(n->sizeDelta().y, 100);  // the other component is kept
    // A stop during the wait calls the start off.
    a->Play();
    a->Stop();
    Run(1);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(n->sizeDelta().x, 200);
}

TEST_F(UIAnimationTest, SwapTextFadesOutChangesTheTextAndFadesIn) {
    auto* label = Root()->AddComponent<engine::Text>();
    label->SetText("old");
    label->SetColor({1, 0, 0, 1});
    UIAnimation::SwapText(label, "new", 1);
    Run(0.25f);
    EXPECT_EQ(label->text(), "old");
    EXPECT_LT(label->color().a, 1);
    Run(0.25f);
    EXPECT_EQ(label->text(), "new");
    EXPECT_FLOAT_EQ(label->color().a, 0);
    Run(0.75f);
    EXPECT_FLOAT_EQ(label->color().a, 1);
    EXPECT_FLOAT_EQ(label->color().r, 1);
}

}  // namespace
