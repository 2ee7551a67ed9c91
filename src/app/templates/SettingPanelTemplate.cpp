// The node tree of the settings panel: two switch rows and two buttons; its behaviour is
// SettingPanel in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "i18n/I18N.h"
#include "screens/ScreenUtil.h"
#include "screens/SettingPanel.h"

namespace app::screens_ui {

namespace {

// A labelled row of the settings card with its control on the right.
Node* SettingRow(Node* parent, const std::string& name, const char* key, float y) {
    // Returns the row so that the caller can hang a control on it. The label spans -250 to 110,
    // which leaves the right end free for a switch that starts at 116.
    const Palette& c = Colors();
    Node* row = AddCard(parent, name, {0, y}, {540, 104}, c.well, 26, 0);
    AddText(row, "Label", "", c.medium, {-70, 0}, {360, 60}, c.ink, key, engine::TextAnchor::MiddleLeft);
    return row;
}

// Returns the track, not the knob: it carries both the Button and the Image that the panel needs.
Node* AddSwitch(Node* row, const std::string& name) {
    const Palette& c = Colors();
    Node* sw = AddCard(row, name, {180, 0}, {128, 64}, c.go, 32, 0);
    sw->AddComponent<engine::Button>();
    // The knob rests at the right end: its edge is at 32 + 26 = 58 of the track's 64, the same
    // margin of 6 as above and below it.
    Node* knob = AddCard(sw, "Knob", {32, 0}, {52, 52}, Color::White(), 26, 3);
    // A press on the knob has to reach the track, where the Button is.
    knob->GetComponent<engine::Image>()->raycastTarget = false;
    return sw;
}

}  // namespace

NodeTemplate SettingPanelTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("SettingPanel", K("Settings"), {640, 860});
    Node* root = card.get();
    Node* sound = AddSwitch(SettingRow(root, "RowSound", K("Sound"), 200), "BtnSound");
    Node* notice = AddSwitch(SettingRow(root, "RowNotice", K("Notice"), 76), "BtnNotice");
    AddPill(root, "BtnLan", K("Language"), {0, -60}, {540, 96}, c.accent);
    Node* comment = AddPill(root, "BtnComment", K("Review"), {0, -180}, {540, 96}, c.warm);
    AddPolygon(comment, "Star", {-200, 0}, {44, 44}, StarPolys(palette::TextOn(c.warm)));
    // Held to 360 of the button's 540, the label leaves the left end to the star.
    comment->Find("Label")->SetSizeDelta({360, 96});
    auto* panel = root->AddComponent<SettingPanel>();
    panel->imageSound = sound->GetComponent<engine::Image>();
    panel->imageNotice = notice->GetComponent<engine::Image>();
    // The panel gets the translating component and not the Text, so it can change the wording by
    // key.
    panel->textComment = comment->Find("Label")->GetComponent<Tovrel::I18NText>();
    // Both lists hold the on picture first and the off picture second; SettingPanel's indexes
    // depend on that order.
    panel->spritesSound = {screens::NamedSprite("art/switch-on"), screens::NamedSprite("art/switch-off")};
    panel->spritesNotice = {screens::NamedSprite("art/switch-on"), screens::NamedSprite("art/switch-off")};
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
