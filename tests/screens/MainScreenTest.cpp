// The main screen built by its scene: what the first start of a run offers, the language it
// settles on, the entries' counts and states, and the view switcher's dropping of requests
// made while it switches.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "app/scenes/MainScene.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/GuiManager.h"
#include "platform/Log.h"
#include "platform/SystemInfo.h"
#include "screens/BundleItem.h"
#include "screens/BundleView.h"
#include "screens/DragScroll.h"
#include "screens/LevelItem.h"
#include "screens/LevelView.h"
#include "screens/MainScreen.h"
#include "screens/PackItem.h"
#include "screens/PackView.h"
#include "screens/SwitchPanels.h"
#include "screens/ViewList.h"

using Tovrel::GuiManager;

namespace {

// SetUp() only registers the scene, so a test can write a save or set Global's fields before
// Start() builds the screen from them. Everything after that advances through Frames(), and the
// tests read the outcome from the node tree, the view list and the save.
class MainScreenTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The scene's own catalogue (the shipped packs) replaces the fixture's.
        Global::SetCatalogue(nullptr);
        platform::Log::SetEchoToStderr(false);
        engine::Resources::SetRoot(std::string(TESSERA_SOURCE_DIR) + "/assets");
        // Pinned so that the language expected from a first start doesn't depend on the machine
        // running the tests.
        platform::SystemInfo::OverrideLanguage(platform::SystemLanguage::German);
        eng.SetRenderer(&renderer);
        app::RegisterMainScene(eng);
    }
    void TearDown() override {
        platform::SystemInfo::ClearLanguageOverride();
        platform::Log::SetEchoToStderr(true);
        DataFixture::TearDown();
    }
    // Call this after the save and Global are prepared; TheMain() and Views() have nothing to find
    // until it has run.
    void Start() {
        eng.LoadScene("Main");
        Frames(2);
    }
    void Frames(int n) {
        // Sixty steps make one second, so Frames(30) is half a second of engine time.
        for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
    }
    // False also when there is no manager or the panel has no node, so an expectation of false
    // doesn't prove that the panel was ever created.
    bool Shown(const std::string& panel) {
        engine::Node* n = GuiManager::Exists() ? GuiManager::Instance()->GetPanelNode(panel) : nullptr;
        return n && n->activeSelf();
    }
    Main* TheMain() { return eng.FindObjectOfType<Main>(); }
    ViewList* Views() { return TheMain()->viewList.get(); }

    engine::Engine eng;
    engine::NullRenderer renderer;
};

TEST_F(MainScreenTest, FirstStartOffersTheSignInAndTakesTheSystemLanguage) {
    Start();
    EXPECT_TRUE(Shown("SignInPanel"));
    EXPECT_FALSE(Shown("ContinuePanel"));
    EXPECT_EQ(Save()["lang"], "DE");
    EXPECT_EQ(Tovrel::I18N::Instance()->GetLang(), "DE");
    // View indices run 0 for bundles, 1 for packs and 2 for levels.
    EXPECT_EQ(Views()->curViewIdx(), 0);
    EXPECT_EQ(Views()->node()->Find("BundleView/ListBundle")->childCount(), 5u);
}

TEST_F(MainScreenTest, ALevelInProgressIsOfferedInsteadOfTheSignIn) {
    WriteSave(R"({"lang":"FR","lastLevelSave":{"bundle":1,"pack":0,"level":2,"shapes":[]}})");
    Start();
    EXPECT_TRUE(Shown("ContinuePanel"));
    EXPECT_FALSE(Shown("SignInPanel"));
    EXPECT_EQ(Tovrel::I18N::Instance()->GetLang(), "FR") << "a stored language wins over the system's";
}

