/*
 * Runs the main menu: it brings up the services, opens the first panels of a run and leads the
 * player from bundles to packs to levels and into the game. Start does its once-a-run work behind
 * Global's IsLogin flag, so a later return to this screen goes straight to UpdateView. Choices
 * travel through Global, where a chosen entry's index is stored before the view or the scene
 * switches. One-shot flags in Global tell UpdateView which list to show after a return.
 */
#include "screens/MainScreen.h"

#include "ads/AdsManager.h"
#include "audio_fx/SoundManager.h"
#include "console/VConsole.h"
#include "data/Global.h"
#include "engine/Engine.h"
#include "framework/GameTool.h"
#include "i18n/Tips.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/analytics/Analytics.h"
#include "screens/BundleItem.h"
#include "screens/LevelItem.h"
#include "screens/MainScreenParts.h"
#include "screens/PackItem.h"
#include "screens/ScreenUtil.h"
#include "screens/StoreNotices.h"
#include "screens/ViewList.h"

using Tovrel::GameTool;
using namespace screens::main_parts;

void Main::Awake() {
    Global& g = Global::Instance();
    // Global is set up before anything below stores into it or reads from it.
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
                // A time scale of 0 freezes game time while the callback reports false, and 1 lets
                // it run again.
                if (engine::Engine* e = engine::Engine::Current()) e->SetTimeScale(shown ? 1.0f : 0.0f);
            });
        // These three run before HasLastLevelSaveData is asked below, so the choice of the first
        // panel rests on the state they leave.
        g.DropLastLevelNotInCatalogue();
        g.DropLastDailyOfAnotherDay(Global::Today());
        g.DropStaleEndless();
        // The player's language first, so the first panel already shows its words, digits and
        // reading direction.
        if (g.Lang().empty()) g.SetLang(GameTool::GetSystemLan());
        if (Tovrel::I18N* i18n = Tovrel::I18N::Instance()) i18n->SetLang(g.Lang());
        // At most one of the two panels opens here: a saved last level goes first, and the sign-in
        // panel is then reached through its button.
        if (g.HasLastLevelSaveData()) {
            screens::OpenPanel("ContinuePanel");
        } else if (!g.HasSignIn()) {
            OpenSignIn();
        }
        g.IsLogin = true;
        // What the store found while loading (an unreadable save, another game on the folder),
        // over the panels the start opens: it is what the player must read first.
        screens::ShowStoreNotices();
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
    // Zero means no listener is held, as when the screen goes before Start has run.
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
        // Without a catalogue the total stays 0 and the solved count is still shown.
        if (LevelDataManager* cat = Catalogue())
            for (int b = 0; b < static_cast<int>(cat->BundleInfos().size()); ++b)
                total += static_cast<int>(cat->GetBundleAllLevelCnt(b));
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
    // Each entry is given the index it already has, which makes it write its texts again without
    // changing what is chosen.
    for (BundleItem* it : bundles) it->SetData(it->BuddleIdx);
    for (PackItem* it : packs) it->SetData(it->PackIdx);
    for (LevelItem* it : levels) it->SetData(it->LevelIdx);
}

void Main::UpdateView() {
    Global& g = Global::Instance();
    // The flags are cleared as they are read, so a later UpdateView leaves the player's view
    // alone. View 1 holds the packs and view 2 the levels; OpenPackView is handled last and wins
    // if both flags are set.
    if (g.IsGameBack) {
        g.IsGameBack = false;
        if (ViewList* v = viewList.get()) v->SelView(g.IsGameBackToPacks ? 1 : 2);
        g.IsGameBackToPacks = false;
    }
    if (g.OpenPackView) {
        g.OpenPackView = false;
        if (ViewList* v = viewList.get()) v->SelView(1);
    }
    ShowPlayer();
    ShowSignDot();
}

void Main::ShowSignDot() {
    if (engine::Node* dot = signDot.get()) dot->SetActive(!Global::Instance().HasSignIn());
}

void Main::OpenSignIn() {
    engine::WeakRef<Main> self(this);
    Tovrel::PanelParams params;
    // The mark is set again when the panel hides, since the reward may have been taken in it. The
    // weak reference covers a panel that outlives this screen.
    params["hideCb"] = Tovrel::Action([self] {
        if (Main* m = self.get()) m->ShowSignDot();
    });
    screens::OpenPanel("SignInPanel", std::move(params));
}

void Main::OnSelBundle(BundleItem* item) {
    if (!item) return;
    Tovrel::VConsole::Log("sel buddle {0}", item->BuddleIdx);
    Global& g = Global::Instance();
    // Stored before the switch, because the pack view works from the selected bundle.
    g.SetSelBundle(item->BuddleIdx);
    if (ViewList* v = viewList.get()) v->SelViewByEffect(1);
}

void Main::OnSelPack(PackItem* item) {
    if (!item) return;
    // The entry after the packs: the bundle's endless puzzles, once its last pack is done.
    if (item->IsEndless()) {
        // An endless entry leaves the selected pack untouched and stays in this view: it either
        // explains the lock or opens the endless puzzle of the current bundle.
        Global& g = Global::Instance();
        Tovrel::VConsole::Log("sel endless {0}", g.SelBundle());
        if (!g.EndlessUnlocked(g.SelBundle()))
            screens::ShowTip(Tovrel::tips::Text("EndlessLocked", "Finish this board's last pack to unlock endless puzzles"));
        else
            screens::OpenEndless(g.SelBundle());
        return;
    }
    Tovrel::VConsole::Log("sel pack {0}", item->PackIdx);
    Global::Instance().SetSelPack(item->PackIdx);
    if (ViewList* v = viewList.get()) v->SelViewByEffect(2);
}

void Main::OnSelLevel(LevelItem* item) {
    if (!item) return;
    Tovrel::VConsole::Log("sel level {0}", item->LevelIdx);
    Global::Instance().SetSelLevel(item->LevelIdx);
    screens::SwitchScene("Game");
}

void Main::OnStartGame() { screens::SwitchScene("Game"); }
void Main::OnBtnSetting() { screens::OpenPanel("SettingPanel"); }
void Main::OnBtnSign() { OpenSignIn(); }
void Main::OnBtnTest() { screens::OpenPanel("MsgBox"); }

void Main::OnBtnMake() { screens::SwitchScene("Make"); }

void Main::OnBtnBack() {
    ViewList* v = viewList.get();
    // View 0, the bundles, has nothing before it, so there the button does nothing.
    if (v && v->curViewIdx() > 0) v->SelViewByEffect(v->curViewIdx() - 1);
}
