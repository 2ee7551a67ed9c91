/*
 * Drives the panel manager and the console through simulated taps on a null renderer, then checks
 * node states and label texts. The fixture builds the same roots for each test, and nodes are
 * looked up by path or name. The engine is stepped only inside Run and Tap, so a test must call
 * one of them for frames to pass.
 */
#include <gtest/gtest.h>

#include "app/FrameworkTemplates.h"
#include "console/VConsole.h"
#include "engine/Engine.h"
#include "i18n/I18N.h"
#include "platform/Log.h"

namespace ui = app::framework_ui;

namespace {

class FrameworkTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        eng.SetRenderer(&renderer);
        eng.AddRoot(ui::MakeI18NRoot());
        eng.AddRoot(ui::MakeGuiManagerRoot({{ui::MakePanelCard("SettingPanel", "OK"), true, ""}}));
        eng.AddRoot(ui::MakeVConsoleRoot());
        Run(0.05f);
    }
    void TearDown() override { platform::Log::SetEchoToStderr(true); }
    // Rounds to whole frames: 0.05 s gives 3 steps and 0.6 s gives 36. Without the added 0.5, a
    // product just under a whole number would lose a frame.
    void Run(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) eng.Step(1.0f / 60);
    }
    // Averaging two opposite corners gives the centre in world space. Press and release share
    // pointer id 7 and fall between the same two frames.
    void Tap(engine::Node* n) {
        engine::Vec2 c[4];
        n->GetWorldCorners(c);
        engine::Vec2 mid = (c[0] + c[2]) * 0.5f;
        eng.PointerDown(7, mid);
        eng.PointerUp(7, mid);
        eng.Step(1.0f / 60);
    }
    // Declared before the engine, which is given its address, so it is destroyed after the engine.
    engine::NullRenderer renderer;
    engine::Engine eng;
};

TEST_F(FrameworkTemplatesTest, CardOpensTranslatedAndClosesByItsButton) {
    auto* gm = Tovrel::GuiManager::Instance();
    gm->ShowUi("SettingPanel");
    Run(0.6f);
    engine::Node* card = gm->GetPanelNode("SettingPanel");
    engine::Node* close = card->Find("BtnClose");
    EXPECT_EQ(close->Find("Label")->GetComponent<engine::Text>()->text(), "Close");
    Tovrel::I18N::Instance()->SetLang("AR");
    // No frame is stepped after SetLang, so the open card's label must change at once.
    EXPECT_EQ(close->Find("Label")->GetComponent<engine::Text>()->text(), "إغلاق");
    EXPECT_TRUE(eng.FindNode("GuiManager/Mask") != nullptr);
    Tap(close);
    Run(0.6f);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(eng.FindNode("GuiManager/Mask"), nullptr);  // hidden again
}

TEST_F(FrameworkTemplatesTest, CornerRevealsTheConsoleAndItShowsLines) {
    engine::Node* corner = eng.FindNode("VConsole/Trigger");
    ASSERT_NE(corner, nullptr);
    for (int i = 0; i < 10; ++i) Tap(corner);
    engine::Node* bar = eng.FindNode("VConsole/Bar");
    ASSERT_NE(bar, nullptr);
    Tap(bar->Find("BtnShow"));
    ASSERT_NE(eng.FindNode("VConsole/Panel"), nullptr);
    Tovrel::VConsole::Log("hello {0}", 1);
    Run(0.05f);
    engine::Node* list = eng.FindNode("VConsole/Panel/List");
    ASSERT_EQ(list->childCount(), 1u);
    EXPECT_EQ(list->GetChild(0)->GetComponent<engine::Text>()->text(), "hello 1");
    Tap(bar->Find("BtnClear"));
    EXPECT_EQ(list->childCount(), 0u);
}

}  // namespace
