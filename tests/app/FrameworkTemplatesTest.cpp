/*
 * Builds the language, panel and console trees in an engine, drives them with pointer input and
 * fixed frames of a sixtieth of a second, and checks what their nodes then show. The fixture's
 * tests work on a null renderer and reach the managers through their static instances once the
 * roots are added. Input goes in as screen points, and frames are stepped before results that need
 * time are read. A last test, built only with the backends, measures label widths against real
 * fonts and so needs the SDL renderer.
 */
#include <gtest/gtest.h>

#include "app/templates/FrameworkTemplates.h"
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
    void Run(float s) {
        // Adding a half before the cut rounds to whole frames: 0.6 s gives 36.5 and so 36 steps,
        // 0.05 s gives 3. Anything under half a frame steps nothing.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) eng.Step(1.0f / 60);
    }
    // Corners 0 and 2 are opposite, so their mean is the node's centre. Press and release happen
    // at that point with no frame between them, and one frame follows, so callers may check direct
    // effects without another Run.
    void Tap(engine::Node* n) {
        engine::Vec2 c[4];
        n->GetWorldCorners(c);
        engine::Vec2 mid = (c[0] + c[2]) * 0.5f;
        eng.PointerDown(7, mid);
        eng.PointerUp(7, mid);
        eng.Step(1.0f / 60);
    }
    // Declared before the engine, so it is destroyed after it; the engine holds a pointer to this
    // renderer until its own end.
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
    // No frame is stepped after SetLang: the label has to change within the call itself.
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
    // The {0} is filled from the argument, giving "hello 1". The line is looked for in the list
    // only after a few frames.
    Tovrel::VConsole::Log("hello {0}", 1);
    Run(0.05f);
    engine::Node* list = eng.FindNode("VConsole/Panel/List");
    ASSERT_EQ(list->childCount(), 1u);
    EXPECT_EQ(list->GetChild(0)->GetComponent<engine::Text>()->text(), "hello 1");
    Tap(bar->Find("BtnClear"));
    EXPECT_EQ(list->childCount(), 0u);
    // The close button puts the bar and the lines away again.
    Tap(bar->Find("BtnHide"));
    EXPECT_FALSE(bar->activeSelf());
    // Find on the parent still returns the panel while it is hidden, which lets its active flag be
    // read.
    EXPECT_FALSE(bar->parent()->Find("Panel")->activeSelf());
}

// Many more lines than fit: the newest show inside the panel, between the bar and the
// banner; a drag scrolls back, new lines then keep the view, and back at the bottom it follows.
TEST_F(FrameworkTemplatesTest, ConsoleShowsTheNewestLinesInsideItsPanelAndScrolls) {
    engine::Node* root = eng.FindNode("VConsole");
    engine::Node* panel = root->Find("Panel");
    engine::Node* list = panel->Find("List");
    auto* console = Tovrel::VConsole::Instance();
    console->OnBtnShow();
    for (int i = 0; i < 200; ++i) Tovrel::VConsole::Log("line {0}", i);
    Run(0.05f);
    const size_t fit = console->VisibleLineCnt();
    ASSERT_GT(fit, 10u);
    // With all 200 lines in view there would be nothing to scroll, and the checks below would mean
    // nothing.
    ASSERT_LT(fit, 200u);
    // Texts of the active lines in child order, so front() is the oldest line in view and back()
    // the newest. Inactive children are passed over because they show nothing.
    auto shown = [&] {
        std::vector<std::string> texts;
        for (size_t i = 0; i < list->childCount(); ++i)
            if (list->GetChild(i)->activeSelf()) texts.push_back(list->GetChild(i)->GetComponent<engine::Text>()->text());
        return texts;
    };
    auto inside = [&] {
        engine::Vec2 p[4];
        panel->GetWorldCorners(p);
        for (size_t i = 0; i < list->childCount(); ++i) {
            engine::Node* line = list->GetChild(i);
            if (!line->activeSelf()) continue;
            engine::Vec2 c[4];
            line->GetWorldCorners(c);
            // The y axis points up: corner 0 is the bottom and corner 2 the top. Half a unit of
            // slack absorbs rounding.
            if (c[0].y < p[0].y - 0.5f || c[2].y > p[2].y + 0.5f) return false;
        }
        return true;
    };
    EXPECT_EQ(shown().size(), fit);
    EXPECT_EQ(shown().back(), "line 199");
    EXPECT_TRUE(inside());
    engine::Vec2 pc[4];
    panel->GetWorldCorners(pc);
    EXPECT_GE(pc[0].y, 130);  // above the advert banner
    EXPECT_LE(pc[2].y, engine::Engine::kDesignHeight - 140);  // below the bar

    // Pull the lines down by ten line heights: ten older lines come into view.
    engine::Vec2 from = (pc[0] + pc[2]) * 0.5f;
    eng.PointerDown(3, from);
    eng.Step(1.0f / 60);
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 30 units make 300, so the newest line in view goes from 199 to 189. The
        // release below is at the last move's point and adds no distance.
        eng.PointerMove(3, from - engine::Vec2{0, 30.0f * i});
        eng.Step(1.0f / 60);
    }
    eng.PointerUp(3, from - engine::Vec2{0, 300});
    Run(0.05f);
    EXPECT_EQ(console->ScrollBack(), 10u);
    EXPECT_EQ(shown().back(), "line 189");
    EXPECT_TRUE(inside());
    Tovrel::VConsole::Log("line 200");
    Run(0.05f);
    EXPECT_EQ(shown().back(), "line 189");  // still reading where it was
    // Negative amounts go towards the newest line and stop there, however large they are.
    console->ScrollBy(-1000);
    EXPECT_EQ(shown().back(), "line 200");
    Tovrel::VConsole::Log("line 201");
    Run(0.05f);
    EXPECT_EQ(shown().back(), "line 201");
    EXPECT_EQ(shown().size(), fit);
    console->ScrollBy(1000);  // as far back as there are lines
    EXPECT_EQ(shown().front(), "line 0");
    EXPECT_TRUE(inside());
}

}  // namespace

