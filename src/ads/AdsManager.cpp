/*
 * Keeps one process-wide state behind static methods that load and show adverts from two networks
 * and turn their events into log lines, analytics events and reward payments. Init must run before
 * the first network can show anything: it creates the three ad objects, binds their events to the
 * On... handlers and starts the first loads. A show call tries the first network's loaded advert,
 * then the second network's placement. A reward callback waits in the state until an event handler
 * either pays it or drops it.
 */
#include "ads/AdsManager.h"

#include "ads/AdsHost.h"
#include "ads/AdsSetting.h"
#include "console/VConsole.h"
#include "framework/GameTool.h"
#include "framework/GuiManager.h"
#include "i18n/Tips.h"
#include "platform/Clock.h"

namespace Tovrel {
namespace {
using platform::ads::Networks;
using platform::ads::ShowResult;

// The ad objects stay null until Init, so the code that uses them tests the pointer first.
// Replacing the whole struct, as ResetForTests does, destroys them and brings back the defaults.
struct AdsState {
    bool isInit = false;
    std::unique_ptr<platform::ads::BannerView> bannerView;
    std::unique_ptr<platform::ads::InterstitialAd> interstitialView;
    std::unique_ptr<platform::ads::RewardedAd> rewardedView;
    std::function<void()> cbRewarded;
    std::string rewardNetwork;  // the network showing the video cbRewarded waits for
    // Clock ticks of 100 ns, set at the end of Init and again after each interstitial shown.
    int64_t lastInterstitialTick = 0;
};

// Never destroyed: the ad objects must not outlive the networks while the process ends.
AdsState& S() {
    static AdsState& s = *new AdsState;
    return s;
}

// The callback and its network name are dropped together, so a name left from an earlier video
// cannot mislead OnVideoFailedToLoaded.
void ClearReward() {
    S().cbRewarded = nullptr;
    S().rewardNetwork.clear();
}

// The callback leaves the state before it runs, so one it starts (a new video) is kept.
void PayReward() {
    auto cb = std::move(S().cbRewarded);
    // A moved-from std::function has an unspecified value, so the field is set to null explicitly;
    // HasPendingReward relies on that.
    ClearReward();
    if (cb) cb();
}

void ShowTip(const std::string& tip) {
    if (auto* gui = GuiManager::Instance()) gui->ShowTip(tip);
}
}  // namespace

// Runs its body once; later calls return at the flag until ResetForTests clears it.
void AdsManager::Init() {
    auto& s = S();
    if (s.isInit) return;
    s.isInit = true;
    // The host tells the networks their placements and simulated fill, so it comes before either
    // network is initialised.
    AdsHost::Ensure();

    // Listening starts before Initialize, so an event raised during initialisation is not missed.
    Networks::Second().AddListener(&Instance());
    Networks::Second().Initialize(AdsSetting::GetGameId(), false);
    Networks::First().Initialize([](const platform::ads::InitializationStatus&) {});

    s.bannerView = Networks::First().CreateBanner(AdsSetting::GetBannerId("Admob"), platform::ads::AdSize::Banner(),
                                                  platform::ads::AdPosition::Bottom);
    // For all three ad objects the handlers are attached before the first load, so a load that
    // ends at once still reaches them.
    s.bannerView->OnAdLoaded.Add([] { OnBannerLoaded(); });
    s.bannerView->OnAdFailedToLoad.Add([](const std::string& m) { OnBannerFailedToLoaded(m); });
    s.bannerView->OnAdOpening.Add([] { OnBannerOpened(); });
    s.bannerView->OnAdClosed.Add([] { OnBannerClosed(); });
    ShowBannerAd();

    s.interstitialView = Networks::First().CreateInterstitial(AdsSetting::GetInterstitialId("Admob"));
    s.interstitialView->OnAdLoaded.Add([] { OnInterstitialLoaded(); });
    s.interstitialView->OnAdFailedToLoad.Add([](const std::string& m) { OnInterstitialFailedToLoaded(m); });
    s.interstitialView->OnAdOpening.Add([] { OnInterstitialOpened(); });
    s.interstitialView->OnAdClosed.Add([] { OnInterstitialClosed(); });
    PreloadInterstitialAd();

    s.rewardedView = Networks::First().CreateRewarded(AdsSetting::GetVideoId("Admob"));
    s.rewardedView->OnAdLoaded.Add([] { OnVideoLoaded(); });
    s.rewardedView->OnAdFailedToLoad.Add([](const std::string& m) { OnVideoFailedToLoaded(m); });
    s.rewardedView->OnAdOpening.Add([] { OnVideoOpened(); });
    s.rewardedView->OnAdFailedToShow.Add([](const std::string& m) { OnVideoFailedToShow(m); });
    s.rewardedView->OnUserEarnedReward.Add([](const platform::ads::Reward& r) { OnUserEarnedReward(r); });
    s.rewardedView->OnAdClosed.Add([] { OnVideoClosed(); });
    PreloadRewardAd();

    // Counting from here makes the first interstitial wait the full spacing as well.
    s.lastInterstitialTick = platform::Clock::NowTicks();
}

// Loading is the only step taken here for the first network's banner; there is no separate show
// call. Does nothing but log before Init.
void AdsManager::ShowBannerAd() {
    VConsole::Log("AdsManager ShowBannerAd");
    if (auto& b = S().bannerView) b->LoadAd(platform::ads::AdRequest::Builder().Build());
}

void AdsManager::PreloadInterstitialAd() {
    if (auto& v = S().interstitialView) v->LoadAd(platform::ads::AdRequest::Builder().Build());
}

void AdsManager::PreloadRewardAd() {
    if (auto& v = S().rewardedView) v->LoadAd(platform::ads::AdRequest::Builder().Build());
}

void AdsManager::ShowInterstitialAd() {
    auto& s = S();
    int64_t now = platform::Clock::NowTicks();
    int64_t passed = now - s.lastInterstitialTick;
    VConsole::Log("ShowInterstitialAd, passTime: {0}", passed / platform::kTicksPerSecond);
    // Exactly 120 s is enough: 119 s gives 1,190,000,000 ticks, below the limit of 1,200,000,000,
    // and returns; 120 s gives the limit itself and goes on.
    if (passed < kInterstitialSpacingTicks) return;
    std::string id = AdsSetting::GetInterstitialId("Unity");
    VConsole::Log("ShowInterstitialAd, Unity interstitial id: {0}", id);
    std::string network;
    if (s.interstitialView && s.interstitialView->IsLoaded()) {
        VConsole::Log("ShowInterstitialAd, Admob");
        s.interstitialView->Show();
        network = "Admob";
    } else if (Networks::Second().IsReady(id)) {
        VConsole::Log("ShowInterstitialAd, Unity");
        Networks::Second().Show(id);
        network = "Unity";
    } else {
        VConsole::Warn("Interstitial not ready");
        // Leaves lastInterstitialTick alone, so a failed attempt costs no waiting time and the
        // next call may try again at once.
        return;
    }
    GameTool::LogEvent("interstitial", network, "none");
    s.lastInterstitialTick = now;
}

// Takes over the callback and starts a video; payment comes later through PayReward, from
// OnUserEarnedReward for the first network or OnSecondNetworkFinish for the second. With no video
// ready the callback is dropped without being run, and the player sees a tip instead.
void AdsManager::ShowRewardAd(std::function<void()> cb, const std::string& desc) {
    auto& s = S();
    s.cbRewarded = std::move(cb);
    std::string id = AdsSetting::GetVideoId("Unity");
    VConsole::Log("ShowRewardAd, Unity reward id: {0}", id);
    std::string network;
    if (s.rewardedView && s.rewardedView->IsLoaded()) {
        VConsole::Log("ShowRewardAd, Admob");
        network = "Admob";
        // Both the callback and the network name are in place before Show, so an event raised
        // inside Show already finds them.
        s.rewardNetwork = network;
        s.rewardedView->Show();
    } else if (Networks::Second().IsReady(id)) {
        VConsole::Log("ShowRewardAd, Unity");
        network = "Unity";
        s.rewardNetwork = network;
        Networks::Second().Show(id);
    } else {
        ClearReward();
        ShowTip(tips::Text(tips::kVideoNotReady));
        return;
    }
    GameTool::LogEvent("reward_video", network, desc);
}

// Makes the same two checks in the same order as ShowRewardAd, without starting anything. Before
// Init only the second network can answer yes.
bool AdsManager::HasVideo() {
    if (S().rewardedView && S().rewardedView->IsLoaded()) return true;
    return Networks::Second().IsReady(AdsSetting::GetVideoId("Unity"));
}

// ---- first network: banner ----

void AdsManager::OnBannerLoaded() {
    GameTool::LogEvent("banner", "Admob", "none");
    VConsole::Log("OnAdmobBannerLoaded");
}

void AdsManager::OnBannerFailedToLoaded(const std::string& message) {
    VConsole::Error("OnAdmobBannerFailedToLoaded: {0}", message);
    // The fallback is tried through a 0.5 s loop rather than once, as the second network's banner
    // may not be ready yet when the first one fails. Without a GuiManager there is no fallback.
    if (auto* gui = GuiManager::Instance()) gui->Loop(0.5f, [] { return BannerFallbackAttempt(); });
}

// Returns false while the second network's placement is not ready, and true once its banner has
// been asked to show; the analytics event is sent only in the second case.
bool AdsManager::BannerFallbackAttempt() {
    std::string id = AdsSetting::GetBannerId("Unity");
    VConsole::Warn("Unity Banner Preload, id: {0}", id);
    if (!Networks::Second().IsReady(id)) return false;
    VConsole::Log("Unity Banner show");
    Networks::Second().SetBannerPosition(platform::ads::BannerPosition::BottomCenter);
    Networks::Second().ShowBanner(id);
    GameTool::LogEvent("banner", "Unity", "none");
    return true;
}

void AdsManager::OnBannerOpened() {
    GameTool::LogEvent("banner_opened", "Admob", "none");
    VConsole::Log("OnAdmobBannerOpened");
}

void AdsManager::OnBannerClosed() { VConsole::Log("OnAdmobBannerClosed"); }

// ---- first network: interstitial ----

void AdsManager::OnInterstitialLoaded() { VConsole::Log("OnAdmobInterstitialLoaded"); }
void AdsManager::OnInterstitialFailedToLoaded(const std::string& message) {
    VConsole::Error("OnAdmobInterstitialFailedToLoaded: {0}", message);
}
void AdsManager::OnInterstitialOpened() { VConsole::Log("OnAdmobInterstitialOpened"); }
void AdsManager::OnInterstitialClosed() {
    VConsole::Log("OnAdmobInterstitialClosed");
    // Init loads only the first interstitial, so each one closed has to fetch its successor.
    PreloadInterstitialAd();
}

// ---- first network: rewarded video ----

void AdsManager::OnVideoLoaded() { VConsole::Log("OnAdmobVideoLoaded"); }
void AdsManager::OnVideoOpened() { VConsole::Log("OnAdmobVideoOpened"); }

// The amount in the reward is ignored: earning it simply runs the pending callback. The next video
// is requested only after that.
void AdsManager::OnUserEarnedReward(const platform::ads::Reward&) {
    VConsole::Log("OnAdmobUserEarnedReward");
    PayReward();
    PreloadRewardAd();
}

// A video closed before its reward event loses its callback here, so a later event cannot pay for
// it.
void AdsManager::OnVideoClosed() {
    VConsole::Log("OnAdmobVideoClosed");
    ClearReward();
}

void AdsManager::OnVideoFailedToShow(const std::string& message) {
    VConsole::Error("OnAdmobVideoFailedToShow: {0}", message);
    ClearReward();
}

void AdsManager::OnVideoFailedToLoaded(const std::string& message) {
    VConsole::Error("OnAdmobVideoFailedToLoaded: {0}", message);
    // A load failing in the background must not take the reward of a second-network video
    // that is on screen now: only an attempt on this network ends here.
    if (S().rewardNetwork != "Unity") ClearReward();
}

// ---- second network ----

void AdsManager::OnSecondNetworkReady(const std::string& placementId) { VConsole::Log("OnUnityAdsReady: {0}", placementId); }
void AdsManager::OnSecondNetworkError(const std::string& message) { VConsole::Error("OnUnityAdsDidError: {0}", message); }
void AdsManager::OnSecondNetworkStart(const std::string& placementId) { VConsole::Log("OnUnityAdsDidStart: {0}", placementId); }

// Finished pays the pending callback, while Skipped and Failed drop it unpaid. Finished with
// nothing pending only logs a warning.
void AdsManager::OnSecondNetworkFinish(const std::string& placementId, ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            // PayReward clears the pending callback before it runs it.
            if (!S().cbRewarded) VConsole::Warn("cbRewarded is null");
            else PayReward();
            VConsole::Log("UnityOnUnityAdsDidFinish Finished: {0}", placementId);
            break;
        case ShowResult::Skipped:
            VConsole::Warn("OnUnityAdsDidFinish Skipped: {0}", placementId);
            ClearReward();
            break;
        case ShowResult::Failed:
            VConsole::Error("OnUnityAdsDidFinish Failed: {0}", placementId);
            ClearReward();
            break;
    }
}

bool AdsManager::isInit() { return S().isInit; }
bool AdsManager::HasPendingReward() { return static_cast<bool>(S().cbRewarded); }
int64_t AdsManager::lastInterstitialTick() { return S().lastInterstitialTick; }

void AdsManager::ResetForTests() {
    auto& s = S();
    // The listener must come off before the singleton is reset, while Instance() is still the
    // object that Init registered.
    Networks::Second().RemoveListener(&Instance());
    // Also clears isInit, so the next Init builds everything afresh.
    s = AdsState{};
    SingletonClass<AdsManager>::ResetForTests();
}

}  // namespace Tovrel
