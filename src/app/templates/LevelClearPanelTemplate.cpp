// The node tree of the pack-cleared panel; its behaviour is LevelClearPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "screens/LevelClearPanel.h"

namespace app::screens_ui {

NodeTemplate LevelClearPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("LevelClearPanel", K("PackClear"), {620, 600}, false);
    Node* root = card.get();
    AddPolygon(root, "Medal", {0, 70}, {140, 140}, StarPolys(c.gold));
    AddPanelText(root, "TextDesc", K("PackClearDesc"), c.small, -60, 90, c.inkSoft);
    AddPill(root, "BtnClear", K("NextPack"), {0, -190}, {340, 100}, c.go);
    root->AddComponent<LevelClearPanel>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
