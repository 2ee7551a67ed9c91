/*
 * Builds the node tree of the main menu in code: a top bar, a row of buttons, and three views for
 * choosing a bundle, a pack and a level. BuildMainScene creates the root and its Main component
 * first, because the view builders and button callbacks need that pointer. The view builders lay
 * out a title, a list and one sample item, then hand the nodes to the view and item components
 * through their fields. Numbers and names set here are placeholders. Presses go back to Main
 * through weak references, and the finished tree is handed over to the scene's roots at the end.
 */
#include "app/scenes/MainScene.h"

#include "app/scenes/Catalogue.h"
#include "app/scenes/GameScene.h"
#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "app/scenes/ServiceRoots.h"
#include "framework/LayoutDirection.h"
#include "i18n/I18N.h"
#include "screens/BundleItem.h"
#include "screens/BundleView.h"
#include "screens/DailyEntry.h"
#include "screens/DragScroll.h"
#include "screens/LevelItem.h"
#include "screens/LevelView.h"
#include "screens/MainScreen.h"
#include "screens/PackItem.h"
#include "screens/PackView.h"
#include "screens/SwitchPanels.h"
#include "screens/ViewList.h"
#include "screens/ScreenUtil.h"

namespace app {

using engine::Color;
using engine::Node;
using engine::Vec2;
using namespace screens_ui;

namespace {

// Layout of the 750 x 1334 screen, top to bottom.
constexpr float kTopBarHeight = 150;
// A height measured from the bottom of the screen: 1334 - 150 - 110 = 1074. With kViewBottom at
// 130 the views are 944 units high, and the list sizes below are worked out against that.
constexpr float kViewTop = 1334 - kTopBarHeight - 110;  // below the bar and the row of buttons
constexpr float kViewBottom = 130;  // clear of the banner advert
// The bundle view: the daily puzzle's card under the title, then the bundles, five of them
// within the view.
constexpr float kDailyEntryTop = 96;
constexpr Vec2 kDailyEntrySize{660, 112};
// Five bundles need 5 * 132 + 4 * 14 = 716 units. The bundle list has 944 less the 222 kept for
// title and daily card, which is 722, so six units are left before the last one runs out of the
// view.
constexpr float kBundleItemHeight = 132;
// Seven rows with gaps of 12 need 7 * 104 + 6 * 12 = 800 units, within the 844 that remain under a
// 100 unit header.
constexpr float kPackItemHeight = 104;

// The insets go left, bottom, right, top. The node is returned so that a view can be created and
// stretched in one expression.
Node* Stretch(Node* n, float l, float b, float r, float t) {
    n->StretchToParent(l, b, r, t);
    return n;
}

// A view's header: its title and, from the pack view on, a back pill on the left.
void AddHeader(Node* view, Main* main, const char* key, bool back, Tovrel::I18NText** title) {
    const Palette& c = Colors();
    Node* lab = AddText(view, "TextTitle", "", c.large, {0, 0}, {460, 70}, c.onDark, key);
    lab->SetAnchors({0.5f, 1}, {0.5f, 1});
    lab->SetAnchoredPosition({40, -44});
    lab->GetComponent<engine::Text>()->bold = true;
    // The pack and level views pass an empty key and fill the title later through *title, so the
    // component has to exist whether or not AddText added one. The check avoids a second one on
    // the same node.
    if (!lab->GetComponent<Tovrel::I18NText>()) lab->AddComponent<Tovrel::I18NText>();
    if (title) *title = lab->GetComponent<Tovrel::I18NText>();
    // A long name ("Połówki kwadratów") shrinks to its box instead of running under Back.
    lab->AddComponent<screens::FitText>();
    // Without a pill the title returns to the middle; the 40 unit shift above is there to make
    // room for Back.
    if (!back) {
        lab->SetAnchoredPosition({0, -44});
        return;
    }
    // Clear of the back pill (which ends 195 units from the left edge).
    lab->SetSizeDelta({420, 70});
    // Anchored to the top left corner and 170 wide around x = 110, the pill covers 25 to 195. The
    // title, 420 wide around 415 on a 750 wide screen, starts at 205. At its first width of 460 it
    // would start at 185 and run under the pill.
    Node* b = AddPill(view, "BtnBack", K("Back"), {0, 0}, {170, 72}, c.neutral.Darken(0.25f), c.small);
    b->SetAnchors({0, 1}, {0, 1});
    b->SetAnchoredPosition({110, -44});
    // The triangle's tip is at x = 0, so it points left. mirrorWithLayout turns it round together
    // with the layout, as the way back is to the right when the screen is mirrored.
    AddPolygon(b, "Arrow", {-58, 0}, {22, 28}, {{{{0.9f, 0.0f}, {0.9f, 1.0f}, {0.0f, 0.5f}}, c.onDark, 0}})
        ->GetComponent<engine::PolygonGraphic>()
        ->mirrorWithLayout = true;
    b->Find("Label")->SetAnchoredPosition({14, 0});
    b->Find("Label")->SetSizeDelta({120, 72});
    // The listener holds a weak reference, not the raw pointer, so a press that arrives after Main
    // is gone does nothing.
    engine::WeakRef<Main> ref(main);
    b->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (Main* m = ref.get()) m->OnBtnBack();
    });
}

