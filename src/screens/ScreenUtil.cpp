/*
 * Helpers the screens share for opening panels and scenes, wiring buttons, showing sprites and
 * fitting text. Daily and endless puzzles are opened through callbacks registered at run time, so
 * the screens need not know how a game is loaded; until one is registered, opening fails with a
 * warning. Sprite looks are likewise registered by path and applied when a sprite with that path
 * is shown. Panel, scene and tip calls do nothing when there is no GuiManager.
 */
#include "screens/ScreenUtil.h"

#include <algorithm>
#include <map>

#include "data/Global.h"
#include "framework/GuiManager.h"
#include "platform/Log.h"

namespace screens {

namespace {
std::map<std::string, SpriteLook>& Looks() {
    static std::map<std::string, SpriteLook> looks;
    return looks;
}
}  // namespace

void OpenPanel(const std::string& name, std::optional<Tovrel::PanelParams> params) {
    if (auto* gm = Tovrel::GuiManager::Instance()) gm->ShowUi(name, std::move(params));
}

void PayReward(int coins, const std::string& reward) {
    // The coins are credited before the panel opens, so the payment does not depend on the panel
    // being shown.
    Global::Instance().EarnCoin(coins, reward);
    OpenPanel("CoinCollectPanel", Tovrel::PanelParams{{"coin", coins}});
}

void SwitchScene(const std::string& name) {
    if (auto* gm = Tovrel::GuiManager::Instance()) gm->SwitchScene(name);
}

namespace {
std::function<bool(int64_t)>& DailyOpener() {
    static std::function<bool(int64_t)> opener;
    return opener;
}
}  // namespace

void SetDailyOpener(std::function<bool(int64_t day)> opener) { DailyOpener() = std::move(opener); }

bool OpenDaily(int64_t day) {
    if (auto& o = DailyOpener()) return o(day);
    platform::Log::Warning("[screens] the daily puzzle cannot be opened in this build");
    return false;
}

namespace {
std::function<bool(int32_t)>& EndlessOpener() {
    static std::function<bool(int32_t)> opener;
    return opener;
}
std::function<void(int32_t)>& EndlessPreparer() {
    static std::function<void(int32_t)> preparer;
    return preparer;
}
}  // namespace

void SetEndlessPreparer(std::function<void(int32_t bundle)> preparer) { EndlessPreparer() = std::move(preparer); }

void PrepareEndless(int32_t bundle) {
    // A missing preparer is passed over silently, since OpenEndless does not depend on it.
    if (auto& p = EndlessPreparer()) p(bundle);
}

void SetEndlessOpener(std::function<bool(int32_t bundle)> opener) { EndlessOpener() = std::move(opener); }

bool OpenEndless(int32_t bundle) {
    if (auto& o = EndlessOpener()) return o(bundle);
    platform::Log::Warning("[screens] endless puzzles cannot be opened in this build");
    return false;
}

void ShowTip(const std::string& tip) {
    if (auto* gm = Tovrel::GuiManager::Instance()) gm->ShowTip(tip);
}

bool WireButton(engine::Component* owner, engine::Node* n, std::function<void()> fn) {
    auto* btn = n ? n->GetComponent<engine::Button>() : nullptr;
    if (!btn) return false;
    // The owner is held weakly and checked at each click, so a callback may use its own reference
    // to that same owner without a null check. Each call adds another listener and removes none.
    engine::WeakRef<engine::Component> self(owner);
    btn->onClick.AddListener([self, fn = std::move(fn)] {
        if (self && fn) fn();
    });
    return true;
}

bool WireButton(engine::Component* owner, const std::string& name, std::function<void()> fn) {
    engine::Node* n = owner && owner->node() ? owner->node()->FindDeep(name) : nullptr;
    if (WireButton(owner, n, std::move(fn))) return true;
    platform::Log::Warning("[screens] " + (owner && owner->node() ? owner->node()->name() : std::string("?")) +
                           " has no button " + name);
    return false;
}

// A second look for the same path replaces the first.
void RegisterSpriteLook(const std::string& path, SpriteLook look) { Looks()[path] = std::move(look); }

engine::SpritePtr NamedSprite(const std::string& path) {
    auto s = std::make_shared<engine::Sprite>();
    s->path = path;
    return s;
}

void ShowSprite(engine::Image* image, const engine::SpritePtr& sprite) {
    if (!image) return;
    image->sprite = sprite;
    // The look runs after the sprite is set, so it can adjust the image with the new sprite in
    // place.
    if (sprite)
        if (auto it = Looks().find(sprite->path); it != Looks().end() && it->second) it->second(*image);
    engine::MarkDirty();
}

void FitText::OnLayout() {
    auto* t = node()->GetComponent<engine::Text>();
    if (!t || t->wrap) return;
    const float avail = node()->RectSize().x;
    // Nothing is measured again while both text and width are those of the last fit.
    if (t->text() == m_fitted && avail == m_width) return;
    // Taken once, before any shrinking, so every fit starts from the full size and a shorter text
    // can grow back.
    if (m_baseSize <= 0) m_baseSize = t->fontSize;
    m_fitted = t->text();
    m_width = avail;
    const float before = t->fontSize;
    t->fontSize = m_baseSize;
    // Glyphs snap to whole pixels, so the width does not follow the size exactly: a second
    // look settles what the first scale left over.
    for (int i = 0; i < 3; ++i) {
        // At base size 40, a text 300 wide in a space of 200 goes to 40 * 200 / 300, about 26.7.
        // If it then measures 202, the next pass takes off 2% beyond the ratio, giving about 25.9.
        // The size never drops below m_baseSize * minScale, even if the text is still too wide
        // there.
        const float w = t->preferredWidth();
        if (!(w > avail) || !(w > 0) || t->fontSize <= m_baseSize * minScale) break;
        t->fontSize = std::max(m_baseSize * minScale, t->fontSize * avail / w * (i == 0 ? 1.0f : 0.98f));
    }
    // Compared with the size on entry, as the loop starts by restoring the base size; a fit that
    // ends where it began asks for no redraw.
    if (t->fontSize != before) engine::MarkDirty();
}

engine::Text* LabelOf(engine::Node* n) {
    if (!n) return nullptr;
    // A text on the node itself wins over one among its children.
    if (auto* t = n->GetComponent<engine::Text>()) return t;
    return n->GetComponentInChildren<engine::Text>(true);
}

void SetLabel(engine::Node* n, const std::string& text) {
    if (auto* t = LabelOf(n)) t->SetText(text);
}

}  // namespace screens
