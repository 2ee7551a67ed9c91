// The two ad networks as the game reaches them: one interface per network kind, the way an
// SDK adapter sits behind it. The first network works with ad objects (banner, interstitial,
// rewarded video) that raise events; the second with placements and one listener.
//
// Whatever stands behind these interfaces delivers every event on the main thread from the
// frame loop (PumpMainThread), never from inside the call that caused it: the game runs
// interface code inside its handlers.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::ads {

// A list of handlers, called in the order they were added.
template <class... Args>
class AdEvent {
public:
    using Fn = std::function<void(Args...)>;
    void Add(Fn f) { handlers_.push_back(std::move(f)); }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    void Raise(Args... args) const {
        auto copy = handlers_;  // a handler may subscribe more
        for (auto& f : copy)
            if (f) f(args...);
    }

private:
    std::vector<Fn> handlers_;
};

// ---- First network: ad objects -------------------------------------------------------

// Targeting and options of one load; the game always sends an empty one.
struct AdRequest {
    std::vector<std::string> keywords;
    class Builder {
    public:
        AdRequest Build() const { return {}; }
    };
};

struct AdSize {
    int width = 320, height = 50;  // density-independent units
    static AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

struct Reward {
    std::string type;
    double amount = 0;
};

struct InitializationStatus {
    bool ready = true;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual const std::string& adUnitId() const = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;  // the reason
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual const std::string& adUnitId() const = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual const std::string& adUnitId() const = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<const std::string&> OnAdFailedToShow;
    AdEvent<const Reward&> OnUserEarnedReward;
    AdEvent<> OnAdClosed;
};

class IFirstNetwork {
public:
    virtual ~IFirstNetwork() = default;
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) = 0;
};

// ---- Second network: placements and a listener ---------------------------------------

enum class ShowResult { Failed, Skipped, Finished };
enum class BannerPosition { TopCenter, BottomCenter };

class IPlacementListener {
public:
    virtual ~IPlacementListener() = default;
    virtual void OnPlacementReady(const std::string& placementId) = 0;
    virtual void OnPlacementError(const std::string& message) = 0;
    virtual void OnPlacementStart(const std::string& placementId) = 0;
    virtual void OnPlacementFinish(const std::string& placementId, ShowResult result) = 0;
};

class ISecondNetwork {
public:
    virtual ~ISecondNetwork() = default;
    // The listener is not owned; it must outlive the network's use or be removed.
    virtual void AddListener(IPlacementListener* listener) = 0;
    virtual void RemoveListener(IPlacementListener* listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
};

// ---- Where an SDK without native views draws, and the main-thread hand-over ----------

// A surface the host application provides (an overlay above the game). Networks that draw
// natively ignore it.
class IAdSurface {
public:
    enum class Kind { Interstitial, Rewarded };
    struct FullScreen {
        std::string network;     // "Admob" or "Unity"
        std::string placement;   // ad unit or placement id
        Kind kind = Kind::Interstitial;
        double seconds = 5;      // length of the countdown / video
        bool testAd = false;
        // Called once when the player closes it: watchedToEnd tells whether the countdown ran out.
        std::function<void(bool watchedToEnd)> onClosed;
        // Called once when the countdown runs out (the reward moment of a rewarded video).
        std::function<void()> onCompleted;
    };
    virtual ~IAdSurface() = default;
    virtual void ShowBanner(const std::string& network, const std::string& placement, bool bottom, bool testAd,
                            std::function<void()> onClicked) = 0;
    virtual void HideBanner(const std::string& network) = 0;
    virtual void ShowFullScreen(FullScreen ad) = 0;
    virtual bool FullScreenShowing() const = 0;
    // Something is pending: call Networks::PumpMainThread every frame until it returns false.
    virtual void RequestPump() = 0;
};

// The networks the game talks to. Until others are installed these are the built-in
// simulated networks; a real SDK adapter replaces either by Install.
class Networks {
public:
    static IFirstNetwork& First();
    static ISecondNetwork& Second();
    static void InstallFirst(std::unique_ptr<IFirstNetwork> n);
    static void InstallSecond(std::unique_ptr<ISecondNetwork> n);
    // Delivers the events that are due; the host calls it once a frame on the main thread
    // with the unscaled frame time (adverts load and play while the game is paused).
    // Returns true while more is pending. Events raised meanwhile wait for the next call.
    static bool PumpMainThread(double dt);
    static void SetSurface(IAdSurface* surface);  // not owned; null detaches
    static IAdSurface* Surface();
    // Back to fresh built-in networks (tests).
    static void Reset();
};

}  // namespace platform::ads