// Makes an empty grid with a fixed number of columns, filled from the top centre. It leaves 100
// units above for the header; a caller that needs another inset stretches the returned node again,
// as the bundle and level views do.
Node* AddList(Node* view, const std::string& name, Vec2 cell, Vec2 spacing, int columns) {
    Node* list = view->CreateChild(name);
    list->StretchToParent(0, 0, 0, 100);
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    return list;
}

// The daily puzzle's card above the bundles: a calendar leaf with today's date, the title and
// today's state, and the streak on a badge.
void AddDailyEntry(Node* view) {
    const Palette& c = Colors();
    Node* entry = view->CreateChild("DailyEntry");
    entry->SetAnchors({0.5f, 1}, {0.5f, 1});
    entry->SetSizeDelta({kDailyEntrySize.x, kDailyEntrySize.y});
    // The anchor is the top edge and the position is that of the card's centre, hence the added
    // half height: -96 - 56 = -152. The card then covers 96 to 208 below the view's top.
    entry->SetAnchoredPosition({0, -kDailyEntryTop - kDailyEntrySize.y * 0.5f});
    auto* btn = entry->AddComponent<engine::Button>();
    Node* bg = AddCard(entry, "Bg", {0, 0}, kDailyEntrySize, c.card, 28, 8);
    bg->GetComponent<engine::Image>()->topColor = c.cardTop;
    // The Button sits on the entry node, which has no graphic of its own, so it is pointed at the
    // card. The decorations on the card have raycastTarget off to leave presses to what lies
    // behind them.
    btn->targetGraphic = bg->GetComponent<engine::Image>();
    // The calendar leaf: a red band over the day of the month.
    Node* leaf = AddCard(bg, "Calendar", {-268, 0}, {84, 84}, c.onDark, 16, 0);
    leaf->GetComponent<engine::Image>()->raycastTarget = false;
    Node* band = AddCard(leaf, "Band", {0, 30}, {84, 24}, c.warm.Darken(0.1f), 12, 0);
    band->GetComponent<engine::Image>()->raycastTarget = false;
    Node* day = AddText(leaf, "TextDay", "1", c.medium, {0, -10}, {80, 56}, c.ink);
    day->GetComponent<engine::Text>()->bold = true;
    // The mark of a solved day sits on the leaf's corner, clear of the day's digits.
    Node* done = AddPolygon(leaf, "Done", {40, 38}, {36, 36}, {{CirclePoints(16, 0.5f), c.go, 0}});
    AddPolygon(done, "Check", {0, 0}, {24, 24}, CheckPolys(c.onDark));
    done->SetActive(false);
    Node* title = AddText(bg, "TextTitle", "", c.medium, {-24, 20}, {360, 50}, c.ink, K("DailyPuzzle"),
                          engine::TextAnchor::MiddleLeft);
    title->GetComponent<engine::Text>()->bold = true;
    title->AddComponent<screens::FitText>();
    Node* status = AddText(bg, "TextStatus", "", c.small * 0.85f, {-24, -22}, {360, 40}, c.inkSoft, K("DailyNew"),
                           engine::TextAnchor::MiddleLeft);
    status->AddComponent<screens::FitText>();
    // The streak: a flame and the number of days, the word under them.
    Node* badge = AddCard(bg, "Streak", {246, 0}, {132, 88}, c.warm, 22, 0);
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    // The inner shape has the badge's own colour, so it looks like a hole in the dark flame. It
    // has to come after the outer one, or it would be covered.
    AddPolygon(badge, "Flame", {-26, 12}, {34, 42},
               {{{{0.5f, 1.0f}, {0.9f, 0.45f}, {0.8f, 0.1f}, {0.5f, 0.0f}, {0.2f, 0.1f}, {0.1f, 0.45f}}, c.ink, 0},
                {{{0.5f, 0.55f}, {0.68f, 0.25f}, {0.5f, 0.08f}, {0.32f, 0.25f}}, c.warm, 0}});
    // Dark type on the amber badge: white on it would not stand out enough.
    Node* streak = AddText(badge, "TextStreak", "0", c.medium, {18, 12}, {60, 48}, c.ink);
    streak->GetComponent<engine::Text>()->bold = true;
    Node* word = AddText(badge, "LabStreak", "", 20, {0, -26}, {124, 28}, c.ink, K("DailyStreak"));
    word->AddComponent<screens::FitText>();
    // DailyEntry gets direct pointers to the parts that change: day, status, streak and the solved
    // mark. A part that is rebuilt or replaced must be assigned here again.
    auto* e = entry->AddComponent<DailyEntry>();
    e->textDay = day->GetComponent<engine::Text>();
    e->textStatus = status->GetComponent<Tovrel::I18NText>();
    e->textStreak = streak->GetComponent<engine::Text>();
    e->nodeDone = done;
}

