#include "screens/MainScreen.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "audio_fx/SoundManager.h"
#include "console/VConsole.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "framework/GameTool.h"
#include "framework/GuiManager.h"
#include "i18n/I18N.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/analytics/Analytics.h"
#include "platform/Numbers.h"
#include "screens/ScreenUtil.h"

using Tovrel::GameTool;
using Tovrel::GuiManager;

namespace {

constexpr float kSlideX = 1000;
constexpr float kEntrySeconds = 0.5f;
constexpr float kBigStep = 0.1f, kLevelStep = 0.02f;

void OpenPanel(const std::string& name) {
    if (GuiManager* gm = GuiManager::Instance()) gm->ShowUi(name);
}

void SwitchScene(const std::string& name) {
    if (GuiManager* gm = GuiManager::Instance()) gm->SwitchScene(name);
}

// A catalogue lookup that fails (a broken pack file, a stale selection) is logged and
// answered with the fallback, so one bad pack never takes the menu down.
template <class F, class T>
T Safely(const char* what, F&& f, T fallback) {
    try {
        return f();
    } catch (const std::exception& e) {
        Tovrel::VConsole::Error("[Main] {0}: {1}", what, e.what());
        return fallback;
    }
}

LevelDataManager* Catalogue() { return LevelDataManager::Instance(); }

// "3/21" in the player's digits.
std::string Fraction(int64_t done, int64_t all) {
    return platform::FormatInteger(done) + "/" + platform::FormatInteger(all);
}

Main* MainOf(engine::Component* c) { return c && c->node() ? c->node()->GetComponentInParent<Main>() : nullptr; }

// True while a drag of the list under c is on: the release that ends it chooses nothing.
bool ScrollDragging(engine::Component* c) {
    auto* s = c && c->node() ? c->node()->GetComponentInParent<DragScroll>() : nullptr;
    return s && s->dragging();
}

void Slide(engine::Component* owner, engine::Node* n, float fromX, float toX, float delay) {
    if (!n) return;
    engine::tween::Kill(n);
    n->SetLocalPosition({fromX, 0, 0});
    engine::WeakRef<engine::Node> ref(n);
    GameTool::Delay(owner, delay, [ref, toX] {
        if (engine::Node* m = ref.get()) engine::tween::LocalMoveX(m, toX, kEntrySeconds)->SetEase(engine::Ease::InBack);
    });
}

void Pop(engine::Component* owner, engine::Node* n, float from, float to, float delay) {
    if (!n) return;
    engine::tween::Kill(n);
    n->SetLocalScale({from, from, from});
    engine::WeakRef<engine::Node> ref(n);
    GameTool::Delay(owner, delay, [ref, to] {
        if (engine::Node* m = ref.get()) engine::tween::Scale(m, engine::Vec3{to, to, to}, kEntrySeconds);
    });
}

}  // namespace

// ---- Main ----

void Main::Awake() {
    Global& g = Global::Instance();
    g.Init();
    g.BundleTypes = bundleTypes;
    if (Tovrel::SoundManager::Exists()) Tovrel::SoundManager::Instance()->PlayBgMusic("bg1");
    Tovrel::AdsManager::Init();
    Tovrel::VConsole::VLog("AdsManager Init");
}

void Main::Start() {
    Global& g = Global::Instance();
    if (!g.IsLogin) {
        namespace an = platform::analytics;
        an::Analytics::Initialize(
            [] {
                if (an::Analytics::IsInitialized()) {
                    an::Analytics::ActivateApp();
                } else {
                    platform::Log::Info("Failed to Initialize the analytics SDK");
                }
            },
            [](bool shown) {
                if (engine::Engine* e = engine::Engine::Current()) e->SetTimeScale(shown ? 1.0f : 0.0f);
            });
        if (g.HasLastLevelSaveData()) {
            OpenPanel("ContinuePanel");
        } else if (!g.HasSignIn()) {
            OpenPanel("SignInPanel");
        }
        g.IsLogin = true;
        if (g.Lang().empty()) g.SetLang(GameTool::GetSystemLan());
        if (Tovrel::I18N* i18n = Tovrel::I18N::Instance()) i18n->SetLang(g.Lang());
    } else if (!g.HasSignIn()) {
        OpenPanel("SignInPanel");
    }
    UpdateView();
    // From here on a new language rewrites the numbers on show (the first one is set above,
    // before anything is shown).
    engine::WeakRef<Main> self(this);
    m_langListener = Tovrel::I18N::OnLanguageChanged().AddListener([self](const std::string&) {
        if (Main* m = self.get()) m->RefreshNumbers();
    });
}

