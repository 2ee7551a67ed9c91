/*
 * Builds the game's panels, service nodes and sprite looks in code. A panel function starts from
 * Card, adds its controls, attaches the panel component, wires the pointers it needs and passes
 * the tree to Finish. AddServiceRoots is the main entry: it installs the sprite looks and then
 * appends the roots, with the panel list going to the GuiManager root. EnsurePanelRegistrations
 * serves a manager that already exists. The palette, bundle list, translation table and panel list
 * are built once, on first use, and shared from then on.
 */
#include "app/ScreenTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/FrameworkTemplates.h"
#include "effects/EffectManager.h"
#include "audio_fx/SoundManager.h"
#include "content/LevelDataManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "i18n/CSVReader.h"
#include "i18n/I18N.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "rules/Geometry.h"
#include "screens/ResultPanel.h"
#include "screens/ScreenUtil.h"
#include "screens/SettingPanel.h"
#include "screens/SignInPanel.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

// Built at the first call and kept, so the reference stays valid for the rest of the run.
const Palette& Colors() {
    static const Palette p;
    return p;
}

// The length of this list also sets how many day entries SignInTemplate builds, and its last entry
// gets the gold background.
const std::vector<int> kSignRewards{20, 25, 30, 40, 50, 60, 100};

namespace {

const char* const kTablePath = "i18n/Language";

// The bundles as the shipped catalogue lists them: name and pack file path.
struct BundleEntry {
    std::string name, packFile;
};
// Reads the catalogue once and keeps the result, so a failed load leaves it empty for the whole
// run. A bundle's position in this list is its index both in CatalogueRoot and in the sprite
// looks, and skipping a nameless bundle here shifts both alike.
const std::vector<BundleEntry>& BundleEntries() {
    static const std::vector<BundleEntry> entries = [] {
        std::vector<BundleEntry> out;
        auto j = engine::Resources::LoadSettings("LevelBundles");
        if (!j) {
            platform::Log::Error("[ScreenTemplates] no settings asset LevelBundles: the catalogue is empty");
            return out;
        }
        const auto& list = platform::json::Get(*j, "bundles");
        if (!list.is_array()) {
            platform::Log::Error("[ScreenTemplates] LevelBundles has no \"bundles\" list");
            return out;
        }
        for (const auto& b : list) {
            auto name = platform::json::ToString(platform::json::Get(b, "bundleName"));
            auto file = platform::json::ToString(platform::json::Get(b, "packFile"));
            if (!name || name->empty()) {
                platform::Log::Error("[ScreenTemplates] a bundle of LevelBundles has no name; skipped");
                continue;
            }
            // A bundle without a pack file stays in the list with an empty path; CatalogueRoot
            // reports it and still gives it an entry, so the indexes agree.
            out.push_back({*name, file.value_or("")});
        }
        return out;
    }();
    return entries;
}

// The last field is 0 for a filled shape; the sign-in ring below passes 5 there to draw a frame
// instead.
Poly P(std::vector<Vec2> pts, Color c) { return Poly{std::move(pts), c, 0}; }

// The icon of a board geometry, in unit-square coordinates: a small patch of the geometry's
// own cells (the patch of 2 to 4 columns and 2 or 3 rows that comes nearest to a square),
// each cell a little inset, the two colours alternating like a checkerboard.
std::vector<Poly> GeometryIcon(const Geometry& g) {
    // Both colours are white and the second is part transparent, so the picture's own colour shows
    // through the alternate cells.
    const Color a = Color::White(), b{1, 1, 1, 0.7f};
    struct Patch {
        std::vector<std::pair<CellPos, std::vector<Vec2>>> cells;
        Vec2 lo, hi;
    };
    auto patch = [&](int32_t cols, int32_t rows) {
        // The bounds start inside out, low at 1e9 and high at -1e9, so the first vertex replaces
        // both.
        Patch p{{}, {1e9f, 1e9f}, {-1e9f, -1e9f}};
        const Vec2 tile = g.TileSize({1, 1}, 1e9f, cols, rows);
        for (int32_t y = 0; y < rows; ++y)
            for (int32_t x = 0; x < cols; ++x) {
                std::vector<Vec2> poly = g.TilePolygon(x, y, tile);
                for (const Vec2& v : poly) {
                    p.lo = {std::min(p.lo.x, v.x), std::min(p.lo.y, v.y)};
                    p.hi = {std::max(p.hi.x, v.x), std::max(p.hi.y, v.y)};
                }
                // The polygon is moved away here, so its vertices must be measured first. The cell
                // position is kept with it because the colour is chosen from it later.
                p.cells.push_back({CellPos(x, y), std::move(poly)});
            }
        return p;
    };
    // The logarithm treats wide and tall alike: a 2:1 and a 1:2 patch both score about 0.69, and a
    // square scores 0.
    auto squareness = [](const Patch& p) {
        const Vec2 size = p.hi - p.lo;
        return std::fabs(std::log(size.x / size.y));
    };
    Patch best = patch(2, 2);
    // A candidate must beat the best so far by more than 0.05, so a near tie keeps the earlier
    // patch and rounding can't decide it. If the 2 by 2 patch is already square it scores 0, and
    // no other can replace it.
    for (auto [cols, rows] : {std::pair{3, 2}, {4, 2}, {2, 3}, {3, 3}}) {
        Patch p = patch(cols, rows);
        if (squareness(p) < squareness(best) - 0.05f) best = std::move(p);
    }
    const Vec2 size = best.hi - best.lo;
    // Fits the longer side to 0.9 of the unit square and centres the patch. For a patch of 4 by 2
    // that starts at (0, 0), the scale is 0.225 and the offset (0.05, 0.275), so x runs from 0.05
    // to 0.95 and y from 0.275 to 0.725.
    const float scale = 0.9f / std::max(size.x, size.y);
    const Vec2 offset = Vec2{0.5f, 0.5f} - (best.lo + size * 0.5f) * scale;
    std::vector<Poly> out;
    for (auto& [cell, poly] : best.cells) {
        Vec2 centre;
        // The centre is the mean of the vertices and must be complete before the next loop
        // overwrites them. Shrinking the cell to 0.86 around it leaves the gaps between
        // neighbours.
        for (const Vec2& v : poly) centre += v / static_cast<float>(poly.size());
        for (Vec2& v : poly) v = offset + (centre + (v - centre) * 0.86f) * scale;
        out.push_back(P(std::move(poly), cell.IsFlipped() ? b : a));
    }
    return out;
}

// The body fills y from 0.05 to 0.55, and the shackle is a half ring that springs from its top
// edge.
std::vector<Poly> LockIcon(Color c) {
    std::vector<Poly> out{P({{0.2f, 0.05f}, {0.8f, 0.05f}, {0.8f, 0.55f}, {0.2f, 0.55f}}, c)};
    // The shackle as a thick arc of small quads.
    const int n = 10;
    for (int k = 0; k < n; ++k) {
        // A quad ends at the angle where the next one begins, so the arc has no gaps. The radii
        // 0.18 and 0.28 give its thickness, and the factor 1.1 stretches it upward: its top lies
        // at 0.55 + 0.28 * 1.1, about 0.86.
        float t0 = engine::kPi * static_cast<float>(k) / n, t1 = engine::kPi * static_cast<float>(k + 1) / n;
        auto at = [](float t, float r) { return Vec2{0.5f + r * std::cos(t), 0.55f + r * std::sin(t) * 1.1f}; };
        out.push_back(P({at(t0, 0.28f), at(t0, 0.18f), at(t1, 0.18f), at(t1, 0.28f)}, c));
    }
    return out;
}

std::vector<Poly> CheckIcon(Color c) {
    return {P({{0.12f, 0.52f}, {0.26f, 0.38f}, {0.44f, 0.56f}, {0.30f, 0.70f}}, c),
            P({{0.30f, 0.42f}, {0.44f, 0.28f}, {0.88f, 0.72f}, {0.74f, 0.86f}}, c)};
}

// The ribbon comes second so that it is drawn over the box. GiftLid uses the same x range, 0.44 to
// 0.56, so the two ribbons line up when body and lid share a centre.
std::vector<Poly> GiftIcon(Color box, Color ribbon) {
    return {P({{0.1f, 0.0f}, {0.9f, 0.0f}, {0.9f, 1.0f}, {0.1f, 1.0f}}, box),
            P({{0.44f, 0.0f}, {0.56f, 0.0f}, {0.56f, 1.0f}, {0.44f, 1.0f}}, ribbon)};
}
std::vector<Poly> GiftLid(Color box, Color ribbon) {
    return {P({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, box),
            P({{0.44f, 0.0f}, {0.56f, 0.0f}, {0.56f, 1.0f}, {0.44f, 1.0f}}, ribbon)};
}

// A path that isn't there is ignored.
void Remove(Node* root, const char* path) {
    if (Node* n = root->Find(path)) n->Detach();
}

// A card panel from the framework's card, its title translated; no close button when asked.
std::unique_ptr<Node> Card(const std::string& name, const char* titleKey, Vec2 size, bool closeButton = true,
                           const char* closeKey = nullptr) {
    auto card = framework_ui::BuildPanelCard(name, titleKey, size);
    // The button goes before the lookups of its label, which then find nothing, so closeKey has no
    // effect on a card without the button.
    if (!closeButton) Remove(card.get(), "BtnClose");
    if (Node* title = card->Find("LabTitle")) title->AddComponent<screens::FitText>();
    if (Node* lab = card->Find("BtnClose/Label")) lab->AddComponent<screens::FitText>();
    if (closeButton && closeKey)
        if (Node* lab = card->Find("BtnClose/Label")) lab->GetComponent<Tovrel::I18NText>()->langKey = closeKey;
    return card;
}

template <class P>
NodeTemplate Finish(std::unique_ptr<Node> n, P* panel) {
    (void)panel;
    // release() gives the tree up without destroying it, so the raw pointers wired into the panel
    // component still point at live nodes. The unique_ptr is empty afterwards.
    return NodeTemplate(n.release());
}

// ---- the panels ----

NodeTemplate SignInTemplate() {
    const Palette& c = Colors();
    auto card = Card("SignInPanel", K("DailyReward"), {690, 840});
    Node* root = card.get();
    Node* days = root->CreateChild("DayList");
    days->SetAnchoredPosition({0, 60});
    days->SetSizeDelta({630, 380});
    auto* grid = days->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Seven rewards in four columns make a row of four and a row of three. The grid takes 4 * 144
    // + 3 * 18 = 630 across, the full width of the list, and 2 * 176 + 22 = 374 of its 380 in
    // height.
    grid->constraintCount = 4;
    grid->cellSize = {144, 176};
    grid->spacing = {18, 22};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    for (size_t i = 0; i < kSignRewards.size(); ++i) {
        Node* day = days->CreateChild("Day" + std::to_string(i + 1));
        day->SetSizeDelta({144, 176});
        auto* bg = day->AddComponent<engine::Image>();
        // The last day stands out in light gold; with seven rewards that is i = 6.
        bg->SetColor(i + 1 == kSignRewards.size() ? c.gold.Lighten(0.55f) : c.well);
        bg->cornerRadius = 20;
        Node* lab = AddText(day, "TextDay", "", c.small, {0, 58}, {140, 40}, c.inkSoft, K("Day"));
        // The day number is a parameter of the translated text, so a translation can put it where
        // its grammar needs it.
        lab->GetComponent<Tovrel::I18NText>()->langParams = {std::to_string(i + 1)};
        Node* coin = day->CreateChild("Coin");
        coin->SetSizeDelta({140, 110});
        coin->SetAnchoredPosition({0, -18});
        AddCoinIcon(coin, "Icon", {0, 14}, 56);
        AddText(coin, "TextCoin", "+0", c.small, {0, -34}, {140, 36}, c.ink);
        // Today's step: a warm frame round the entry.
        Node* next = day->CreateChild("NextDay");
        // Negative margins push the frame 4 units out past the entry on all sides.
        next->StretchToParent(-4, -4, -4, -4);
        auto* ring = next->AddComponent<engine::PolygonGraphic>();
        ring->scaleToRect = true;
        ring->polys = {Poly{engine::RoundPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.12f, 4), c.warm, 5}};
        ring->raycastTarget = false;
        // Added after the coin and the frame, so the shade and its check mark are drawn over them.
        Node* mask = day->CreateChild("Mask");
        mask->StretchToParent();
        auto* shade = mask->AddComponent<engine::Image>();
        shade->SetColor(Color{0.1f, 0.12f, 0.16f, 0.55f});
        shade->cornerRadius = 20;
        shade->raycastTarget = false;
        AddPolygon(mask, "Check", {0, 0}, {80, 80}, CheckIcon(c.onDark));
    }
    AddPill(root, "BtnCollect", K("Collect"), {-150, -210}, {270, 96}, c.accent);
    Node* sign = AddPill(root, "BtnSign", K("CollectDouble"), {150, -210}, {290, 96}, c.go, c.small);
    AddPolygon(sign, "Play", {-118, 0}, {30, 30}, {P({{0.1f, 0.0f}, {0.1f, 1.0f}, {0.95f, 0.5f}}, c.onDark)});
    // Makes room for the triangle, which ends at x = -103. A label 222 wide centred on 18 starts
    // at -93, which leaves 10 units between them.
    sign->Find("Label")->SetAnchoredPosition({18, 0});
    sign->Find("Label")->SetSizeDelta({222, 96});
    auto* panel = root->AddComponent<SignInPanel>();
    panel->dayList = days;
    panel->signReward = kSignRewards;
    // The panel's btnSignIn is the plain "BtnCollect" button, not the one named "BtnSign".
    panel->btnSignIn = root->Find("BtnCollect")->GetComponent<engine::Button>();
    return Finish(std::move(card), panel);
}

NodeTemplate CoinCollectTemplate() {
    const Palette& c = Colors();
    // There is no close button here, so BtnCollect is the one button on the card.
    auto card = Card("CoinCollectPanel", K("YouGot"), {600, 560}, false);
    Node* root = card.get();
    AddCoinIcon(root, "Icon", {0, 50}, 150);
    Node* txt = AddText(root, "TextCoin", "+0", c.large, {0, -70}, {400, 70}, c.goldDark);
    txt->GetComponent<engine::Text>()->bold = true;
    AddPill(root, "BtnCollect", K("Collect"), {0, -200}, {300, 96}, c.go);
    auto* panel = root->AddComponent<CoinCollectPanel>();
    panel->textCoin = txt->GetComponent<engine::Text>();
    return Finish(std::move(card), panel);
}

NodeTemplate GetCoinTemplate() {
    const Palette& c = Colors();
    auto card = Card("GetCoinPanel", K("FreeCoins"), {620, 640});
    Node* root = card.get();
    Node* desc = AddText(root, "TextDesc", "", c.small, {0, 120}, {540, 90}, c.inkSoft, K("FreeCoinsDesc"));
    // The description may run over several lines; its box is 90 high for that.
    desc->GetComponent<engine::Text>()->wrap = true;
    AddCoinIcon(root, "Icon", {-60, 10}, 90);
    Node* txt = AddText(root, "TextCoin", "+25", c.large, {60, 10}, {160, 70}, c.goldDark);
    AddPill(root, "BtnGet", K("Watch"), {0, -110}, {300, 96}, c.go);
    auto* panel = root->AddComponent<GetCoinPanel>();
    panel->textCoin = txt->GetComponent<engine::Text>();
    return Finish(std::move(card), panel);
}

NodeTemplate MsgBoxTemplate() {
    const Palette& c = Colors();
    auto card = Card("MsgBox", K(MsgBox::kDefaultTitleKey), {600, 500});
    Node* root = card.get();
    // Its one button is "OK".
    Node* ok = root->Find("BtnClose");
    // The framework's close button is renamed, so from here on a lookup of "BtnClose" in this tree
    // finds nothing.
    ok->SetName("BtnOK");
    ok->Find("Label")->GetComponent<Tovrel::I18NText>()->langKey = K("OK");
    // The default title and content are keys; the component gets pointers to both texts below, so
    // it can replace them.
    Node* content = AddText(root, "TextContent", "", c.medium, {0, 20}, {520, 160}, c.ink, K(MsgBox::kDefaultContentKey));
    content->GetComponent<engine::Text>()->wrap = true;
    auto* panel = root->AddComponent<MsgBox>();
    panel->textTitle = root->Find("LabTitle")->GetComponent<engine::Text>();
    panel->textContent = content->GetComponent<engine::Text>();
    return Finish(std::move(card), panel);
}

// A labelled row of the settings card with its control on the right.
Node* SettingRow(Node* parent, const std::string& name, const char* key, float y) {
    const Palette& c = Colors();
    Node* row = AddCard(parent, name, {0, y}, {540, 104}, c.well, 26, 0);
    // The label covers x from -250 to 110 and the switch from AddSwitch begins at 116, so a long
    // translation can't run under it. FitText, which AddText adds, deals with text too long for
    // the box.
    AddText(row, "Label", "", c.medium, {-70, 0}, {360, 60}, c.ink, key, engine::TextAnchor::MiddleLeft);
    return row;
}

// Builds the switch as it looks when on, with the "go" colour and the knob at 32, which matches
// the "art/switch-on" look. The looks find the knob by the name "Knob", so that name must stay.
Node* AddSwitch(Node* row, const std::string& name) {
    const Palette& c = Colors();
    Node* sw = AddCard(row, name, {180, 0}, {128, 64}, c.go, 32, 0);
    sw->AddComponent<engine::Button>();
    Node* knob = AddCard(sw, "Knob", {32, 0}, {52, 52}, Color::White(), 26, 3);
    // The knob takes no raycasts, so a press on it reaches the switch's button.
    knob->GetComponent<engine::Image>()->raycastTarget = false;
    return sw;
}

NodeTemplate SettingTemplate() {
    const Palette& c = Colors();
    auto card = Card("SettingPanel", K("Settings"), {640, 860});
    Node* root = card.get();
    Node* sound = AddSwitch(SettingRow(root, "RowSound", K("Sound"), 200), "BtnSound");
    Node* notice = AddSwitch(SettingRow(root, "RowNotice", K("Notice"), 76), "BtnNotice");
    AddPill(root, "BtnLan", K("Language"), {0, -60}, {540, 96}, c.accent);
    Node* comment = AddPill(root, "BtnComment", K("Review"), {0, -180}, {540, 96}, c.warm);
    AddPolygon(comment, "Star", {-200, 0}, {44, 44}, StarPolys(c.onDark));
    comment->Find("Label")->SetSizeDelta({360, 96});
    auto* panel = root->AddComponent<SettingPanel>();
    panel->imageSound = sound->GetComponent<engine::Image>();
    panel->imageNotice = notice->GetComponent<engine::Image>();
    panel->textComment = comment->Find("Label")->GetComponent<Tovrel::I18NText>();
    // The order matters to the panel: the look for on comes first, then the one for off.
    panel->spritesSound = {screens::NamedSprite("art/switch-on"), screens::NamedSprite("art/switch-off")};
    panel->spritesNotice = {screens::NamedSprite("art/switch-on"), screens::NamedSprite("art/switch-off")};
    return Finish(std::move(card), panel);
}

// Needs the parsed translation table, because the table's columns decide which buttons exist. With
// an empty table the panel has no language buttons.
NodeTemplate LanguageTemplate(const Tovrel::CSVObject& table) {
    const Palette& c = Colors();
    auto card = Card("LanguagePanel", K("Language"), {680, 1060});
    Node* root = card.get();
    Node* list = root->CreateChild("List");
    list->SetAnchoredPosition({0, 10});
    list->SetSizeDelta({620, 760});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Two columns take 2 * 296 + 18 = 610 of the 620 in width. The 18 codes listed below fill nine
    // rows, 9 * 72 + 8 * 12 = 744 of the 760 in height; a tenth row would need 828, so more
    // languages call for a smaller cell or a taller list.
    grid->cellSize = {296, 72};
    grid->spacing = {18, 12};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // One button per column of the table, labelled in its own language.
    const char* const order[] = {"EN", "CN", "TW", "FR", "DE", "ID", "IT", "JA", "KO",
                                 "PL", "PT", "RU", "ES", "TH", "TR", "UK", "VI", "AR"};
    std::vector<std::string> codes(std::begin(order), std::end(order));
    // The fixed order comes first, and columns it doesn't name follow at the end, so a new
    // language in the table gets its button without a change here.
    for (auto& [code, col] : table.Dic())
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    for (const std::string& code : codes) {
        // The fixed order may name a language the table lacks; without this test the at() below
        // would throw.
        if (!table.HasColumn(code)) continue;
        std::string own = code;
        // A column without a "LanguageName" entry shows its code instead.
        if (auto it = table.Dic().at(code).find("LanguageName"); it != table.Dic().at(code).end())
            own = Tovrel::CSVValueToString(it->second);
        // The key is left empty and the text set directly, because this label is in the button's
        // own language, not the current one. The code after kButtonPrefix in the node's name tells
        // the buttons apart.
        Node* b = AddPill(list, std::string(LanguagePanel::kButtonPrefix) + code, "", {0, 0}, {296, 72}, c.accent, c.small);
        b->Find("Label")->GetComponent<engine::Text>()->SetText(own);
    }
    auto* panel = root->AddComponent<LanguagePanel>();
    return Finish(std::move(card), panel);
}

NodeTemplate CommentTemplate() {
    const Palette& c = Colors();
    auto card = Card("CommentPanel", K("CommentTitle"), {640, 700}, true, K("Later"));
    Node* root = card.get();
    Node* desc = AddText(root, "TextDesc", "", c.small, {0, 150}, {560, 100}, c.inkSoft, K("CommentDesc"));
    desc->GetComponent<engine::Text>()->wrap = true;
    Node* stars = root->CreateChild("Stars");
    stars->SetAnchoredPosition({0, 20});
    stars->SetSizeDelta({560, 100});
    std::vector<engine::WeakRef<engine::Toggle>> toggles;
    for (int i = 0; i < 5; ++i) {
        // The centres run from -220 to 220 in steps of 110, so stars 96 wide have gaps of 14.
        Node* s = AddPolygon(stars, "Star" + std::to_string(i + 1), {-220.0f + 110.0f * static_cast<float>(i), 0}, {96, 96},
                             StarPolys(c.well.Darken(0.15f)));
        auto* hit = s->AddComponent<engine::Image>();
        // Alpha 0 keeps this image from painting a square over the star.
        hit->SetColor(Color{0, 0, 0, 0});
        Node* on = AddPolygon(s, "On", {0, 0}, {96, 96}, StarPolys(c.gold));
        on->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
        auto* t = s->AddComponent<engine::Toggle>();
        t->graphic = on;
        // All five stars start lit. The call without notification sets that up without running
        // handlers while the tree is still being built.
        t->SetIsOnWithoutNotify(true);
        toggles.emplace_back(t);
    }
    AddPill(root, "BtnReview", K("RateNow"), {0, -110}, {320, 96}, c.warm);
    auto* panel = root->AddComponent<CommentPanel>();
    // The toggles are held as weak references; the node tree owns them. Their order is the star
    // order, left to right.
    panel->toggles = toggles;
    return Finish(std::move(card), panel);
}

// Returns the animator so ResultTemplate can hand it to the panel, which thus reaches the box's
// animation without searching the tree.
engine::Animator* AddGiftBox(Node* parent, Vec2 pos) {
    const Palette& c = Colors();
    Node* box = parent->CreateChild("Box");
    box->SetAnchoredPosition(pos);
    box->SetSizeDelta({96, 96});
    AddPolygon(box, "Body", {0, -14}, {96, 68}, GiftIcon(c.warm, c.gold));
    Node* lid = AddPolygon(box, "Lid", {0, 22}, {108, 26}, GiftLid(c.warm.Darken(0.15f), c.gold));
    auto* ani = box->AddComponent<engine::Animator>();
    // Idle writes the scale and the lid's place and angle again, because Open ends with the lid
    // moved and turned.
    ani->states.push_back({"Idle", 1, true, [](Node& n, float) {
                               n.SetLocalScale({1, 1, 1});
                               if (Node* l = n.Find("Lid")) {
                                   l->SetAnchoredPosition({0, 22});
                                   l->SetLocalEulerAngles({0, 0, 0});
                               }
                           }});
    // The lid jumps off and the box swells once: the coins come out.
    ani->states.push_back({"Open", 0.8f, false, [](Node& n, float t) {
                               // The scale rises from 1 to 1.35 at the half and is back at 1 at
                               // the end, so the box itself returns to its size while the lid
                               // stays off.
                               float s = 1 + 0.35f * std::sin(engine::kPi * engine::Clamp01(t));
                               n.SetLocalScale({s, s, 1});
                               if (Node* l = n.Find("Lid")) {
                                   // The lid goes from (0, 22) to (40, 92) and turns by -50
                                   // degrees. The sine covers a quarter wave, so the lid rises
                                   // fast and slows toward the top.
                                   l->SetAnchoredPosition({40 * t, 22 + 70 * std::sin(engine::kPi * 0.5f * t)});
                                   l->SetLocalEulerAngles({0, 0, -50 * t});
                               }
                           }});
    // "OpenBox" drives both ways: true leads to Open, false leads from Open back to Idle.
    ani->transitions.push_back({"", "Open", "OpenBox", true, 1});
    ani->transitions.push_back({"Open", "Idle", "OpenBox", false, 1});
    ani->defaultState = "Idle";
    (void)lid;
    return ani;
}

NodeTemplate ResultTemplate() {
    const Palette& c = Colors();
    auto card = Card("ResultPanel", K("ResultTitle"), {660, 900}, false);
    Node* root = card.get();
    AddPolygon(root, "StarLeft", {-90, 236}, {64, 64}, StarPolys(c.gold));
    AddPolygon(root, "StarMiddle", {0, 252}, {92, 92}, StarPolys(c.gold));
    AddPolygon(root, "StarRight", {90, 236}, {64, 64}, StarPolys(c.gold));
    // The experience bar, with the gift box at its end.
    Node* barBg = AddCard(root, "ExperienceBar", {-50, 140}, {460, 40}, c.well.Darken(0.08f), 20, 0);
    Node* fill = barBg->CreateChild("Fill");
    // An inset of 4 leaves a rim of the darker bar visible round the fill.
    fill->StretchToParent(4, 4, 4, 4);
    auto* bar = fill->AddComponent<engine::Image>();
    bar->SetColor(c.gold);
    bar->topColor = c.gold.Lighten(0.3f);
    bar->type = engine::Image::Type::Filled;
    // The bar starts empty; the panel gets the image below and can change the amount.
    bar->SetFillAmount(0);
    engine::Animator* box = AddGiftBox(root, {230, 150});
    Node* gift = AddText(root, "TextGift", "", c.small, {0, 80}, {560, 40}, c.inkSoft, K("GiftBox"));
    (void)gift;
    // The percentage comes in the light yellow of its markup: it sits on a dark strip.
    Node* strip = AddCard(root, "MedalBg", {0, 6}, {560, 72}, c.bar, 36, 0);
    // The strip is decoration and must not catch presses. The medal text is added after it so that
    // it is drawn on top.
    strip->GetComponent<engine::Image>()->raycastTarget = false;
    Node* medal = AddText(root, "TextMedal", "", c.medium, {0, 6}, {540, 60}, c.onDark, K("PackProgress"));
    // The percentage is a parameter of the translated text; this is its starting value.
    medal->GetComponent<Tovrel::I18NText>()->langParams = {"0.00%"};
    Node* status = root->CreateChild("Status");
    status->SetAnchoredPosition({0, -240});
    status->SetSizeDelta({600, 300});
    // Both button sets are children of this node, so one alpha group can fade them together.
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
    // The reward buttons share their positions with the next and home buttons, (0, 60) and (0,
    // -70), so the two sets must not be shown at the same time. The tree starts with the next set.
    reward->SetActive(false);
    auto* panel = root->AddComponent<ResultPanel>();
    panel->imageExperience = bar;
    panel->animatorBox = box;
    panel->textMedal = medal->GetComponent<Tovrel::I18NText>();
    panel->statusNode = group;
    panel->nextNode = next;
    panel->rewardNode = reward;
    return Finish(std::move(card), panel);
}

NodeTemplate LevelClearTemplate() {
    const Palette& c = Colors();
    // There is no close button, so BtnClear is the one way on from this card that the tree offers.
    auto card = Card("LevelClearPanel", K("PackClear"), {620, 600}, false);
    Node* root = card.get();
    AddPolygon(root, "Medal", {0, 70}, {140, 140}, StarPolys(c.gold));
    Node* desc = AddText(root, "TextDesc", "", c.small, {0, -60}, {540, 90}, c.inkSoft, K("PackClearDesc"));
    desc->GetComponent<engine::Text>()->wrap = true;
    AddPill(root, "BtnClear", K("NextPack"), {0, -190}, {340, 100}, c.go);
    auto* panel = root->AddComponent<LevelClearPanel>();
    return Finish(std::move(card), panel);
}

NodeTemplate ContinueTemplate() {
    const Palette& c = Colors();
    auto card = Card("ContinuePanel", K("ContinueTitle"), {620, 680}, false);
    Node* root = card.get();
    Node* pic = AddCard(root, "ImageBundle", {0, 110}, {140, 140}, c.bundles[0], 30, 6);
    // A bundle's sprite look paints the image and then puts its icon into a PolygonGraphic on the
    // same node; without this component the card would show the colour alone. The icon is in
    // unit-square coordinates, hence scaleToRect.
    pic->AddComponent<engine::PolygonGraphic>()->scaleToRect = true;
    pic->GetComponent<engine::Image>()->raycastTarget = false;
    Node* desc = AddText(root, "TextDesc", "", c.small, {0, -20}, {540, 90}, c.inkSoft, K("ContinueDesc"));
    desc->GetComponent<engine::Text>()->wrap = true;
    AddPill(root, "BtnOK", K("Continue"), {0, -140}, {340, 100}, c.go);
    AddPill(root, "BtnClear", K("Discard"), {0, -250}, {260, 80}, c.neutral, c.small);
    auto* panel = root->AddComponent<ContinuePanel>();
    panel->imageBundle = pic->GetComponent<engine::Image>();
    return Finish(std::move(card), panel);
}

// If the game's table can't be loaded, the framework's small table takes its place, so the I18N
// root still has something to work with.
std::string LoadTable() {
    if (auto t = engine::Resources::LoadText(kTablePath)) return *t;
    platform::Log::Error(std::string("[ScreenTemplates] no translation table at ") + kTablePath +
                         "; texts stay in the framework's small table");
    return framework_ui::kFrameworkTable;
}

// Loaded once and shared by the I18N root and the language panel, so both see the same text.
const std::string& Table() {
    static const std::string t = LoadTable();
    return t;
}

// Music and effects have separate sources, so a sound effect need not interrupt the looping music.
std::unique_ptr<Node> SoundRoot() {
    auto root = std::make_unique<Node>("SoundManager");
    auto* music = root->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* fx = root->AddComponent<engine::AudioSource>();
    auto* sm = root->AddComponent<Tovrel::SoundManager>();
    sm->audioBg = music;
    sm->audioEffect = fx;
    return root;
}

std::unique_ptr<Node> EffectRoot() {
    const Palette& c = Colors();
    auto root = std::make_unique<Node>("EffectManager");
    root->StretchToParent();
    root->AddComponent<engine::Canvas>()->sortingOrder = 150;  // coins fly over the panels
    Node* psNode = root->CreateChild("CoinPs");
    // With the anchors at zero the position counts from the corner, in the same way as the coin
    // counter's, so the emitter and its target can be compared directly.
    psNode->SetAnchors({0, 0}, {0, 0});
    psNode->SetAnchoredPosition({375, 667});
    auto* ps = psNode->AddComponent<engine::ParticleEmitter>();
    ps->duration = 1.2f;
    ps->bursts = {{0, 14}};
    ps->startLifetimeMin = 0.9f;
    ps->startLifetimeMax = 1.2f;
    ps->startSpeedMin = 200;
    ps->startSpeedMax = 520;
    ps->startSizeMin = 34;
    ps->startSizeMax = 46;
    ps->startColor = c.gold;
    ps->shapeRadius = 30;
    ps->look = engine::ParticleEmitter::Look::Coin;
    auto* fixer = psNode->AddComponent<ParticleEndPosFixer>();
    // The target is (568, 1262), 60 to the left of the counter's centre. The counter's coin icon
    // is centred 70 to the left with a diameter of 58, so the coins arrive on the icon, not on the
    // number.
    fixer->target = {kCoinCounterPos.x - 60, kCoinCounterPos.y, 0};
    fixer->timeDelay = 0.25f;
    auto* em = root->AddComponent<EffectManager>();
    em->coinPs = ps;
    return root;
}

std::unique_ptr<Node> CatalogueRoot() {
    auto root = std::make_unique<Node>("LevelDataManager");
    auto* m = root->AddComponent<LevelDataManager>();
    // A bundle whose text can't be loaded still gets an entry, with an empty optional. Dropping it
    // would shift the later bundles and give them the wrong colours and icons, which go by index.
    for (const BundleEntry& b : BundleEntries()) {
        std::optional<std::string> text;
        if (!b.packFile.empty()) text = engine::Resources::LoadText(b.packFile);
        if (!text) platform::Log::Error("[ScreenTemplates] bundle " + b.name + " has no pack file " + b.packFile);
        m->bundleInfos.emplace_back(b.name, std::move(text));
    }
    return root;
}

}  // namespace

