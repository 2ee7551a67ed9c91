// The advert screens drawn by the real renderer off screen: every label fits its box with
// the shipped fonts, and the frames are written as pictures when TESSERA_SHOT_DIR names a
// folder (to look at them).
#include "AdsFixture.h"

#if TESSERA_HAVE_BACKENDS
#include <cstdlib>

#include <fstream>
#include <iterator>

#include "app/templates/FrameworkTemplates.h"
#include "engine/backends/SdlRenderer.h"
#include "i18n/I18N.h"
#include "engine/backends/SdlWindow.h"

namespace adstest {
namespace {

using engine::backends::SdlRenderer;

class AdsScreenTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ASSERT_TRUE(engine::backends::InitSdlVideo(true));
        renderer = SdlRenderer::Offscreen(static_cast<int>(engine::Engine::kDesignWidth),
                                          static_cast<int>(engine::Engine::kDesignHeight));
        ASSERT_TRUE(renderer);
        eng.SetRenderer(renderer.get());
    }
    void TearDown() override {
        eng.SetRenderer(nullptr);
        AdsFixture::TearDown();
    }
    // Labels of the shown part of the ad host wider than their box.
    std::vector<std::string> Overflowing(engine::Node* n) {
        std::vector<std::string> out;
        if (!n->activeSelf()) return out;
        if (auto* t = n->GetComponent<engine::Text>(); t && !t->text().empty())
            if (t->preferredWidth() > n->RectSize().x + 0.5f)
                out.push_back(n->name() + " \"" + t->text() + "\" " + std::to_string(t->preferredWidth()) + " > " +
                              std::to_string(n->RectSize().x));
        for (auto& c : n->children())
            for (auto& s : Overflowing(c.get())) out.push_back(s);
        return out;
    }
    void Shot(const char* name) {
        const char* d = std::getenv("TESSERA_SHOT_DIR");
        if (!d || !*d) return;
        renderer->RequestScreenshot(std::string(d) + "/" + name);
        eng.Render(true);
        EXPECT_TRUE(renderer->lastScreenshotOk()) << name;
    }
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(AdsScreenTest, RewardedAdvertAndBannerFitTheirBoxes) {
    if (!renderer->Metrics()) GTEST_SKIP() << "no fonts in this build";
    InitAndLoad();
    ASSERT_TRUE(host()->BannerShowing());
    EXPECT_EQ(Overflowing(host()->node()), std::vector<std::string>{});
    Shot("ads-banner.png");

    AdsManager::ShowRewardAd([] {}, "GetCoin");
    Run(2);
    ASSERT_TRUE(host()->FullScreenShowing());
    EXPECT_EQ(eng.FindNode("AdCountdown")->GetComponent<engine::Text>()->text(), "Reward in 3 s");
    EXPECT_EQ(Overflowing(host()->node()), std::vector<std::string>{});
    // The advert takes the pointer: a press anywhere lands on it, never on the game below.
    EXPECT_TRUE(eng.HitTest({375, 667})->IsChildOf(host()->node()));
    Shot("ads-rewarded.png");
}

// The stand-ins speak the player's language, follow a change of it while on show, and their
// words fit their boxes in every language.
TEST_F(AdsScreenTest, TheStandInsSpeakEveryLanguageAndFitInIt) {
    if (!renderer->Metrics()) GTEST_SKIP() << "no fonts in this build";
    std::ifstream in(std::string(TESSERA_SOURCE_DIR) + "/assets/i18n/Language.csv");
    const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    eng.AddRoot(app::framework_ui::MakeI18NRoot(table, "EN"));
    InitAndLoad();
    AdsManager::ShowRewardAd([] {}, "GetCoin");
    Run(2);
    ASSERT_TRUE(host()->FullScreenShowing());
    auto text = [&](const char* name) { return eng.FindNode(name)->GetComponent<engine::Text>()->text(); };
    for (const char* lang : {"EN", "AR", "RU", "PL", "CN", "DE", "FR", "TH", "JA", "VI", "ID", "UK", "TR"}) {
        Tovrel::I18N::Instance()->SetLang(lang);
        Run(0.05f);
        EXPECT_EQ(Overflowing(host()->node()), std::vector<std::string>{}) << lang;
        if (std::string(lang) != "EN") {
            EXPECT_EQ(text("AdCountdown").find("Reward in"), std::string::npos) << lang;
        }
    }
    Tovrel::I18N::Instance()->SetLang("RU");
    Run(0.05f);
    EXPECT_EQ(text("AdCountdown").rfind("Награда через", 0), 0u);
    Tovrel::I18N::Instance()->SetLang("EN");
}

}  // namespace
}  // namespace adstest
#endif
