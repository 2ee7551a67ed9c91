// The screens' panels on the real panel manager and templates: the sign-in cycle, paying a
// reward once, the result's experience, gift box and next step, and the rating stars.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../ads/AdsFixture.h"
#include "../data/DataFixture.h"
#include "app/templates/FrameworkTemplates.h"
#include "app/art/ScreenParts.h"
#include "app/scenes/ServiceRoots.h"
#include "content/LevelDataManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/GuiManager.h"
#include "framework/Palette.h"
#include "i18n/Tips.h"
#include "platform/Log.h"
#include "platform/SystemInfo.h"
#include "screens/BtnCoin.h"
#include "screens/CoinCollectPanel.h"
#include "screens/CommentPanel.h"
#include "screens/ContinuePanel.h"
#include "screens/GetCoinPanel.h"
#include "screens/LanguagePanel.h"
#include "screens/LevelClearPanel.h"
#include "screens/MsgBox.h"
#include "screens/ResultPanel.h"
#include "screens/ScreenUtil.h"
#include "screens/SettingPanel.h"
#include "screens/SignInPanel.h"
#include "screens/StoreNotices.h"

using Tovrel::GuiManager;

namespace {

// Builds a small engine with the translation, catalogue and panel manager roots, and selects the
// first level of a three-level pack. Tests open a panel by name through the manager, call its
// button handlers directly and step frames while its animations run. They then check Global, the
// save, the log or the other panels. Frames drive the engine, while the wall clock that sign-in
// and reward offers depend on is moved separately with Clock::Advance.
class PanelsTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        platform::Log::SetEchoToStderr(false);
        engine::Resources::SetRoot(std::string(TESSERA_SOURCE_DIR) + "/assets");
        eng.SetRenderer(&renderer);
        // Init comes before the selections, which then stand on top of the initial state.
        Global::Instance().Init();
        Global::Instance().SetSelBundle(0);
        Global::Instance().SetSelPack(1);  // three levels
        Global::Instance().SetSelLevel(0);
        eng.AddRoot(app::framework_ui::MakeI18NRoot(app::framework_ui::kFrameworkTable));
        auto cat = std::make_unique<engine::Node>("LevelDataManager");
        // The catalogue is filled before its node joins the engine, so no frame runs with an empty
        // one.
        cat->AddComponent<LevelDataManager>()->bundleInfos = bundles;
        eng.AddRoot(std::move(cat));
        eng.AddRoot(app::framework_ui::MakeGuiManagerRoot(app::screens_ui::PanelRegistrations()));
        // One frame is stepped with the roots in place before the manager's instance is taken; the
        // tests rely on gm from here on.
        Frames(1);
        gm = GuiManager::Instance();
    }
    void TearDown() override {
        platform::Log::SetEchoToStderr(true);
        DataFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
    }
    template <class P>
    P* Open(const std::string& name, std::optional<Tovrel::PanelParams> params = std::nullopt) {
        // Leaving params out passes nullopt, which is not the same as an empty set. The 40 frames,
        // about 0.67 s, give the opening time to run before the panel is returned.
        gm->ShowUi(name, std::move(params));
        Frames(40);
        return gm->GetPanel<P>(name);
    }
    // These four keep static state that outlives a test, so the ads test calls this both before
    // its setup and at its end.
    static void ResetAds() {
        Tovrel::AdsManager::ResetForTests();
        platform::ads::Networks::Reset();
        Tovrel::AdsSetting::ResetForTests();
        platform::analytics::Analytics::ResetForTests();
    }
    bool Shown(const std::string& name) {
        engine::Node* n = gm->GetPanelNode(name);
        return n && n->activeSelf();
    }

    engine::Engine eng;
    engine::NullRenderer renderer;
    GuiManager* gm = nullptr;
};