// ---- shared pieces ----

std::vector<Poly> LockPolys(Color c) { return LockIcon(c); }
// The icon builders are local to this source; this function and LockPolys make them available to
// other callers.
std::vector<Poly> CheckPolys(Color c) { return CheckIcon(c); }

// The points run from angle 0 round a circle centred on (0.5, 0.5), and the first isn't repeated
// at the end. With n at 0 or below the list is empty.
std::vector<engine::Vec2> CirclePoints(int n, float r) {
    std::vector<Vec2> pts;
    for (int k = 0; k < n; ++k) {
        float t = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(n);
        pts.push_back({0.5f + r * std::cos(t), 0.5f + r * std::sin(t)});
    }
    return pts;
}

std::vector<Poly> StarPolys(Color col) {
    // A five-pointed star as its inner pentagon and five point triangles (all convex).
    std::vector<Vec2> outer, inner;
    for (int k = 0; k < 5; ++k) {
        // The first tip points straight up, at (0.5, 0.98). The inner corner of the same index
        // lies 36 degrees further on, at about (0.38, 0.64).
        float a = engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(k) / 5;
        float b = a + engine::kPi / 5;
        outer.push_back({0.5f + 0.5f * std::cos(a), 0.48f + 0.5f * std::sin(a)});
        inner.push_back({0.5f + 0.2f * std::cos(b), 0.48f + 0.2f * std::sin(b)});
    }
    std::vector<Poly> out{P(inner, col)};
    // Tip k stands between inner corners k - 1 and k. Adding 4 instead of subtracting 1 keeps the
    // index from going negative: for k = 0 it gives corner 4.
    for (int k = 0; k < 5; ++k) out.push_back(P({inner[static_cast<size_t>((k + 4) % 5)], outer[static_cast<size_t>(k)], inner[static_cast<size_t>(k)]}, col));
    return out;
}

