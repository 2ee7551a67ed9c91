// Where the ad networks meet the game's frame loop and screen. It pumps the networks'
// pending events once a frame on the main thread (only while something is pending, so an
// idle game still sleeps), and is the surface on which networks without native views draw:
// a banner strip along the bottom and a full-screen advert card with a countdown and a
// close button, on a canvas above everything else. While a full-screen advert shows, the
// game's own time stands still (its tasks, tweens, animations and the sounds they start);
// the advert itself counts down on unscaled time.
#pragma once
#include <deque>
#include <string>

#include "engine/Components.h"
#include "platform/ads/AdNetworks.h"

namespace Tovrel {

class AdsHost : public engine::ComponentT<AdsHost>, public platform::ads::IAdSurface {
public:
    static constexpr const char* kNodeName = "AdsHost";
    static constexpr int kSortingOrder = 30000;

    // The host of the current engine, made on first use (null without an engine). A new host
    // also applies the ad settings' simulated fill, tells the networks the placements, and
    // (once per process) lets the analytics SDK follow the window's visibility.
    static AdsHost* Ensure();
    static AdsHost* Find();

    AdsHost() = default;
    AdsHost(const AdsHost& o) : ComponentT(o) {}  // a copy starts with nothing on screen

    // IAdSurface.
    void ShowBanner(const std::string& network, const std::string& placement, bool bottom, bool testAd,
                    std::function<void()> onClicked) override;
    void HideBanner(const std::string& network) override;
    void ShowFullScreen(FullScreen ad) override;
    bool FullScreenShowing() const override { return showing_; }
    void RequestPump() override;

    // What is on screen, for tests and the harness.
    bool BannerShowing() const;
    const std::string& bannerNetwork() const { return bannerNetwork_; }
    const std::string& fullScreenNetwork() const { return current_.network; }
    // The close button's action: closes the advert; a rewarded video closed before its end
    // forfeits its reward.
    void OnBtnClose();

    void Awake() override;
    void OnDestroy() override;
    ~AdsHost() override;

private:
    void Build();
    void Present(FullScreen ad);
    void Close(bool watchedToEnd);
    void UpdateCountdown();
    // Game time stands still while a full-screen advert covers the game.
    void HoldGameTime(bool hold);
    engine::Task PumpLoop();
    engine::Task PlayLoop(uint64_t token);

    engine::WeakRef<engine::Node> banner_, bannerTag_, full_, countdown_, progress_, fullTag_, fullTitle_;
    std::string bannerNetwork_;
    bool bannerTestAd_ = false;
    int langListener_ = 0;  // a new language relabels what is on show
    void RelabelShown();
    std::function<void()> bannerClicked_;
    FullScreen current_;
    std::deque<FullScreen> waiting_;
    bool showing_ = false, completed_ = false, pumping_ = false;
    double elapsed_ = 0;
    uint64_t token_ = 0;
    engine::Engine* heldOn_ = nullptr;  // the engine whose game time this host holds
};

// Binds the developer test screen's ad buttons to the first network.
void WireAdTestScreen();

}  // namespace Tovrel
