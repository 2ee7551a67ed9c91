// The node tree of the offer to continue a saved level; its behaviour is ContinuePanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "screens/ContinuePanel.h"

namespace app::screens_ui {

NodeTemplate ContinuePanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("ContinuePanel", K("ContinueTitle"), {620, 680}, false);
    Node* root = card.get();
    Node* pic = AddCard(root, "ImageBundle", {0, 140}, {130, 130}, c.bundles[0], 30, 6);
    pic->AddComponent<engine::PolygonGraphic>()->scaleToRect = true;
    pic->GetComponent<engine::Image>()->raycastTarget = false;
    // The daily puzzle's picture: a calendar leaf, a band over the day of the month.
    Node* cal = AddCard(root, "Calendar", {0, 140}, {130, 130}, c.onDark, 26, 6);
    cal->GetComponent<engine::Image>()->raycastTarget = false;
    AddCard(cal, "Band", {0, 46}, {130, 38}, c.warm.Darken(0.1f), 19, 0)->GetComponent<engine::Image>()->raycastTarget = false;
    Node* day = AddText(cal, "TextDay", "1", c.large, {0, -14}, {124, 84}, c.ink);
    day->GetComponent<engine::Text>()->bold = true;
    cal->SetActive(false);
    Node* level = AddPanelText(root, "TextLevelName", "", c.medium, 36, 56, c.ink, false);
    level->GetComponent<engine::Text>()->bold = true;
    AddPanelText(root, "TextDesc", K("ContinueDesc"), c.small, -40, 84, c.inkSoft);
    AddPill(root, "BtnOK", K("Continue"), {0, -150}, {340, 100}, c.go);
    AddPill(root, "BtnClear", K("Discard"), {0, -262}, {260, 80}, c.neutral, c.small);
    auto* panel = root->AddComponent<ContinuePanel>();
    panel->imageBundle = pic->GetComponent<engine::Image>();
    panel->textLevel = level->GetComponent<engine::Text>();
    panel->dailyPicture = cal;
    panel->textDailyDay = day->GetComponent<engine::Text>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
