/*
 * Drives the panel manager with recording panels, a stepped clock and a fixed-width font. Showing
 * a panel clones its registered template or reuses the earlier clone, places the mask and runs an
 * opening effect; hiding plays the effect back and then detaches the node. The panels write each
 * lifecycle call into one list, so tests can compare the exact order, callbacks included. Child
 * order under the manager stands for stacking, with the tip last. Time moves only through engine
 * steps, so what is expected before a step must happen inside the call itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "framework/GuiManager.h"
#include "framework/PanelBase.h"
#include "platform/Log.h"

using Tovrel::GuiManager;
using Tovrel::PanelBase;
using Tovrel::PanelParams;

namespace {

// Where the panels write their calls. It is global because the manager clones the panels itself,
// which leaves the test no chance to hand each one a list. While it is null nothing is recorded.
std::vector<std::string>* g_calls = nullptr;

// Records every lifecycle call as "Name:call".
class RecPanel : public engine::ComponentT<RecPanel, PanelBase> {
public:
    // The base runs before the note here but after it in OnHide. That fixes the order in the list:
    // showCb comes before A:show, while A:hide comes before hideCb.
    void OnShow(std::optional<PanelParams> p) override { PanelBase::OnShow(std::move(p)); Note("show"); }
    void OnHide() override { Note("hide"); PanelBase::OnHide(); }
    void OnShowEnd() override { Note("showEnd"); PanelBase::OnShowEnd(); }
    void OnHideEnd() override { Note("hideEnd"); PanelBase::OnHideEnd(); }
    void UpdateView() override { Note("update"); }
    // Uses PanelName(), so the entries read "A:show" although the node is called "A(Clone)".
    void Note(const char* what) { if (g_calls) g_calls->push_back(PanelName() + ":" + what); }
};

// Every text is 10 units per byte wide.
class FixedMetrics : public engine::IFontMetrics {
public:
    // Ignores the font size, so expected widths can be worked out from the text alone.
    float MeasureWidth(std::string_view t, float, bool) override { return 10.0f * static_cast<float>(t.size()); }
};
class MetricsRenderer : public engine::NullRenderer {
public:
    engine::IFontMetrics* Metrics() override { return &metrics; }
    FixedMetrics metrics;
};

// Builds a detached node to clone from. The close button has no handler here; making it work is
// left to the manager.
engine::NodeTemplate PanelTemplate(const std::string& name, bool withClose = false) {
    auto n = std::make_shared<engine::Node>(name);
    n->SetSizeDelta({400, 300});
    n->AddComponent<engine::Image>();
    n->AddComponent<RecPanel>();
    if (withClose) n->CreateChild("BtnClose")->AddComponent<engine::Button>();
    return n;
}

// Sets up a manager by hand with the children it looks for, Mask and TipBg with its LabTip.
// Declaration order matters: the engine is destroyed before the renderer it points to, but after
// the list of calls.
class GuiManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        g_calls = &calls;
        eng.SetRenderer(&renderer);
        auto root = std::make_unique<engine::Node>("GuiManager");
        root->StretchToParent();
        // The pointer stays valid once the root is handed to the engine, since only ownership
        // moves.
        gm = root->AddComponent<GuiManager>();
        auto* mask = root->CreateChild("Mask");
        mask->AddComponent<engine::Image>();
        mask->SetActive(false);
        auto* tip = root->CreateChild("TipBg");
        tip->SetSizeDelta({100, 60});
        auto* ani = tip->AddComponent<engine::Animator>();
        ani->states = {{"idle", 0, false, nullptr}, {"showTip", 2, false, nullptr}};
        tip->CreateChild("LabTip")->AddComponent<engine::Text>();
        // Each entry is a template, whether the panel is modal and so gets the mask, and its
        // effect: empty for the default scaling, "none" for instant. The entry with a null
        // template checks that the manager copes with one.
        gm->SetRegistrations({{PanelTemplate("A"), true, ""},
                              {PanelTemplate("B"), true, ""},
                              {PanelTemplate("C"), false, ""},
                              {PanelTemplate("Instant"), true, "none"},
                              {nullptr, true, ""},
                              {PanelTemplate("SignInPanel", true), true, "none"}});
        eng.AddRoot(std::move(root));
        eng.Step(1.0f / 60);
    }
    void TearDown() override {
        // Cleared first, because the list is destroyed before the engine and panels going down
        // with it must not write to it.
        g_calls = nullptr;
        platform::Log::SetEchoToStderr(true);
    }

    void Run(float seconds) {
        // Adds half a frame before cutting to whole steps: 0.45 s gives 27 steps, 0.1 s gives 6.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) eng.Step(1.0f / 60);
    }
    // The manager's shown children, in order.
    std::vector<std::string> Shown() const {
        // Inactive children are left out, so a hidden mask does not appear, and neither does a
        // closed panel.
        std::vector<std::string> out;
        for (auto& c : gm->node()->children())
            if (c->activeSelf()) out.push_back(c->name());
        return out;
    }
    using V = std::vector<std::string>;

    MetricsRenderer renderer;
    engine::Engine eng;
    GuiManager* gm = nullptr;
    std::vector<std::string> calls;
};

TEST_F(GuiManagerTest, PanelIsMadeOnceAndReused) {
    gm->ShowUi("C");
    engine::Node* first = gm->GetPanelNode("C");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "C(Clone)");
    // The effect lasts half a second; 0.6 s is used throughout to be past its end.
    Run(0.6f);
    gm->HideUi("C");
    Run(0.6f);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), nullptr);  // closed panels leave the manager
    gm->ShowUi("C");
    // Same node as before: the manager keeps a closed panel although it has no parent, and puts it
    // back under itself on reopening.
    EXPECT_EQ(gm->GetPanelNode("C"), first);
    EXPECT_EQ(first->parent(), gm->node());
    // UpdateView runs at each opening, not just when the panel is made.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "C:update"), 2);
}

TEST_F(GuiManagerTest, LifecycleAndCallbackKeysInOrder) {
    PanelParams p{{"showCb", [&] { calls.push_back("showCb"); }},
                  {"showEndCb", [&] { calls.push_back("showEndCb"); }},
                  {"hideCb", [&] { calls.push_back("hideCb"); }},
                  {"hideEndCb", [&] { calls.push_back("hideEndCb"); }},
                  {"coin", 50},
                  {"title", "Hi"}};
    gm->ShowUi("A", p);
    // All of this happens inside ShowUi, before any step: the view is filled first, then the
    // callback and the show hook run.
    EXPECT_EQ(calls, (V{"A:update", "showCb", "A:show"}));
    auto* panel = gm->GetPanel<RecPanel>("A");
    EXPECT_EQ(panel->params().at("coin").ToInt(), 50);
    EXPECT_EQ(panel->params().at("title").ToString(), "Hi");
    Run(0.45f);
    EXPECT_EQ(calls.size(), 3u);  // the effect takes half a second
    // 27 + 6 steps make 0.55 s, just past the end of the effect, so showEnd is recorded before the
    // hide below.
    Run(0.1f);
    gm->HideUi("A");
    Run(0.6f);
    EXPECT_EQ(calls, (V{"A:update", "showCb", "A:show", "A:showEnd", "showEndCb", "A:hide", "hideCb", "A:hideEnd",
                        "hideEndCb"}));
    // A later opening without parameters forgets the callbacks.
    calls.clear();
    // Parameters belong to one opening. Were the old ones kept, the four callbacks would fire
    // again here.
    gm->ShowUi("A");
    Run(0.6f);
    EXPECT_EQ(calls, (V{"A:update", "A:show", "A:showEnd"}));
    EXPECT_TRUE(panel->params().empty());
}

TEST_F(GuiManagerTest, MaskSitsBelowTheNewestModalPanel) {
    gm->ShowUi("A");
    EXPECT_EQ(Shown(), (V{"Mask", "A(Clone)", "TipBg"}));
    gm->ShowUi("B");
    // Showing B moves the one mask up to just below B, so A falls behind it. Closing B has to move
    // it back below A.
    EXPECT_EQ(Shown(), (V{"A(Clone)", "Mask", "B(Clone)", "TipBg"}));
    gm->HideUi("B");
    Run(0.6f);
    EXPECT_EQ(Shown(), (V{"Mask", "A(Clone)", "TipBg"}));
    gm->HideUi("A");
    Run(0.6f);
    EXPECT_EQ(Shown(), (V{"TipBg"}));
}

TEST_F(GuiManagerTest, ClosingModalUnderNonModalKeepsMaskBelowIt) {
    gm->ShowUi("A");
    gm->ShowUi("C");
    EXPECT_EQ(Shown(), (V{"Mask", "A(Clone)", "C(Clone)", "TipBg"}));
    gm->HideUi("A");
    Run(0.6f);
    // The mask was made for A, yet it stays while C is open, although C alone would not bring it
    // up. It must move to directly below C.
    EXPECT_EQ(Shown(), (V{"Mask", "C(Clone)", "TipBg"}));
    gm->CloseAllUi();
    EXPECT_EQ(Shown(), (V{"C(Clone)", "TipBg"}));  // the mask goes at once, the panel after its effect
    Run(0.6f);
    EXPECT_EQ(Shown(), (V{"TipBg"}));
}

TEST_F(GuiManagerTest, DefaultEffectScalesOtherEffectsAreInstant) {
    gm->ShowUi("A");
    engine::Node* a = gm->GetPanelNode("A");
    // The starting scale is set during ShowUi, so the panel is never seen at full size before it
    // grows.
    EXPECT_FLOAT_EQ(a->localScale().x, 0.3f);
    Run(0.3f);
    EXPECT_GT(a->localScale().x, 1.0f);  // back-out overshoots before settling
    Run(0.3f);
    EXPECT_FLOAT_EQ(a->localScale().x, 1.0f);
    gm->HideUi("A");
    Run(0.45f);
    // After 27 of 30 steps the panel is nearly closed but still active; it is switched off only at
    // the end.
    EXPECT_LT(a->localScale().x, 0.7f);
    EXPECT_TRUE(a->activeSelf());

    calls.clear();
    // No step runs from here on, so A's unfinished close adds nothing to the list, and every entry
    // comes from the calls themselves.
    gm->ShowUi("Instant");
    EXPECT_EQ(calls, (V{"Instant:update", "Instant:show", "Instant:showEnd"}));
    EXPECT_FLOAT_EQ(gm->GetPanelNode("Instant")->localScale().x, 1.0f);
    gm->HideUi("Instant");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "Instant:hideEnd");
    EXPECT_FALSE(gm->GetPanelNode("Instant")->activeSelf());
}

TEST_F(GuiManagerTest, CloseButtonClosesThePanelByItsName) {
    gm->ShowUi("SignInPanel");
    engine::Node* n = gm->GetPanelNode("SignInPanel");
    ASSERT_EQ(n->name(), "SignInPanel(Clone)");
    // The node carries the "(Clone)" suffix but the registration does not, so the button has to
    // close by the registered name. With the effect "none" the panel is gone when Click returns.
    n->Find("BtnClose")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(n->activeSelf());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "SignInPanel:hideEnd");
}

TEST_F(GuiManagerTest, TipBackgroundFollowsTheMeasuredLabel) {
    gm->ShowTip("twenty characters!!!");
    eng.Step(1.0f / 60);
    engine::Node* bg = gm->node()->Find("TipBg");
    // 20 characters at 10 units are 200, and the background adds 40: 240. For "short" it is 50 +
    // 40 = 90, so the background shrinks again too.
    EXPECT_FLOAT_EQ(bg->Find("LabTip")->RectSize().x, 200);
    EXPECT_FLOAT_EQ(bg->RectSize().x, 240);
    EXPECT_EQ(bg->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name, "showTip");
    gm->ShowTip("short");
    eng.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(bg->RectSize().x, 90);
    // A tip wider than the screen takes a smaller size and stays on it; the next one is back
    // at the label's own size.
    auto* label = bg->Find("LabTip")->GetComponent<engine::Text>();
    const float size = label->fontSize;
    // Measures 1200 units at the stub's fixed width.
    gm->ShowTip(std::string(120, 'x'));
    eng.Step(1.0f / 60);
    EXPECT_LE(bg->RectSize().x, engine::Engine::kDesignWidth - 2 * GuiManager::kTipMargin);
    EXPECT_LT(label->fontSize, size);
    gm->ShowTip("short");
    eng.Step(1.0f / 60);
    // The smaller size must not stick, or each long tip would leave the later ones smaller.
    EXPECT_FLOAT_EQ(label->fontSize, size);
    EXPECT_FLOAT_EQ(bg->RectSize().x, 90);
    // Tips stay above every panel.
    gm->ShowUi("A");
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "TipBg");
}

TEST_F(GuiManagerTest, LoopRunsUntilItsCallbackSaysStop) {
    int once = 0;
    // Returning true ends the loop. This one stops on its first call, which is made inside Loop
    // itself, so once stays 1 through the ten seconds below.
    gm->Loop(2, [&] { ++once; return true; });
    EXPECT_EQ(once, 1);  // called at once
    std::vector<double> at;
    gm->Loop(2, [&] {
        at.push_back(eng.time());
        return at.size() == 3;
    });
    // Calls fall at about 0, 2 and 4 s and the third ends the loop; ten seconds leave room for
    // more calls if it did not stop.
    Run(10);
    EXPECT_EQ(once, 1);
    ASSERT_EQ(at.size(), 3u);
    // The tolerance is slightly more than one frame of 1/60 s, since calls can only happen on a
    // step.
    EXPECT_NEAR(at[1] - at[0], 2, 0.02);
    EXPECT_NEAR(at[2] - at[1], 2, 0.02);
}

TEST_F(GuiManagerTest, TimedTasksEndWhenTheManagerIsHidden) {
    int loops = 0, delays = 0;
    gm->Loop(1, [&] { ++loops; return false; });
    gm->Delay(1.5f, [&] { ++delays; });
    Run(1.2f);
    // At 1.2 s the loop has run at 0 and 1 s. Its next call at 2 s and the delay at 1.5 s both
    // fall in the hidden time and must not come.
    gm->node()->SetActive(false);
    Run(3);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(delays, 0);
}

TEST_F(GuiManagerTest, UnregisteredNameIsLoggedAndChangesNothing) {
    gm->ShowUi("A");
    V before = Shown();
    platform::LogCapture log;
    gm->ShowUi("SettingPanel");
    gm->HideUi("SettingPanel");
    // One message from showing and one from hiding; neither call creates an entry for the name.
    EXPECT_EQ(log.Count("not exist ui: SettingPanel"), 2);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(gm->GetPanelNode("SettingPanel"), nullptr);
}

TEST_F(GuiManagerTest, ReopeningWhileClosingFinishesTheCloseFirst) {
    gm->ShowUi("A");
    Run(0.6f);
    gm->HideUi("A");
    // 0.2 s into the half-second close, so the panel is still shrinking when it is shown again.
    Run(0.2f);
    calls.clear();
    gm->ShowUi("A");
    // The pending close is completed inside ShowUi, before the new opening starts. Left running,
    // it would later switch off and detach the panel just reopened, which the checks below rule
    // out.
    EXPECT_EQ(calls, (V{"A:hideEnd", "A:update", "A:show"}));
    Run(0.6f);
    engine::Node* a = gm->GetPanelNode("A");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->parent(), gm->node());
    EXPECT_FLOAT_EQ(a->localScale().x, 1.0f);
    EXPECT_EQ(Shown(), (V{"Mask", "A(Clone)", "TipBg"}));
}

TEST_F(GuiManagerTest, PanelsLiveAcrossSceneSwitches) {
    // The scene holds no manager of its own, so the one found after the switch must be the one
    // from SetUp.
    eng.RegisterScene("Game", [](std::vector<std::unique_ptr<engine::Node>>& roots) {
        roots.push_back(std::make_unique<engine::Node>("Board"));
    });
    gm->ShowUi("C");
    Run(0.6f);
    // Closing C before the switch covers a panel without a parent, which belongs to no scene tree;
    // A covers one that is open and has to be closed by the switch.
    gm->HideUi("C");
    Run(0.6f);
    engine::Node* c = gm->GetPanelNode("C");
    gm->ShowUi("A");
    engine::Node* a = gm->GetPanelNode("A");
    gm->SwitchScene("Game");
    Run(0.6f);
    EXPECT_EQ(eng.activeScene(), "Game");
    EXPECT_EQ(GuiManager::Instance(), gm);
    EXPECT_EQ(gm->GetPanelNode("A"), a);  // closed by the switch, kept through the load
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(gm->GetPanelNode("C"), c);
    gm->ShowUi("C");
    EXPECT_EQ(gm->GetPanelNode("C"), c);
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(GuiManagerTest, PanelWhoseNodeIsGoneIsMadeAnew) {
    gm->ShowUi("C");
    // Destroyed behind the manager's back while still open.
    engine::Node::Destroy(gm->GetPanelNode("C"));
    eng.Step(1.0f / 60);
    // The manager must notice that the node is gone and give null, not an old pointer.
    EXPECT_EQ(gm->GetPanelNode("C"), nullptr);
    platform::LogCapture log;
    gm->ShowUi("C");
    engine::Node* again = gm->GetPanelNode("C");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_TRUE(log.Contains("making it anew"));
    // The lost panel no longer counts as active; with it the count would be 2.
    EXPECT_EQ(gm->GetActivePanelCnt(), 1);
}

}  // namespace
