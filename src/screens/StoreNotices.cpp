/*
 * Turns the save store's announcements into tips, a message box and scene changes. ConnectStore
 * hooks the store's tip and scene events, while ShowStoreNotices also subscribes itself to new
 * notices, so a screen's call and a later announcement drain the queue through the same loop.
 * Static flags keep repeated calls from adding listeners twice.
 */
#include "screens/StoreNotices.h"

#include "data/Global.h"
#include "engine/Engine.h"
#include "framework/GuiManager.h"
#include "i18n/Tips.h"
#include "screens/ScreenUtil.h"

namespace screens {

namespace {
const Tovrel::tips::Tip& TipOf(Tovrel::StoreNotice n) {
    namespace tips = Tovrel::tips;
    switch (n) {
        case Tovrel::StoreNotice::SaveUnreadable: return tips::kSaveUnreadable;
        case Tovrel::StoreNotice::SaveFailedNoSpace: return tips::kSaveNoSpace;
        case Tovrel::StoreNotice::SaveFailedNoAccess: return tips::kSaveNoAccess;
        case Tovrel::StoreNotice::AnotherGameOpen: return tips::kAnotherGame;
        // Shares the return below, which also catches a value outside the enum.
        case Tovrel::StoreNotice::SaveFailed: break;
    }
    return tips::kSaveFailed;
}
}  // namespace

void ConnectStore() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    Tovrel::DataBase::TipShown().AddListener([](const std::string& words, bool& shown) {
        // Returning here leaves the caller's flag untouched; it turns true only after the tip was
        // handed over.
        if (!Tovrel::GuiManager::Exists()) return;
        Tovrel::GuiManager::Instance()->ShowTip(words);
        shown = true;
    });
    Tovrel::DataBase::TipWanted().AddListener([](Tovrel::StoreTip tip) {
        switch (tip) {
            case Tovrel::StoreTip::NotEnoughCoins: Tovrel::DataBase::ShowTip(Tovrel::tips::Text(Tovrel::tips::kNoCoins)); break;
        }
    });
    Global::SceneWanted().AddListener([](const std::string& scene) {
        // Without a panel manager the engine loads the scene directly; with neither, the wish is
        // dropped.
        if (Tovrel::GuiManager::Exists()) Tovrel::GuiManager::Instance()->SwitchScene(scene);
        else if (engine::Engine* e = engine::Engine::Current()) e->LoadScene(scene);
    });
}

void ShowStoreNotices() {
    ConnectStore();
    static bool listening = false;
    if (!listening) {
        listening = true;
        Tovrel::DataBase::Noticed().AddListener([] { ShowStoreNotices(); });
    }
    // Must come before TakeNotices, so that notices nobody can show yet stay queued.
    if (!Tovrel::GuiManager::Exists()) return;
    for (Tovrel::StoreNotice n : Global::Instance().TakeNotices()) {
        const std::string text = Tovrel::tips::Text(TipOf(n));
        // Playing on without saving is worth a box the player closes, not a passing tip.
        if (n == Tovrel::StoreNotice::AnotherGameOpen) OpenPanel("MsgBox", Tovrel::PanelParams{{"content", text}});
        else ShowTip(text);
    }
}

}  // namespace screens
