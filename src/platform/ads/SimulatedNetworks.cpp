/*
 * Imitates two ad networks on one virtual clock. Events are closures that Post queues with a due
 * time, and PumpMainThread advances the clock, takes out the due ones and runs them. Ad objects
 * queue through SimObject::Later, consult the fill table again when a load ends or a show starts,
 * and give full-screen adverts to ShowOnSurface, whose callbacks queue the closing events.
 * Everything shares the one SimState behind S() without a lock, so the calls and the pump belong
 * on one thread.
 */
#include "platform/ads/SimulatedNetworks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "platform/Log.h"

namespace platform::ads {
namespace {

// due is compared with SimState::now, in seconds of pump time. seq rises with each Post and orders
// entries that fall due at the same moment.
struct Scheduled {
    double due;
    uint64_t seq;
    std::function<void()> fn;
};

class SimSecondNetwork;

struct SimState {
    // Indexed by the integer values of NetworkId and AdKind, so a new enumerator in either needs a
    // larger array here.
    FillSetting fills[2][3];
    double videoSeconds = 5, interstitialSeconds = 3;
    // Moves only in PumpMainThread, so no delay runs down while the host does not pump.
    double now = 0;
    uint64_t seq = 0;
    std::vector<Scheduled> queue;
    // Kept here rather than in the second network, so that ids registered before that network
    // exists are found when it initializes.
    std::map<std::string, AdKind> placements;
    // Not owned. Null means there is nowhere to draw, and the code tests for that before each use.
    IAdSurface* surface = nullptr;
    std::unique_ptr<IFirstNetwork> first;
    std::unique_ptr<ISecondNetwork> second;
    SimSecondNetwork* simSecond = nullptr;  // the built-in second network while it is installed
};

// Never destroyed: ad objects held in other statics may still reach it while the process ends.
SimState& S() {
    static SimState& s = *new SimState;
    return s;
}

void Post(double delay, std::function<void()> fn) {
    auto& s = S();
    // A negative delay counts as zero. With now at 10, a delay of 0.5 gives a due time of 10.5.
    s.queue.push_back({s.now + std::max(0.0, delay), ++s.seq, std::move(fn)});
    if (s.surface) s.surface->RequestPump();
}

// rfind limited to position 0 is a prefix test: "test-1" matches, "mytest" and "Test-1" do not.
bool IsTestUnit(const std::string& id) { return id.rfind("test", 0) == 0; }

// Without a surface (headless hosts), a full-screen advert plays unseen and is watched to the end.
void ShowOnSurface(IAdSurface::FullScreen ad) {
    if (auto* surface = S().surface) {
        surface->ShowFullScreen(std::move(ad));
        return;
    }
    auto completed = std::move(ad.onCompleted);
    auto closed = std::move(ad.onClosed);
    // One closure runs both callbacks in this order, so a rewarded advert queues its reward event
    // ahead of its closed event.
    Post(ad.seconds, [completed, closed] {
        if (completed) completed();
        if (closed) closed(true);
    });
}

// Events of an object are queued with a guard, so that none reaches an object already gone.
class SimObject {
protected:
    template <class F>
    void Later(double delay, F f) {
        // The queue holds only a weak reference. Once the object is destroyed its token is gone,
        // lock() fails and the event is dropped, which is what lets callers capture a bare this.
        std::weak_ptr<int> alive = token_;
        Post(delay, [alive, f = std::move(f)]() mutable {
            if (alive.lock()) f();
        });
    }
    // The number is never read; only the token's lifetime matters. Elsewhere it must be held
    // weakly, or events would outlive their object.
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

// ---- First network ----

class SimBanner : public BannerView, SimObject {
public:
    SimBanner(std::string id, AdPosition pos) : id_(std::move(id)), pos_(pos) {}
    ~SimBanner() override {
        // The call names only the network, not the unit, so a banner that is not showing must not
        // make it: it could take down another one.
        if (shown_ && S().surface) S().surface->HideBanner("Admob");
    }
    const std::string& adUnitId() const override { return id_; }
    void LoadAd(const AdRequest&) override {
        // A second call while a load is pending is ignored, so one load yields one result event.
        if (loading_) return;
        loading_ = true;
        FillSetting f = Simulation::Get(NetworkId::First, AdKind::Banner);
        Later(f.loadDelay, [this] { Resolve(); });
    }
    void Hide() override {
        if (shown_ && S().surface) S().surface->HideBanner("Admob");
        shown_ = false;
    }
    void Show() override {
        if (loaded_) Present();
    }

private:
    void Resolve() {
        // Cleared before any event is raised, so that a failure handler can call LoadAd again at
        // once.
        loading_ = false;
        if (id_.empty()) return OnAdFailedToLoad.Raise("Invalid ad unit id");
        switch (Simulation::Get(NetworkId::First, AdKind::Banner).fill) {
            case Fill::None: return OnAdFailedToLoad.Raise("No fill");
            case Fill::Fail: return OnAdFailedToLoad.Raise("Network error");
            case Fill::Ready: break;
        }
        loaded_ = true;
        // Presented before the event, so a handler that calls Hide finds shown_ set and really
        // takes the banner down.
        Present();
        OnAdLoaded.Raise();
    }
    void Present() {
        shown_ = true;
        if (!S().surface) return;
        // The surface may hold the tap callback longer than the banner lives, so the callback
        // checks the token before it touches this.
        std::weak_ptr<int> alive = token_;
        S().surface->ShowBanner("Admob", id_, pos_ == AdPosition::Bottom, IsTestUnit(id_), [this, alive] {
            if (!alive.lock()) return;
            // A tap opens the advertiser's page; coming back closes it.
            Later(0, [this] { OnAdOpening.Raise(); });
            Later(0.5, [this] { OnAdClosed.Raise(); });
        });
    }
    std::string id_;
    AdPosition pos_;
    bool loading_ = false, loaded_ = false, shown_ = false;
};

// Each successful load pays for one show: Show clears loaded_, and LoadAd must be called again for
// the next one.
class SimInterstitial : public InterstitialAd, SimObject {
public:
    explicit SimInterstitial(std::string id) : id_(std::move(id)) {}
    const std::string& adUnitId() const override { return id_; }
    void LoadAd(const AdRequest&) override {
        if (loading_) return;
        loading_ = true;
        Later(Simulation::Get(NetworkId::First, AdKind::Interstitial).loadDelay, [this] {
            loading_ = false;
            if (id_.empty()) return OnAdFailedToLoad.Raise("Invalid ad unit id");
            switch (Simulation::Get(NetworkId::First, AdKind::Interstitial).fill) {
                case Fill::None: return OnAdFailedToLoad.Raise("No fill");
                case Fill::Fail: return OnAdFailedToLoad.Raise("Network error");
                case Fill::Ready: break;
            }
            loaded_ = true;
            OnAdLoaded.Raise();
        });
    }
    // A loaded advert whose fill was taken away meanwhile has expired.
    bool IsLoaded() const override {
        return loaded_ && Simulation::Get(NetworkId::First, AdKind::Interstitial).fill == Fill::Ready;
    }
    void Show() override {
        if (!IsLoaded()) {
            Log::Warning("[Ads] Admob interstitial shown before it loaded: " + id_);
            return;
        }
        loaded_ = false;
        // Queued before the surface gets the advert, so opening comes ahead of closing even if the
        // surface calls onClosed immediately.
        Later(0, [this] { OnAdOpening.Raise(); });
        IAdSurface::FullScreen ad;
        ad.network = "Admob";
        ad.placement = id_;
        ad.kind = IAdSurface::Kind::Interstitial;
        ad.seconds = Simulation::interstitialSeconds();
        ad.testAd = IsTestUnit(id_);
        std::weak_ptr<int> alive = token_;
        // The surface holds this callback, not the queue, so it needs its own token check. Going
        // through Later again keeps game handlers out of the surface's call; they run from the
        // pump. The flag is ignored, as closing is reported alike for watched and skipped adverts.
        ad.onClosed = [this, alive](bool) {
            if (alive.lock()) Later(0, [this] { OnAdClosed.Raise(); });
        };
        ShowOnSurface(std::move(ad));
    }

private:
    std::string id_;
    bool loading_ = false, loaded_ = false;
};

// Unlike the interstitial, it reports a show that cannot happen through OnAdFailedToShow, and it
// lets a failing fill count as loaded so that the failure appears at show time.
class SimRewarded : public RewardedAd, SimObject {
public:
    explicit SimRewarded(std::string id) : id_(std::move(id)) {}
    const std::string& adUnitId() const override { return id_; }
    void LoadAd(const AdRequest&) override {
        if (loading_) return;
        loading_ = true;
        Later(Simulation::Get(NetworkId::First, AdKind::Video).loadDelay, [this] {
            loading_ = false;
            if (id_.empty()) return OnAdFailedToLoad.Raise("Invalid ad unit id");
            if (Simulation::Get(NetworkId::First, AdKind::Video).fill == Fill::None)
                return OnAdFailedToLoad.Raise("No fill");
            loaded_ = true;  // a failing video loads and fails when shown
            OnAdLoaded.Raise();
        });
    }
    bool IsLoaded() const override {
        return loaded_ && Simulation::Get(NetworkId::First, AdKind::Video).fill != Fill::None;
    }
    void Show() override {
        if (!IsLoaded()) {
            Later(0, [this] { OnAdFailedToShow.Raise("The ad is not ready"); });
            return;
        }
        // Used up before the fill is examined, so a video that fails to play also needs a new
        // load.
        loaded_ = false;
        if (Simulation::Get(NetworkId::First, AdKind::Video).fill == Fill::Fail) {
            Later(0, [this] { OnAdFailedToShow.Raise("Internal error: the video could not be played"); });
            return;
        }
        Later(0, [this] { OnAdOpening.Raise(); });
        IAdSurface::FullScreen ad;
        ad.network = "Admob";
        ad.placement = id_;
        ad.kind = IAdSurface::Kind::Rewarded;
        ad.seconds = Simulation::videoSeconds();
        ad.testAd = IsTestUnit(id_);
        std::weak_ptr<int> alive = token_;
        // The reward depends on this callback alone. A surface that calls only onClosed, as for a
        // skipped video, produces the closed event and no reward.
        ad.onCompleted = [this, alive] {
            if (alive.lock()) Later(0, [this] { OnUserEarnedReward.Raise(Reward{"coins", 1}); });
        };
        ad.onClosed = [this, alive](bool) {
            if (alive.lock()) Later(0, [this] { OnAdClosed.Raise(); });
        };
        ShowOnSurface(std::move(ad));
    }

private:
    std::string id_;
    bool loading_ = false, loaded_ = false;
};

// Keeps no record of the adverts it creates. Each belongs to the caller and queues under its own
// token, so it goes on working after this network is replaced.
class SimFirstNetwork : public IFirstNetwork, SimObject {
public:
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override {
        // Queued rather than called here, so the callback never runs inside Initialize. If the
        // network is destroyed before the next pump, the callback is dropped.
        Later(0, [cb = std::move(onComplete)] {
            if (cb) cb(InitializationStatus{true});
        });
    }
    std::unique_ptr<BannerView> CreateBanner(const std::string& id, AdSize, AdPosition pos) override {
        return std::make_unique<SimBanner>(id, pos);
    }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& id) override {
        return std::make_unique<SimInterstitial>(id);
    }
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string& id) override {
        return std::make_unique<SimRewarded>(id);
    }
};

// ---- Second network ----

class SimSecondNetwork : public ISecondNetwork, SimObject {
public:
    // Registers itself so that Simulation::Set and SetPlacement can reach FillChanged and
    // PlacementAdded.
    SimSecondNetwork() { S().simSecond = this; }
    ~SimSecondNetwork() override {
        // A replacement is constructed before the old network is destroyed, so the pointer may
        // already name the newer one and must then be left alone.
        if (S().simSecond == this) S().simSecond = nullptr;
        if (bannerShown_ && S().surface) S().surface->HideBanner("Unity");
    }
    void AddListener(IPlacementListener* l) override {
        // Null and repeated listeners are ignored, so a listener gets one call per event however
        // often it was added.
        if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
    }
    void RemoveListener(IPlacementListener* l) override {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
    }
    void Initialize(const std::string& gameId, bool testMode) override {
        // After a success, later calls change nothing, test mode included. An empty game id leaves
        // the flag false, so another attempt is possible.
        if (initialized_) return;
        if (gameId.empty()) {
            Later(0, [this] { Notify([](IPlacementListener* l) { l->OnPlacementError("Initialization failed: no game id"); }); });
            return;
        }
        initialized_ = true;
        testMode_ = testMode;
        // Starts the placements known so far; ids registered afterwards come in through
        // PlacementAdded.
        for (auto& [id, kind] : S().placements) StartLoad(id);
    }
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(const std::string& id) const override {
        auto it = state_.find(id);
        AdKind kind;
        // KindOf must stand before the fill test, because it is what gives kind its value. A
        // failing fill passes here, and Show deals with it.
        return initialized_ && it != state_.end() && it->second.ready && KindOf(id, kind) &&
               Simulation::Get(NetworkId::Second, kind).fill != Fill::None;
    }
    void Show(const std::string& id) override {
        if (!IsReady(id)) {
            // The id is copied into the closure, since the caller's string may be gone by the next
            // pump. Listeners get the error first, then the failed finish.
            Later(0, [this, id] {
                Notify([&](IPlacementListener* l) { l->OnPlacementError("Placement not ready: " + id); });
                Notify([&](IPlacementListener* l) { l->OnPlacementFinish(id, ShowResult::Failed); });
            });
            return;
        }
        AdKind kind = AdKind::Interstitial;
        KindOf(id, kind);
        // A second Show of the same id before the next load completes takes the not-ready path
        // above.
        state_[id].ready = false;
        if (Simulation::Get(NetworkId::Second, kind).fill == Fill::Fail) {
            Later(0, [this, id] {
                Notify([&](IPlacementListener* l) { l->OnPlacementError("Video player error: " + id); });
                Notify([&](IPlacementListener* l) { l->OnPlacementFinish(id, ShowResult::Failed); });
                StartLoad(id);
            });
            return;
        }
        Later(0, [this, id] { Notify([&](IPlacementListener* l) { l->OnPlacementStart(id); }); });
        IAdSurface::FullScreen ad;
        ad.network = "Unity";
        ad.placement = id;
        ad.kind = kind == AdKind::Video ? IAdSurface::Kind::Rewarded : IAdSurface::Kind::Interstitial;
        ad.seconds = kind == AdKind::Video ? Simulation::videoSeconds() : Simulation::interstitialSeconds();
        ad.testAd = testMode_;
        std::weak_ptr<int> alive = token_;
        // onCompleted stays unset, because this network tells a watched advert from a skipped one
        // by the result it passes to OnPlacementFinish.
        ad.onClosed = [this, alive, id](bool watchedToEnd) {
            if (!alive.lock()) return;
            Later(0, [this, id, watchedToEnd] {
                ShowResult r = watchedToEnd ? ShowResult::Finished : ShowResult::Skipped;
                Notify([&](IPlacementListener* l) { l->OnPlacementFinish(id, r); });
                // Comes after the notification, so listeners hear the finish before the
                // replacement load begins.
                StartLoad(id);
            });
        };
        ShowOnSurface(std::move(ad));
    }
    void SetBannerPosition(BannerPosition p) override { bannerPos_ = p; }
    // Showing a banner does not clear its ready flag, so the same placement can be shown again
    // without a load. The position is read at this call, so SetBannerPosition has to come first to
    // affect it.
    void ShowBanner(const std::string& id) override {
        if (!IsReady(id)) {
            Later(0, [this, id] { Notify([&](IPlacementListener* l) { l->OnPlacementError("Banner not ready: " + id); }); });
            return;
        }
        AdKind kind = AdKind::Banner;
        KindOf(id, kind);
        if (Simulation::Get(NetworkId::Second, kind).fill == Fill::Fail) {
            Later(0, [this, id] { Notify([&](IPlacementListener* l) { l->OnPlacementError("Banner failed to show: " + id); }); });
            return;
        }
        bannerShown_ = true;
        if (S().surface)
            S().surface->ShowBanner("Unity", id, bannerPos_ == BannerPosition::BottomCenter, testMode_, nullptr);
    }

