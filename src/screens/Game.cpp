#include "screens/Game.h"

#include "ads/AdsManager.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "engine/Engine.h"
#include "framework/GameTool.h"
#include "framework/GuiManager.h"
#include "framework/LayoutDirection.h"
#include "i18n/Tips.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "screens/LevelClearPanel.h"
#include "screens/ScreenUtil.h"
#include "screens/StoreNotices.h"

namespace {

void SwitchScene(const std::string& name) {
    if (Tovrel::GuiManager::Exists()) Tovrel::GuiManager::Instance()->SwitchScene(name);
    else if (engine::Engine* e = engine::Engine::Current()) e->LoadScene(name);
}

}  // namespace

void Game::Awake() {
    const endless::Mark* e = arena && arena->endlessPuzzle ? &*arena->endlessPuzzle : nullptr;
    Tovrel::GameTool::StartLevel(e ? "endless_" + std::to_string(e->bundle) + "_" + std::to_string(e->index)
                                 : arena && !arena->dailyDate.empty() ? "daily_" + arena->dailyDate
                                                                      : Global::Instance().GetCurLevelStr());
    Tovrel::GameTool::AutoFixArea(ajustNode.get());
    screens::WireButton(this, "BtnBack", [this] { OnBtnBack(); });
    screens::WireButton(this, "BtnHome", [this] { OnBtnHome(); });
    screens::WireButton(this, "BtnReplay", [this] { OnBtnReplay(); });
    screens::WireButton(this, "BtnHint", [this] { OnBtnHint(); });
    screens::WireButton(this, "BtnNextLv", [this] { OnBtnNextLv(); });
    // The coin counter opens its own panel; the game screen's coins-for-an-advert button is
    // the optional "BtnReward".
    if (node()->FindDeep("BtnReward")) screens::WireButton(this, "BtnReward", [this] { OnBtnReward(); });
    // The stand-in result of a build without the result panel leads on like the real one.
    if (engine::Node* card = node()->Find("ResultPanel/Card")) {
        if (engine::Node* b = card->Find("BtnNextLv")) screens::WireButton(this, b, [this] { OnBtnNextLv(); });
        if (engine::Node* b = card->Find("BtnHome")) screens::WireButton(this, b, [this] { OnBtnHome(); });
    }
}

void Game::Start() {
    // A level opened from the command line comes before the main screen.
    screens::ShowStoreNotices();
    UpdateView();
}

void Game::UpdateView() {
    const Global& g = Global::Instance();
    if (engine::Text* t = textLevel.get()) {
        const bool outsidePacks = arena && arena->levelOverride;
        const bool isDaily = arena && !arena->dailyDate.empty();
        const endless::Mark* endlessPuzzle = arena && arena->endlessPuzzle ? &*arena->endlessPuzzle : nullptr;
        if ((isDaily || endlessPuzzle) && !t->node()->GetComponent<screens::FitText>())
            t->node()->AddComponent<screens::FitText>();
        // Without a board picture the name takes the picture's place as well (left-to-right
        // units: the box from -186 or -100 to 132, flipped where the bar is mirrored).
        engine::Node* n = t->node();
        const float left = isDaily ? -186.0f : -100.0f, right = 132.0f;
        const float x = (left + right) / 2;
        n->SetAnchoredPosition({Tovrel::LaidOutRightToLeft(n) ? -x : x, n->anchoredPosition().y});
        n->SetSizeDelta({right - left, n->sizeDelta().y});
        // An endless puzzle is named by its number in the bundle's sequence, from 1.
        t->SetText(endlessPuzzle ? platform::Format(Tovrel::tips::Text("EndlessLevel", "Endless {0}"),
                                                    platform::FormatInteger(endlessPuzzle->index + 1))
                   : isDaily       ? Tovrel::tips::Text("DailyPuzzle", "Daily puzzle")
                   : outsidePacks ? "-" : platform::Format("{0}-{1}", platform::FormatInteger(g.SelPack() + 1), platform::FormatInteger(g.SelLevel() + 1)));
    }
    // Which board: the bundle's picture, for a level of the packs.
    if (engine::Image* img = imageBundle.get()) {
        const bool outsidePacks = arena && arena->levelOverride && !arena->endlessPuzzle;
        const int b = arena && arena->endlessPuzzle ? arena->endlessPuzzle->bundle : g.SelBundle();
        const bool known = !outsidePacks && b >= 0 && static_cast<size_t>(b) < bundleTypes.size();
        img->node()->SetActive(known);
        if (known) screens::ShowSprite(img, bundleTypes[static_cast<size_t>(b)]);
    }
    // The balance as the coin labels show it: it catches up when the coins of a change land.
    if (engine::Text* t = textCoin.get()) t->SetText(platform::FormatInteger(g.CoinShown()));
    // A locked next level shows its button disabled: faded, and it takes no tap.
    const bool daily = arena && !arena->dailyDate.empty();
    const bool noNext = daily || (arena && arena->endlessPuzzle);
    if (engine::Node* n = node()->Find("BottomBar/BtnNextLv")) {
        const bool open = NextLevelOpen();
        if (auto* b = n->GetComponent<engine::Button>()) b->interactable = open;
        auto* fade = n->GetComponent<engine::AlphaGroup>();
        if (!fade) fade = n->AddComponent<engine::AlphaGroup>();
        fade->SetAlpha(open ? 1.0f : kLockedAlpha);
        // A daily puzzle has no next level, and an endless puzzle's next one opens when it is solved.
        n->SetActive(!noNext);
    }
    // Without it the other three share the bar evenly, leaving no empty slot.
    if (noNext) {
        const char* names[] = {"BottomBar/BtnHome", "BottomBar/BtnReplay", "BottomBar/BtnHint"};
        const float xs[] = {-220, 0, 220};
        for (int i = 0; i < 3; ++i)
            if (engine::Node* b = node()->Find(names[i])) {
                const float x = Tovrel::LaidOutRightToLeft(b) ? -xs[i] : xs[i];
                b->SetAnchoredPosition({x, b->anchoredPosition().y});
            }
    }
}

