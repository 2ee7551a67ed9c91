// The node tree of the language panel: a button per language of the table; its behaviour is
// LanguagePanel in screens/.
#include "app/templates/PanelTemplates.h"

#include <algorithm>

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "screens/LanguagePanel.h"

namespace app::screens_ui {

NodeTemplate LanguagePanelTemplate(const Tovrel::CSVObject& table) {
    const Palette& c = Colors();
    auto card = PanelCard("LanguagePanel", K("Language"), {680, 1060});
    Node* root = card.get();
    Node* list = root->CreateChild("List");
    list->SetAnchoredPosition({0, 10});
    list->SetSizeDelta({620, 760});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->cellSize = {296, 72};
    grid->spacing = {18, 12};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // One button per column of the table, labelled in its own language.
    const char* const order[] = {"EN", "CN", "TW", "FR", "DE", "ID", "IT", "JA", "KO",
                                 "PL", "PT", "RU", "ES", "TH", "TR", "UK", "VI", "AR"};
    std::vector<std::string> codes(std::begin(order), std::end(order));
    for (auto& [code, col] : table.Dic())
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    for (const std::string& code : codes) {
        if (!table.HasColumn(code)) continue;
        std::string own = code;
        if (auto it = table.Dic().at(code).find("LanguageName"); it != table.Dic().at(code).end())
            own = Tovrel::CSVValueToString(it->second);
        Node* b = AddPill(list, std::string(LanguagePanel::kButtonPrefix) + code, "", {0, 0}, {296, 72}, c.accent, c.small);
        b->Find("Label")->GetComponent<engine::Text>()->SetText(own);
        b->Find("Label")->SetSizeDelta({220, 72});
        // The current language carries a check at the start of its button.
        Node* check = AddPolygon(b, "Check", {-118, 0}, {34, 34}, CheckPolys(c.onDark));
        check->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
        check->SetActive(false);
    }
    root->AddComponent<LanguagePanel>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