// The store includes no panel manager: it announces, and the screens show its tip and make
// its scene change.
TEST_F(PanelsTest, TheStoresTipAndNextPackChangeReachThePanelManager) {
    Tovrel::DataBase::SetTipPresenter(nullptr);
    Global::SetSceneSwitcher(nullptr);
    screens::ConnectStore();
    Global& g = Global::Instance();
    g.SetCoin(10);
    EXPECT_FALSE(g.UseCoin(50));
    EXPECT_EQ(g.Coin(), 10);
    EXPECT_EQ(gm->node()->Find("TipBg/LabTip")->GetComponent<engine::Text>()->text(),
              Tovrel::tips::Text(Tovrel::tips::kNoCoins));

    std::vector<std::string> built;
    eng.RegisterScene("Game", [&](std::vector<std::unique_ptr<engine::Node>>&) { built.push_back("Game"); });
    g.SetSelPack(1);
    g.CheckToNextPackLevel();
    Frames(2);
    EXPECT_EQ(built, std::vector<std::string>{"Game"});
    EXPECT_EQ(eng.activeScene(), "Game");
    EXPECT_EQ(g.SelPack(), 2);
}

TEST_F(PanelsTest, SignInMarksTheCycleAndPaysTheNextStep) {
    struct Case {
        int signCnt;
        bool signedToday;
        int coin;          // signCoin after UpdateView
        int nextAlone;     // the entry with "NextDay" and no "Mask", or -1
        int masked;        // entries 0..masked-1 carry both markers
    };
    // The last case: the seventh step was taken today, so the whole cycle reads as taken.
    const Case cases[] = {{0, false, 20, 0, 0}, {3, false, 40, 3, 3}, {3, true, 40, -1, 3}, {6, false, 100, 6, 6}, {0, true, 20, -1, 7}};
    Global& g = Global::Instance();
    // The count alone does not decide the view. With three steps taken and none today, entries 0
    // to 2 are masked and entry 3 is due for 40 coins; with the third taken today, the same
    // entries are masked but nothing is due. A count of 0 is either a fresh cycle or, if signed
    // today, a completed one with seven masks.
    for (const Case& c : cases) {
        g.SetSignCnt(c.signCnt);
        g.SetLastSignTime(c.signedToday ? platform::Clock::NowTicks() : 0);
        auto* p = Open<SignInPanel>("SignInPanel");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->signCoin, c.coin) << c.signCnt;
        for (int i = 0; i < 7; ++i) {
            engine::Node* day = p->dayList->GetChild(static_cast<size_t>(i));
            const bool mask = day->Find("Mask")->activeSelf(), next = day->Find("NextDay")->activeSelf();
            EXPECT_EQ(mask, i < c.masked) << "cnt " << c.signCnt << " day " << i;
            // Taken entries carry "NextDay" too, so the marker points to the due step only where
            // there is no mask.
            EXPECT_EQ(next && !mask, i == c.nextAlone) << "cnt " << c.signCnt << " day " << i;
            // Only the step due today stands out.
            EXPECT_EQ(day->Find("Today")->activeSelf(), i == c.nextAlone) << "cnt " << c.signCnt << " day " << i;
        }
        // After today's step both buttons wear the disabled face; before it, their own.
        const engine::Color locked = palette::Colour(palette::Ink::Locked);
        for (const char* b : {"BtnCollect", "BtnSign"})
            EXPECT_EQ(p->node()->FindDeep(b)->GetComponent<engine::Image>()->color() == locked, c.signedToday) << b;
        // Hiding makes the next Open a real reopening, which has to read the new count and time.
        gm->HideUi("SignInPanel");
        Frames(40);
    }
}

