// The node tree of the free-coins offer; its behaviour is GetCoinPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "screens/GetCoinPanel.h"

namespace app::screens_ui {

NodeTemplate GetCoinPanelTemplate() {
    const Palette& c = Colors();
    // PanelCard's default arguments give the card its own BtnClose, so the offer has two buttons
    // with BtnGet.
    auto card = PanelCard("GetCoinPanel", K("FreeCoins"), {620, 640});
    Node* root = card.get();
    AddPanelText(root, "TextDesc", K("FreeCoinsDesc"), c.small, 120, 90, c.inkSoft);
    AddCoinIcon(root, "Icon", {-60, 10}, 90);
    // The amount shares the coin's height, right of centre where the coin is left. "+25" is only
    // the starting text: the panel receives this component below and can rewrite it.
    Node* txt = AddText(root, "TextCoin", "+25", c.large, {60, 10}, {160, 70}, c.goldDark);
    AddPill(root, "BtnGet", K("Watch"), {0, -110}, {300, 96}, c.go);
    auto* panel = root->AddComponent<GetCoinPanel>();
    panel->textCoin = txt->GetComponent<engine::Text>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
