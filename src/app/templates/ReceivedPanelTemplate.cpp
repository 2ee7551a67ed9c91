// The node tree of the received puzzles' list; its behaviour is ReceivedPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "screens/ReceivedPanel.h"
#include "screens/ScreenUtil.h"

namespace app::screens_ui {

NodeTemplate ReceivedPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("ReceivedPanel", K("LinkReceived"), {680, 1000});
    Node* root = card.get();
    const float rowH = 104, top = 330;
    for (int i = 0; i < ReceivedPanel::kRows; ++i) {
        Node* row = AddCard(root, std::string(ReceivedPanel::kRowPrefix) + std::to_string(i), {0, top - rowH * i}, {620, 92},
                            c.well, 20, 0);
        row->GetComponent<engine::Image>()->raycastTarget = false;
        // The title is the sender's text, shown as it came (never a translation key).
        Node* title = AddText(row, "TextTitle", "", c.small, {-120, 14}, {340, 44}, c.ink, "", engine::TextAnchor::MiddleLeft);
        // Whatever the sender typed, markup included, is shown as text.
        title->GetComponent<engine::Text>()->richText = false;
        title->AddComponent<screens::FitText>();
        Node* solved = AddText(row, "Solved", "", 24, {-120, -24}, {340, 30}, c.go, K("LinkSolved"), engine::TextAnchor::MiddleLeft);
        solved->AddComponent<screens::FitText>();
        Node* play = AddPill(row, "BtnPlay", K("LinkPlay"), {116, 0}, {124, 64}, c.go, 26);
        play->Find("Label")->AddComponent<screens::FitText>();
        Node* del = AddPill(row, "BtnDelete", K("LinkDelete"), {244, 0}, {112, 64}, c.neutral, 22);
        del->Find("Label")->AddComponent<screens::FitText>();
        row->SetActive(false);
    }
    Node* none = AddText(root, "TextNone", "", c.medium, {0, 120}, {620, 120}, c.inkSoft, K("LinkNone"));
    none->GetComponent<engine::Text>()->wrap = true;
    AddPill(root, "BtnPrev", "", {-200, -300}, {120, 64}, c.accent, 30)->Find("Label")->GetComponent<engine::Text>()->SetText("<");
    AddPill(root, "BtnNext", "", {200, -300}, {120, 64}, c.accent, 30)->Find("Label")->GetComponent<engine::Text>()->SetText(">");
    root->AddComponent<ReceivedPanel>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