TEST_F(PanelsTest, SigningInRecordsTheDayWrapsAfterTheSeventhAndRefusesTheSameDay) {
    Global& g = Global::Instance();
    g.SetSignCnt(6);
    auto* p = Open<SignInPanel>("SignInPanel");
    WatchSaves();
    p->OnBtnCollect();
    Frames(40);
    EXPECT_EQ(g.SignCnt(), 0);
    EXPECT_TRUE(g.HasSignIn());
    EXPECT_FALSE(Shown("SignInPanel"));
    ASSERT_TRUE(Shown("CoinCollectPanel"));
    EXPECT_EQ(gm->GetPanel<CoinCollectPanel>("CoinCollectPanel")->m_coinAdd, 100);
    // The day and its coins reached the disk together, before the "+100" waits for a tap;
    // the coin labels catch up only when it is collected.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["coin"], 100);
    EXPECT_EQ(seen[0]["signCnt"], 0);
    EXPECT_NE(seen[0]["lastSignTime"], "0");
    EXPECT_EQ(g.CoinShown(), 0);
    gm->GetPanel<CoinCollectPanel>("CoinCollectPanel")->OnBtnCollect();
    Frames(90);
    EXPECT_EQ(g.CoinShown(), 100);
    EXPECT_EQ(g.Coin(), 100) << "collecting pays nothing more";

    p = Open<SignInPanel>("SignInPanel");
    p->OnBtnCollect();
    p->OnBtnSign();
    EXPECT_EQ(g.SignCnt(), 0);
    EXPECT_EQ(gm->node()->Find("TipBg/LabTip")->GetComponent<engine::Text>()->text(), Tovrel::tips::kSignedToday.chinese);
    // A day later the cycle goes on from the first step.
    platform::Clock::Advance(24 * 3600);
    p->UpdateView();
    EXPECT_EQ(p->signCoin, 20);
}

TEST_F(PanelsTest, AdvertCoinsAreSavedWhenEarnedAndTheCollectPanelOnlyShowsThem) {
    engine::Resources::RegisterText("Settings/AdsSetting", adstest::kSettings);
    ResetAds();
    Tovrel::AdsManager::Init();
    Frames(90);
    ASSERT_TRUE(Tovrel::AdsManager::HasVideo());
    Global& g = Global::Instance();
    auto* get = Open<GetCoinPanel>("GetCoinPanel");
    get->OnBtnGet();
    // The advert plays and earns its reward; the collect panel then waits for a tap.
    for (int i = 0; i < 60 * 40 && !Shown("CoinCollectPanel"); ++i) Frames(1);
    ASSERT_TRUE(Shown("CoinCollectPanel"));
    Frames(40);
    auto* p = gm->GetPanel<CoinCollectPanel>("CoinCollectPanel");
    EXPECT_EQ(p->textCoin->text(), "+25");
    EXPECT_EQ(Save()["coin"], 25) << "saved when the advert earned it, not at the tap";
    EXPECT_EQ(g.CoinShown(), 0);
    p->OnBtnCollect();
    p->OnBtnCollect();  // a second tap while the panel closes
    Frames(90);
    EXPECT_EQ(g.Coin(), 25);
    EXPECT_EQ(g.CoinShown(), 25);
    EXPECT_EQ(Save()["coin"], 25);
    // Closed without collecting (a scene switch closes every panel): the labels still catch up.
    screens::PayReward(30, "advert");
    Frames(40);
    gm->HideUi("CoinCollectPanel");
    Frames(40);
    EXPECT_EQ(g.CoinShown(), 55);
    EXPECT_EQ(Save()["coin"], 55);
    ResetAds();
}

TEST_F(PanelsTest, MsgBoxWithoutParametersShowsItsDefaults) {
    auto* p = Open<MsgBox>("MsgBox", Tovrel::PanelParams{{"title", "Hi"}});
    EXPECT_EQ(p->textTitle->text(), "Hi");
    // The second opening passes nothing, so the "Hi" of the first must not linger. Comparing
    // language keys rather than texts keeps the check independent of the language.
    p = Open<MsgBox>("MsgBox");
    EXPECT_EQ(p->textTitle->node()->GetComponent<Tovrel::I18NText>()->langKey, MsgBox::kDefaultTitleKey);
    EXPECT_EQ(p->textContent->node()->GetComponent<Tovrel::I18NText>()->langKey, MsgBox::kDefaultContentKey);
}

