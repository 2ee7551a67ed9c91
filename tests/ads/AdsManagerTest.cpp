// The ad front against the simulated networks: spacing of interstitials on a replaced clock,
// who pays or clears the pending reward, the banner fallback, the ids of test mode.
#include "AdsFixture.h"
#include "framework/GameTool.h"

namespace adstest {
namespace {

using platform::LogLevel;

class AdsManagerTest : public AdsFixture {};

int CountLevel(const platform::LogCapture& log, LogLevel level, const std::string& text) {
    int n = 0;
    for (auto& [l, s] : log.Lines())
        if (l == level && s == text) ++n;
    return n;
}

TEST_F(AdsManagerTest, NetworkEventsArriveFromTheFrameLoopNotFromTheCall) {
    AdsManager::Init();
    EXPECT_TRUE(log.Contains("AdsManager ShowBannerAd"));
    EXPECT_FALSE(log.Contains("OnAdmobBannerLoaded"));
    Run(0.6);
    EXPECT_EQ(log.Count("OnAdmobBannerLoaded"), 1);
    EXPECT_EQ(log.Count("OnAdmobInterstitialLoaded"), 1);
    EXPECT_EQ(log.Count("OnAdmobVideoLoaded"), 1);
    Run(0.5);
    EXPECT_TRUE(log.Contains("OnUnityAdsReady: rewardedVideo"));

    // Showing raises "opened" one frame later, never inside ShowRewardAd.
    AdsManager::ShowRewardAd([] {}, "GetCoin");
    EXPECT_FALSE(log.Contains("OnAdmobVideoOpened"));
    eng.Step(kFrame);
    EXPECT_TRUE(log.Contains("OnAdmobVideoOpened"));

    // A second Init does nothing.
    log.Clear();
    AdsManager::Init();
    EXPECT_FALSE(log.Contains("AdsManager ShowBannerAd"));
}

TEST_F(AdsManagerTest, InterstitialsWaitTwoMinutesAfterInitAndAfterEachShown) {
    InitAndLoad();
    // The spacing reads the local clock, not game time.
    const int64_t init = AdsManager::lastInterstitialTick();
    platform::Clock::SetFixedTicks(init + 1'199'000'000);  // 119.9 s
    AdsManager::ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("ShowInterstitialAd, passTime: 119"));
    EXPECT_FALSE(log.Contains("ShowInterstitialAd, Admob"));
    eng.Step(kFrame);
    EXPECT_FALSE(host()->FullScreenShowing());

    platform::Clock::SetFixedTicks(init + 1'200'000'000);
    AdsManager::ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("ShowInterstitialAd, passTime: 120"));
    EXPECT_TRUE(log.Contains("ShowInterstitialAd, Unity interstitial id: video"));
    EXPECT_TRUE(log.Contains("ShowInterstitialAd, Admob"));
    eng.Step(kFrame);
    EXPECT_TRUE(host()->FullScreenShowing());
    EXPECT_EQ(host()->fullScreenNetwork(), "Admob");
    EXPECT_EQ(AdsManager::lastInterstitialTick(), platform::Clock::NowTicks());

    // It closes itself after its countdown; the close reloads it.
    Run(5);
    EXPECT_FALSE(host()->FullScreenShowing());
    EXPECT_TRUE(log.Contains("OnAdmobInterstitialClosed"));
    EXPECT_EQ(log.Count("OnAdmobInterstitialLoaded"), 2);

    // 30 s after a shown one, nothing.
    platform::Clock::Advance(30);
    log.Clear();
    AdsManager::ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("ShowInterstitialAd, passTime: 30"));
    EXPECT_FALSE(log.Contains("ShowInterstitialAd, Admob"));
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"banner Admob none", "interstitial Admob none"}));
}

TEST_F(AdsManagerTest, InterstitialNotReadyKeepsTheClockSoTheNextRequestTriesAtOnce) {
    Simulation::SetFill(NetworkId::First, AdKind::Interstitial, Fill::None);
    Simulation::SetFill(NetworkId::Second, AdKind::Interstitial, Fill::None);
    InitAndLoad();
    EXPECT_TRUE(log.Contains("OnAdmobInterstitialFailedToLoaded: No fill"));
    int64_t start = AdsManager::lastInterstitialTick();
    platform::Clock::Advance(130);
    AdsManager::ShowInterstitialAd();
    EXPECT_EQ(CountLevel(log, LogLevel::Warning, "Interstitial not ready"), 1);
    EXPECT_EQ(AdsManager::lastInterstitialTick(), start);

    // The second network fills meanwhile; the very next request shows it.
    Simulation::SetFill(NetworkId::Second, AdKind::Interstitial, Fill::Ready);
    Run(1.1);
    platform::Clock::Advance(1);
    AdsManager::ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("ShowInterstitialAd, Unity"));
    eng.Step(kFrame);
    EXPECT_EQ(host()->fullScreenNetwork(), "Unity");
    ASSERT_FALSE(AdEvents().empty());
    EXPECT_EQ(AdEvents().back(), "interstitial Unity none");
    // The first network's failed load is not retried.
    EXPECT_EQ(log.Count("OnAdmobInterstitialFailedToLoaded"), 1);
}

