/*
 * Opens and closes panels through entries in m_dicUis, which getUiItem fills on demand from the
 * registrations. ShowUi and HideUi call the panel's own hook, start a tween and store it in the
 * entry; when a hide tween ends, OnHideDone deactivates and detaches the node. Panel hooks may run
 * code that changes the map or destroys nodes, so entries are looked up again by name and nodes
 * held weakly across them. Sibling order under this node decides what lies on top, and the mask
 * and tip are kept in place within it.
 */
#include "framework/GuiManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Task.h"
#include "framework/GameTool.h"
#include "platform/Log.h"

namespace Tovrel {

// The mask and tip references stay empty, so FindParts looks them up under the copy's own node,
// not the original's.
GuiManager::GuiManager(const GuiManager& o) : ComponentT(o), IHideUiHandler(o), m_uiItemShows(o.m_uiItemShows) {}

void GuiManager::Start() {
    FindParts();
    if (engine::Node* tip = m_tipBg.get()) tip->SetAsLastSibling();
}

// Searches only for references that are empty or whose node is gone, so it is cheap to call before
// each use.
void GuiManager::FindParts() {
    if (!m_mask) m_mask = node()->Find("Mask");
    if (!m_tipBg) m_tipBg = node()->Find("TipBg");
    if (!m_labTip) m_labTip = node()->Find("TipBg/LabTip");
}

// The pointer returned stays valid until the entry is erased, because map elements do not move.
// Null means the name has no registration or no engine is current.
GuiManager::UiItem* GuiManager::getUiItem(const std::string& uiName) {
    if (auto it = m_dicUis.find(uiName); it != m_dicUis.end()) {
        if (it->second.node) return &it->second;
        platform::Log::Warning("[GuiManager] the node of panel " + uiName + " is gone; making it anew");
        m_dicUis.erase(it);
    }
    // The first registration with the name wins; a later duplicate is not reached.
    for (auto& reg : m_uiItemShows) {
        if (!reg.tmpl || reg.tmpl->name() != uiName) continue;
        engine::Engine* eng = engine::Engine::Current();
        if (!eng) return nullptr;
        engine::Node* n = eng->Instantiate(*reg.tmpl, node());
        UiItem& item = m_dicUis[uiName];
        item = UiItem{n, reg.modal, reg.effect, nullptr};
        return &item;
    }
    platform::Log::Error("not exist ui: " + uiName);
    return nullptr;
}

engine::Node* GuiManager::GetPanelNode(const std::string& uiName) const {
    auto it = m_dicUis.find(uiName);
    return it == m_dicUis.end() ? nullptr : it->second.node.get();
}

// A panel whose hide effect still runs counts too, since its node stays active until OnHideDone.
int GuiManager::GetActivePanelCnt() const {
    int n = 0;
    for (auto& [name, item] : m_dicUis)
        if (engine::Node* p = item.node.get(); p && p->activeSelf()) ++n;
    return n;
}

std::string GuiManager::TopPanelName() const {
    const auto& kids = node()->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const engine::Node* n = it->get();
        if (!n->activeSelf()) continue;
        for (auto& [name, item] : m_dicUis)
            if (item.node.get() == n && !item.closing) return name;
    }
    return "";
}

bool GuiManager::IsPanelOpen(const std::string& uiName) const {
    auto it = m_dicUis.find(uiName);
    if (it == m_dicUis.end()) return false;
    const engine::Node* n = it->second.node.get();
    return n && n->activeSelf() && !it->second.closing;
}

void GuiManager::FinishEffect(UiItem& item) {
    // Opening a panel that is still closing (or closing one still opening) first completes
    // the running effect, so every OnHide gets its OnHideEnd and the later effect wins.
    engine::TweenPtr t = std::move(item.running);
    item.running.reset();
    if (t && t->IsActive()) t->Kill(true);
}

void GuiManager::ShowUi(const std::string& uiName, std::optional<PanelParams> param) {
    UiItem* item = getUiItem(uiName);
    if (!item) return;
    FinishEffect(*item);
    // Completing the old effect may have run panel code that removed the entry or destroyed the
    // node, so the earlier pointer is not reused.
    item = getUiItem(uiName);
    if (!item) return;
    engine::Node* n = item->node.get();
    engine::WeakRef<engine::Node> panelNode(n);
    item->closing = false;
    FindParts();

    n->SetActive(true);
    if (n->parent() != node()) n->SetParent(node(), false);
    // Counted after activation, so this panel is included. With children Mask, A, TipBg and the
    // new B, cnt is 2: B moves to index 2 and, if modal, the mask to 1, between A and B.
    int cnt = GetActivePanelCnt();
    n->SetSiblingIndex(cnt);
    n->SetAnchoredPosition({0, 0});
    if (item->modal)
        if (engine::Node* mask = m_mask.get()) {
            mask->SetActive(true);
            mask->SetSiblingIndex(std::max(cnt - 1, 0));
        }
    // Copied now because item may no longer be valid once OnShow has run.
    std::string effect = item->effect.empty() ? "def" : item->effect;

    engine::WeakRef<PanelBase> panel(n->GetComponent<PanelBase>());
    if (panel) panel->OnShow(std::move(param));
    if (!panelNode) return;
    engine::TweenPtr t = GuiEffect::ShowEffect(effect, panelNode.get(), [panel] {
        if (PanelBase* p = panel.get()) p->OnShowEnd();
    });
    if (auto it = m_dicUis.find(uiName); it != m_dicUis.end() && t) it->second.running = t;
    if (engine::Node* tip = m_tipBg.get()) tip->SetAsLastSibling();
}

