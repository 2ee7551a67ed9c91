// The node tree of the daily sign-in panel: seven day entries and the two collect buttons; its
// behaviour is SignInPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "i18n/I18N.h"
#include "screens/SignInPanel.h"

namespace app::screens_ui {

// Turns a table of seven rewards into a grid of day entries and passes the same table to the
// behaviour, so the entries and the rewards agree in number and order. Each entry is a stack of
// layers: background, today's face, texts and coin, frame, and a mask with a check. Children made
// later are drawn over earlier ones, so the order of creation matters.
const std::vector<int> kSignRewards{20, 25, 30, 40, 50, 60, 100};

NodeTemplate SignInPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("SignInPanel", K("DailyReward"), {690, 840});
    Node* root = card.get();
    Node* days = root->CreateChild("DayList");
    days->SetAnchoredPosition({0, 60});
    days->SetSizeDelta({630, 380});
    auto* grid = days->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->cellSize = {144, 176};
    grid->spacing = {18, 22};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    for (size_t i = 0; i < kSignRewards.size(); ++i) {
        Node* day = days->CreateChild("Day" + std::to_string(i + 1));
        day->SetSizeDelta({144, 176});
        auto* bg = day->AddComponent<engine::Image>();
        bg->SetColor(i + 1 == kSignRewards.size() ? c.gold.Lighten(0.55f) : c.well);
        bg->cornerRadius = 20;
        // The step due today: a warm face under its text, so it stands out from the others.
        Node* today = AddCard(day, "Today", {0, 0}, {144, 176}, c.warm.Lighten(0.7f), 20, 0);
        today->GetComponent<engine::Image>()->raycastTarget = false;
        today->SetActive(false);
        Node* lab = AddText(day, "TextDay", "", c.small, {0, 58}, {140, 40}, c.inkSoft, K("Day"));
        lab->GetComponent<Tovrel::I18NText>()->langParams = {std::to_string(i + 1)};
        Node* coin = day->CreateChild("Coin");
        coin->SetSizeDelta({140, 110});
        coin->SetAnchoredPosition({0, -18});
        AddCoinIcon(coin, "Icon", {0, 14}, 56);
        AddText(coin, "TextCoin", "+0", c.small, {0, -34}, {140, 36}, c.ink);
        // Today's step: a warm frame round the entry.
        Node* next = day->CreateChild("NextDay");
        next->StretchToParent(-4, -4, -4, -4);
        auto* ring = next->AddComponent<engine::PolygonGraphic>();
        ring->scaleToRect = true;
        ring->polys = {Poly{engine::RoundPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.12f, 4), c.warm, 7}};
        ring->raycastTarget = false;
        // A taken step: a large check over its coin. Nothing is laid over its words, which keep
        // their contrast (a shade over the entry once read "Day N" at 2.1:1).
        Node* mask = day->CreateChild("Mask");
        mask->StretchToParent();
        Node* check = AddCard(mask, "CheckBg", {0, -4}, {64, 64}, c.go, 32, 0);
        check->GetComponent<engine::Image>()->raycastTarget = false;
        AddPolygon(check, "Check", {0, 0}, {42, 42}, CheckPolys(c.onDark));
    }
    AddPill(root, "BtnCollect", K("Collect"), {-150, -210}, {270, 96}, c.accent);
    Node* sign = AddPill(root, "BtnSign", K("CollectDouble"), {150, -210}, {290, 96}, c.go, c.small);
    AddPolygon(sign, "Play", {-118, 0}, {30, 30}, {P({{0.1f, 0.0f}, {0.1f, 1.0f}, {0.95f, 0.5f}}, c.onDark)});
    sign->Find("Label")->SetAnchoredPosition({18, 0});
    sign->Find("Label")->SetSizeDelta({222, 96});
    auto* panel = root->AddComponent<SignInPanel>();
    panel->dayList = days;
    panel->signReward = kSignRewards;
    panel->btnSignIn = root->Find("BtnCollect")->GetComponent<engine::Button>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