TEST_F(MainScreenTest, LevelEntriesShowPassedCurrentAndLockedLevels) {
    // Three levels passed in the first pack: entries 0 to 2 read as passed, entry 3 is the current
    // one and entry 4 is locked, with no number and a disabled button.
    WriteSave(R"({"lastSignTime":"0","buddle":0,"pack":0,"lvDatas":[[3]]})");
    Global::Instance().IsGameBack = true;  // back from the game: the level view at once
    Start();
    ASSERT_EQ(Views()->curViewIdx(), 2);
    engine::Node* list = Views()->node()->Find("LevelView/ScrollArea/ListLevel");
    auto level = [&](int i) { return list->GetChild(static_cast<size_t>(i))->GetComponent<LevelItem>(); };
    EXPECT_EQ(level(2)->textLevel->text(), "3");
    EXPECT_EQ(level(2)->imageBtn->sprite->path, "art/level-pass");
    EXPECT_EQ(level(3)->imageBtn->sprite->path, "art/level-current");
    EXPECT_EQ(level(4)->textLevel->text(), "");
    EXPECT_FALSE(level(4)->node()->GetComponent<engine::Button>()->interactable);
    // A grid scrolled down starts at its top again when the view is rebuilt.
    list->SetLocalPosition({0, 200, 0});
    // Selecting the view already shown still rebuilds it, and the effect is checked without
    // stepping a frame.
    Views()->SelView(2);
    EXPECT_EQ(list->localPosition().y, 0);
    // The pack's entry counts the same three.
    Views()->SelView(1);
    auto* pack = Views()->node()->Find("PackView/ListPack")->GetChild(0)->GetComponent<PackItem>();
    EXPECT_EQ(pack->textProgress->text(), "3/21");
}

TEST_F(MainScreenTest, ADragOnTheLevelGridChoosesNothingATapChoosesTheLevel) {
    // Signed in today, so no panel covers the list.
    WriteSave(R"({"lastSignTime":")" + std::to_string(platform::Clock::NowTicks()) +
              R"(","buddle":0,"pack":0,"level":5,"lvDatas":[[3]]})");
    Global::Instance().IsGameBack = true;
    Start();
    // Entry 1 differs from the saved level 5, so a choice made by either gesture would show in the
    // save.
    engine::Node* item = Views()->node()->Find("LevelView/ScrollArea/ListLevel")->GetChild(1);
    const engine::Vec2 at = item->TransformPoint(item->rect().center());
    eng.PointerDown(0, at);
    Frames(1);
    eng.PointerMove(0, at + engine::Vec2{0, 40});
    Frames(1);
    // Back to the starting point, so that press and release both land on the same entry and only
    // the movement between them sets this apart from a tap.
    eng.PointerMove(0, at);
    Frames(1);
    eng.PointerUp(0, at);
    Frames(1);
    EXPECT_EQ(Save()["level"], 5) << "a drag is a scroll, not a choice";
    // The same point without movement does choose the level, which shows that the drag above was
    // over a live entry.
    eng.PointerDown(0, at);
    Frames(1);
    eng.PointerUp(0, at);
    Frames(1);
    EXPECT_EQ(Save()["level"], 1);
}

TEST_F(MainScreenTest, ASecondChoiceDuringTheSwitchIsDroppedButStillSaved) {
    Global::Instance().Init();
    // Signed in just now, which keeps the sign-in panel closed when the switch ends.
    Global::Instance().SetLastSignTime(platform::Clock::NowTicks());
    Start();
    engine::Node* list = Views()->node()->Find("BundleView/ListBundle");
    TheMain()->OnSelBundle(list->GetChild(1)->GetComponent<BundleItem>());
    // No frame passes between the two choices, so this one arrives while the first is still
    // switching: its bundle is saved, but its view request is dropped.
    TheMain()->OnSelBundle(list->GetChild(2)->GetComponent<BundleItem>());
    EXPECT_EQ(Save()["buddle"], 2);
    EXPECT_TRUE(Views()->isSeling);
    Frames(30);  // 0.5 s: still hiding
    EXPECT_EQ(Views()->curViewIdx(), 0);
    // Forty frames in all, about 0.67 s, by which time the pack view is current and isSeling is
    // clear, so the step back below is accepted.
    Frames(10);
    EXPECT_EQ(Views()->curViewIdx(), 1);
    EXPECT_FALSE(Views()->isSeling);
    EXPECT_FALSE(Shown("SignInPanel")) << "signed in today";
    TheMain()->OnBtnBack();
    Frames(45);
    EXPECT_EQ(Views()->curViewIdx(), 0);
}

}  // namespace