TEST_F(PanelsTest, ResultAddsExperienceOpensTheBoxOnTheFifthAndGoesOn) {
    Global& g = Global::Instance();
    g.SetReview(true);
    g.SetExperience(4);
    // As the board hands it over: the completion already saved, the gift with it.
    const LevelResult result = g.CompleteLevel();
    EXPECT_EQ(Save()["coin"], 25);
    EXPECT_EQ(Save()["experience"], 5);
    auto* p = Open<ResultPanel>("ResultPanel", Tovrel::PanelParams{{"result", result}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(g.GetPackUnlockLevelCnt(0, 1), 1);
    EXPECT_EQ(p->textMedal->langParams, std::vector<std::string>{"<color=#F8E512>33.33%</color>"});
    p->OnBtnNextLv();  // before the status step: ignored
    EXPECT_EQ(g.SelLevel(), 0);
    // When the box opens, "+25" rises from it and fades, then goes.
    engine::Node* rise = p->textGiftCoin->node();
    EXPECT_FALSE(rise->activeSelf());
    int frames = 0;
    for (; frames < 60 * 5 && g.CoinShown() == 0; ++frames) Frames(1);
    ASSERT_TRUE(rise->activeSelf());
    EXPECT_EQ(p->textGiftCoin->text(), "+25");
    const float y0 = rise->position().y;
    Frames(30);
    EXPECT_GT(rise->position().y, y0 + 20);
    const float alpha = rise->GetComponent<engine::AlphaGroup>()->alpha();
    EXPECT_LT(alpha, 1.0f);
    EXPECT_GT(alpha, 0.0f);
    Frames(60 * 5 - frames - 30);
    EXPECT_FALSE(rise->activeSelf());
    EXPECT_EQ(g.Experience(), 5) << "the panel adds no second point";
    EXPECT_EQ(g.Coin(), 25) << "the gift box of the fifth point, paid once";
    EXPECT_EQ(g.GetPackUnlockLevelCnt(0, 1), 1);
    EXPECT_FLOAT_EQ(p->imageExperience->fillAmount(), 0);
    EXPECT_TRUE(p->m_nextLvActive);
    EXPECT_TRUE(p->nextNode->activeSelf());
    EXPECT_FALSE(p->rewardNode->activeSelf());
    p->OnBtnNextLv();
    p->OnBtnNextLv();  // a second tap does not skip a level
    EXPECT_EQ(g.SelLevel(), 1);
}

TEST_F(PanelsTest, NextAfterAPacksLastLevelClearsThePackOnceOrMovesOnAfterAReplay) {
    Global& g = Global::Instance();
    g.SetReview(true);
    g.SetSelLevel(2);
    // The result brings this to 2, which is no fifth point, so no gift box gets in the way.
    g.SetExperience(1);
    // Passes levels 0 and 1, so that level 2, the pack's last, is the one still to be passed when
    // the result opens.
    for (int l = 0; l < 2; ++l) {
        g.SetSelLevel(l);
        g.UnlockNextLevel();
    }
    g.SetSelLevel(2);
    auto* p = Open<ResultPanel>("ResultPanel");
    Frames(60 * 3);
    EXPECT_EQ(g.Experience(), 2);
    p->OnBtnNextLv();
    Frames(40);
    ASSERT_TRUE(Shown("LevelClearPanel"));
    auto* clear = gm->GetPanel<LevelClearPanel>("LevelClearPanel");
    clear->OnBtnClear();
    clear->OnBtnClear();
    EXPECT_EQ(g.SelPack(), 2) << "one pack on, not two";
    EXPECT_EQ(g.SelLevel(), 0);
    // One load of the scene for two taps: the second neither moves the selection nor loads again.
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});

    // A replay of the last level moves on at once.
    g.SetSelPack(1);
    g.SetSelLevel(2);
    gm->HideUi("ResultPanel");
    Frames(40);
    p = Open<ResultPanel>("ResultPanel");
    Frames(60 * 3);
    // The first half of the test passed this level, so the result recognises a replay, and the
    // next button goes straight to pack 2 without the clear panel.
    EXPECT_TRUE(p->m_isLevelUnlocked);
    p->OnBtnNextLv();
    Frames(40);
    EXPECT_EQ(g.SelPack(), 2);
    EXPECT_EQ(scenes.size(), 2u);
}