void BuildBundleView(Node* views, Main* main) {
    const Palette& c = Colors();
    Node* view = Stretch(views->CreateChild("BundleView"), 0, 0, 0, 0);
    AddHeader(view, main, K("ChooseBoard"), false, nullptr);
    AddDailyEntry(view);
    Node* list = AddList(view, "ListBundle", {660, kBundleItemHeight}, {0, 14}, 1);
    // Replaces the inset of 100 set by AddList with 96 + 112 + 14 = 222, so that the first bundle
    // starts 14 units below the daily card.
    list->StretchToParent(0, 0, 0, kDailyEntryTop + kDailyEntrySize.y + 14);
    Node* item = list->CreateChild("ItemBundle");
    item->SetSizeDelta({660, kBundleItemHeight});
    auto* btn = item->AddComponent<engine::Button>();
    Node* bg = AddCard(item, "Bg", {0, 0}, {660, kBundleItemHeight}, c.bundles[0], 30, 8);
    btn->targetGraphic = bg->GetComponent<engine::Image>();
    Node* type = AddCard(bg, "Type", {-240, 0}, {100, 100}, c.bundles[0].Darken(0.1f), 24, 0);
    type->AddComponent<engine::PolygonGraphic>()->scaleToRect = true;
    // The name has the whole top row; the "last played" badge sits at the end of the row of
    // counts below it, so no translation of either runs under the other.
    Node* name = AddText(bg, "TextBundle", "", c.large * 0.85f, {76, 22}, {440, 64}, c.onDark, "", engine::TextAnchor::MiddleLeft);
    name->AddComponent<Tovrel::I18NText>();
    name->GetComponent<engine::Text>()->bold = true;
    // The row of counts is packed tightly. Measured from the card's centre, the star count's box
    // ends at 14, the medal icon covers 18 to 50, and the medal count's box 56 to 132.
    AddPolygon(bg, "StarIcon", {-128, -30}, {36, 36}, StarPolys(c.gold));
    Node* star = AddText(bg, "TextStar", "0/0", c.small, {-46, -30}, {120, 44}, c.onDark, "", engine::TextAnchor::MiddleLeft);
    AddPolygon(bg, "MedalIcon", {34, -30}, {32, 32}, {{CirclePoints(16, 0.5f), c.onDark, 0}});
    Node* medal = AddText(bg, "TextMedal", "0/0", c.small, {94, -30}, {76, 44}, c.onDark, "", engine::TextAnchor::MiddleLeft);
    // The badge covers 136 to 320, four units after the medal count's box and ten inside the
    // card's edge at 330. Widening either one makes them overlap.
    Node* recent = AddCard(bg, "Recent", {228, -30}, {184, 44}, c.badge, 22, 0);
    recent->GetComponent<engine::Image>()->raycastTarget = false;
    AddText(recent, "Label", "", 22, {0, 0}, {170, 40}, c.onDark, K("Recent"))->GetComponent<engine::Text>()->bold = true;
    auto* it = item->AddComponent<BundleItem>();
    it->textBuddle = name->GetComponent<Tovrel::I18NText>();
    it->textStar = star->GetComponent<engine::Text>();
    it->textMedal = medal->GetComponent<engine::Text>();
    it->nodeRecent = recent;
    it->imageType = type->GetComponent<engine::Image>();
    it->imageBg = bg->GetComponent<engine::Image>();
    it->spritesType = BundleTypeSprites();
    // One background name is made for each type sprite, numbered from 0, which keeps the two lists
    // equally long: an index that is valid in spritesType is valid in spritesBg too.
    for (size_t i = 0; i < it->spritesType.size(); ++i) it->spritesBg.push_back(screens::NamedSprite("art/bundle-bg/" + std::to_string(i)));
    auto* v = view->AddComponent<BundleView>();
    v->itemBundle = item;
    v->listBundle = list;
}