TEST_F(AdsManagerTest, FirstNetworkRewardIsPaidOnceOnTheRewardAndNotAgainOnClose) {
    InitAndLoad();
    int paid = 0;
    ASSERT_TRUE(AdsManager::HasVideo());
    AdsManager::ShowRewardAd([&] { ++paid; }, "GetCoin");
    EXPECT_TRUE(log.Contains("ShowRewardAd, Unity reward id: rewardedVideo"));
    EXPECT_TRUE(log.Contains("ShowRewardAd, Admob"));
    ASSERT_FALSE(AdEvents().empty());
    EXPECT_EQ(AdEvents().back(), "reward_video Admob GetCoin");
    Run(4.9);
    EXPECT_EQ(paid, 0);  // not before the end of the video
    Run(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains("OnAdmobUserEarnedReward"));
    EXPECT_FALSE(AdsManager::HasPendingReward());
    Run(1.5);  // the card closes itself after the reward
    EXPECT_TRUE(log.Contains("OnAdmobVideoClosed"));
    EXPECT_EQ(paid, 1);
    // After an earned reward the first network loads its next video.
    EXPECT_EQ(log.Count("OnAdmobVideoLoaded"), 2);
    EXPECT_TRUE(AdsManager::HasVideo());
}

TEST_F(AdsManagerTest, ClosingBeforeTheRewardForfeitsItAndLaterVideosComeFromTheSecondNetwork) {
    InitAndLoad();
    int first = 0, second = 0;
    AdsManager::ShowRewardAd([&] { ++first; }, "GameGetCoin");
    Run(2);
    host()->OnBtnClose();  // the player's tap on the close button
    Run(1);
    EXPECT_TRUE(log.Contains("OnAdmobVideoClosed"));
    EXPECT_FALSE(log.Contains("OnAdmobUserEarnedReward"));
    EXPECT_FALSE(AdsManager::HasPendingReward());
    Run(6);
    EXPECT_EQ(first, 0);

    // No reload after a close without reward: the second network serves.
    EXPECT_TRUE(AdsManager::HasVideo());
    AdsManager::ShowRewardAd([&] { ++second; }, "SignIn");
    EXPECT_TRUE(log.Contains("ShowRewardAd, Unity"));
    ASSERT_FALSE(AdEvents().empty());
    EXPECT_EQ(AdEvents().back(), "reward_video Unity SignIn");
    Run(6.5);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(log.Contains("OnUnityAdsDidStart: rewardedVideo"));
    EXPECT_TRUE(log.Contains("UnityOnUnityAdsDidFinish Finished: rewardedVideo"));
    EXPECT_EQ(first, 0);
}

