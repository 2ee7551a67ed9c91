// The ad front: banner, interstitial and rewarded video from two networks, the first
// ("Admob") tried first and the second ("Unity") as fallback. Interstitials are spaced at
// least two minutes apart (and none in the first two minutes after Init); one reward
// callback is pending at a time and is paid only by a video that earned its reward.
// Every network event goes to the on-screen console. Events arrive on the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "platform/ads/AdNetworks.h"

namespace Tovrel {

class AdsManager : public SingletonClass<AdsManager>, public platform::ads::IPlacementListener {
public:
    static constexpr int64_t kInterstitialSpacingTicks = 1'200'000'000;  // 120 s of 100 ns

    static void Init();
    static void ShowInterstitialAd();
    static void ShowRewardAd(std::function<void()> cb, const std::string& desc);
    static bool HasVideo();
    static void ShowBannerAd();
    static void PreloadInterstitialAd();
    static void PreloadRewardAd();

    // The second network's listener.
    void OnPlacementReady(const std::string& placementId) override { OnSecondNetworkReady(placementId); }
    void OnPlacementError(const std::string& message) override { OnSecondNetworkError(message); }
    void OnPlacementStart(const std::string& placementId) override { OnSecondNetworkStart(placementId); }
    void OnPlacementFinish(const std::string& placementId, platform::ads::ShowResult result) override {
        OnSecondNetworkFinish(placementId, result);
    }
    static void OnSecondNetworkReady(const std::string& placementId);
    static void OnSecondNetworkError(const std::string& message);
    static void OnSecondNetworkStart(const std::string& placementId);
    static void OnSecondNetworkFinish(const std::string& placementId, platform::ads::ShowResult result);

    // First network events.
    static void OnBannerLoaded();
    static void OnBannerFailedToLoaded(const std::string& message);
    static void OnBannerOpened();
    static void OnBannerClosed();
    static void OnInterstitialLoaded();
    static void OnInterstitialFailedToLoaded(const std::string& message);
    static void OnInterstitialOpened();
    static void OnInterstitialClosed();
    static void OnVideoLoaded();
    static void OnVideoFailedToLoaded(const std::string& message);
    static void OnVideoOpened();
    static void OnVideoFailedToShow(const std::string& message);
    static void OnUserEarnedReward(const platform::ads::Reward& reward);
    static void OnVideoClosed();

    // State, for tests and the console.
    static bool isInit();
    static bool HasPendingReward();
    static int64_t lastInterstitialTick();

    // Tests: forget everything (the networks keep their own state; reset them too).
    static void ResetForTests();

private:
    static bool BannerFallbackAttempt();
};

}  // namespace Tovrel
