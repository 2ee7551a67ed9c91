/*
 * Builds the framework's node trees in code, with sizes and colours taken from one shared Look.
 * Two small helpers make labels and pill buttons, and the panel card and the console are put
 * together from them. Each root builder returns a unique_ptr, so the caller owns the tree, while
 * the Node pointers used on the way are borrowed from their parents. Components get their
 * references while the tree is built, and only the console's buttons are wired to handlers here.
 */
#include "app/templates/FrameworkTemplates.h"

#include "console/VConsole.h"
#include "framework/LayoutDirection.h"
#include "i18n/I18N.h"

namespace app::framework_ui {

using engine::Color;
using engine::Node;
using engine::Vec2;

// The one Look is made on the first call and lives until the program ends, so callers may keep the
// reference.
const Look& DefaultLook() {
    static const Look look;
    return look;
}

// The first row sets the column order, which each later row follows; a new language needs a header
// code and a cell in every row.
const char* const kFrameworkTable =
    "Key,EN,CN,TW,AR,TH\n"
    "Close,Close,关闭,關閉,إغلاق,ปิด\n"
    "OK,OK,确定,確定,موافق,ตกลง\n"
    "Console,Console,控制台,控制台,وحدة التحكم,คอนโซล\n"
    "Clear,Clear,清除,清除,مسح,ล้าง\n"
    "Shape1,Shape 1,形状 1,形狀 1,الشكل 1,รูปทรง 1\n";

// The parent owns the new node and the returned pointer is borrowed. With an empty langKey no
// I18NText is added, so the label keeps the text given.
Node* AddLabel(Node* parent, const std::string& name, const std::string& text, float size, Vec2 pos, Vec2 box,
               Color color, const std::string& langKey) {
    Node* n = parent->CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(box);
    auto* t = n->AddComponent<engine::Text>();
    t->SetText(text);
    t->fontSize = size;
    t->SetColor(color);
    if (!langKey.empty()) n->AddComponent<Tovrel::I18NText>()->langKey = langKey;
    return n;
}

Node* AddPillButton(Node* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, Color color,
                    const std::string& langKey) {
    const Look& look = DefaultLook();
    Node* n = parent->CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    auto* img = n->AddComponent<engine::Image>();
    img->SetColor(color);
    img->topColor = color.Lighten(0.12f);
    // Half the height as radius makes the ends full half circles: a button 88 high gets 44.
    img->cornerRadius = size.y / 2;
    img->shadow = 6;
    n->AddComponent<engine::Button>();
    // The label fills the button's box, and its colour is chosen from the button's own so that the
    // two go together.
    AddLabel(n, "Label", text, look.mediumText, {0, 0}, size, palette::TextOn(color), langKey);
    return n;
}

std::unique_ptr<Node> MakeGuiManagerRoot(std::vector<Tovrel::GuiManager::UiItemShow> panels) {
    const Look& look = DefaultLook();
    auto root = std::make_unique<Node>("GuiManager");
    root->StretchToParent();
    // Above the scenes' own canvases, below the developer console.
    root->AddComponent<engine::Canvas>()->sortingOrder = 100;
    root->AddComponent<Tovrel::GuiManager>()->SetRegistrations(std::move(panels));

    Node* mask = root->CreateChild("Mask");
    mask->StretchToParent();
    mask->AddComponent<engine::Image>()->SetColor(look.mask);
    mask->SetActive(false);

    Node* tip = root->CreateChild("TipBg");
    tip->SetAnchoredPosition(look.tipPosition);
    tip->SetSizeDelta({200, look.tipHeight});
    auto* img = tip->AddComponent<engine::Image>();
    img->SetColor(look.tipBg);
    img->cornerRadius = look.tipHeight / 2;
    img->outlineWidth = 2;
    img->outlineColor = look.tipEdge;
    img->shadow = 8;
    img->raycastTarget = false;
    auto* group = tip->AddComponent<engine::AlphaGroup>();
    // The tip node stays active and is hidden by alpha alone, so the group must also let taps
    // through, or an unseen tip could block what lies under it.
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* ani = tip->AddComponent<engine::Animator>();
    // Clips work on the node passed in and look up its group each time, so they hold no pointer
    // into this particular tree.
    ani->states.push_back({"idle", 0, false, [](Node& n, float) {
                               if (auto* g = n.GetComponent<engine::AlphaGroup>()) g->SetAlpha(0);
                           }});
    // In quickly, hold, out: the tip is there for a moment and then gone.
    ani->states.push_back({"showTip", look.tipSeconds, false, [](Node& n, float t) {
                               // Here t is the clip's progress from 0 to 1. With two seconds, the
                               // tip fades in over 0.16 s, holds until 1.7 s and fades out in the
                               // last 0.3 s; at t = 0.925 the alpha is 0.075 / 0.15 = 0.5. The
                               // clamp keeps small overshoots of t within range.
                               float a = t < 0.08f ? t / 0.08f : t > 0.85f ? (1 - t) / 0.15f : 1;
                               if (auto* g = n.GetComponent<engine::AlphaGroup>()) g->SetAlpha(engine::Clamp01(a));
                           }});
    ani->defaultState = "idle";
    // The label's width follows its text (the manager fits it), so its anchors stay centred.
    AddLabel(tip, "LabTip", "", look.smallText, {0, 0}, {160, look.tipHeight - 16}, look.onButton);
    return root;
}

// Parts are placed from the card's centre. At 620 by 520 the title spans 150 to 230, the content
// -120 to 140 and the button -228 to -140, so none overlap. The content's height is the card's
// less 260, so a card must be taller than that to have room for any.
std::unique_ptr<Node> BuildPanelCard(const std::string& name, const std::string& titleKey, Vec2 size) {
    const Look& look = DefaultLook();
    auto card = std::make_unique<Node>(name);
    card->SetSizeDelta(size);
    auto* img = card->AddComponent<engine::Image>();
    img->SetColor(look.card);
    img->topColor = look.cardTop;
    img->cornerRadius = look.cardRadius;
    img->shadow = look.cardShadowSize;
    img->shadowColor = look.cardShadow;
    // Every panel reads from the right in a right-to-left language.
    card->AddComponent<Tovrel::LayoutMirror>();
    // The key doubles as the first text, so an untranslated title shows its key.
    AddLabel(card.get(), "LabTitle", titleKey, look.largeText, {0, size.y / 2 - 70}, {size.x - 80, 80}, look.ink, titleKey);
    Node* content = card->CreateChild("Content");
    content->SetAnchoredPosition({0, 10});
    content->SetSizeDelta({size.x - 2 * look.cardMargin, size.y - 260});
    AddPillButton(card.get(), "BtnClose", "Close", {0, -size.y / 2 + 76}, {260, 88}, look.accent, "Close");
    return card;
}

// Only stores the table and the language in the component; both are set after AddComponent
// returns, so I18N cannot rely on them while it is being added.
std::unique_ptr<Node> MakeI18NRoot(const std::string& table, const std::string& lang) {
    auto root = std::make_unique<Node>("I18N");
    auto* i18n = root->AddComponent<Tovrel::I18N>();
    i18n->assetLang = table;
    i18n->defaultLang = lang;
    return root;
}

std::unique_ptr<Node> MakeVConsoleRoot() {
    const Look& look = DefaultLook();
    auto root = std::make_unique<Node>("VConsole");
    root->StretchToParent();
    root->AddComponent<engine::Canvas>()->sortingOrder = 1000;
    // Its corner follows the free corner of the screens' top bars.
    root->AddComponent<Tovrel::LayoutMirror>();
    auto* console = root->AddComponent<Tovrel::VConsole>();

    // Between the bar at the top and the advert banner at the bottom; the console shows only
    // the lines that fit, so none spills over the bar or the banner.
    Node* panel = root->CreateChild("Panel");
    // The insets of 140 match the height of the bar below; change the two together.
    panel->StretchToParent(0, 140, 0, 140);
    panel->AddComponent<engine::Image>()->SetColor(look.console);
    panel->AddComponent<Tovrel::VConsoleScroll>()->lineHeight = look.consoleLineHeight;
    // The log's lines are the developers' own English: they read from the left in any language.
    panel->AddComponent<Tovrel::KeepLeftToRight>();
    panel->SetActive(false);
    Node* list = panel->CreateChild("List");
    list->StretchToParent(20, 20, 20, 20);
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    // The width is the design width less the list's two side insets of 20. The height must equal
    // the lineHeight given to VConsoleScroll, so both come from consoleLineHeight.
    grid->cellSize = {engine::Engine::kDesignWidth - 40, look.consoleLineHeight};
    grid->childAlignment = engine::TextAnchor::LowerLeft;  // the newest line stays in view
    Node* item = list->CreateChild("ItemText");
    auto* itemText = item->AddComponent<engine::Text>();
    itemText->fontSize = look.consoleTextSize;
    itemText->alignment = engine::TextAnchor::MiddleLeft;

    Node* bar = root->CreateChild("Bar");
    // Anchored along the whole top edge, so a width of 0 means the parent's full width; the pivot
    // at the top makes the 140 hang downwards.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 140});
    bar->SetActive(false);
    // Clear of the reveal corner, so taps there still reach the corner.
    Node* show = AddPillButton(bar, "BtnShow", "Console", {-155, -70}, {196, 80}, look.accent, "Console");
    // The three buttons are 211 apart from centre to centre and 196 wide, which leaves gaps of 15.
    Node* clear = AddPillButton(bar, "BtnClear", "Clear", {56, -70}, {196, 80}, look.neutral, "Clear");
    Node* hide = AddPillButton(bar, "BtnHide", "Close", {267, -70}, {196, 80}, look.neutral, "Close");

    Node* corner = root->CreateChild("Trigger");
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta(look.consoleCorner);
    // No graphic: the corner watches presses and lets them through to the screen below.
    auto* trigger = corner->AddComponent<Tovrel::VConsoleTrigger>();
    // The trigger holds the bar, which is why the hide button below calls the trigger and not the
    // console.
    trigger->vConsole = bar;

    console->itemText = item;
    console->list = list;
    console->panel = panel;
    // The listeners live in buttons of this same tree, so they keep weak references: they own
    // nothing, and a press after the component is gone does nothing.
    engine::WeakRef<Tovrel::VConsole> ref(console);
    show->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (auto* c = ref.get()) c->OnBtnShow();
    });
    clear->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (auto* c = ref.get()) c->OnBtnClear();
    });
    engine::WeakRef<Tovrel::VConsoleTrigger> triggerRef(trigger);
    hide->GetComponent<engine::Button>()->onClick.AddListener([triggerRef] {
        if (auto* t = triggerRef.get()) t->HideConsole();
    });
    return root;
}

}  // namespace app::framework_ui