// After a bundle's last pack the panel says the bundle is complete and leads to the next
// bundle's packs; after the last bundle, to the menu. A replay of that last level says so too
// instead of dropping to the menu without a word.
TEST_F(PanelsTest, ABundlesLastPackSaysTheBundleIsCompleteAndOffersTheNext) {
    Global& g = Global::Instance();
    g.SetReview(true);
    auto key = [&](const char* path) {
        engine::Node* n = gm->GetPanelNode("LevelClearPanel")->Find(path);
        return n->GetComponent<Tovrel::I18NText>()->langKey;
    };
    struct Case {
        int bundle, pack, levels;
        const char* button;
        int nextBundle;  // the selection after the button, and whether the menu opens on packs
        bool packView;
    } cases[] = {{0, 2, 5, "NextBundle", 1, true}, {1, 0, 2, "Home", 1, false}};
    for (const Case& c : cases) {
        scenes.clear();
        g.SetSelBundle(c.bundle);
        g.SetSelPack(c.pack);
        for (int l = 0; l < c.levels; ++l) {
            g.SetSelLevel(l);
            g.UnlockNextLevel();
        }
        g.SetSelLevel(c.levels - 1);
        gm->ShowUi("LevelClearPanel");
        Frames(40);
        EXPECT_EQ(key("LabTitle"), "BundleClear") << c.bundle;
        EXPECT_EQ(key("BtnClear/Label"), c.button) << c.bundle;
        gm->GetPanel<LevelClearPanel>("LevelClearPanel")->OnBtnClear();
        Frames(40);
        EXPECT_EQ(g.SelBundle(), c.nextBundle);
        EXPECT_EQ(g.OpenPackView, c.packView);
        EXPECT_EQ(scenes, std::vector<std::string>{"Main"});
        g.OpenPackView = false;
    }
    // A pack that is not the bundle's last keeps the pack's words.
    g.SetSelBundle(0);
    g.SetSelPack(0);
    gm->ShowUi("LevelClearPanel");
    Frames(40);
    EXPECT_EQ(key("LabTitle"), "PackClear");
    EXPECT_EQ(key("BtnClear/Label"), "NextPack");
    gm->HideUi("LevelClearPanel");
    Frames(40);

    // The replay of the bundle's last level opens the panel rather than the menu.
    scenes.clear();
    g.SetSelPack(2);
    g.SetSelLevel(4);
    auto* p = Open<ResultPanel>("ResultPanel");
    Frames(60 * 3);
    ASSERT_TRUE(p->m_isLevelUnlocked);
    p->OnBtnNextLv();
    Frames(40);
    EXPECT_TRUE(Shown("LevelClearPanel"));
    EXPECT_TRUE(scenes.empty());
}

TEST_F(PanelsTest, TheRewardOfferComesAtMostEveryThreeMinutesAndOnlyWithAVideo) {
    // The settings text has to be registered before Init, which needs it to set up the ads.
    engine::Resources::RegisterText("Settings/AdsSetting", adstest::kSettings);
    ResetAds();
    Tovrel::AdsManager::Init();
    // Gives the networks 1.5 s to deliver a video; without one no reward would be offered and the
    // steps below would prove nothing.
    Frames(90);
    ASSERT_TRUE(Tovrel::AdsManager::HasVideo());
    Global& g = Global::Instance();
    g.SetReview(true);
    platform::LogCapture log;
    struct Step {
        double after;  // seconds of wall clock since the previous result
        bool reward;
    };
    // The first result only starts the count; then 200 s later, then 100 s after that.
    const Step steps[] = {{0, false}, {200, true}, {100, false}, {80, true}};
    ResultPanel* p = nullptr;
    // The 200 s exceed three minutes, so a reward is offered and the count restarts. After 100 s
    // there is none, but that result does not restart the count: 80 s later the total since the
    // last offer is 180 s and the reward returns.
    for (const Step& st : steps) {
        platform::Clock::Advance(st.after);
        // Back to the first level each time, so every round shows a result for the same level.
        g.SetSelLevel(0);
        p = Open<ResultPanel>("ResultPanel");
        Frames(60 * 3);
        // One of the two nodes is active at a time: the reward offer takes the place of the next
        // button.
        EXPECT_EQ(p->rewardNode->activeSelf(), st.reward) << st.after;
        EXPECT_EQ(p->nextNode->activeSelf(), !st.reward) << st.after;
        gm->HideUi("ResultPanel");
        Frames(40);
    }
    EXPECT_TRUE(log.Contains("Show reward node, passTime: 0"));
    EXPECT_TRUE(log.Contains("Show reward node, passTime: 200"));
    ResetAds();
}

