#include "framework/PanelBase.h"

#include <vector>

#include "engine/Engine.h"
#include "platform/Log.h"

namespace Tovrel {

std::string PanelValue::ToString() const {
    if (auto* s = Get<std::string>()) return *s;
    if (auto* i = Get<int>()) return std::to_string(*i);
    return {};
}

void PanelBase::Awake() {
    // A direct child first; a card inside a full-screen panel root may hold it one level down.
    engine::Node* close = node()->Find("BtnClose");
    if (!close) close = node()->FindDeep("BtnClose");
    if (close)
        if (auto* btn = close->GetComponent<engine::Button>()) {
            engine::WeakRef<PanelBase> self(this);
            btn->onClick.AddListener([self] {
                if (PanelBase* p = self.get()) p->OnBtnClose();
            });
        }
    // The design canvas already maps its 750 units onto the screen's width, so this is 1
    // unless the engine's screen is set up wider or narrower than the design.
    float s = engine::Engine::Current() ? engine::Engine::Current()->ScreenSize().x / engine::Engine::kDesignWidth : 1;
    node()->SetLocalScale({s, s, s});
}

void PanelBase::OnShow(std::optional<PanelParams> param) {
    m_params = param ? std::move(*param) : PanelParams{};
    UpdateView();
    InvokeParam("showCb");
}

void PanelBase::OnHide() { InvokeParam("hideCb"); }
void PanelBase::OnShowEnd() { InvokeParam("showEndCb"); }
void PanelBase::OnHideEnd() { InvokeParam("hideEndCb"); }

void PanelBase::InvokeParam(const std::string& key) {
    auto it = m_params.find(key);
    if (it == m_params.end()) return;
    const Action* cb = it->second.Get<Action>();
    if (!cb) {
        platform::Log::Error("[PanelBase] " + PanelName() + ": parameter " + key + " is not a callback");
        return;
    }
    // A copy: the callback may reopen the panel, which replaces the parameters.
    Action run = *cb;
    if (run) run();
}

std::string PanelBase::PanelName() const {
    std::string n = node() ? node()->name() : std::string();
    static const std::string clone = "(Clone)";
    for (size_t p; (p = n.find(clone)) != std::string::npos;) n.erase(p, clone.size());
    return n;
}

void PanelBase::OnBtnClose() {
    std::string name = PanelName();
    // Every handler on the way up answers, as a message sent upwards would be.
    // Collected first: answering moves the panel out from under its handlers.
    std::vector<engine::WeakRef<engine::Component>> handlers;
    for (engine::Node* n = node(); n; n = n->parent())
        for (auto& c : n->components())
            if (dynamic_cast<IHideUiHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& w : handlers)
        if (auto* h = dynamic_cast<IHideUiHandler*>(w.get())) h->OnHideUi(name);
}

}  // namespace Tovrel