// The new node belongs to the parent; the returned pointer is for adding children and changing the
// look.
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

// With a key the label is translated; with an empty key it keeps the text given here. FitText is
// added so that longer translations still fit the box.
Node* AddText(Node* parent, const std::string& name, const std::string& text, float size, Vec2 pos, Vec2 box, Color color,
              const std::string& key, engine::TextAnchor align) {
    Node* n = framework_ui::AddLabel(parent, name, text, size, pos, box, color, key);
    n->GetComponent<engine::Text>()->alignment = align;
    n->AddComponent<screens::FitText>();
    return n;
}

Node* AddPill(Node* parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size, Color color, float textSize) {
    Node* n = framework_ui::AddPillButton(parent, name, key, pos, size, color, key);
    Node* label = n->Find("Label");
    // The framework's button sets its own text style, so the size and weight are changed
    // afterwards.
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
    g->scaleToRect = true;
    g->polys = std::move(polys);
    return n;
}

// The coin is drawn from the back forward: dark rim, gold face, lighter bar. With d = 150 the rim
// is 0.08 * 150 = 12 wide.
Node* AddCoinIcon(Node* parent, const std::string& name, Vec2 pos, float d) {
    const Palette& c = Colors();
    Node* n = AddPolygon(parent, name, pos, {d, d},
                         {P(CirclePoints(24, 0.5f), c.goldDark), P(CirclePoints(24, 0.42f), c.gold),
                          P({{0.44f, 0.26f}, {0.56f, 0.26f}, {0.56f, 0.74f}, {0.44f, 0.74f}}, c.goldDark.Lighten(0.2f))});
    n->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    return n;
}