    // A fill that comes back starts the loads of placements that have nothing.
    void FillChanged(AdKind kind) {
        // Set has already stored the new fill, so it can be read back here. Ready placements are
        // left as they are, and StartLoad passes over those still loading, which will read the new
        // fill when their delay ends.
        if (!initialized_ || Simulation::Get(NetworkId::Second, kind).fill == Fill::None) return;
        for (auto& [id, k] : S().placements)
            if (k == kind && !state_[id].ready) StartLoad(id);
    }
    // Before initialization nothing is needed, as Initialize walks the whole map. Registering a
    // ready id again drops its readiness and loads it anew.
    void PlacementAdded(const std::string& id) {
        if (initialized_) StartLoad(id);
    }

private:
    // The two flags are never true together: StartLoad clears ready as it sets loading, and the
    // load's end clears loading before it sets ready. Both are false when the last load found no
    // fill.
    struct PlacementState {
        bool ready = false, loading = false;
    };
    // Leaves kind untouched for an unknown id, so callers must check the result or give kind a
    // value beforehand.
    static bool KindOf(const std::string& id, AdKind& kind) {
        auto it = S().placements.find(id);
        if (it == S().placements.end()) return false;
        kind = it->second;
        return true;
    }
    void StartLoad(const std::string& id) {
        AdKind kind;
        if (!KindOf(id, kind)) return;
        auto& st = state_[id];
        if (st.loading) return;
        st.loading = true;
        st.ready = false;
        Later(Simulation::Get(NetworkId::Second, kind).loadDelay, [this, id] {
            // Looked up again by id instead of capturing a reference. The kind is looked up again
            // too, since SetPlacement may have changed it during the delay.
            auto& s = state_[id];
            s.loading = false;
            AdKind k;
            if (!KindOf(id, k) || Simulation::Get(NetworkId::Second, k).fill == Fill::None) return;
            s.ready = true;
            Notify([&](IPlacementListener* l) { l->OnPlacementReady(id); });
        });
    }
    template <class F>
    void Notify(F f) {
        // A handler may add or remove listeners, so the loop runs over a copy. The search in the
        // live list skips a listener that an earlier handler removed, and one added meanwhile
        // waits for the next event.
        auto copy = listeners_;
        for (auto* l : copy)
            if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) f(l);
    }
    std::vector<IPlacementListener*> listeners_;
    std::map<std::string, PlacementState> state_;
    bool initialized_ = false, testMode_ = false, bannerShown_ = false;
    BannerPosition bannerPos_ = BannerPosition::BottomCenter;
};

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Ignores letter case and leaves out unchanged on failure. Configure relies on the false result to
// pass over keys that are not networks, such as "videoSeconds".
bool ParseNetwork(const std::string& s, NetworkId& out) {
    std::string l = Lower(s);
    if (l == "admob") out = NetworkId::First;
    else if (l == "unity") out = NetworkId::Second;
    else return false;
    return true;
}
bool ParseKind(const std::string& s, AdKind& out) {
    std::string l = Lower(s);
    if (l == "banner") out = AdKind::Banner;
    else if (l == "interstitial") out = AdKind::Interstitial;
    else if (l == "video" || l == "reward" || l == "rewarded") out = AdKind::Video;
    else return false;
    return true;
}
bool ParseFill(const std::string& s, Fill& out) {
    std::string l = Lower(s);
    if (l == "ready") out = Fill::Ready;
    else if (l == "none") out = Fill::None;
    else if (l == "fail") out = Fill::Fail;
    else return false;
    return true;
}
// Seconds from settings: a finite number within reason, else the default is kept.
bool ParseSeconds(const Json& j, double& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    // Both ends are accepted: 0 and 3600 pass, 3600.5 does not. On refusal out is not written, so
    // the caller's earlier value stands.
    if (!std::isfinite(v) || v < 0 || v > 3600) return false;
    out = v;
    return true;
}

}  // namespace