void BuildPackView(Node* views, Main* main) {
    const Palette& c = Colors();
    Node* view = Stretch(views->CreateChild("PackView"), 0, 0, 0, 0);
    Tovrel::I18NText* title = nullptr;
    // The title starts empty and its component comes back in title, which is stored in the view
    // below so that the bundle's name can be shown there.
    AddHeader(view, main, "", true, &title);
    // Six packs and the endless entry after them, all within the view.
    Node* list = AddList(view, "ListPack", {640, kPackItemHeight}, {0, 12}, 1);
    Node* item = list->CreateChild("ItemPack");
    item->SetSizeDelta({640, kPackItemHeight});
    auto* btn = item->AddComponent<engine::Button>();
    Node* bg = AddCard(item, "Bg", {0, 0}, {640, kPackItemHeight}, c.card, 28, 8);
    bg->GetComponent<engine::Image>()->topColor = c.cardTop;
    btn->targetGraphic = bg->GetComponent<engine::Image>();
    Node* name = AddText(bg, "TextPack", "", c.medium * 1.1f, {-70, 0}, {420, 60}, c.ink, "", engine::TextAnchor::MiddleLeft);
    name->AddComponent<Tovrel::I18NText>();
    name->GetComponent<engine::Text>()->bold = true;
    // The pill covers 147 to 297 from the card's centre, and the name's box ends at 140, so a long
    // count cannot touch the name while FitText keeps it in its box.
    Node* prog = AddCard(bg, "Progress", {222, 0}, {150, 60}, c.well, 30, 0);
    prog->GetComponent<engine::Image>()->raycastTarget = false;
    Node* txt = AddText(prog, "TextProgress", "0/0", c.small, {0, 0}, {136, 56}, c.ink);
    txt->AddComponent<screens::FitText>();
    // The lock shares the centre of the pill with the progress text, so showing both at once would
    // draw one over the other. It starts hidden.
    Node* lock = AddPolygon(prog, "Lock", {0, 0}, {30, 34}, LockPolys(c.inkSoft));
    lock->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    lock->SetActive(false);
    auto* it = item->AddComponent<PackItem>();
    it->nodeLock = lock;
    it->textPack = name->GetComponent<Tovrel::I18NText>();
    it->textProgress = txt->GetComponent<engine::Text>();
    it->transformBg = bg;
    auto* v = view->AddComponent<PackView>();
    v->itemPack = item;
    v->listPack = list;
    v->textBundle = title;
}

