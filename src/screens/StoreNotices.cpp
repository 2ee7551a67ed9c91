#include "screens/StoreNotices.h"

#include "data/Global.h"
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
        case Tovrel::StoreNotice::SaveFailed: break;
    }
    return tips::kSaveFailed;
}
}  // namespace

void ShowStoreNotices() {
    static bool listening = false;
    if (!listening) {
        listening = true;
        Tovrel::DataBase::Noticed().AddListener([] { ShowStoreNotices(); });
    }
    if (!Tovrel::GuiManager::Exists()) return;
    for (Tovrel::StoreNotice n : Global::Instance().TakeNotices()) {
        const std::string text = Tovrel::tips::Text(TipOf(n));
        // Playing on without saving is worth a box the player closes, not a passing tip.
        if (n == Tovrel::StoreNotice::AnotherGameOpen) OpenPanel("MsgBox", Tovrel::PanelParams{{"content", text}});
        else ShowTip(text);
    }
}

}  // namespace screens
