#include "screens/Back.h"

#include "engine/Engine.h"
#include "framework/GuiManager.h"
#include "framework/PanelBase.h"
#include "screens/Game.h"
#include "screens/MainScreen.h"
#include "screens/ResultPanel.h"

namespace screens {

namespace {

// The panel drawn on top: the last shown one among the manager's children.
Tovrel::PanelBase* TopPanel() {
    if (!Tovrel::GuiManager::Exists()) return nullptr;
    engine::Node* gm = Tovrel::GuiManager::Instance()->node();
    if (!gm) return nullptr;
    const auto& kids = gm->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->activeSelf())
            if (auto* p = (*it)->GetComponent<Tovrel::PanelBase>()) return p;
    return nullptr;
}

}  // namespace

bool GoBack() {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) return false;
    if (Tovrel::PanelBase* top = TopPanel()) {
        // The result of a finished level has no close: Back from it goes home, as its button does.
        if (auto* result = dynamic_cast<ResultPanel*>(top)) result->OnBtnHome();
        else top->OnBtnClose();
        return true;
    }
    if (Game* game = eng->FindObjectOfType<Game>()) {
        game->OnBtnBack();
        return true;
    }
    if (Main* menu = eng->FindObjectOfType<Main>()) {
        ViewList* views = menu->viewList.get();
        if (views && views->curViewIdx() > 0) {
            menu->OnBtnBack();
            return true;
        }
    }
    return false;
}

}  // namespace screens
