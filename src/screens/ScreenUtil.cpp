#include "screens/ScreenUtil.h"

#include <map>

#include "platform/Log.h"

namespace screens {

namespace {
std::map<std::string, SpriteLook>& Looks() {
    static std::map<std::string, SpriteLook> looks;
    return looks;
}
}  // namespace

bool WireButton(engine::Component* owner, engine::Node* n, std::function<void()> fn) {
    auto* btn = n ? n->GetComponent<engine::Button>() : nullptr;
    if (!btn) return false;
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

void RegisterSpriteLook(const std::string& path, SpriteLook look) { Looks()[path] = std::move(look); }
void ClearSpriteLooks() { Looks().clear(); }

engine::SpritePtr NamedSprite(const std::string& path) {
    auto s = std::make_shared<engine::Sprite>();
    s->path = path;
    return s;
}

void ShowSprite(engine::Image* image, const engine::SpritePtr& sprite) {
    if (!image) return;
    image->sprite = sprite;
    if (sprite)
        if (auto it = Looks().find(sprite->path); it != Looks().end() && it->second) it->second(*image);
    engine::MarkDirty();
}

engine::Text* LabelOf(engine::Node* n) {
    if (!n) return nullptr;
    if (auto* t = n->GetComponent<engine::Text>()) return t;
    return n->GetComponentInChildren<engine::Text>(true);
}

void SetLabel(engine::Node* n, const std::string& text) {
    if (auto* t = LabelOf(n)) t->SetText(text);
}

}  // namespace screens
