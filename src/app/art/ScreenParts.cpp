/*
 * Builds the shared pieces of the screens as nodes in code. The Add functions create a node under
 * the given parent and return it, so callers can adjust it further; the coin counter is put
 * together this way from a card, a coin and texts. Pills and panel cards start as framework nodes
 * and are reworked through children found by name. PanelCard takes no parent and hands ownership
 * of its card to the caller.
 */
#include "app/art/ScreenParts.h"

#include "app/templates/FrameworkTemplates.h"
#include "app/art/Icons.h"
#include "i18n/I18N.h"
#include "screens/BtnCoin.h"
#include "screens/ScreenUtil.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

namespace {

void Remove(Node* root, const char* path) {
    if (Node* n = root->Find(path)) n->Detach();
}

}  // namespace

// Built on the first call and kept for the whole run, so references to it stay valid and the
// game's palette is read just once.
const Palette& Colors() {
    static const Palette p;
    return p;
}

Node* AddCard(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color color, float radius, float shadow) {
    Node* n = parent->CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    auto* img = n->AddComponent<engine::Image>();
    img->SetColor(color);
    img->cornerRadius = radius;
    img->shadow = shadow;
    return n;
}

Node* AddText(Node* parent, const std::string& name, const std::string& text, float size, Vec2 pos, Vec2 box, Color color,
              const std::string& key, engine::TextAnchor align) {
    Node* n = framework_ui::AddLabel(parent, name, text, size, pos, box, color, key);
    n->GetComponent<engine::Text>()->alignment = align;
    n->AddComponent<screens::FitText>();
    return n;
}

Node* AddPanelText(Node* card, const std::string& name, const std::string& key, float size, float y, float height,
                   Color color, bool wrap) {
    Node* n = AddText(card, name, "", size, {0, y}, {0, height}, color, key);
    // With the anchors on the card's left and right edges, the size delta is added to the card's
    // width, replacing the zero width given above. A margin of 40 on a 600 wide card would leave
    // 520.
    n->SetAnchors({0, 0.5f}, {1, 0.5f});
    n->SetSizeDelta({-2 * framework_ui::DefaultLook().cardMargin, height});
    n->GetComponent<engine::Text>()->wrap = wrap;
    return n;
}

Node* AddPill(Node* parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size, Color color, float textSize) {
    Node* n = framework_ui::AddPillButton(parent, name, key, pos, size, color, key);
    // Taking 36 off the label's width below leaves 18 at each end: a 300 wide pill has 264 for its
    // text.
    Node* label = n->Find("Label");
    if (auto* t = label->GetComponent<engine::Text>()) {
        t->fontSize = textSize;
        t->bold = true;
    }
    // A little air at the ends of the pill.
    label->SetSizeDelta({size.x - 36, size.y});
    label->AddComponent<screens::FitText>();
    n->GetComponent<engine::Button>()->targetGraphic = n->GetComponent<engine::Image>();
    return n;
}

Node* AddPolygon(Node* parent, const std::string& name, Vec2 pos, Vec2 size, std::vector<Poly> polys) {
    Node* n = parent->CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    auto* g = n->AddComponent<engine::PolygonGraphic>();
    // Points run from 0 to 1 across the rect and are stretched to the node's size.
    g->scaleToRect = true;
    g->polys = std::move(polys);
    return n;
}

Node* AddCoinIcon(Node* parent, const std::string& name, Vec2 pos, float d) {
    const Palette& c = Colors();
    Node* n = AddPolygon(parent, name, pos, {d, d},
                         {P(CirclePoints(24, 0.5f), c.goldDark), P(CirclePoints(24, 0.42f), c.gold),
                          P({{0.44f, 0.26f}, {0.56f, 0.26f}, {0.56f, 0.74f}, {0.44f, 0.74f}}, c.goldDark.Lighten(0.2f))});
    // The coin takes no pointer hits, so they can reach the button it sits on.
    n->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    return n;
}

Node* AddCoinCounter(Node* parent, Vec2 pos) {
    const Palette& c = Colors();
    Node* pill = AddCard(parent, "BtnCoin", pos, {210, 72}, c.veil, 36, 0);
    // Anchored to the parent's bottom left corner, so pos is measured from there.
    pill->SetAnchors({0, 0}, {0, 0});
    pill->AddComponent<engine::Button>()->targetGraphic = pill->GetComponent<engine::Image>();
    // The pill spans -105 to 105 about its centre: the coin takes -99 to -41, the number -34 to 56
    // and the plus 60 to 100.
    AddCoinIcon(pill, "Icon", {-70, 0}, 58);
    // Between the coin and the "+", with a gap before it; a large balance shrinks to fit.
    Node* txt = AddText(pill, "TextCoin", "0", c.medium, {11, 0}, {90, 60}, c.onDark, "", engine::TextAnchor::MiddleLeft);
    txt->GetComponent<engine::Text>()->bold = true;
    txt->AddComponent<screens::FitText>()->minScale = 0.35f;
    AddText(pill, "Plus", "+", c.medium, {80, 2}, {40, 60}, c.gold);
    auto* btn = pill->AddComponent<BtnCoin>();
    btn->textCoin = txt->GetComponent<engine::Text>();
    return pill;
}

// A card panel from the framework's card, its title translated; no close button when asked.
std::unique_ptr<Node> PanelCard(const std::string& name, const char* titleKey, Vec2 size, bool closeButton,
                                const char* closeKey) {
    auto card = framework_ui::BuildPanelCard(name, titleKey, size);
    // Without the button, the label lookups below find nothing, hence their null checks.
    if (!closeButton) Remove(card.get(), "BtnClose");
    if (Node* title = card->Find("LabTitle")) title->AddComponent<screens::FitText>();
    if (Node* lab = card->Find("BtnClose/Label")) lab->AddComponent<screens::FitText>();
    if (closeButton && closeKey)
        if (Node* lab = card->Find("BtnClose/Label")) lab->GetComponent<Tovrel::I18NText>()->langKey = closeKey;
    return card;
}

}  // namespace app::screens_ui