TEST_F(PanelsTest, StarsLightUpToTheOneClickedAndAllOnOpening) {
    auto* p = Open<CommentPanel>("CommentPanel");
    ASSERT_EQ(p->toggles.size(), 5u);
    auto lit = [&] {
        int n = 0;
        for (auto& t : p->toggles) n += t->isOn() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lit(), 5);
    // A click on a lit star switches that toggle off by itself; the panel has to light it again
    // and put out those after it, which leaves stars 0 to 2.
    p->toggles[2]->SetIsOn(false);  // a click on the third star
    EXPECT_EQ(lit(), 3);
    EXPECT_TRUE(p->toggles[2]->isOn());
    p->toggles[0]->SetIsOn(false);
    EXPECT_EQ(lit(), 1);
    gm->HideUi("CommentPanel");
    Frames(40);
    // The single star left from before must not survive the reopening.
    p = Open<CommentPanel>("CommentPanel");
    EXPECT_EQ(lit(), 5);
}

// The desktop's and the browser's rating page is the one the AppStream metadata names, so
// the two cannot drift apart.
TEST(RatingPage, IsTheHomepageOfTheAppStreamMetadata) {
    std::ifstream in(std::string(TESSERA_SOURCE_DIR) + "/desktop/com.tovrel.tessera.metainfo.xml");
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find(std::string("<url type=\"homepage\">") + platform::SystemInfo::kProjectPage + "</url>"), std::string::npos);
}

TEST_F(PanelsTest, TheStoreLinkNamesThePackageAndAFailureOnlyLogs) {
    std::string opened;
    platform::SystemInfo::SetUrlOpener([&](const std::string& u) {
        opened = u;
        return false;
    });
    auto* p = Open<CommentPanel>("CommentPanel");
    platform::LogCapture log;
    p->OnBtnReview();
    platform::SystemInfo::SetUrlOpener(nullptr);
    // Not the phone's market:// address, which nothing opens here: the project's own page.
    EXPECT_EQ(opened, platform::SystemInfo::RatingPageURL());
    EXPECT_EQ(opened.rfind("https://", 0), 0u);
    EXPECT_TRUE(Global::Instance().Review());
    EXPECT_TRUE(Shown("CommentPanel"));
    EXPECT_TRUE(log.Contains("could not open the store page"));
}

TEST_F(PanelsTest, SoundSwitchedTwiceIsBackWhereItWas) {
    auto* p = Open<SettingPanel>("SettingPanel");
    // The sprite is compared by identity, so the second switch must bring back the very same one.
    auto before = p->imageSound->sprite;
    p->OnBtnSound();
    EXPECT_TRUE(Global::Instance().Mutex());
    EXPECT_NE(p->imageSound->sprite, before);
    p->OnBtnSound();
    EXPECT_FALSE(Global::Instance().Mutex());
    EXPECT_EQ(p->imageSound->sprite, before);
    // With the review already given, the comment button opens no rating panel.
    Global::Instance().SetReview(true);
    p->OnBtnComment();
    Frames(40);
    EXPECT_FALSE(Shown("CommentPanel"));
}

}  // namespace
