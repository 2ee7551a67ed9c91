#include "screens/Back.h"

#include <string>

#include "ads/AdsHost.h"
#include "console/VConsole.h"
#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "framework/GuiManager.h"
#include "screens/Game.h"
#include "screens/MainScreen.h"
#include "screens/MakeScreen.h"
#include "screens/ResultPanel.h"
#include "screens/ScreenUtil.h"
#include "screens/ViewList.h"

namespace screens {

namespace {

// Presses a panel's own button, so Back does exactly what that tap would (its sound, its
// handler); false when the panel has no such button on show.
bool Press(engine::Node* panel, const char* name) {
    engine::Node* n = panel ? panel->FindDeep(name) : nullptr;
    auto* b = n && n->activeInHierarchy() ? n->GetComponent<engine::Button>() : nullptr;
    if (!b || !b->interactable) return false;
    b->Click();
    return true;
}

// Closes the top panel the way its own controls would; false when none is open.
bool CloseTopPanel(Tovrel::GuiManager& gm) {
    const std::string top = gm.TopPanelName();
    if (top.empty()) return false;
    engine::Node* panel = gm.GetPanelNode(top);
    // The result of a finished level has no close: Back from it goes home, as its button does.
    if (auto* result = panel ? panel->GetComponent<ResultPanel>() : nullptr) {
        result->OnBtnHome();
        return true;
    }
    // The continue offer is only put off: its other button would drop the saved level.
    if (top != "ContinuePanel")
        // A panel without a close button has one button that ends it.
        for (const char* b : {"BtnClose", "BtnCollect", "BtnOK", "BtnClear"})
            if (Press(panel, b)) return true;
    gm.HideUi(top);
    return true;
}

bool CloseConsole(engine::Engine& eng) {
    auto* trigger = eng.FindObjectOfType<Tovrel::VConsoleTrigger>(true);
    engine::Node* shown = trigger ? trigger->vConsole.get() : nullptr;
    if (!shown || !shown->activeInHierarchy()) return false;
    trigger->HideConsole();
    return true;
}

}  // namespace

BackResult Back(bool askToQuit) {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) return BackResult::Ignored;
    // An advert covers the game and counts down by itself; Back does not skip it.
    if (Tovrel::AdsHost* ads = Tovrel::AdsHost::Find(); ads && ads->FullScreenShowing()) return BackResult::Ignored;
    if (CloseConsole(*eng)) return BackResult::ClosedPanel;
    if (Tovrel::GuiManager* gm = Tovrel::GuiManager::Exists() ? Tovrel::GuiManager::Instance() : nullptr)
        if (CloseTopPanel(*gm)) return BackResult::ClosedPanel;
    if (Game* game = eng->FindObjectOfType<Game>()) {
        game->OnBtnBack();
        return BackResult::BackScreen;
    }
    if (MakeScreen* make = eng->FindObjectOfType<MakeScreen>()) {
        make->OnBtnBack();
        return BackResult::BackScreen;
    }
    if (Main* main = eng->FindObjectOfType<Main>()) {
        ViewList* views = main->viewList.get();
        if (views && views->curViewIdx() > 0) {
            main->OnBtnBack();
            return BackResult::BackScreen;
        }
        if (!askToQuit) return BackResult::AtRoot;
        OpenPanel("QuitPanel");
        return BackResult::AskedToQuit;
    }
    return BackResult::Ignored;
}

bool GoBack() { return Back(false) != BackResult::AtRoot; }

void ConnectBackKey() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    engine::AppEvents::BackRequested().AddListener([] { Back(true); });
}

}  // namespace screens
