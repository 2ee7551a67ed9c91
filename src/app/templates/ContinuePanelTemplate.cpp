// The node tree of the offer to continue a saved level; its behaviour is ContinuePanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/Icons.h"
#include "app/ScreenParts.h"
#include "screens/ContinuePanel.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

NodeTemplate ContinuePanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("ContinuePanel", K("ContinueTitle"), {620, 680}, false);
    Node* root = card.get();
    Node* pic = AddCard(root, "ImageBundle", {0, 110}, {140, 140}, c.bundles[0], 30, 6);
    pic->AddComponent<engine::PolygonGraphic>()->scaleToRect = true;
    pic->GetComponent<engine::Image>()->raycastTarget = false;
    Node* desc = AddText(root, "TextDesc", "", c.small, {0, -20}, {540, 90}, c.inkSoft, K("ContinueDesc"));
    desc->GetComponent<engine::Text>()->wrap = true;
    AddPill(root, "BtnOK", K("Continue"), {0, -140}, {340, 100}, c.go);
    AddPill(root, "BtnClear", K("Discard"), {0, -250}, {260, 80}, c.neutral, c.small);
    auto* panel = root->AddComponent<ContinuePanel>();
    panel->imageBundle = pic->GetComponent<engine::Image>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
