// The node tree of the coin-collect panel; its behaviour is CoinCollectPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "screens/CoinCollectPanel.h"

namespace app::screens_ui {

// The unique_ptr owns the card while its parts are added through the borrowed root pointer;
// release() then hands the whole tree to the returned NodeTemplate.
NodeTemplate CoinCollectPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("CoinCollectPanel", K("YouGot"), {600, 560}, false);
    Node* root = card.get();
    AddCoinIcon(root, "Icon", {0, 50}, 150);
    Node* txt = AddText(root, "TextCoin", "+0", c.large, {0, -70}, {400, 70}, c.goldDark);
    txt->GetComponent<engine::Text>()->bold = true;
    AddPill(root, "BtnCollect", K("Collect"), {0, -200}, {300, 96}, c.go);
    auto* panel = root->AddComponent<CoinCollectPanel>();
    // The behaviour gets the Text of this very tree, so it needs no search by name for it.
    panel->textCoin = txt->GetComponent<engine::Text>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
