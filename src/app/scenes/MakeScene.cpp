/*
 * Builds the node tree for the puzzle editor and the list of made puzzles in code, and ties it to
 * one MakeScreen. BuildMakeScene adds the service roots first, then its own root with the screen
 * component, the top bar and two full-size views, which BuildEditView and BuildMineView fill.
 * While building, the functions store in the screen's fields the nodes, components and colours it
 * works with later. Taps go the other way: Wire connects a button to a MakeScreen method through a
 * weak reference, so the screen component has to exist before any button is wired.
 */
#include "app/scenes/MakeScene.h"

#include "app/art/ScreenParts.h"
#include "app/art/TileArt.h"
#include "app/scenes/ServiceRoots.h"
#include "framework/LayoutDirection.h"
#include "i18n/I18N.h"
#include "screens/MakeScreen.h"
#include "screens/ScreenUtil.h"

namespace app {

using engine::Color;
using engine::Node;
using engine::Vec2;
using namespace screens_ui;

namespace {

// The screen, top to bottom: the bar, the layout and size row, the tools, the board, the
// answer in words, undo/redo and the cut, keep and share; the banner advert keeps the bottom.
constexpr float kBarHeight = 150;
// Row centres are measured up from the bottom edge of the view and chained downwards from the bar:
// 1334 - 150 - 60 = 1124 here, then 1028 for the tools and 974 for the top of the board. A change
// to kBarHeight moves these three together, while kBoardBottom and the rows under it are fixed, so
// the board takes up the difference.
constexpr float kRowLayoutY = 1334 - kBarHeight - 60;
constexpr float kRowToolsY = kRowLayoutY - 96;
constexpr float kBoardTop = kRowToolsY - 54;
constexpr float kBoardBottom = 440;
// The answer's box is 56 high, so it covers 372 to 428 and leaves 12 free under the board's lower
// edge at 440.
constexpr float kAnswerY = 400;
constexpr float kRowEditY = 318;
constexpr float kRowKeepY = 218;
constexpr float kMineRowHeight = 96;

using Fn = std::function<void(MakeScreen&)>;

// The listener keeps its own copy of fn and only a weak reference to the screen, so a tap that
// arrives after the screen is gone does nothing. The node must carry a Button, because the
// component is used without a null check.
void Wire(Node* button, MakeScreen* screen, const Fn& fn) {
    engine::WeakRef<MakeScreen> ref(screen);
    button->GetComponent<engine::Button>()->onClick.AddListener([ref, fn] {
        if (MakeScreen* s = ref.get()) fn(*s);
    });
}

// A translated label whose key the screen sets.
Tovrel::I18NText* Label(Node* parent, const std::string& name, float size, Vec2 pos, Vec2 box, Color color) {
    // The text starts with no words and no key. The translation component is added only if AddText
    // has not already put one there, so the node never gets a second one from here, and the caller
    // can rely on the returned pointer.
    Node* n = AddText(parent, name, "", size, pos, box, color, "");
    auto* t = n->GetComponent<Tovrel::I18NText>();
    if (!t) t = n->AddComponent<Tovrel::I18NText>();
    n->AddComponent<screens::FitText>();
    return t;
}

// "− value +": two small pills round a label.
Tovrel::I18NText* Stepper(Node* row, const std::string& name, float x, MakeScreen* s, const Fn& down, const Fn& up) {
    // The pills sit 85 to each side of x and are 56 wide, so the whole control covers x - 113 to x
    // + 113. The label between them is 108 wide and reaches x ± 54, which leaves 3 on each side
    // before a pill begins. Keep these numbers in step when changing one of them.
    const Palette& c = Colors();
    Node* minus = AddPill(row, name + "Less", "", {x - 85, 0}, {56, 72}, c.neutral.Darken(0.25f), c.medium);
    // The signs are set as plain labels, since the pill was made without a translation key.
    screens::SetLabel(minus, "−");
    Node* plus = AddPill(row, name + "More", "", {x + 85, 0}, {56, 72}, c.neutral.Darken(0.25f), c.medium);
    screens::SetLabel(plus, "+");
    Wire(minus, s, down);
    Wire(plus, s, up);
    Tovrel::I18NText* t = Label(row, "Text" + name, c.small, {x, 0}, {108, 64}, c.onDark);
    t->node()->GetComponent<engine::Text>()->bold = true;
    return t;
}

// Fills the editor view from top to bottom. Every row is anchored to the middle of the bottom
// edge, so the kRow constants can be used directly as its height on the screen. Here `board` is
// the colour palette of the tiles, while the board itself is the MakeBoard stored in s->board.
void BuildEditView(Node* view, MakeScreen* s) {
    const Palette& c = Colors();
    const auto& board = tile_art::Palette();
    // The layout and the board's size: each change starts the board again (undo brings it back).
    Node* row = view->CreateChild("RowLayout");
    row->SetAnchors({0.5f, 0}, {0.5f, 0});
    row->SetAnchoredPosition({0, kRowLayoutY});
    row->SetSizeDelta({750, 84});
    Node* layout = AddPill(row, "BtnLayout", "", {-262, 0}, {206, 76}, c.accent, c.small * 0.9f);
    // The pill has no fixed key because its words change with the chosen layout, so its label gets
    // a translation component that the screen can set.
    s->textLayout = layout->Find("Label")->AddComponent<Tovrel::I18NText>();
    Wire(layout, s, [](MakeScreen& m) { m.OnBtnLayout(); });
    // The two steppers share OnBtnSize, which takes a change in width and a change in height; each
    // button changes one of them by one and passes 0 for the other. At -12 this one covers -125 to
    // 101, between the layout pill that ends at -159 and the height stepper that starts at 117.
    s->textWidth = Stepper(row, "Width", -12, s, [](MakeScreen& m) { m.OnBtnSize(-1, 0); }, [](MakeScreen& m) { m.OnBtnSize(1, 0); });
    s->textHeight = Stepper(row, "Height", 230, s, [](MakeScreen& m) { m.OnBtnSize(0, -1); }, [](MakeScreen& m) { m.OnBtnSize(0, 1); });

    // The tools: cells, blocks, no cell, the piece brush, the eraser.
    Node* tools = view->CreateChild("RowTools");
    tools->SetAnchors({0.5f, 0}, {0.5f, 0});
    tools->SetAnchoredPosition({0, kRowToolsY});
    tools->SetSizeDelta({750, 84});
    // Both arrays are indexed by the value of MakeScreen::Tool, so their order must follow that
    // enum, and a new tool needs an entry in each, or the loop up to kToolCnt would read past the
    // end.
    const char* toolNames[] = {"ToolCell", "ToolBlock", "ToolEmpty", "ToolPaint", "ToolErase"};
    const char* toolKeys[] = {"MakeToolCell", "MakeToolBlock", "MakeToolEmpty", "MakeToolPaint", "MakeToolErase"};
    s->toolOn = c.go;
    s->toolOff = c.neutral.Darken(0.25f);
    for (int i = 0; i < MakeScreen::kToolCnt; ++i) {
        // Centres run -284, -142, 0, 142, 284. With pills 134 wide and steps of 142, a gap of 8 is
        // left between neighbours.
        Node* b = AddPill(tools, std::string("Btn") + toolNames[i], K(toolKeys[i]), {-284.0f + 142.0f * i, 0}, {134, 72}, s->toolOff, c.small * 0.9f);
        // Pushed in loop order, so the index of a face equals its tool's number. All pills start
        // in the off colour; the screen has toolOn and toolOff to mark the chosen one.
        s->toolFaces.emplace_back(b->GetComponent<engine::Image>());
        const auto tool = static_cast<MakeScreen::Tool>(i);
        Wire(b, s, [tool](MakeScreen& m) { m.OnTool(tool); });
    }

    // The board, drawn as in play and never mirrored.
    Node* area = view->CreateChild("MakeBoard");
    area->SetAnchors({0.5f, 0}, {0.5f, 0});
    // 974 - 440 gives a height of 534, and the centre used two lines below is (974 + 440) / 2 =
    // 707.
    area->SetSizeDelta({720, kBoardTop - kBoardBottom});
    area->SetAnchoredPosition({0, (kBoardTop + kBoardBottom) * 0.5f});
    // Exempts the board from the LayoutMirror on the scene's root, so columns keep their order in
    // right-to-left languages.
    area->AddComponent<Tovrel::KeepLeftToRight>();
    // This nearly invisible image gives the area a surface that can be hit. The polygon graphic on
    // top of it has raycastTarget off, so touches reach the node that carries MakeBoard.
    auto* hit = area->AddComponent<engine::Image>();
    hit->SetColor(Color{1, 1, 1, 0.04f});
    hit->cornerRadius = 24;
    Node* cellsNode = area->CreateChild("Cells");
    cellsNode->StretchToParent();
    auto* cells = cellsNode->AddComponent<engine::PolygonGraphic>();
    cells->raycastTarget = false;
    auto* mb = area->AddComponent<MakeBoard>();
    mb->cells = cells;
    mb->screen = s;
    mb->blankLine = board.emptyCellLine.WithAlpha(0.35f);
    mb->normalFill = board.emptyCell;
    mb->blockFill = board.blockCell;
    mb->cellLine = board.pieceEdge;
    mb->differLine = c.onDark;
    mb->differShade = c.ink;
    mb->pieceColors = board.pieces;
    s->board = mb;

    Tovrel::I18NText* answer = Label(view, "TextAnswer", c.small, {0, 0}, {700, 56}, c.onDark);
    answer->node()->SetAnchors({0.5f, 0}, {0.5f, 0});
    answer->node()->SetAnchoredPosition({0, kAnswerY});
    answer->node()->GetComponent<engine::Text>()->bold = true;
    s->textAnswer = answer;

    Node* edit = view->CreateChild("RowEdit");
    edit->SetAnchors({0.5f, 0}, {0.5f, 0});
    edit->SetAnchoredPosition({0, kRowEditY});
    edit->SetSizeDelta({750, 84});
    Node* undo = AddPill(edit, "BtnUndo", K("MakeUndo"), {-295, 0}, {140, 76}, c.neutral.Darken(0.25f), c.small);
    Node* redo = AddPill(edit, "BtnRedo", K("MakeRedo"), {-150, 0}, {140, 76}, c.neutral.Darken(0.25f), c.small);
    Wire(undo, s, [](MakeScreen& m) { m.OnBtnUndo(); });
    Wire(redo, s, [](MakeScreen& m) { m.OnBtnRedo(); });
    // The Button components are stored, not the nodes, for undo, redo, cut, keep and share, so the
    // screen can change the state of the button itself.
    s->btnUndo = undo->GetComponent<engine::Button>();
    s->btnRedo = redo->GetComponent<engine::Button>();
    s->textPieces = Stepper(edit, "Pieces", 52, s, [](MakeScreen& m) { m.OnBtnPieces(-1); }, [](MakeScreen& m) { m.OnBtnPieces(1); });
    Node* cut = AddPill(edit, "BtnCut", K("MakeCut"), {278, 0}, {170, 76}, c.accent, c.small);
    Wire(cut, s, [](MakeScreen& m) { m.OnBtnCut(); });
    s->btnCut = cut->GetComponent<engine::Button>();

    Node* keepRow = view->CreateChild("RowKeep");
    keepRow->SetAnchors({0.5f, 0}, {0.5f, 0});
    keepRow->SetAnchoredPosition({0, kRowKeepY});
    keepRow->SetSizeDelta({750, 84});
    Node* keep = AddPill(keepRow, "BtnKeep", K("MakeKeep"), {-170, 0}, {300, 80}, c.accent, c.small);
    Node* share = AddPill(keepRow, "BtnShare", K("MakeShare"), {170, 0}, {300, 80}, c.go, c.small);
    Wire(keep, s, [](MakeScreen& m) { m.OnBtnKeep(); });
    Wire(share, s, [](MakeScreen& m) { m.OnBtnShare(); });
    s->btnKeep = keep->GetComponent<engine::Button>();
    s->btnShare = share->GetComponent<engine::Button>();
}

// Fills the view with the made puzzles. The title, list and page buttons hang from the top edge,
// so their offsets are negative and start from kBarHeight; the received puzzles are anchored to
// the bottom edge instead.
void BuildMineView(Node* view, MakeScreen* s) {
    const Palette& c = Colors();
    Tovrel::I18NText* title = Label(view, "TextMine", c.large, {0, 0}, {600, 70}, c.onDark);
    title->langKey = "MakeMine";
    title->node()->GetComponent<engine::Text>()->bold = true;
    title->node()->SetAnchors({0.5f, 1}, {0.5f, 1});
    title->node()->SetAnchoredPosition({0, -kBarHeight - 50});
    s->textMineTitle = title;
    // The list of made puzzles: one row each, a template row the screen copies.
    Node* list = view->CreateChild("ListMine");
    list->SetAnchors({0.5f, 1}, {0.5f, 1});
    list->SetPivot({0.5f, 1});
    // Each row takes 96 + 10 = 106, so the height covers a full page including the gap after its
    // last row. With the pivot at the top the list grows downwards from -150 - 100 = -250.
    list->SetSizeDelta({700, MakeScreen::kMinePage * (kMineRowHeight + 10)});
    list->SetAnchoredPosition({0, -kBarHeight - 100});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->cellSize = {700, kMineRowHeight};
    grid->spacing = {0, 10};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // The template's three buttons are given names and keys but no listeners here, because each
    // copy stands for a different puzzle. It is stored in s->itemMine and switched off below so
    // that it never shows as a row.
    Node* item = list->CreateChild("ItemMine");
    item->SetSizeDelta({700, kMineRowHeight});
    Node* bg = AddCard(item, "Bg", {0, 0}, {700, kMineRowHeight}, c.card, 24, 6);
    bg->GetComponent<engine::Image>()->topColor = c.cardTop;
    bg->GetComponent<engine::Image>()->raycastTarget = false;
    Node* name = AddText(item, "TextTitle", "", c.small, {-190, 0}, {290, 70}, c.ink, "", engine::TextAnchor::MiddleLeft);
    name->GetComponent<engine::Text>()->bold = true;
    name->AddComponent<screens::FitText>();
    // Rename is the longest word in several languages ("Переименовать").
    AddPill(item, "BtnEdit", K("MakeEdit"), {28, 0}, {110, 64}, c.accent, c.small * 0.8f);
    AddPill(item, "BtnRename", K("MakeRename"), {160, 0}, {146, 64}, c.neutral.Darken(0.25f), c.small * 0.8f);
    AddPill(item, "BtnDelete", K("MakeDelete"), {290, 0}, {106, 64}, palette::Colour(palette::Ink::Vermillion).Darken(0.3f), c.small * 0.8f);
    item->SetActive(false);
    // Pages of the list, when it holds more than one page.
    Node* pages = view->CreateChild("MinePages");
    pages->SetAnchors({0.5f, 1}, {0.5f, 1});
    pages->SetSizeDelta({400, 76});
    // Starts from the list's top and height, then goes 40 further. The node is 76 high, so its
    // upper edge lies 2 below the end of the list.
    pages->SetAnchoredPosition({0, -kBarHeight - 100 - MakeScreen::kMinePage * (kMineRowHeight + 10) - 40});
    Node* prev = AddPill(pages, "BtnMinePrev", "", {-130, 0}, {90, 72}, c.neutral.Darken(0.25f), c.medium);
    // The arrows are written straight into the text, as they need no translation.
    prev->Find("Label")->GetComponent<engine::Text>()->SetText("<");
    Node* next = AddPill(pages, "BtnMineNext", "", {130, 0}, {90, 72}, c.neutral.Darken(0.25f), c.medium);
    next->Find("Label")->GetComponent<engine::Text>()->SetText(">");
    Wire(prev, s, [](MakeScreen& m) { m.OnBtnMinePage(-1); });
    Wire(next, s, [](MakeScreen& m) { m.OnBtnMinePage(1); });
    Node* page = AddText(pages, "TextPage", "", c.small, {0, 0}, {150, 60}, c.onDark);
    page->GetComponent<engine::Text>()->bold = true;
    s->minePages = pages;
    s->textMinePage = page->GetComponent<engine::Text>();
    s->listMine = list;
    s->itemMine = item;
    Node* empty = AddText(view, "TextMineEmpty", "", c.small, {0, 0}, {600, 60}, c.onDark, K("MakeMineEmpty"));
    empty->SetAnchors({0.5f, 1}, {0.5f, 1});
    // At -300 this text lies about where the first row of the list would be, whose centre is -250
    // - 48 = -298.
    empty->SetAnchoredPosition({0, -kBarHeight - 150});
    s->textMineEmpty = empty;
    // The puzzles received: whoever receives them fills this slot.
    Node* recvTitle = AddText(view, "TextReceived", "", c.medium, {0, 0}, {600, 60}, c.onDark, K("MakeReceived"));
    recvTitle->GetComponent<engine::Text>()->bold = true;
    recvTitle->SetAnchors({0.5f, 0}, {0.5f, 0});
    recvTitle->SetAnchoredPosition({0, 434});
    Node* slot = view->CreateChild("ReceivedList");
    slot->SetAnchors({0.5f, 0}, {0.5f, 0});
    slot->SetPivot({0.5f, 1});
    slot->SetSizeDelta({700, 330});
    slot->SetAnchoredPosition({0, 520});
    s->receivedSlot = slot;
}

}  // namespace

// The root is owned by a local pointer while it is built and joins `roots` last, after the service
// roots.
void BuildMakeScene(std::vector<std::unique_ptr<Node>>& roots) {
    AddServiceRoots(roots);
    EnsurePanelRegistrations();
    const Palette& c = Colors();
    const auto& board = tile_art::Palette();
    auto root = std::make_unique<Node>("Make");
    root->StretchToParent();
    auto* bg = root->AddComponent<engine::Image>();
    bg->SetColor(board.backgroundBottom);
    bg->topColor = board.backgroundTop;
    bg->raycastTarget = false;
    root->AddComponent<Tovrel::LayoutMirror>();
    // Added before the children because the buttons are wired to this pointer; its fields are
    // filled in as the nodes are made.
    auto* s = root->AddComponent<MakeScreen>();

    Node* bar = root->CreateChild("TopBar");
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    // The bar is stretched between the left and right edges by its anchors, so a width of 0 means
    // exactly as wide as the parent.
    bar->SetSizeDelta({0, kBarHeight});
    auto* barImg = bar->AddComponent<engine::Image>();
    barImg->SetColor(c.bar);
    barImg->shadow = 8;
    Node* back = AddPill(bar, "BtnBack", K("Back"), {0, 0}, {170, 72}, c.neutral.Darken(0.25f), c.small);
    // The pill is moved from the centre to the left edge: 170 wide and centred at 110, it begins
    // 25 from that edge. The button on the right is 190 wide at -115, which leaves 20.
    back->SetAnchors({0, 0.5f}, {0, 0.5f});
    back->SetAnchoredPosition({110, -4});
    Wire(back, s, [](MakeScreen& m) { m.OnBtnBack(); });
    Node* title = AddText(bar, "Title", "", c.medium, {-10, -4}, {300, 60}, c.onDark, K("MakeTitle"));
    title->GetComponent<engine::Text>()->bold = true;
    title->AddComponent<screens::FitText>();
    Node* mine = AddPill(bar, "BtnMine", K("MakeMine"), {0, 0}, {190, 72}, c.accent, c.small);
    mine->SetAnchors({1, 0.5f}, {1, 0.5f});
    mine->SetAnchoredPosition({-115, -4});
    Wire(mine, s, [](MakeScreen& m) { m.OnBtnMine(); });
    s->btnMine = mine;

    Node* edit = root->CreateChild("EditView");
    edit->StretchToParent();
    BuildEditView(edit, s);
    Node* mineView = root->CreateChild("MineView");
    mineView->StretchToParent();
    BuildMineView(mineView, s);
    s->editView = edit;
    s->mineView = mineView;
    // Only ownership moves here. The node stays at its address, so the pointers stored in the
    // screen remain valid.
    roots.push_back(std::move(root));
}

// Only records the builder under the scene's name; no nodes are made by this call itself.
void RegisterMakeScene(engine::Engine& eng) { eng.RegisterScene(kMakeScene, BuildMakeScene); }

}  // namespace app