void Main::OnDestroy() {
    if (m_langListener) Tovrel::I18N::OnLanguageChanged().RemoveListener(m_langListener);
    m_langListener = 0;
}

void Main::ShowPlayer() {
    Global& g = Global::Instance();
    UserLevelInfo info = g.GetUserLevelInfo();
    if (auto* t = textLevel.get()) t->SetText(platform::FormatInteger(info.Level));
    if (auto* s = sliderExperience.get()) s->SetValue(info.ExpPercent());
    if (auto* t = textSolved.get()) {
        int total = 0;
        if (LevelDataManager* cat = Catalogue())
            for (int b = 0; b < static_cast<int>(cat->BundleInfos().size()); ++b)
                total += Safely("level count", [&] { return static_cast<int>(cat->GetBundleAllLevelCnt(b)); }, 0);
        t->SetLangParams({platform::FormatInteger(g.GetCompleteLevelsCnt()), platform::FormatInteger(total)});
    }
}

void Main::RefreshNumbers() {
    ShowPlayer();
    std::vector<BundleItem*> bundles;
    std::vector<PackItem*> packs;
    std::vector<LevelItem*> levels;
    // The entries on show; a hidden view fills its list afresh when it opens.
    node()->GetComponentsInChildren<BundleItem>(bundles, false);
    node()->GetComponentsInChildren<PackItem>(packs, false);
    node()->GetComponentsInChildren<LevelItem>(levels, false);
    for (BundleItem* it : bundles) it->SetData(it->BuddleIdx);
    for (PackItem* it : packs) it->SetData(it->PackIdx);
    for (LevelItem* it : levels) it->SetData(it->LevelIdx);
}

void Main::UpdateView() {
    Global& g = Global::Instance();
    if (g.IsGameBack) {
        g.IsGameBack = false;
        if (ViewList* v = viewList.get()) v->SelView(2);
    }
    ShowPlayer();
}

void Main::OnSelBundle(BundleItem* item) {
    if (!item) return;
    Tovrel::VConsole::Log("sel buddle {0}", item->BuddleIdx);
    Global& g = Global::Instance();
    g.SetSelBundle(item->BuddleIdx);
    if (ViewList* v = viewList.get()) v->SelViewByEffect(1);
    if (!g.HasSignIn()) OpenPanel("SignInPanel");
}

void Main::OnSelPack(PackItem* item) {
    if (!item) return;
    Tovrel::VConsole::Log("sel pack {0}", item->PackIdx);
    Global::Instance().SetSelPack(item->PackIdx);
    if (ViewList* v = viewList.get()) v->SelViewByEffect(2);
}

void Main::OnSelLevel(LevelItem* item) {
    if (!item) return;
    Tovrel::VConsole::Log("sel level {0}", item->LevelIdx);
    Global::Instance().SetSelLevel(item->LevelIdx);
    SwitchScene("Game");
}

void Main::OnStartGame() { SwitchScene("Game"); }
void Main::OnBtnSetting() { OpenPanel("SettingPanel"); }
void Main::OnBtnSign() { OpenPanel("SignInPanel"); }
void Main::OnBtnTest() { OpenPanel("MsgBox"); }

void Main::OnBtnBack() {
    ViewList* v = viewList.get();
    if (v && v->curViewIdx() > 0) v->SelViewByEffect(v->curViewIdx() - 1);
}

// ---- ViewList ----