// ---- Simulation ----

FillSetting Simulation::Get(NetworkId net, AdKind kind) {
    // Returns a copy; a change to it takes effect only through Set.
    return S().fills[static_cast<int>(net)][static_cast<int>(kind)];
}

void Simulation::Set(NetworkId net, AdKind kind, FillSetting f) {
    // A NaN or infinite delay would give a due time the pump could never reach or order, so it
    // becomes 0.
    if (!std::isfinite(f.loadDelay) || f.loadDelay < 0) f.loadDelay = 0;
    S().fills[static_cast<int>(net)][static_cast<int>(kind)] = f;
    // Must follow the table write, because FillChanged reads the fill from the table. The first
    // network needs no notice: its adverts read the table themselves.
    if (net == NetworkId::Second && S().simSecond) S().simSecond->FillChanged(kind);
}

void Simulation::SetFill(NetworkId net, AdKind kind, Fill fill) {
    FillSetting f = Get(net, kind);
    f.fill = fill;
    Set(net, kind, f);
}

bool Simulation::SetFill(const std::string& network, const std::string& kind, const std::string& fill,
                         std::string* error) {
    NetworkId n;
    AdKind k;
    Fill f;
    std::string why;
    if (!ParseNetwork(network, n)) why = "unknown ad network \"" + network + "\" (Admob or Unity)";
    else if (!ParseKind(kind, k)) why = "unknown ad kind \"" + kind + "\" (banner, interstitial or video)";
    else if (!ParseFill(fill, f)) why = "unknown fill \"" + fill + "\" (ready, none or fail)";
    // The chain above stops at the first bad name, so an empty reason proves that all three values
    // were set.
    if (!why.empty()) {
        if (error) *error = why;
        return false;
    }
    SetFill(n, k, f);
    Log::Info(std::string("[Ads] simulated fill: ") + NetworkName(n) + " " + KindName(k) + " " + FillName(f));
    return true;
}