void BuildLevelView(Node* views, Main* main) {
    const Palette& c = Colors();
    Node* view = Stretch(views->CreateChild("LevelView"), 0, 0, 0, 0);
    Tovrel::I18NText* title = nullptr;
    AddHeader(view, main, "", true, &title);
    // The grid scrolls inside its area when a pack has more levels than fit.
    Node* area = view->CreateChild("ScrollArea");
    area->StretchToParent(0, 0, 0, 100);
    // A fully transparent image draws nothing, but gives the scroll area a surface of its own for
    // drags that begin in the gaps between the level buttons.
    area->AddComponent<engine::Image>()->SetColor(Color{0, 0, 0, 0});
    auto* scroll = area->AddComponent<DragScroll>();
    // Five columns take 5 * 118 + 4 * 16 = 654 of the 750 units across. Six rows take 10 + 6 * 118
    // + 5 * 18 = 808 of the 844 units in height, so a pack scrolls from its 31st level on.
    Node* list = AddList(area, "ListLevel", {118, 118}, {16, 18}, 5);
    // The area already leaves 100 units for the header. Keeping the inset from AddList as well
    // would push the grid down twice.
    list->StretchToParent(0, 0, 0, 0);
    list->GetComponent<engine::GridLayoutGroup>()->padding.top = 10;
    scroll->content = list;
    Node* item = list->CreateChild("ItemLevel");
    item->SetSizeDelta({118, 118});
    auto* btn = item->AddComponent<engine::Button>();
    Node* face = AddCard(item, "Btn", {0, 0}, {118, 118}, c.warm, 26, 6);
    btn->targetGraphic = face->GetComponent<engine::Image>();
    Node* num = AddText(face, "TextLevel", "1", c.large * 0.85f, {0, 2}, {110, 80}, c.onDark);
    num->AddComponent<screens::FitText>()->minScale = 0.35f;  // a player level of many digits
    num->GetComponent<engine::Text>()->bold = true;
    // No pointer to the lock or to the check mark below is handed to LevelItem, so they can be
    // reached only through the tree, as children of Btn. Take care when renaming or moving them.
    Node* lock = AddPolygon(face, "Lock", {0, 0}, {50, 56}, LockPolys(Color{1, 1, 1, 0.6f}));
    lock->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    lock->SetActive(false);
    Node* check = AddPolygon(face, "Check", {36, -36}, {34, 34}, CheckPolys(Color{1, 1, 1, 0.85f}));
    check->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    check->SetActive(false);
    auto* it = item->AddComponent<LevelItem>();
    it->textLevel = num->GetComponent<engine::Text>();
    it->imageBtn = face->GetComponent<engine::Image>();
    // The order is solved, current, locked. Code that picks a sprite by index depends on it.
    it->spriteList = {screens::NamedSprite("art/level-pass"), screens::NamedSprite("art/level-current"),
                      screens::NamedSprite("art/level-lock")};
    auto* v = view->AddComponent<LevelView>();
    v->itemLevel = item;
    v->listLevel = list;
    v->textPack = title;
}

// The node must carry a Button, as a pill does; the result of GetComponent is used without a
// check.
void WireButton(Node* b, std::function<void()> fn) { b->GetComponent<engine::Button>()->onClick.AddListener(std::move(fn)); }

}  // namespace

