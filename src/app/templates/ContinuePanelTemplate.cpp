// The node tree of the offer to continue a saved level; its behaviour is ContinuePanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/Icons.h"
#include "app/ScreenParts.h"
#include "screens/ContinuePanel.h"

namespace app::screens_ui {

// Stacks picture, level name, description and two buttons on one card, then gives the behaviour
// the two parts that depend on the saved level: the picture's Image and the name's Text.
NodeTemplate ContinuePanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("ContinuePanel", K("ContinueTitle"), {620, 680}, false);
    Node* root = card.get();
    Node* pic = AddCard(root, "ImageBundle", {0, 140}, {130, 130}, c.bundles[0], 30, 6);
    // Added without shapes here; scaleToRect fits whatever polygons it is given to the node's
    // rectangle.
    pic->AddComponent<engine::PolygonGraphic>()->scaleToRect = true;
    pic->GetComponent<engine::Image>()->raycastTarget = false;
    // No translation key is passed, unlike the description below, so the text stays empty until
    // code sets it through textLevel.
    Node* level = AddText(root, "TextLevelName", "", c.medium, {0, 36}, {540, 56}, c.ink);
    level->GetComponent<engine::Text>()->bold = true;
    Node* desc = AddText(root, "TextDesc", "", c.small, {0, -40}, {540, 84}, c.inkSoft, K("ContinueDesc"));
    desc->GetComponent<engine::Text>()->wrap = true;
    AddPill(root, "BtnOK", K("Continue"), {0, -150}, {340, 100}, c.go);
    AddPill(root, "BtnClear", K("Discard"), {0, -262}, {260, 80}, c.neutral, c.small);
    auto* panel = root->AddComponent<ContinuePanel>();
    panel->imageBundle = pic->GetComponent<engine::Image>();
    panel->textLevel = level->GetComponent<engine::Text>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