// The same trees drawn by the real renderer off screen: in every language of the table each
// label fits its box with the shipped fonts. With TESSERA_SHOT_DIR set the frames are
// written as pictures to look at.
#if TESSERA_HAVE_BACKENDS
#include <cstdlib>

#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"

namespace {

// Walks the tree and names each label wider than its box by more than half a unit: in a box of
// 200, a text of 200.4 passes and one of 200.6 is reported. Hidden nodes are skipped with
// everything below them, so a part must be shown to be checked. Height is not measured.
std::vector<std::string> Overflowing(engine::Node* n) {
    std::vector<std::string> out;
    if (!n->activeSelf()) return out;
    if (auto* t = n->GetComponent<engine::Text>(); t && !t->text().empty() && t->preferredWidth() > n->RectSize().x + 0.5f)
        out.push_back(n->name() + " \"" + t->text() + "\"");
    for (auto& c : n->children())
        for (auto& s : Overflowing(c.get())) out.push_back(s);
    return out;
}

TEST(FrameworkTemplatesDrawn, LabelsFitTheirBoxesInEveryLanguage) {
    platform::Log::SetEchoToStderr(false);
    ASSERT_TRUE(engine::backends::InitSdlVideo(true));
    auto renderer = engine::backends::SdlRenderer::Offscreen(static_cast<int>(engine::Engine::kDesignWidth),
                                                             static_cast<int>(engine::Engine::kDesignHeight));
    ASSERT_TRUE(renderer);
    if (!renderer->Metrics()) GTEST_SKIP() << "no fonts in this build";
    {
        engine::Engine eng;
        eng.SetRenderer(renderer.get());
        eng.AddRoot(ui::MakeI18NRoot());
        eng.AddRoot(ui::MakeGuiManagerRoot({{ui::MakePanelCard("SettingPanel", "Console"), true, ""}}));
        engine::Node* console = eng.AddRoot(ui::MakeVConsoleRoot());
        for (int i = 0; i < 30; ++i) eng.Step(1.0f / 60);
        auto* gm = Tovrel::GuiManager::Instance();
        gm->ShowUi("SettingPanel");
        // Shown directly instead of by taps on the corner; while hidden, its labels would escape
        // the width check.
        console->Find("Bar")->SetActive(true);
        for (const char* lang : {"EN", "CN", "TW", "AR", "TH"}) {
            Tovrel::I18N::Instance()->SetLang(lang);
            // Comes after SetLang because the text is looked up here, in the language set at that
            // moment.
            gm->ShowTip(Tovrel::I18N::Instance()->GetValue("Shape1"));
            for (int i = 0; i < 40; ++i) eng.Step(1.0f / 60);
            EXPECT_EQ(Overflowing(gm->node()), std::vector<std::string>{}) << lang;
            EXPECT_EQ(Overflowing(console), std::vector<std::string>{}) << lang;
            if (const char* d = std::getenv("TESSERA_SHOT_DIR"); d && *d) {
                renderer->RequestScreenshot(std::string(d) + "/framework-" + lang + ".png");
                // The request only names the file; the result is read after this render.
                eng.Render(true);
                EXPECT_TRUE(renderer->lastScreenshotOk());
            }
        }
        // Lets go of the renderer before the engine ends with this block; the renderer itself
        // lives on until the test returns.
        eng.SetRenderer(nullptr);
    }
    platform::Log::SetEchoToStderr(true);
}

}  // namespace
#endif
