// The node tree of the rating panel; its behaviour is CommentPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "screens/CommentPanel.h"

namespace app::screens_ui {

NodeTemplate CommentPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("CommentPanel", K("CommentTitle"), {640, 700}, true, K("Later"));
    Node* root = card.get();
    AddPanelText(root, "TextDesc", K("CommentDesc"), c.small, 150, 100, c.inkSoft);
    Node* stars = root->CreateChild("Stars");
    stars->SetAnchoredPosition({0, 20});
    stars->SetSizeDelta({560, 100});
    std::vector<engine::WeakRef<engine::Toggle>> toggles;
    for (int i = 0; i < 5; ++i) {
        // The centres run from -220 to 220 in steps of 110, so stars 96 wide stand 14 apart and
        // the row, -268 to 268, fits the 560 of its parent.
        Node* s = AddPolygon(stars, "Star" + std::to_string(i + 1), {-220.0f + 110.0f * static_cast<float>(i), 0}, {96, 96},
                             StarPolys(c.well.Darken(0.15f)));
        // Fully clear, this image draws nothing but gives the star's node a surface that can take
        // presses.
        auto* hit = s->AddComponent<engine::Image>();
        hit->SetColor(Color{0, 0, 0, 0});
        Node* on = AddPolygon(s, "On", {0, 0}, {96, 96}, StarPolys(c.gold));
        // The gold star lies over its parent; it must let presses through to the node that carries
        // the Toggle.
        on->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
        auto* t = s->AddComponent<engine::Toggle>();
        t->graphic = on;
        // Every star starts lit, set without notifying, so building the tree reports no rating.
        t->SetIsOnWithoutNotify(true);
        toggles.emplace_back(t);
    }
    AddPill(root, "BtnReview", K("RateNow"), {0, -110}, {320, 96}, c.warm);
    auto* panel = root->AddComponent<CommentPanel>();
    panel->toggles = toggles;
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