IView* ViewList::ViewAt(int idx) const {
    engine::Node* child = idx >= 0 ? node()->GetChild(static_cast<size_t>(idx)) : nullptr;
    if (!child) return nullptr;
    for (auto& c : child->components())
        if (auto* v = dynamic_cast<IView*>(c.get())) return v;
    return nullptr;
}

void ViewList::Start() { SelView(m_curViewIdx); }

void ViewList::SelView(int viewIdx) {
    if (isSeling) return;
    isSeling = true;
    m_curViewIdx = viewIdx;
    for (size_t i = 0; i < node()->childCount(); ++i) {
        engine::Node* child = node()->GetChild(i);
        const bool shown = static_cast<int>(i) == viewIdx;
        child->SetActive(shown);
        if (shown)
            if (IView* v = ViewAt(viewIdx)) v->UpdateView();
    }
    isSeling = false;
}

void ViewList::SelViewByEffect(int viewIdx) {
    if (isSeling) return;
    IView* from = ViewAt(m_curViewIdx);
    if (!from || !ViewAt(viewIdx)) {
        platform::Log::Warning(platform::Format("[ViewList] no view {0} or {1}", m_curViewIdx, viewIdx));
        return;
    }
    isSeling = true;
    engine::WeakRef<ViewList> self(this);
    from->Hide([self, viewIdx] {
        ViewList* v = self.get();
        if (!v) return;
        if (engine::Node* old = v->node()->GetChild(static_cast<size_t>(v->m_curViewIdx))) old->SetActive(false);
        v->m_curViewIdx = viewIdx;
        if (engine::Node* next = v->node()->GetChild(static_cast<size_t>(viewIdx))) next->SetActive(true);
        if (IView* view = v->ViewAt(viewIdx)) {
            view->UpdateView();
            view->Show();
        }
        v->isSeling = false;
    });
}

// ---- views ----

template <class Item>
void ListView<Item>::Rebuild(engine::Component* self, int count) {
    engine::Node* list = listNode.get();
    items.clear();
    if (!list || list->childCount() == 0) {
        Tovrel::VConsole::Error("[{0}] its list has no entry template", self->node()->name());
        return;
    }
    for (size_t i = 1; i < list->childCount(); ++i) engine::Node::Destroy(list->GetChild(i));
    engine::Node* tmpl = list->GetChild(0);
    engine::Engine* eng = engine::Engine::Current();
    for (int i = 0; i < count; ++i) {
        engine::Node* n = tmpl;
        if (i > 0) {
            if (!eng) break;
            n = eng->Instantiate(*tmpl, list);
            n->SetLocalScale({1, 1, 1});
        }
        Item* item = n->GetComponent<Item>();
        if (!item) continue;
        item->SetData(i);
        items.emplace_back(item);
    }
    // No entries: the template stays hidden rather than showing stale data.
    tmpl->SetActive(count > 0);
}

template <class Item>
void ListView<Item>::ShowItems(float step) {
    for (size_t i = 0; i < items.size(); ++i)
        if (Item* it = items[i].get()) it->Show(static_cast<float>(i) * step);
}

template <class Item>
void ListView<Item>::HideItems(engine::Component* self, float step, std::function<void()> cb) {
    for (size_t i = 0; i < items.size(); ++i)
        if (Item* it = items[i].get()) it->Hide(static_cast<float>(i) * step);
    GameTool::Delay(self, ViewList::kHideSeconds, std::move(cb));
}

void BundleView::RemapReferences(const engine::CloneMap& m) {
    m.Remap(itemBundle);
    m.Remap(listBundle);
    m.Remap(listNode);
}
void BundleView::Show() { ShowItems(kBigStep); }
void BundleView::Hide(std::function<void()> cb) { HideItems(this, kBigStep, std::move(cb)); }
void BundleView::UpdateView() {
    listNode = listBundle;
    LevelDataManager* cat = Catalogue();
    Rebuild(this, cat ? static_cast<int>(cat->BundleInfos().size()) : 0);
}