void Simulation::Configure(const Json& j) {
    if (!j.is_object()) {
        if (!j.is_null() && json::IsValid(j)) Log::Error("[Ads] simulation settings are not an object; using defaults");
        return;
    }
    // Starting from the current values means an absent or bad entry leaves its duration as it was.
    double v = videoSeconds(), i = interstitialSeconds();
    if (j.contains("videoSeconds") && !ParseSeconds(j["videoSeconds"], v))
        Log::Error("[Ads] simulation: videoSeconds is not a number of seconds; kept " + std::to_string(v));
    if (j.contains("interstitialSeconds") && !ParseSeconds(j["interstitialSeconds"], i))
        Log::Error("[Ads] simulation: interstitialSeconds is not a number of seconds; kept " + std::to_string(i));
    SetAdSeconds(v, i);
    for (auto& [netName, kinds] : j.items()) {
        NetworkId n;
        if (!ParseNetwork(netName, n)) continue;  // the seconds above, or a note
        if (!kinds.is_object()) {
            Log::Error("[Ads] simulation: " + netName + " is not an object");
            continue;
        }
        for (auto& [kindName, value] : kinds.items()) {
            AdKind k;
            if (!ParseKind(kindName, k)) {
                Log::Error("[Ads] simulation: unknown ad kind " + kindName + " under " + netName);
                continue;
            }
            // Starts from the current setting, so {"loadDelay": 2} changes the delay and keeps the
            // fill.
            FillSetting f = Get(n, k);
            const Json* fillJson = &value;
            if (value.is_object()) {
                if (value.contains("loadDelay") && !ParseSeconds(value["loadDelay"], f.loadDelay))
                    Log::Error("[Ads] simulation: bad loadDelay for " + netName + " " + kindName);
                // The fill is either the value itself, as in "none", or a member of an object. An
                // object without one gives a null pointer, which skips the parsing below without
                // an error.
                fillJson = value.contains("fill") ? &value["fill"] : nullptr;
            }
            if (fillJson) {
                Fill fill;
                if (fillJson->is_string() && ParseFill(fillJson->get<std::string>(), fill)) f.fill = fill;
                else Log::Error("[Ads] simulation: bad fill for " + netName + " " + kindName + " (ready, none or fail)");
            }
            // Runs even if one part was bad: a misspelt fill beside a loadDelay of 2 is logged,
            // and the delay still applies.
            Set(n, k, f);
        }
    }
}