// The service roots go into the list before the Main root. The raw pointers taken during the build
// stay valid after the final move, since moving the unique_ptr changes the owner and not the
// address of the node.
void BuildMainScene(std::vector<std::unique_ptr<Node>>& roots) {
    AddServiceRoots(roots);
    EnsurePanelRegistrations();
    const Palette& c = Colors();
    auto root = std::make_unique<Node>("Main");
    root->StretchToParent();
    auto* bg = root->AddComponent<engine::Image>();
    bg->SetColor(c.bgBottom);
    bg->topColor = c.bgTop;
    bg->raycastTarget = false;
    // The positions in this function are written for a left-to-right screen; this component on the
    // root is what serves the mirrored layout.
    root->AddComponent<Tovrel::LayoutMirror>();
    auto* main = root->AddComponent<Main>();
    main->bundleTypes = BundleTypeSprites();
    engine::WeakRef<Main> ref(main);
    // Turns a member function of Main into a button callback, for example call(&Main::OnBtnSign).
    // The weak reference is copied into the callback, which therefore outlives this function and
    // does nothing once Main is gone.
    auto call = [ref](void (Main::*fn)()) {
        return [ref, fn] {
            if (Main* m = ref.get()) (m->*fn)();
        };
    };

    // Top bar: the player level with its experience, the title, the coins. The top-left
    // corner stays free: it is the console's reveal area.
    Node* bar = root->CreateChild("TopBar");
    // Anchored to both top corners with a width delta of 0, the bar is as wide as the screen. Its
    // pivot is at the top, so it hangs 150 units down from the edge.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, kTopBarHeight});
    auto* barImg = bar->AddComponent<engine::Image>();
    barImg->SetColor(c.bar);
    barImg->shadow = 8;
    Node* levelBox = bar->CreateChild("PlayerLevel");
    levelBox->SetAnchors({0, 0.5f}, {0, 0.5f});
    // A box 200 wide around x = 205 starts at 105, which leaves the corner to its left free.
    levelBox->SetAnchoredPosition({205, -4});
    levelBox->SetSizeDelta({200, 110});
    // The toggle cycles the level badge and the solved-levels summary.
    auto* toggle = levelBox->AddComponent<engine::Toggle>();
    levelBox->AddComponent<engine::Image>()->SetColor(Color{0, 0, 0, 0});
    Node* badge = levelBox->CreateChild("Badge");
    badge->StretchToParent();
    Node* circle = AddPolygon(badge, "Circle", {-62, 8}, {74, 74}, {{CirclePoints(24, 0.5f), c.accent, 0}});
    circle->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    Node* lvl = AddText(circle, "TextLevel", "1", c.medium, {0, 0}, {70, 60}, c.onDark);
    lvl->AddComponent<screens::FitText>()->minScale = 0.35f;  // a player level of many digits
    lvl->GetComponent<engine::Text>()->bold = true;
    // A little air between the circle and what follows it (on either side).
    AddText(badge, "LabLevel", "", c.small, {48, 22}, {114, 40}, c.onDark, K("Level"), engine::TextAnchor::MiddleLeft);
    Node* sliderNode = badge->CreateChild("SliderExperience");
    // The slider's left end is at 46 - 55 = -9, the same as that of the label above it, 48 - 57.
    // Change both together to keep them in line.
    sliderNode->SetAnchoredPosition({46, -14});
    sliderNode->SetSizeDelta({110, 16});
    auto* track = sliderNode->AddComponent<engine::Image>();
    track->SetColor(Color{1, 1, 1, 0.18f});
    track->cornerRadius = 8;
    track->raycastTarget = false;
    Node* fill = sliderNode->CreateChild("Fill");
    // The fill is pinned to the left end with the track's full height and no width. It is given to
    // the slider as fillRect, so its extent follows the slider's value.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetPivot({0, 0.5f});
    fill->SetSizeDelta({0, 0});
    auto* fillImg = fill->AddComponent<engine::Image>();
    fillImg->SetColor(c.gold);
    fillImg->cornerRadius = 8;
    fillImg->raycastTarget = false;
    auto* slider = sliderNode->AddComponent<engine::Slider>();
    // The slider only displays experience; it must not take the input meant for the toggle around
    // it.
    slider->interactable = false;
    slider->fillRect = fill;
    Node* stats = levelBox->CreateChild("Stats");
    stats->StretchToParent();
    Node* solved = AddText(stats, "TextStats", "", c.small, {0, 0}, {200, 100}, c.onDark, K("LevelsDone"));
    solved->GetComponent<engine::Text>()->wrap = true;
    // The translated text takes two parameters, so both get a value here and no unfilled
    // placeholder shows before the real counts arrive.
    solved->GetComponent<Tovrel::I18NText>()->langParams = {"0", "0"};
    main->textSolved = solved->GetComponent<Tovrel::I18NText>();
    stats->SetActive(false);
    auto* sw = levelBox->AddComponent<SwitchPanels>();
    // Both panels fill the same box, so one has to be hidden at a time. The badge comes first and
    // is the one left active above.
    sw->Panels = {badge, stats};
    (void)toggle;
    main->textLevel = lvl->GetComponent<engine::Text>();
    main->sliderExperience = slider;

    Node* title = AddText(bar, "Title", "Tessera", c.medium, {0, -4}, {150, 60}, c.onDark, K("GameTitle"));
    title->GetComponent<engine::Text>()->bold = true;
    title->SetAnchoredPosition({20, -4});
    // The counter is a child of the root, not of the bar, so kCoinCounterPos is relative to the
    // whole screen. Being added after the bar, it is drawn over it.
    AddCoinCounter(root.get(), kCoinCounterPos);

    // The row of buttons under the bar.
    Node* row = root->CreateChild("Buttons");
    row->SetAnchors({0, 1}, {1, 1});
    row->SetPivot({0.5f, 1});
    // The row starts at 150 + 14 = 164 below the top and ends at 248, 12 units above the views,
    // which start at 260.
    row->SetAnchoredPosition({0, -kTopBarHeight - 14});
    row->SetSizeDelta({0, 84});
    // Four in the row: the daily reward, the puzzle editor, the settings, the message.
    Node* daily = AddPill(row, "BtnSign", K("DailyReward"), {-235, 0}, {250, 80}, c.warm, c.small);
    // Points are fractions of the icon's box with y upwards: the box of the gift reaches 0.6 and
    // the lid starts at 0.62, which leaves a thin gap between them.
    AddPolygon(daily, "Gift", {-96, 2}, {40, 40}, {{{{0.1f, 0.0f}, {0.9f, 0.0f}, {0.9f, 0.6f}, {0.1f, 0.6f}}, palette::TextOn(c.warm), 0},
                                                     {{{0.0f, 0.62f}, {1.0f, 0.62f}, {1.0f, 0.85f}, {0.0f, 0.85f}}, palette::TextOn(c.warm), 0}});
    // Moves the label out of the gift's way: the icon ends at -76 and the narrowed label starts at
    // 24 - 85 = -61.
    daily->Find("Label")->SetAnchoredPosition({24, 0});
    daily->Find("Label")->SetSizeDelta({170, 80});
    // The mark of a waiting reward: a light ring round a red dot on the button's corner.
    Node* dot = AddCard(daily, "Dot", {111, 28}, {30, 30}, c.onDark, 15, 0);
    AddCard(dot, "Core", {0, 0}, {22, 22}, palette::Colour(palette::Ink::Vermillion), 11, 0);
    for (Node* n : {dot, dot->Find("Core")})
        if (auto* img = n->GetComponent<engine::Image>()) img->raycastTarget = false;
    // The red core is a child of the ring, so switching this one node shows or hides the whole
    // mark.
    main->signDot = dot;
    // From the middle of the screen the four pills cover -360 to -110, -100 to 70, 80 to 270 and
    // 285 to 365. The edge is at 375, so a wider pill means moving its neighbours.
    Node* make = AddPill(row, "BtnMake", K("MakeEntry"), {-15, 0}, {170, 80}, c.go, c.small);
    Node* settings = AddPill(row, "BtnSetting", K("Settings"), {175, 0}, {190, 80}, c.accent, c.small);
    Node* info = AddPill(row, "BtnTest", "", {325, 0}, {80, 80}, c.neutral.Darken(0.2f), c.medium);
    // The letter is set directly, without a translation key, and stays the same in every language.
    info->Find("Label")->GetComponent<engine::Text>()->SetText("i");
    WireButton(daily, call(&Main::OnBtnSign));
    WireButton(settings, call(&Main::OnBtnSetting));
    WireButton(make, call(&Main::OnBtnMake));
    WireButton(info, call(&Main::OnBtnTest));

    // The three views in their switcher.
    Node* views = root->CreateChild("ViewList");
    // The top inset is 1334 - 1074 = 260, because kViewTop counts from the bottom while
    // StretchToParent wants the distance from the top edge.
    views->StretchToParent(0, kViewBottom, 0, 1334 - kViewTop);
    auto* viewList = views->AddComponent<ViewList>();
    // The views are created in the order a player goes through them: bundle, pack, level. They
    // share one area, so it is up to the switcher to show one at a time.
    BuildBundleView(views, main);
    BuildPackView(views, main);
    BuildLevelView(views, main);
    main->viewList = viewList;
    roots.push_back(std::move(root));
}

// Registers the builder under the scene's name; nothing is built at this point.
void RegisterMainScene(engine::Engine& eng) { eng.RegisterScene("Main", BuildMainScene); }

}  // namespace app