TEST_F(AdsManagerTest, SecondNetworkVideoSkippedOrFailedPaysNothing) {
    struct Case {
        const char* name;
        Fill unityVideo;
        bool closeEarly;
        LogLevel level;
        const char* line;
    } cases[] = {
        {"skipped", Fill::Ready, true, LogLevel::Warning, "OnUnityAdsDidFinish Skipped: rewardedVideo"},
        {"failed", Fill::Fail, false, LogLevel::Error, "OnUnityAdsDidFinish Failed: rewardedVideo"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        engine::Resources::RegisterText("Settings/AdsSetting", kSettings);
        if (auto* h = host()) engine::Node::Destroy(h->node());
        eng.Step(kFrame);
        log.Clear();
        Simulation::SetFill(NetworkId::First, AdKind::Video, Fill::None);
        Simulation::SetFill(NetworkId::Second, AdKind::Video, c.unityVideo);
        InitAndLoad();
        EXPECT_TRUE(log.Contains("OnAdmobVideoFailedToLoaded: No fill"));
        int paid = 0;
        AdsManager::ShowRewardAd([&] { ++paid; }, "SignIn");
        ASSERT_TRUE(log.Contains("ShowRewardAd, Unity"));
        Run(1);
        if (c.closeEarly) host()->OnBtnClose();
        Run(6.5);
        EXPECT_EQ(CountLevel(log, c.level, c.line), 1);
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(AdsManager::HasPendingReward());
    }
}

TEST_F(AdsManagerTest, NothingReadyShowsTheTipSendsNothingAndDropsTheCallback) {
    Simulation::SetFill(NetworkId::First, AdKind::Video, Fill::None);
    Simulation::SetFill(NetworkId::Second, AdKind::Video, Fill::None);
    InitAndLoad();
    int paid = 0;
    EXPECT_FALSE(AdsManager::HasVideo());
    AdsManager::ShowRewardAd([&] { ++paid; }, "GetCoin");
    EXPECT_EQ(Tip(), "视频未加载完成！");
    EXPECT_FALSE(AdsManager::HasPendingReward());
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"banner Admob none"}));

    // A second-network interstitial that finishes afterwards pays nobody.
    platform::Clock::Advance(121);
    Simulation::SetFill(NetworkId::First, AdKind::Interstitial, Fill::None);  // the loaded one expires
    AdsManager::ShowInterstitialAd();
    ASSERT_TRUE(log.Contains("ShowInterstitialAd, Unity"));
    Run(4.5);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning, "cbRewarded is null"), 1);
    EXPECT_TRUE(log.Contains("UnityOnUnityAdsDidFinish Finished: video"));
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, FirstNetworkVideoThatFailsToShowClearsTheReward) {
    InitAndLoad();
    Simulation::SetFill(NetworkId::First, AdKind::Video, Fill::Fail);
    int paid = 0;
    AdsManager::ShowRewardAd([&] { ++paid; }, "GetCoin");
    EXPECT_TRUE(log.Contains("ShowRewardAd, Admob"));
    Run(0.1);
    EXPECT_EQ(CountLevel(log, LogLevel::Error, "OnAdmobVideoFailedToShow: Internal error: the video could not be played"), 1);
    EXPECT_FALSE(AdsManager::HasPendingReward());
    EXPECT_FALSE(host()->FullScreenShowing());
    EXPECT_EQ(paid, 0);
}

// A background load of the first network failing must not take the reward of the second
// network's video on screen: the player watched it to the end.
TEST_F(AdsManagerTest, FirstNetworkLoadFailureDoesNotTakeTheSecondNetworksReward) {
    Simulation::SetFill(NetworkId::First, AdKind::Video, Fill::None);
    InitAndLoad();
    int paid = 0;
    AdsManager::ShowRewardAd([&] { ++paid; }, "GetCoin");
    ASSERT_TRUE(log.Contains("ShowRewardAd, Unity"));
    Run(1);
    AdsManager::OnVideoFailedToLoaded("No fill");  // a late load result while the video plays
    Run(6);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, BannerFallbackPollsEveryHalfSecondUntilTheSecondNetworkShows) {
    Simulation::SetFill(NetworkId::First, AdKind::Banner, Fill::Fail);
    Simulation::SetFill(NetworkId::Second, AdKind::Banner, Fill::None);
    AdsManager::Init();
    const std::string poll = "Unity Banner Preload, id: banner";
    int frames = 0;
    while (!log.Contains("OnAdmobBannerFailedToLoaded") && frames++ < 120) eng.Step(kFrame);
    ASSERT_EQ(CountLevel(log, LogLevel::Error, "OnAdmobBannerFailedToLoaded: Network error"), 1);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning, poll), 1);  // the first attempt runs at once
    // Checked a quarter second off each attempt: t + 0.25, t + 0.75, t + 1.75.
    Run(0.25);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning, poll), 1);
    Run(0.5);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning, poll), 2);
    Run(1.0);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning, poll), 4);
    EXPECT_FALSE(host()->BannerShowing());

    // Ready 1 s from now (t + 2.75): the attempt at t + 3 shows it.
    Simulation::SetFill(NetworkId::Second, AdKind::Banner, Fill::Ready);
    Run(1.0);
    EXPECT_EQ(log.Count("Unity Banner show"), 0);
    Run(0.5);
    EXPECT_EQ(log.Count("Unity Banner show"), 1);
    EXPECT_TRUE(host()->BannerShowing());
    EXPECT_EQ(host()->bannerNetwork(), "Unity");
    int polls = CountLevel(log, LogLevel::Warning, poll);
    EXPECT_EQ(polls, 7);
    Run(2);
    EXPECT_EQ(CountLevel(log, LogLevel::Warning, poll), polls);  // the loop has ended
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"banner Unity none"}));
}

TEST_F(AdsManagerTest, BannerLoadsShowsAndReportsItsOpening) {
    InitAndLoad();
    ASSERT_TRUE(host()->BannerShowing());
    EXPECT_EQ(host()->bannerNetwork(), "Admob");
    engine::Node* banner = eng.FindNode("AdBanner");
    ASSERT_NE(banner, nullptr);
    banner->GetComponent<engine::Button>()->Click();
    Run(1);
    EXPECT_TRUE(log.Contains("OnAdmobBannerOpened"));
    EXPECT_TRUE(log.Contains("OnAdmobBannerClosed"));
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"banner Admob none", "banner_opened Admob none"}));
}

