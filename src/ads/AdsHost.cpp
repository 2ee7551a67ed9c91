/*
 * Draws banner and full-screen adverts inside the game's own node tree and gives the ad networks a
 * frame-by-frame pump. Ensure finds or makes the host; its Awake builds both adverts hidden and
 * only then registers the host as the networks' surface. A full-screen advert goes through
 * ShowFullScreen to Present, or waits in a queue; PlayLoop then counts its time, and Close ends it
 * and brings up the next in line. The showing_ flag and token_ tell a suspended PlayLoop whether
 * its advert is still the one on screen. Game time is held from Present until Close leaves nothing
 * showing, or until the host goes.
 */
#include "ads/AdsHost.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsSetting.h"
#include "console/VConsole.h"
#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/LayoutDirection.h"
#include "framework/Palette.h"
#include "i18n/I18N.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/ads/SimulatedNetworks.h"
#include "platform/analytics/Analytics.h"

namespace Tovrel {
namespace {
using engine::Color;
using engine::Node;
using engine::Vec2;

using palette::Colour;
using palette::Ink;
// The advert's colours are the game's; its own puzzle uses the seven piece hues.
const Color kInk = Colour(Ink::Ink);
const Color kPaper = Colour(Ink::Card);
const Color kAccent = Colour(Ink::Orange);
const Color kMuted = Colour(Ink::Neutral);
// Piece numbers wrap at this count, so it must not exceed the number of colours in
// palette::PieceColours().
constexpr int kPieceHues = 7;

Node* Child(Node* parent, const char* name, Vec2 pos, Vec2 size) {
    Node* n = parent->CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    return n;
}

engine::Text* Label(Node* parent, const char* name, const std::string& text, float fontSize, Color color, Vec2 pos,
                    Vec2 size, bool bold = false, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    Node* n = Child(parent, name, pos, size);
    auto* t = n->AddComponent<engine::Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->SetColor(color);
    t->bold = bold;
    t->alignment = align;
    return t;
}

engine::Image* Panel(Node* n, Color color, float radius = 0, float shadow = 0) {
    auto* img = n->AddComponent<engine::Image>();
    img->SetColor(color);
    img->cornerRadius = radius;
    img->shadow = shadow;
    return img;
}

// A small board of square cells in 0..1 units, cells coloured by piece.
std::vector<engine::PolygonGraphic::Poly> PuzzleArt(int cols, int rows, const std::vector<int>& pieceOfCell, float gap) {
    // pieceOfCell is read row by row and must hold cols * rows entries; a negative entry gives an
    // empty cell. Row 0 lands at the y = 1 edge, because y is flipped. With 2 by 2 cells and a gap
    // of 0.04, the first cell spans x 0.04 to 0.46 and y 0.54 to 0.96.
    std::vector<engine::PolygonGraphic::Poly> polys;
    float w = 1.0f / static_cast<float>(cols), h = 1.0f / static_cast<float>(rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            int p = pieceOfCell[static_cast<size_t>(y * cols + x)];
            Color c = p < 0 ? Colour(Ink::EmptyCell) : palette::PieceColours()[static_cast<size_t>(p % kPieceHues)];
            float x0 = x * w + gap, y0 = 1 - (y + 1) * h + gap, x1 = (x + 1) * w - gap, y1 = 1 - y * h - gap;
            polys.push_back({{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, 0});
        }
    return polys;
}

// A text of the stand-ins in the player's language; the English one where no table has it.
std::string Say(const char* key, const std::string& english, const std::vector<std::string>& params = {}) {
    // The English text serves both when there is no I18N instance and when the lookup throws. It
    // is formatted with params[0] alone, so an English fallback can use no placeholder beyond {0}.
    if (Tovrel::I18N* i18n = Tovrel::I18N::Instance()) {
        try {
            return params.empty() ? i18n->GetValue(key) : i18n->GetValue(key, params);
        } catch (const std::exception&) {
        }
    }
    return params.empty() ? english : platform::Format(english, params[0]);
}

std::string TagText(const std::string& network, bool testAd) {
    return testAd ? Say("AdTestTag", "Test ad · {0}", {network}) : Say("AdTag", "Ad · {0}", {network});
}

// A label at its own size, smaller when its words (some languages' are longer) would leave
// its box.
void SetFitted(engine::Text* t, const std::string& text, float size) {
    // The font goes back to its full size before measuring, so a short text regains what a longer
    // language took away. For size 24 in a box 430 wide, a measured width of 500 gives 24 * 430 /
    // 500 * 0.98, about 20.2. The size never drops below 55% of the one asked for, here 13.2, even
    // if the words still overrun.
    if (!t) return;
    t->SetText(text);
    t->fontSize = size;
    const float box = t->node()->RectSize().x;
    // Glyphs snap to whole pixels, so a second look settles what the first scale left over.
    for (int i = 0; i < 3; ++i) {
        const float w = t->preferredWidth();
        // Written as negated comparisons so that a width that is not a number also ends the loop.
        if (!(w > box) || !(w > 0) || t->fontSize <= size * 0.55f) break;
        t->fontSize = std::max(size * 0.55f, t->fontSize * box / w * 0.98f);
    }
}

// The stand-ins' fixed words, again in the language of the moment, and their layout mirrored
// where the language reads right to left.
void Relabel(Node* ad) {
    if (!ad) return;
    struct Word {
        const char* path;
        const char* key;
        const char* english;
        float size;
    };
    // One table serves both adverts: paths are relative to the advert's node, and a path that
    // finds nothing is skipped. The sizes repeat those given in Build, and since SetFitted starts
    // from them, a size changed only in Build is lost at the first Relabel.
    static const Word kWords[] = {
        {"AdTagline", "AdTagline", "Every piece has its place.", 24},
        {"AdPlay/Label", "AdPlay", "PLAY", 28},
        {"AdCard/AdTagline", "AdTaglineFull", "Drag, drop, fit every piece.", 32},
        {"AdCard/AdOffer", "AdOffer", "Hundreds of boards: squares, triangles, hexagons.", 24},
    };
    for (const Word& w : kWords)
        if (Node* n = ad->Find(w.path)) SetFitted(n->GetComponent<engine::Text>(), Say(w.key, w.english), w.size);
    if (auto* m = ad->GetComponent<Tovrel::LayoutMirror>()) m->Apply();
}

// The simulated networks' fill and placements come with the ad settings.
void ConfigureNetworks() {
    // The simulation block is optional; without it the networks keep whatever fill they already
    // have, while the placements below are set regardless.
    if (auto j = engine::Resources::LoadSettings(AdsSetting::kTypeName))
        if (j->is_object() && j->contains("simulation")) platform::ads::Simulation::Configure((*j)["simulation"]);
    const auto& ids = AdsSetting::Instance().secondNetworkIds;
    platform::ads::Simulation::SetPlacement(platform::ads::AdKind::Banner, ids.bannerId);
    platform::ads::Simulation::SetPlacement(platform::ads::AdKind::Interstitial, ids.interstitialId);
    platform::ads::Simulation::SetPlacement(platform::ads::AdKind::Video, ids.videoId);
}

// The analytics SDK follows the window's visibility, as the window reports it.
void ConnectAnalyticsToWindow() {
    // The flag outlives any one host, so a host made later for another engine does not add a
    // second listener and report each change twice. The listener captures nothing and so depends
    // on no host's lifetime.
    static bool connected = false;
    if (connected) return;
    connected = true;
    engine::AppEvents::VisibilityChanged().AddListener(
        [](bool shown) { platform::analytics::Analytics::OnWindowVisibilityChanged(shown); });
}
}  // namespace

AdsHost* AdsHost::Find() {
    auto* eng = engine::Engine::Current();
    return eng ? eng->FindObjectOfType<AdsHost>(true) : nullptr;
}

AdsHost* AdsHost::Ensure() {
    auto* eng = engine::Engine::Current();
    if (!eng) return nullptr;
    // An existing host is returned before any setup, so the settings, hooks and node are handled
    // only when a new host is made.
    if (auto* h = Find()) return h;
    ConfigureNetworks();
    ConnectAnalyticsToWindow();
    WireAdTestScreen();
    auto root = std::make_unique<Node>(kNodeName);
    root->StretchToParent();
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    root->SetDontDestroyOnLoad(true);
    // The raw pointer stays good after the move below: moving the unique_ptr hands over ownership
    // of the node without relocating it or its components.
    auto* host = root->AddComponent<AdsHost>();
    eng->AddRoot(std::move(root));
    return host;
}

void AdsHost::Awake() {
    // The nodes must exist before the host becomes the surface, since ShowBanner returns without
    // drawing when it has no banner node.
    Build();
    platform::ads::Networks::SetSurface(this);
    // The listener holds a weak reference, so a language change that arrives after the host is
    // gone does nothing.
    engine::WeakRef<AdsHost> self(this);
    langListener_ = Tovrel::I18N::OnLanguageChanged().AddListener([self](const std::string&) {
        if (AdsHost* h = self.get()) h->RelabelShown();
    });
}

void AdsHost::RelabelShown() {
    // A hidden advert is skipped because ShowBanner and Present set its words afresh before it
    // appears. The countdown is redone separately, as its text depends on the advert's state and
    // is not in Relabel's table.
    if (Node* b = banner_.get(); b && b->activeSelf()) {
        SetFitted(bannerTag_ ? bannerTag_->GetComponent<engine::Text>() : nullptr, TagText(bannerNetwork_, bannerTestAd_), 18);
        Relabel(b);
    }
    if (Node* f = full_.get(); f && f->activeSelf()) {
        SetFitted(fullTag_ ? fullTag_->GetComponent<engine::Text>() : nullptr, TagText(current_.network, current_.testAd), 22);
        Relabel(f);
        UpdateCountdown();
    }
    engine::MarkDirty();
}

void AdsHost::OnDestroy() {
    if (langListener_) Tovrel::I18N::OnLanguageChanged().RemoveListener(langListener_);
    langListener_ = 0;
    HoldGameTime(false);
    // The surface is cleared only if it is still this host, so a host that registered later keeps
    // its place. The destructor repeats this step and the release of game time; a second run
    // changes nothing, because by then nothing is held and the surface is no longer this one.
    if (platform::ads::Networks::Surface() == this) platform::ads::Networks::SetSurface(nullptr);
}

AdsHost::~AdsHost() {
    HoldGameTime(false);
    if (platform::ads::Networks::Surface() == this) platform::ads::Networks::SetSurface(nullptr);
}

void AdsHost::Build() {
    Node* root = node();
    // A tree that already has its banner is left alone, so the nodes are not built twice.
    if (!root || root->Find("AdBanner")) return;

    // Banner strip along the bottom, full width.
    Node* banner = root->CreateChild("AdBanner");
    banner->SetAnchors({0, 0}, {1, 0});
    banner->SetPivot({0.5f, 0});
    banner->SetSizeDelta({0, 112});
    auto* bg = Panel(banner, kInk);
    bg->topColor = Colour(Ink::AdBannerTop);
    auto* btn = banner->AddComponent<engine::Button>();
    btn->targetGraphic = bg;
    btn->onClick.AddListener([this] {
        if (bannerClicked_) bannerClicked_();
    });
    // Horizontal places are written from edges at -375 and 375 about the banner's centre: the
    // icon's centre is 62 in from the left, at -313.
    Node* icon = Child(banner, "AdIcon", {-375 + 62, 0}, {76, 76});
    icon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* art = icon->AddComponent<engine::PolygonGraphic>();
    art->scaleToRect = true;
    art->raycastTarget = false;
    art->SetPolys(PuzzleArt(2, 2, {0, 1, 2, 0}, 0.04f));
    Label(banner, "AdTitle", "Tessera", 34, Color::White(), {-375 + 250, 16}, {280, 44}, true, engine::TextAnchor::MiddleLeft);
    // The tagline runs on under the tag, up to the play button: longer languages keep its size.
    Label(banner, "AdTagline", "Every piece has its place.", 24, Colour(Ink::AdOnDark), {-375 + 110 + 215, -20}, {430, 32},
          false, engine::TextAnchor::MiddleLeft);
    Node* cta = Child(banner, "AdPlay", {375 - 110, 0}, {160, 64});
    Panel(cta, kAccent, 32)->raycastTarget = false;
    Label(cta, "Label", "PLAY", 28, kInk, {0, 0}, {160, 64}, true);
    bannerTag_ = Label(banner, "AdTag", "Ad", 18, kMuted, {65, 36}, {200, 24}, false,
                       engine::TextAnchor::MiddleRight)->node();
    banner->AddComponent<Tovrel::LayoutMirror>();
    banner->SetActive(false);
    banner_ = banner;

    // Full-screen advert: a backdrop that takes every pointer hit below it, the card, and the close button.
    Node* full = root->CreateChild("AdFullScreen");
    full->StretchToParent();
    Panel(full, Colour(Ink::AdBackdrop));
    Node* card = Child(full, "AdCard", {0, -10}, {620, 940});
    Panel(card, kPaper, 32, 14);
    fullTag_ = Label(card, "AdTag", "Ad", 22, kMuted, {-150, 440}, {280, 30}, false, engine::TextAnchor::MiddleLeft)->node();
    Node* board = Child(card, "AdArt", {0, 170}, {420, 420});
    Panel(board, Colour(Ink::AdBoard), 24)->raycastTarget = false;
    Node* cells = Child(board, "Cells", {0, 0}, {380, 380});
    auto* cellArt = cells->AddComponent<engine::PolygonGraphic>();
    cellArt->scaleToRect = true;
    cellArt->raycastTarget = false;
    // Sixteen entries for four rows of four; the closing -1 leaves the last cell of the last row
    // empty.
    cellArt->SetPolys(PuzzleArt(4, 4, {0, 0, 1, 1, 0, 2, 2, 1, 3, 2, 4, 4, 3, 3, 4, -1}, 0.025f));
    fullTitle_ = Label(card, "AdTitle", "Tessera", 68, kInk, {0, -110}, {560, 80}, true)->node();
    Label(card, "AdTagline", "Drag, drop, fit every piece.", 32, Colour(Ink::InkSoft), {0, -175}, {560, 44});
    Label(card, "AdOffer", "Hundreds of boards: squares, triangles, hexagons.", 24, kMuted, {0, -220}, {580, 34});
    countdown_ = Label(card, "AdCountdown", "", 30, kInk, {0, -320}, {560, 40}, true)->node();
    Node* bar = Child(card, "AdProgress", {0, -375}, {480, 14});
    Panel(bar, Colour(Ink::Well), 7)->raycastTarget = false;
    Node* fill = bar->CreateChild("Fill");
    fill->StretchToParent();
    auto* fillImg = Panel(fill, kAccent, 7);
    fillImg->raycastTarget = false;
    // The bar grows by its fill amount, which UpdateCountdown sets, and not by a change of size.
    fillImg->type = engine::Image::Type::Filled;
    fillImg->SetFillAmount(0);
    progress_ = fill;
    Node* close = Child(full, "BtnAdClose", {-70, -80}, {84, 84});
    close->SetAnchors({1, 1}, {1, 1});
    auto* closeBg = Panel(close, Colour(Ink::AdButton), 42);
    auto* closeBtn = close->AddComponent<engine::Button>();
    closeBtn->targetGraphic = closeBg;
    closeBtn->onClick.AddListener([this] { OnBtnClose(); });
    Label(close, "Label", "×", 52, Color::White(), {0, 4}, {84, 84});
    full->AddComponent<Tovrel::LayoutMirror>();
    full->SetActive(false);
    full_ = full;
}

void AdsHost::ShowBanner(const std::string& network, const std::string& placement, bool bottom, bool testAd,
                         std::function<void()> onClicked) {
    Node* b = banner_.get();
    if (!b) return;
    // There is a single strip, so a second network's banner takes over the tag and the click
    // callback of the first. Keeping the network's name lets HideBanner ignore a late call from
    // the one replaced.
    bannerNetwork_ = network;
    bannerTestAd_ = testAd;
    bannerClicked_ = std::move(onClicked);
    // Anchor and pivot move to the same edge together, so the strip lies inside the parent at
    // either end; changing one alone would push it out of place by its own height.
    b->SetAnchors({0, bottom ? 0.0f : 1.0f}, {1, bottom ? 0.0f : 1.0f});
    b->SetPivot({0.5f, bottom ? 0.0f : 1.0f});
    b->SetAnchoredPosition({0, 0});
    SetFitted(bannerTag_ ? bannerTag_->GetComponent<engine::Text>() : nullptr, TagText(network, testAd), 18);
    Relabel(b);
    b->SetActive(true);
    engine::MarkDirty();
}

void AdsHost::HideBanner(const std::string& network) {
    if (network != bannerNetwork_) return;  // the other network's banner stays
    if (Node* b = banner_.get()) b->SetActive(false);
    bannerNetwork_.clear();
    bannerClicked_ = nullptr;
    engine::MarkDirty();
}

bool AdsHost::BannerShowing() const { return banner_ && banner_->activeSelf(); }

void AdsHost::ShowFullScreen(FullScreen ad) {
    // One advert at a time; another waits for the one on screen to close.
    if (showing_) {
        waiting_.push_back(std::move(ad));
        return;
    }
    Present(std::move(ad));
}

void AdsHost::Present(FullScreen ad) {
    current_ = std::move(ad);
    showing_ = true;
    HoldGameTime(true);
    completed_ = false;
    elapsed_ = 0;
    SetFitted(fullTag_ ? fullTag_->GetComponent<engine::Text>() : nullptr, TagText(current_.network, current_.testAd), 22);
    Relabel(full_.get());
    if (Node* f = full_.get()) {
        f->SetAsLastSibling();
        f->SetActive(true);
    }
    UpdateCountdown();
    engine::MarkDirty();
    // The new token retires any earlier loop still waiting. The showing_ flag alone would not do,
    // since it is true again once the next advert is up.
    StartCoroutine(PlayLoop(++token_));
}

void AdsHost::UpdateCountdown() {
    bool rewarded = current_.kind == Kind::Rewarded;
    double left = std::max(0.0, current_.seconds - elapsed_);
    std::string text;
    if (completed_) {
        text = rewarded ? Say("AdRewardEarned", "Reward earned!") : Say("AdThanks", "Thanks for watching");
    } else {
        // Rounding up keeps the count from reading 0 while time remains: with 5 seconds in all and
        // 0.8 elapsed, 4.2 are left, the text says 5 and the bar stands at 0.16. An advert of zero
        // length gets a full bar, which also avoids dividing by zero.
        const std::string n = platform::FormatInteger(static_cast<int64_t>(std::ceil(left)));
        text = rewarded ? Say("AdRewardIn", "Reward in {0} s", {n}) : Say("AdClosesIn", "Closes in {0} s", {n});
    }
    SetFitted(countdown_ ? countdown_->GetComponent<engine::Text>() : nullptr, text, 30);
    float progress = current_.seconds > 0 ? static_cast<float>(elapsed_ / current_.seconds) : 1.0f;
    if (auto* img = progress_ ? progress_->GetComponent<engine::Image>() : nullptr) img->SetFillAmount(progress);
}

engine::Task AdsHost::PlayLoop(uint64_t token) {
    // Adverts play on real time: a game paused by its time scale still watches them.
    while (elapsed_ < current_.seconds) {
        co_await engine::NextFrame{};
        // The advert may have been closed or replaced while the loop slept, so the token and flag
        // are checked after each wait before any state is touched.
        if (token != token_ || !showing_) co_return;
        auto* eng = engine::Engine::Current();
        elapsed_ += eng ? eng->unscaledDeltaTime() : 0;
        UpdateCountdown();
    }
    if (token != token_ || !showing_) co_return;
    // Set before the callback, so that a close from here on counts as watched to the end.
    completed_ = true;
    UpdateCountdown();
    // The callback runs from a local, so it survives even if it closes the advert and current_ is
    // reset under it. It comes before onClosed, and the pause below leaves the finished text on
    // screen for a moment.
    if (auto done = std::move(current_.onCompleted)) done();
    co_await engine::WaitForSecondsRealtime(0.75f);
    if (token != token_ || !showing_) co_return;
    Close(true);
}

void AdsHost::OnBtnClose() {
    if (!showing_) return;
    // During the short pause after the end completed_ is already true, so pressing the button then
    // still reports a full watch.
    Close(completed_);
}

void AdsHost::Close(bool watchedToEnd) {
    // All state is cleared before onClosed runs, because that callback may itself show an advert.
    // If A closes with B queued and A's callback shows C, C goes up at once and B stays queued
    // until C closes. Resetting current_ after the callback would wipe C.
    showing_ = false;
    ++token_;
    if (Node* f = full_.get()) f->SetActive(false);
    engine::MarkDirty();
    auto closed = std::move(current_.onClosed);
    current_ = FullScreen{};
    if (closed) closed(watchedToEnd);
    if (!waiting_.empty() && !showing_) {
        FullScreen next = std::move(waiting_.front());
        waiting_.pop_front();
        Present(std::move(next));
    }
    // Game time resumes only when no advert is left on screen (the closing callback or the
    // queue may have put up the next one).
    if (!showing_) HoldGameTime(false);
}

void AdsHost::HoldGameTime(bool hold) {
    // heldOn_ doubles as the flag, so holds and releases stay paired however often this is called:
    // going straight from one advert to the next keeps a single hold. Without an engine it stays
    // null, and the later release does nothing.
    if (hold == (heldOn_ != nullptr)) return;
    if (hold) {
        heldOn_ = engine::Engine::Current();
        if (heldOn_) heldOn_->HoldGameTime();
    } else {
        // The engine that was held: the host never outlives the engine whose tree it sits in.
        heldOn_->ReleaseGameTime();
        heldOn_ = nullptr;
    }
}

void AdsHost::RequestPump() {
    // One loop serves all requests, so a request during a running loop returns at once. One made
    // while the node is inactive is dropped, not remembered.
    if (pumping_ || !node() || !node()->activeInHierarchy()) return;
    pumping_ = true;
    StartCoroutine(PumpLoop());
}

engine::Task AdsHost::PumpLoop() {
    bool more = true;
    while (more) {
        // Waiting first means events are delivered on a later frame, not from inside the call that
        // requested the pump. A request made during a pump is turned away because pumping_ is
        // still set, so the loop relies on PumpMainThread's result to report work added meanwhile.
        co_await engine::NextFrame{};
        auto* eng = engine::Engine::Current();
        more = platform::ads::Networks::PumpMainThread(eng ? eng->unscaledDeltaTime() : 0);
    }
    pumping_ = false;
}

void WireAdTestScreen() {
    // The hooks are assigned, not added to, so wiring them again for a new host replaces them. The
    // done callback is copied into the inner lambda because initialization may answer after this
    // call has returned.
    Test::InitFirstAdNetworkHook() = [](const std::function<void()>& done) {
        AdsHost::Ensure();
        platform::ads::Networks::First().Initialize([done](const platform::ads::InitializationStatus&) {
            if (done) done();
        });
    };
    Test::ShowSampleBannerHook() = [] {
        AdsHost::Ensure();
        // Kept alive for the run: the test screen's banner has no owner of its own.
        static std::unique_ptr<platform::ads::BannerView> sample;
        // Each press makes a new view, and the assignment then destroys the previous one. The
        // listeners go on before LoadAd so that its outcome cannot be missed.
        sample = platform::ads::Networks::First().CreateBanner("test-sample-banner", platform::ads::AdSize::Banner(),
                                                                platform::ads::AdPosition::Top);
        sample->OnAdLoaded.Add([] { VConsole::Log("Test banner loaded"); });
        sample->OnAdFailedToLoad.Add([](const std::string& m) { VConsole::Error("Test banner failed: {0}", m); });
        sample->LoadAd(platform::ads::AdRequest::Builder().Build());
    };
}

}  // namespace Tovrel