void Simulation::SetPlacement(AdKind kind, const std::string& id) {
    if (id.empty()) return;
    // Stored before the network is told, because StartLoad ignores an id that is not in this map.
    // A known id takes on the new kind.
    S().placements[id] = kind;
    if (S().simSecond) S().simSecond->PlacementAdded(id);
}

double Simulation::videoSeconds() { return S().videoSeconds; }
double Simulation::interstitialSeconds() { return S().interstitialSeconds; }
void Simulation::SetAdSeconds(double video, double interstitial) {
    // Negative durations become 0, as does NaN, since std::max returns its first argument when the
    // comparison is false.
    S().videoSeconds = std::max(0.0, video);
    S().interstitialSeconds = std::max(0.0, interstitial);
}
double Simulation::Now() { return S().now; }

// The surface and the installed networks stay in place, and seq goes on counting. Networks::Reset
// is the one that also drops the networks.
void Simulation::Reset() {
    auto& s = S();
    for (auto& row : s.fills)
        for (auto& f : row) f = FillSetting{};
    s.videoSeconds = 5;
    s.interstitialSeconds = 3;
    s.queue.clear();
    s.now = 0;
    s.placements.clear();
}

const char* Simulation::NetworkName(NetworkId n) { return n == NetworkId::First ? "Admob" : "Unity"; }
const char* Simulation::KindName(AdKind k) {
    switch (k) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        default: return "video";
    }
}
const char* Simulation::FillName(Fill f) {
    switch (f) {
        case Fill::Ready: return "ready";
        case Fill::None: return "none";
        default: return "fail";
    }
}