// Ids the first network is created with, and what the second is asked for.
class RecordingFirstNetwork : public platform::ads::IFirstNetwork {
public:
    explicit RecordingFirstNetwork(std::vector<std::string>* ids) : ids_(ids), inner_(platform::ads::MakeSimulatedFirstNetwork()) {}
    void Initialize(std::function<void(const platform::ads::InitializationStatus&)> cb) override { inner_->Initialize(cb); }
    std::unique_ptr<platform::ads::BannerView> CreateBanner(const std::string& id, platform::ads::AdSize s,
                                                            platform::ads::AdPosition p) override {
        ids_->push_back(id);
        return inner_->CreateBanner(id, s, p);
    }
    std::unique_ptr<platform::ads::InterstitialAd> CreateInterstitial(const std::string& id) override {
        ids_->push_back(id);
        return inner_->CreateInterstitial(id);
    }
    std::unique_ptr<platform::ads::RewardedAd> CreateRewarded(const std::string& id) override {
        ids_->push_back(id);
        return inner_->CreateRewarded(id);
    }

private:
    std::vector<std::string>* ids_;
    std::unique_ptr<platform::ads::IFirstNetwork> inner_;
};

TEST_F(AdsManagerTest, TestModeCreatesTheFirstNetworkWithItsTestIds) {
    using Tovrel::AdsSetting;
    struct Case {
        bool testMode;
        std::vector<std::string> firstIds;
    } cases[] = {
        {true, {"test/banner", "test/interstitial", "test/video"}},
        {false, {"prod/banner", "prod/interstitial", "prod/video"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.testMode);
        ResetAll();
        auto j = *platform::json::Parse(kSettings);
        j["testMode"] = c.testMode;
        engine::Resources::RegisterText("Settings/AdsSetting", j.dump());
        std::vector<std::string> ids;
        platform::ads::Networks::InstallFirst(std::make_unique<RecordingFirstNetwork>(&ids));
        AdsManager::Init();
        EXPECT_EQ(ids, c.firstIds);
        // The second network's ids and game id do not depend on the mode.
        EXPECT_EQ(AdsSetting::GetGameId(), "game-1");
        EXPECT_EQ(AdsSetting::GetBannerId("Unity"), "banner");
        EXPECT_EQ(AdsSetting::GetInterstitialId("Unity"), "video");
        EXPECT_EQ(AdsSetting::GetVideoId("Unity"), "rewardedVideo");
        // Any other network name reads the first network's production ids.
        EXPECT_EQ(AdsSetting::GetVideoId("Other"), "prod/video");
    }
}

// While a full-screen advert covers the game its time stands still: a delay and a tween on
// game time wait for the close (the window's visibility restoring the time scale does not
// start them early), and go on from where they stood once the advert is gone.
TEST_F(AdsManagerTest, FullScreenAdvertsHoldGameTimeUntilTheyClose) {
    struct Case {
        const char* kind;
        std::function<void()> show;
        double seconds;  // on screen, its countdown and the closing pause
    } cases[] = {
        {"interstitial", [] { AdsManager::ShowInterstitialAd(); }, 3.75},
        {"rewarded", [] { AdsManager::ShowRewardAd([] {}, "GetCoin"); }, 5.75},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.kind);
        InitAndLoad();
        platform::Clock::Advance(130);
        auto* owner = eng.FindObjectOfType<Tovrel::GuiManager>();
        int fired = 0;
        float value = 0;
        Tovrel::GameTool::Delay(owner, 0.5f, [&] { ++fired; });
        engine::tween::Float(owner, 0, 1, 1.0f, [&](float v) { value = v; })->SetEase(engine::Ease::Linear);
        Run(0.25);
        c.show();
        eng.Step(kFrame);
        ASSERT_TRUE(host()->FullScreenShowing());
        EXPECT_TRUE(eng.gameTimeHeld());
        const double held = eng.time();
        const float before = value;
        eng.SetTimeScale(1);
        Run(c.seconds - 0.2);
        EXPECT_TRUE(host()->FullScreenShowing());
        EXPECT_EQ(eng.time(), held);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(value, before);
        for (int i = 0; i < 60 && host()->FullScreenShowing(); ++i) eng.Step(kFrame);
        ASSERT_FALSE(host()->FullScreenShowing());
        EXPECT_FALSE(eng.gameTimeHeld());
        EXPECT_EQ(eng.time(), held);
        Run(0.2);
        EXPECT_EQ(fired, 0) << "the delay had a quarter second left";
        Run(0.1);
        EXPECT_EQ(fired, 1);
        Run(1);
        EXPECT_EQ(value, 1);
        ResetAll();
    }
}

}  // namespace
}  // namespace adstest