void PackView::RemapReferences(const engine::CloneMap& m) {
    m.Remap(itemPack);
    m.Remap(listPack);
    m.Remap(textBundle);
    m.Remap(listNode);
}
void PackView::Show() { ShowItems(kBigStep); }
void PackView::Hide(std::function<void()> cb) { HideItems(this, kBigStep, std::move(cb)); }
void PackView::UpdateView() {
    listNode = listPack;
    LevelDataManager* cat = Catalogue();
    int count = cat ? Safely("pack list", [&] { return static_cast<int>(cat->GetSelPackInfos().size()); }, 0) : 0;
    Rebuild(this, count);
    if (auto* t = textBundle.get())
        if (cat) t->SetLangKey(Safely("bundle name", [&] { return cat->GetSelBundleInfo().bundleName; }, std::string()));
}

void LevelView::RemapReferences(const engine::CloneMap& m) {
    m.Remap(itemLevel);
    m.Remap(listLevel);
    m.Remap(textPack);
    m.Remap(listNode);
}
void LevelView::Show() { ShowItems(kLevelStep); }
void LevelView::Hide(std::function<void()> cb) { HideItems(this, kLevelStep, std::move(cb)); }
void LevelView::UpdateView() {
    listNode = listLevel;
    LevelDataManager* cat = Catalogue();
    int count = cat ? Safely("level list", [&] { return static_cast<int>(cat->GetSelLevelInfos().size()); }, 0) : 0;
    Rebuild(this, count);
    if (auto* t = textPack.get())
        if (cat) t->SetLangKey(Safely("pack name", [&] { return cat->GetSelPackInfo().packName; }, std::string()));
    if (engine::Node* list = listLevel.get()) list->SetLocalPosition({0, 0, 0});
}

// ---- entries ----

void BundleItem::RemapReferences(const engine::CloneMap& m) {
    m.Remap(textBuddle);
    m.Remap(textStar);
    m.Remap(textMedal);
    m.Remap(nodeRecent);
    m.Remap(imageType);
    m.Remap(imageBg);
}

void BundleItem::Awake() {
    engine::WeakRef<BundleItem> self(this);
    screens::WireButton(this, node(), [self] {
        if (Main* m = MainOf(self.get())) m->OnSelBundle(self.get());
    });
}

void BundleItem::SetData(int b) {
    BuddleIdx = b;
    node()->SetName("Bundle_" + std::to_string(b));
    LevelDataManager* cat = Catalogue();
    Global& g = Global::Instance();
    if (auto* t = textBuddle.get())
        if (cat) t->SetLangKey(Safely("bundle name", [&] { return cat->GetBundleInfo(b).bundleName; }, std::string()));
    if (engine::Node* n = nodeRecent.get()) n->SetActive(b == g.SelBundle());
    const size_t bi = static_cast<size_t>(b);
    if (bi < spritesType.size()) screens::ShowSprite(imageType.get(), spritesType[bi]);
    if (bi < spritesBg.size()) screens::ShowSprite(imageBg.get(), spritesBg[bi]);
    const int packs = cat ? Safely("pack list", [&] { return static_cast<int>(cat->GetPackInfos(b).size()); }, 0) : 0;
    const int levels = cat ? Safely("level count", [&] { return static_cast<int>(cat->GetBundleAllLevelCnt(b)); }, 0) : 0;
    if (auto* t = textMedal.get()) t->SetText(Fraction(g.GetBundleFinishPackCnt(b), packs));
    if (auto* t = textStar.get()) t->SetText(Fraction(g.GetBundleUnlockLevelCnt(b), levels));
}

void BundleItem::Show(float delay) {
    if (auto* bg = imageBg.get()) Slide(this, bg->node(), kSlideX, 0, delay);
}
void BundleItem::Hide(float delay) {
    if (auto* bg = imageBg.get()) Slide(this, bg->node(), 0, kSlideX, delay);
}

void PackItem::RemapReferences(const engine::CloneMap& m) {
    m.Remap(textPack);
    m.Remap(textProgress);
    m.Remap(transformBg);
}

void PackItem::Awake() {
    engine::WeakRef<PackItem> self(this);
    screens::WireButton(this, node(), [self] {
        if (Main* m = MainOf(self.get())) m->OnSelPack(self.get());
    });
}