void GuiManager::HideUi(const std::string& uiName) {
    UiItem* item = getUiItem(uiName);
    if (!item) return;
    FinishEffect(*item);
    item = getUiItem(uiName);
    if (!item) return;
    engine::WeakRef<engine::Node> panelNode(item->node);
    std::string effect = item->effect.empty() ? "def" : item->effect;
    // Set before OnHide, so IsPanelOpen and TopPanelName stop reporting the panel although its
    // node is still active.
    item->closing = true;

    if (auto* panel = panelNode->GetComponent<PanelBase>()) panel->OnHide();
    if (!panelNode) return;
    engine::WeakRef<GuiManager> self(this);
    // Captures the name and a weak manager reference, since the entry or the manager may be gone
    // when the tween ends.
    engine::TweenPtr t = GuiEffect::HideEffect(effect, panelNode.get(), [self, uiName] {
        if (GuiManager* m = self.get()) m->OnHideDone(uiName);
    });
    if (auto it = m_dicUis.find(uiName); it != m_dicUis.end() && t) it->second.running = t;
}

void GuiManager::OnHideDone(const std::string& uiName) {
    auto it = m_dicUis.find(uiName);
    if (it == m_dicUis.end()) return;
    UiItem& item = it->second;
    item.running.reset();
    engine::Node* n = item.node.get();
    if (!n) return;
    bool modal = item.modal;
    n->SetActive(false);
    // Closed panels live on hidden at the top level and survive scene loads (see the header).
    if (n->parent()) n->SetParent(nullptr, false);
    n->SetDontDestroyOnLoad(true);
    if (modal)
        if (engine::Node* mask = m_mask.get()) {
            // The closed panel is already inactive here. With modal B closed over A, cnt is 1 and
            // the mask drops to index 0, below A; at 0 it is hidden.
            int cnt = GetActivePanelCnt();
            mask->SetSiblingIndex(std::max(cnt - 1, 0));
            mask->SetActive(cnt > 0);
        }
    // Comes last, when the node is hidden and the mask settled, so a panel opened from this hook
    // starts from a finished state.
    if (auto* panel = n->GetComponent<PanelBase>()) panel->OnHideEnd();
}

void GuiManager::CloseAllUi() {
    // Names are collected first because HideUi runs panel code that may change m_dicUis during the
    // walk.
    std::vector<std::string> open;
    for (auto& [name, item] : m_dicUis)
        if (engine::Node* n = item.node.get(); n && n->activeSelf()) open.push_back(name);
    for (auto& name : open) HideUi(name);
    FindParts();
    if (engine::Node* mask = m_mask.get()) mask->SetActive(false);
}

void GuiManager::ShowTip(const std::string& tip) {
    FindParts();
    if (engine::Node* lab = m_labTip.get())
        if (auto* text = lab->GetComponent<engine::Text>()) text->SetText(tip);
    if (engine::Node* bg = m_tipBg.get()) {
        if (auto* ani = bg->GetComponent<engine::Animator>()) ani->Play("showTip", 0);
        // Fits the new text at once instead of waiting for the next Update.
        CheckTip();
    }
}

void GuiManager::CheckTip() {
    engine::Node* bg = m_tipBg.get();
    engine::Node* lab = m_labTip.get();
    if (!bg || !lab) return;
    // The label takes its text's measured width; the background is 40 units wider.
    float w = lab->RectSize().x;
    if (auto* text = lab->GetComponent<engine::Text>()) {
        // Measured again only when the text changes: this runs every frame, idle ones too.
        if (text->text() != m_tipText || text->fontSize != m_tipFontSize) {
            // The label's own size; a change of it from outside (not ours) becomes the new one.
            if (m_tipBaseSize <= 0 || text->fontSize != m_tipFontSize) m_tipBaseSize = text->fontSize;
            m_tipText = text->text();
            // A tip longer than the screen takes a smaller size, so none of it is cut off.
            text->fontSize = m_tipBaseSize;
            m_tipWidth = text->preferredWidth();
            const float most = engine::Engine::kDesignWidth - 2 * kTipMargin - kTipPadding;
            if (m_tipWidth > most) {
                // Width is taken as proportional to font size: if most were 600, a text 800 wide
                // at size 40 would get size 30 and width 600.
                text->fontSize = m_tipBaseSize * most / m_tipWidth;
                m_tipWidth = most;
            }
            // Remembers the size just set, so the next frame does not take the shrinking for an
            // outside change and measure again.
            m_tipFontSize = text->fontSize;
        }
        w = m_tipWidth;
        if (lab->RectSize().x != w) lab->SetSizeWithCurrentAnchors(0, w);
    }
    if (w + kTipPadding != bg->RectSize().x) bg->SetSizeWithCurrentAnchors(0, w + kTipPadding);
}

// Closing comes first, so each active panel gets its OnHide before the load is requested.
void GuiManager::SwitchScene(const std::string& sceneName) {
    CloseAllUi();
    if (engine::Engine* eng = engine::Engine::Current()) eng->LoadScene(sceneName);
}

void GuiManager::SwitchScene(const std::string& sceneName, engine::SceneArgs args) {
    CloseAllUi();
    if (engine::Engine* eng = engine::Engine::Current()) eng->LoadScene(sceneName, std::move(args));
}

void GuiManager::Delay(float second, Action cb) { GameTool::Delay(this, second, std::move(cb)); }

namespace {
// The callback runs before the first wait, so one returning true straight away is called once; an
// empty one ends the task. Parameters are taken by value because the coroutine outlives the call
// that made it.
engine::Task LoopTask(float second, GuiManager::GuiLoopAction cb) {
    while (cb && !cb()) co_await engine::WaitForSeconds(second);
}
}  // namespace

void GuiManager::Loop(float second, GuiLoopAction cb) { StartCoroutine(LoopTask(second, std::move(cb))); }

}  // namespace Tovrel