std::unique_ptr<IFirstNetwork> MakeSimulatedFirstNetwork() { return std::make_unique<SimFirstNetwork>(); }
// Construction alone makes the new object the one that hears of fill and placement changes, even
// before it is installed.
std::unique_ptr<ISecondNetwork> MakeSimulatedSecondNetwork() { return std::make_unique<SimSecondNetwork>(); }

// ---- Networks ----

IFirstNetwork& Networks::First() {
    auto& s = S();
    // Built on first use. The returned reference holds until InstallFirst or Reset replaces or
    // drops the network.
    if (!s.first) s.first = MakeSimulatedFirstNetwork();
    return *s.first;
}

ISecondNetwork& Networks::Second() {
    auto& s = S();
    if (!s.second) s.second = MakeSimulatedSecondNetwork();
    return *s.second;
}

// Destroys the network held before. Passing null makes the next First() build a simulated one, and
// InstallSecond works likewise for Second().
void Networks::InstallFirst(std::unique_ptr<IFirstNetwork> n) { S().first = std::move(n); }
void Networks::InstallSecond(std::unique_ptr<ISecondNetwork> n) { S().second = std::move(n); }

bool Networks::PumpMainThread(double dt) {
    auto& s = S();
    // A zero, negative or non-finite step leaves the clock alone, but entries already due still
    // run.
    if (std::isfinite(dt) && dt > 0) s.now += dt;
    // Only what was queued before this call and is due: events raised by handlers wait a frame.
    uint64_t limit = s.seq;
    std::vector<Scheduled> due;
    // Waiting entries gather at the front and due ones at the back, to be moved out before any
    // runs. Handlers may call Post, which can reallocate the queue, so nothing may iterate over it
    // while they run.
    auto keep = std::stable_partition(s.queue.begin(), s.queue.end(),
                                      [&](const Scheduled& e) { return !(e.seq <= limit && e.due <= s.now); });
    std::move(keep, s.queue.end(), std::back_inserter(due));
    s.queue.erase(keep, s.queue.end());
    // Due time decides, then posting order: entries (due 2.0, seq 9), (1.5, 12) and (2.0, 7) run
    // as 12, 7, 9.
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& e : due) {
        // Caught per entry, because the rest of the batch has already left the queue and would be
        // lost if one exception escaped.
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Log::Error(std::string("[Ads] an advert event handler failed: ") + ex.what());
        } catch (...) {
            Log::Error("[Ads] an advert event handler failed");
        }
    }
    // True while anything waits, even if not yet due, so the host knows to keep pumping.
    return !s.queue.empty();
}

void Networks::SetSurface(IAdSurface* surface) {
    S().surface = surface;
    // Entries posted while there was no surface asked nobody for a pump, so the request is made
    // now.
    if (surface && !S().queue.empty()) surface->RequestPump();
}
IAdSurface* Networks::Surface() { return S().surface; }

// The surface stays attached, so the second network's destructor can still take its banner down.
// The next First() or Second() builds a fresh simulated network.
void Networks::Reset() {
    auto& s = S();
    s.queue.clear();
    s.first.reset();
    s.second.reset();
    Simulation::Reset();
}

}  // namespace platform::ads