void PackItem::SetData(int p) {
    PackIdx = p;
    node()->SetName("Pack_" + std::to_string(p));
    LevelDataManager* cat = Catalogue();
    Global& g = Global::Instance();
    std::string name;
    int levels = 0;
    if (cat) {
        name = Safely("pack name", [&] { return cat->GetPackInfo(g.SelBundle(), p).packName; }, std::string());
        levels = Safely("level list", [&] { return static_cast<int>(cat->GetLevelInfos(g.SelBundle(), p).size()); }, 0);
    }
    if (auto* t = textPack.get()) t->SetLangKey(name);
    if (auto* t = textProgress.get())
        t->SetText(Fraction(g.GetPackUnlockLevelCnt(g.SelBundle(), p), levels));
}

void PackItem::Show(float delay) { Slide(this, transformBg.get(), kSlideX, 0, delay); }
void PackItem::Hide(float delay) { Slide(this, transformBg.get(), 0, kSlideX, delay); }

void LevelItem::RemapReferences(const engine::CloneMap& m) {
    m.Remap(textLevel);
    m.Remap(imageBtn);
}

void LevelItem::Awake() {
    engine::WeakRef<LevelItem> self(this);
    screens::WireButton(this, node(), [self] {
        LevelItem* it = self.get();
        if (!it || ScrollDragging(it)) return;
        if (Main* m = MainOf(it)) m->OnSelLevel(it);
    });
}

void LevelItem::SetData(int l) {
    LevelIdx = l;
    node()->SetName("Level_" + std::to_string(l));
    const Global::LevelState s = Global::Instance().GetSelLevelState(l);
    const size_t si = static_cast<size_t>(s);
    if (si < spriteList.size()) screens::ShowSprite(imageBtn.get(), spriteList[si]);
    const bool locked = s == Global::LevelState::Lock;
    if (auto* t = textLevel.get()) t->SetText(locked ? std::string() : platform::FormatInteger(l + 1));
    if (auto* b = node()->GetComponent<engine::Button>()) b->interactable = !locked;
}

void LevelItem::Show(float delay) {
    if (auto* img = imageBtn.get()) Pop(this, img->node(), 0, 1, delay);
}
void LevelItem::Hide(float delay) {
    if (auto* img = imageBtn.get()) Pop(this, img->node(), 1, 0, delay);
}

// ---- SwitchPanels ----

void SwitchPanels::Awake() {
    auto* toggle = node()->GetComponent<engine::Toggle>();
    if (!toggle) return;
    engine::WeakRef<SwitchPanels> self(this);
    toggle->onValueChanged.AddListener([self](bool) {
        SwitchPanels* s = self.get();
        if (!s || s->Panels.empty()) return;
        s->activePanel = (s->activePanel + 1) % static_cast<int>(s->Panels.size());
        for (size_t i = 0; i < s->Panels.size(); ++i)
            if (engine::Node* p = s->Panels[i].get()) p->SetActive(static_cast<int>(i) == s->activePanel);
    });
}

// ---- DragScroll ----

float DragScroll::Overflow() const {
    engine::Node* c = content.get();
    if (!c) return 0;
    float h = c->RectSize().y;
    if (auto* g = c->GetComponent<engine::GridLayoutGroup>()) {
        int n = 0;
        for (auto& ch : c->children()) n += ch->activeSelf() ? 1 : 0;
        const int rows = g->Rows(n);
        h = g->padding.top + g->padding.bottom + static_cast<float>(rows) * g->cellSize.y +
            static_cast<float>(std::max(rows - 1, 0)) * g->spacing.y;
    }
    return std::max(0.0f, h - node()->RectSize().y);
}

void DragScroll::OnDrag(const engine::PointerEvent& e) {
    engine::Node* c = content.get();
    if (!c) return;
    engine::Vec3 p = c->localPosition();
    p.y = std::clamp(p.y + e.delta.y, 0.0f, Overflow());
    c->SetLocalPosition(p);
}