void Game::OnBtnBack() {
    // Back from a level goes to its pack's list; a daily puzzle came from the bundle view.
    Global& g = Global::Instance();
    g.IsGameBack = !(arena && !arena->dailyDate.empty());
    // An endless puzzle came from its bundle's pack list.
    g.IsGameBackToPacks = arena && arena->endlessPuzzle;
    if (g.IsGameBackToPacks) g.SetSelBundle(arena->endlessPuzzle->bundle);
    if (onLeaveToMenu) onLeaveToMenu();
    SwitchScene("Main");
}

void Game::OnBtnHome() {
    if (onLeaveToMenu) onLeaveToMenu();
    SwitchScene("Main");
}

void Game::OnBtnReplay() {
    if (Arena* a = arena.get()) a->ClearLevelSaveData();
    SwitchScene("Game");
}

void Game::OnBtnHint() {
    if (Arena* a = arena.get()) a->UseHint();
    UpdateView();
}

bool Game::NextLevelOpen() const {
    if (arena && arena->levelOverride) return true;
    Global& g = Global::Instance();
    if (static_cast<size_t>(g.SelLevel() + 1) >= SelPackLevelCnt()) return true;  // the next pack's first level
    return g.GetSelLevelState(g.SelLevel() + 1) != Global::LevelState::Lock;
}

size_t Game::SelPackLevelCnt() const {
    LevelDataManager* m = LevelDataManager::Instance();
    if (!m) return 0;
    if (const PackInfo* pack = m->FindSelPackInfo()) return pack->LevelCnt();
    platform::Log::Warning("[Game] the selection names no pack");
    return 0;
}

void Game::OnBtnNextLv() {
    Global& g = Global::Instance();
    if (arena && arena->levelOverride) {
        OnBtnHome();
        return;
    }
    const size_t levels = SelPackLevelCnt();
    if (static_cast<size_t>(g.SelLevel() + 1) >= levels) {
        if (LevelClearPanel::LastPackOfBundle()) screens::OpenPanel("LevelClearPanel");
        else g.CheckToNextPackLevel();
        return;
    }
    // Levels open one after another: the button leads only to a passed or the current level.
    if (g.GetSelLevelState(g.SelLevel() + 1) == Global::LevelState::Lock) {
        platform::Log::Info(platform::Format("[Game] level {0} of the pack is locked", g.SelLevel() + 2));
        return;
    }
    g.m_selLevel = g.SelLevel() + 1;
    g.SaveData();
    SwitchScene("Game");
}

void Game::OnBtnReward() {
    Tovrel::AdsManager::ShowRewardAd(
        [] {
            // Paid as the advert earns it; the collect panel shows it.
            if (Tovrel::GuiManager::Exists()) screens::PayReward(Global::Instance().CoinAdd, "advert");
        },
        "GameGetCoin");
}