Node* AddCoinCounter(Node* parent, Vec2 pos) {
    const Palette& c = Colors();
    Node* pill = AddCard(parent, "BtnCoin", pos, {210, 72}, Color{0, 0, 0, 0.35f}, 36, 0);
    // Places the pill relative to the parent's corner, which kCoinCounterPos and the coin effect's
    // target count on.
    pill->SetAnchors({0, 0}, {0, 0});
    pill->AddComponent<engine::Button>()->targetGraphic = pill->GetComponent<engine::Image>();
    AddCoinIcon(pill, "Icon", {-70, 0}, 58);
    Node* txt = AddText(pill, "TextCoin", "0", c.medium, {18, 0}, {100, 60}, c.onDark, "", engine::TextAnchor::MiddleLeft);
    txt->GetComponent<engine::Text>()->bold = true;
    AddText(pill, "Plus", "+", c.medium, {80, 2}, {40, 60}, c.gold);
    auto* btn = pill->AddComponent<BtnCoin>();
    btn->textCoin = txt->GetComponent<engine::Text>();
    return pill;
}

// The sprites come in catalogue order, so the index of a sprite is the index of its bundle. Their
// names must match those InstallSpriteLooks registers.
std::vector<engine::SpritePtr> BundleTypeSprites() {
    std::vector<engine::SpritePtr> out;
    for (const BundleEntry& b : BundleEntries()) out.push_back(screens::NamedSprite("art/bundle/" + b.name));
    return out;
}

