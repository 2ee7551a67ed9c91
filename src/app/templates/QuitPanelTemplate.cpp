// The node tree of the quit question; its behaviour is QuitPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/ScreenParts.h"
#include "screens/QuitPanel.h"

namespace app::screens_ui {

NodeTemplate QuitPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("QuitPanel", K("QuitTitle"), {600, 420}, true, K("Cancel"));
    Node* root = card.get();
    AddPill(root, "BtnQuit", K("QuitGame"), {0, -20}, {300, 96}, c.go);
    root->AddComponent<QuitPanel>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
