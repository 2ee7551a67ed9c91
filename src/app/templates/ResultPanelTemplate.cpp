// The node tree of the result panel: stars, the experience bar with its gift box, the pack
// percentage and the two button groups; its behaviour is ResultPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include <cmath>

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "framework/LayoutDirection.h"
#include "screens/ResultPanel.h"

namespace app::screens_ui {

namespace {

// Draws a gift box from polygons, gives it an idle and an opening animation, and sets it at the
// end of the experience bar on the result card. The shapes use coordinates from 0 to 1 that are
// scaled to each node's size. The card's behaviour receives pointers to the bar, the animator, the
// texts and the two button groups, so it can drive them without searching the tree.
std::vector<Poly> GiftIcon(Color box, Color ribbon) {
    return {P({{0.1f, 0.0f}, {0.9f, 0.0f}, {0.9f, 1.0f}, {0.1f, 1.0f}}, box),
            P({{0.44f, 0.0f}, {0.56f, 0.0f}, {0.56f, 1.0f}, {0.44f, 1.0f}}, ribbon)};
}

// The lid fills its full width while the body leaves a tenth free on each side, so the lid
// overhangs. Both ribbons run from 0.44 to 0.56 and therefore line up at the centre.
std::vector<Poly> GiftLid(Color box, Color ribbon) {
    return {P({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, box),
            P({{0.44f, 0.0f}, {0.56f, 0.0f}, {0.56f, 1.0f}, {0.44f, 1.0f}}, ribbon)};
}

engine::Animator* AddGiftBox(Node* parent, Vec2 pos) {
    const Palette& c = Colors();
    Node* box = parent->CreateChild("Box");
    box->SetAnchoredPosition(pos);
    box->SetSizeDelta({96, 96});
    AddPolygon(box, "Body", {0, -14}, {96, 68}, GiftIcon(c.warm, c.gold));
    Node* lid = AddPolygon(box, "Lid", {0, 22}, {108, 26}, GiftLid(c.warm.Darken(0.15f), c.gold));
    auto* ani = box->AddComponent<engine::Animator>();
    // A still pose: a looping state would keep the frame loop awake for as long as the panel shows.
    ani->states.push_back({"Idle", 1, false, [](Node& n, float) {
                               n.SetLocalScale({1, 1, 1});
                               if (Node* l = n.Find("Lid")) {
                                   l->SetAnchoredPosition({0, 22});
                                   l->SetLocalEulerAngles({0, 0, 0});
                               }
                           }});
    // The lid jumps off and the box swells once: the coins come out.
    ani->states.push_back({"Open", 0.8f, false, [](Node& n, float t) {
                               float s = 1 + 0.35f * std::sin(engine::kPi * engine::Clamp01(t));
                               n.SetLocalScale({s, s, 1});
                               if (Node* l = n.Find("Lid")) {
                                   // Off to the outer side, away from the bar, in either direction.
                                   const float side = Tovrel::LaidOutRightToLeft(l) ? -1.0f : 1.0f;
                                   l->SetAnchoredPosition({side * 40 * t, 22 + 70 * std::sin(engine::kPi * 0.5f * t)});
                                   l->SetLocalEulerAngles({0, 0, side * -50 * t});
                               }
                           }});
    ani->transitions.push_back({"", "Open", "OpenBox", true, 1});
    ani->transitions.push_back({"Open", "Idle", "OpenBox", false, 1});
    ani->defaultState = "Idle";
    (void)lid;
    return ani;
}

}  // namespace

NodeTemplate ResultPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("ResultPanel", K("ResultTitle"), {660, 900}, false);
    Node* root = card.get();
    AddPolygon(root, "StarLeft", {-90, 236}, {64, 64}, StarPolys(c.gold));
    AddPolygon(root, "StarMiddle", {0, 252}, {92, 92}, StarPolys(c.gold));
    AddPolygon(root, "StarRight", {90, 236}, {64, 64}, StarPolys(c.gold));
    // The experience bar, with the gift box at its end.
    Node* barBg = AddCard(root, "ExperienceBar", {-50, 140}, {460, 40}, c.well.Darken(0.08f), 20, 0);
    Node* fill = barBg->CreateChild("Fill");
    fill->StretchToParent(4, 4, 4, 4);
    auto* bar = fill->AddComponent<engine::Image>();
    bar->SetColor(c.gold);
    bar->topColor = c.gold.Lighten(0.3f);
    bar->type = engine::Image::Type::Filled;
    bar->SetFillAmount(0);
    engine::Animator* box = AddGiftBox(root, {230, 150});
    // The box's coins rise from it as it opens (hidden until then).
    Node* giftCoin = AddText(box->node(), "TextGiftCoin", "+25", c.large, {-64, 40}, {160, 70}, c.goldDark);
    giftCoin->GetComponent<engine::Text>()->bold = true;
    giftCoin->AddComponent<engine::AlphaGroup>()->blocksRaycasts = false;
    giftCoin->SetActive(false);
    Node* gift = AddPanelText(root, "TextGift", K("GiftBox"), c.small, 80, 40, c.inkSoft, false);
    gift->GetComponent<Tovrel::I18NText>()->langParams = {"5"};  // the result panel writes it in the language's digits
    (void)gift;
    // The percentage comes in the light yellow of its markup: it sits on a dark strip.
    Node* strip = AddCard(root, "MedalBg", {0, 6}, {560, 72}, c.bar, 36, 0);
    strip->GetComponent<engine::Image>()->raycastTarget = false;
    Node* medal = AddText(root, "TextMedal", "", c.medium, {0, 6}, {540, 60}, c.onDark, K("PackProgress"));
    medal->GetComponent<Tovrel::I18NText>()->langParams = {"0.00%"};
    Node* status = root->CreateChild("Status");
    status->SetAnchoredPosition({0, -240});
    status->SetSizeDelta({600, 300});
    auto* group = status->AddComponent<engine::AlphaGroup>();
    Node* next = status->CreateChild("NextNode");
    next->StretchToParent();
    AddPill(next, "BtnNext", K("Next"), {0, 60}, {360, 104}, c.go, c.large * 0.8f);
    AddPill(next, "BtnHome", K("Home"), {0, -70}, {260, 84}, c.neutral, c.small);
    Node* reward = status->CreateChild("RewardNode");
    reward->StretchToParent();
    Node* rb = AddPill(reward, "BtnReward", K("RewardOffer"), {0, 60}, {400, 104}, c.warm, c.medium);
    rb->Find("Label")->GetComponent<Tovrel::I18NText>()->langParams = {"25"};
    AddPill(reward, "BtnSkip", K("NoThanks"), {0, -70}, {260, 84}, c.neutral, c.small);
    reward->SetActive(false);
    auto* panel = root->AddComponent<ResultPanel>();
    panel->imageExperience = bar;
    panel->animatorBox = box;
    panel->textMedal = medal->GetComponent<Tovrel::I18NText>();
    panel->statusNode = group;
    panel->nextNode = next;
    panel->rewardNode = reward;
    panel->textGiftCoin = giftCoin->GetComponent<engine::Text>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