void InstallSpriteLooks() {
    static bool done = false;
    // The looks are registered once per run; later calls return at once.
    if (done) return;
    done = true;
    const Palette& c = Colors();
    // Images without a "Knob" child are left alone, so a switch look can be put on a plain image
    // too.
    auto knob = [](engine::Image& img, float x) {
        if (Node* k = img.node()->Find("Knob")) k->SetAnchoredPosition({x, 0});
    };
    screens::RegisterSpriteLook("art/switch-on", [c, knob](engine::Image& img) {
        img.SetColor(c.go);
        knob(img, 32);
    });
    screens::RegisterSpriteLook("art/switch-off", [c, knob](engine::Image& img) {
        img.SetColor(c.neutral);
        knob(img, -32);
    });
    // Makes the look for one level state. The values are captured by copy because the returned
    // function outlives this call. It sets both marks, shown or hidden, and the outline, so an
    // image that changes state keeps nothing of the old one.
    auto levelLook = [](Color col, bool lock, bool current, bool pass) {
        return [col, lock, current, pass](engine::Image& img) {
            img.SetColor(col);
            img.topColor = col.Lighten(0.15f);
            img.outlineWidth = current ? 5 : 0;
            img.outlineColor = Color::White();
            if (Node* l = img.node()->Find("Lock")) l->SetActive(lock);
            if (Node* k = img.node()->Find("Check")) k->SetActive(pass);
        };
    };
    screens::RegisterSpriteLook("art/level-pass", levelLook(c.go, false, false, true));
    screens::RegisterSpriteLook("art/level-current", levelLook(c.warm, false, true, false));
    screens::RegisterSpriteLook("art/level-lock", levelLook(c.locked, true, false, false));
    const auto& bundles = BundleEntries();
    for (size_t i = 0; i < bundles.size(); ++i) {
        // The colours repeat when there are more bundles than colours: with 5 colours, bundle 6
        // would take colour 1.
        Color col = c.bundles[i % c.bundles.size()];
        screens::RegisterSpriteLook("art/bundle-bg/" + std::to_string(i), [col](engine::Image& img) {
            img.SetColor(col.Darken(0.18f));
            img.topColor = col;
        });
        // The picture follows the bundle's level type, read from its first level when first drawn.
        auto icon = std::make_shared<std::optional<std::vector<Poly>>>();
        screens::RegisterSpriteLook("art/bundle/" + bundles[i].name, [col, icon, i](engine::Image& img) {
            img.SetColor(col.Darken(0.1f));
            if (auto* g = img.node()->GetComponent<engine::PolygonGraphic>()) {
                if (!*icon) {
                    // Without a LevelDataManager, a level type or a geometry for it, the icon is
                    // made of squares. The result of the first drawing is kept, so the manager
                    // should exist before a bundle picture is drawn.
                    auto type = LevelDataManager::Exists() ? LevelDataManager::Instance()->GetBundleLevelType(int32_t(i)) : std::nullopt;
                    const Geometry* geometry = type ? GeometryFor(*type, false) : nullptr;
                    *icon = GeometryIcon(geometry ? *geometry : geometries::Square());
                }
                // Works on a copy: shrinking the cached points themselves would make the icon
                // smaller at each drawing. The inset maps 0 to 0.18 and 1 to 0.82.
                auto polys = **icon;
                // Inset so the icon sits inside the rounded picture.
                for (auto& p : polys)
                    for (auto& q : p.points) q = Vec2{0.18f, 0.18f} + q * 0.64f;
                g->SetPolys(std::move(polys));
            }
        });
    }
}

// The templates are built at the first call; later calls return copies of the same list. The
// sprites and texts they use must therefore be available by then.
std::vector<Tovrel::GuiManager::UiItemShow> PanelRegistrations() {
    static const std::vector<Tovrel::GuiManager::UiItemShow> regs = [] {
        Tovrel::CSVObject table;
        try {
            table = Tovrel::CSVReader::Read(Table());
        } catch (const std::exception& e) {
            // An unreadable table costs the language buttons but not the panels: the error is
            // logged and the rest is built with an empty table.
            platform::Log::Error(std::string("[ScreenTemplates] translation table unreadable: ") + e.what());
        }
        return std::vector<Tovrel::GuiManager::UiItemShow>{
            {SignInTemplate(), true, ""},     {CoinCollectTemplate(), true, ""}, {GetCoinTemplate(), true, ""},
            {MsgBoxTemplate(), true, ""},     {SettingTemplate(), true, ""},     {LanguageTemplate(table), true, ""},
            {CommentTemplate(), true, ""},    {ResultTemplate(), true, ""},      {LevelClearTemplate(), true, ""},
            {ContinueTemplate(), true, ""},
        };
    }();
    return regs;
}

// Adds the panels that an existing GuiManager lacks, compared by template name, so calling it
// again adds nothing. A panel already registered under the same name is kept as it is.
void EnsurePanelRegistrations() {
    if (!Tovrel::GuiManager::Exists()) return;
    Tovrel::GuiManager* gm = Tovrel::GuiManager::Instance();
    for (const auto& reg : PanelRegistrations()) {
        bool known = false;
        // An entry without a template is skipped, since there is no name to read.
        for (const auto& have : gm->registrations()) known |= have.tmpl && have.tmpl->name() == reg.tmpl->name();
        if (!known) gm->AddRegistration(reg);
    }
}

// Appends the service nodes to roots, which then owns them. The sprite looks go in first, before
// the templates that name those sprites are built. The I18N root starts with "EN", and the
// GuiManager root gets the full panel list at once, so it needs no later call to
// EnsurePanelRegistrations.
void AddServiceRoots(std::vector<std::unique_ptr<Node>>& roots) {
    InstallSpriteLooks();
    roots.push_back(framework_ui::MakeI18NRoot(Table(), "EN"));
    roots.push_back(CatalogueRoot());
    roots.push_back(SoundRoot());
    roots.push_back(EffectRoot());
    roots.push_back(framework_ui::MakeGuiManagerRoot(PanelRegistrations()));
    roots.push_back(framework_ui::MakeVConsoleRoot());
}

}  // namespace app::screens_ui
