/*
 * Builds the node tree of the scene "Game", opens a chosen level in it, and plays that level
 * through synthetic pointer events. A single shared slot holds a level text from outside the
 * packs: it has to be filled or emptied before the scene loads, because BuildGameScene reads it
 * once while wiring the board. The driving functions find a piece, press on it, move the finger
 * and release, and call the step function between events so that the board handles each one in a
 * frame of its own. What came of a gesture is then read back from the board's save data and
 * completion state.
 */
#include "app/GameScene.h"

#include <algorithm>
#include <charconv>

#include "app/Harness.h"
#include "app/Catalogue.h"
#include "app/Icons.h"
#include "app/ScreenParts.h"
#include "app/ServiceRoots.h"
#include "app/TileArt.h"
#include "content/LevelDataManager.h"
#include "rules/Solver.h"
#include "data/Global.h"
#include "framework/GuiManager.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "screens/Game.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

namespace app {

namespace {

// Ownership is shared so that emptying or replacing the slot cannot free a level that a built
// scene still plays; the scene's LevelHolder has its own reference.
std::shared_ptr<LevelData>& PlayTextSlot() {
    static std::shared_ptr<LevelData> level;
    return level;
}

// Keeps the level a scene plays from outside the packs alive as long as the scene.
class LevelHolder : public engine::ComponentT<LevelHolder> {
public:
    // The board's levelOverride is a raw pointer to this same object, so this reference must last
    // as long as the board does.
    std::shared_ptr<const LevelData> level;
};

Poly P(std::vector<Vec2> pts, Color c) { return Poly{std::move(pts), c, 0}; }

// A round icon button: a dark disc with a light code-drawn symbol, so it needs no translation.
Node* AddIconButton(Node* parent, const std::string& name, Vec2 pos, std::vector<Poly> symbol) {
    // The radius of 52 is half of the 104 side, which turns the square card into a disc.
    Node* b = screens_ui::AddCard(parent, name, pos, {104, 104}, Color{0, 0, 0, 0.35f}, 52, 0);
    b->AddComponent<engine::Button>()->targetGraphic = b->GetComponent<engine::Image>();
    Node* icon = screens_ui::AddPolygon(b, "Icon", {0, 0}, {56, 56}, std::move(symbol));
    // The symbol lies over the disc, so it must let presses through to the disc's image, which is
    // the button's target graphic.
    icon->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    return b;
}

// The symbols are drawn in a unit square with y pointing up, as the house shows: its roof peaks at
// 0.95 and its walls start at 0.05. Each shape is split into convex parts that overlap slightly,
// so no seam shows between them.
std::vector<Poly> BackSymbol(Color c) {
    return {P({{0.05f, 0.5f}, {0.5f, 0.08f}, {0.5f, 0.92f}}, c), P({{0.45f, 0.38f}, {0.95f, 0.38f}, {0.95f, 0.62f}, {0.45f, 0.62f}}, c)};
}
std::vector<Poly> HomeSymbol(Color c) {
    return {P({{0.5f, 0.95f}, {0.02f, 0.52f}, {0.98f, 0.52f}}, c), P({{0.16f, 0.05f}, {0.84f, 0.05f}, {0.84f, 0.55f}, {0.16f, 0.55f}}, c)};
}
std::vector<Poly> ReplaySymbol(Color c) {
    // Three quarters of a ring, as short convex segments, and the arrow head at its end.
    std::vector<Poly> out;
    // The arc runs from 0.5 to 5.2 radians, about 269 degrees, so each of the 12 segments spans
    // about 22 degrees. A higher count makes the ring rounder at the cost of more polygons.
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        float a0 = 0.5f + 4.7f * float(i) / n, a1 = 0.5f + 4.7f * float(i + 1) / n;
        auto at = [](float a, float r) { return Vec2{0.5f + r * std::cos(a), 0.5f + r * std::sin(a)}; };
        out.push_back(P({at(a0, 0.30f), at(a0, 0.44f), at(a1, 0.44f), at(a1, 0.30f)}, c));
    }
    // The head sits at the angle where the arc starts, on radius 0.37, the middle of the band from
    // 0.30 to 0.44. With a = 0.5 the corners come to about (0.67, 0.80), (0.86, 0.48) and the tip
    // (0.98, 0.66). Changing the arc's start angle means changing this one too.
    const float a = 0.5f;
    Vec2 tip{0.5f + 0.37f * std::cos(a) + 0.16f, 0.5f + 0.37f * std::sin(a) - 0.02f};
    out.push_back(P({{0.5f + 0.37f * std::cos(a) - 0.15f, 0.5f + 0.37f * std::sin(a) + 0.12f},
                     {0.5f + 0.37f * std::cos(a) + 0.04f, 0.5f + 0.37f * std::sin(a) - 0.20f}, tip},
                    c));
    return out;
}
std::vector<Poly> HintSymbol(Color c) {
    // A light bulb: the glass and its base.
    std::vector<Vec2> glass;
    for (Vec2 p : screens_ui::CirclePoints(20, 0.34f)) glass.push_back({p.x, p.y + 0.12f});
    return {P(std::move(glass), c), P({{0.36f, 0.06f}, {0.64f, 0.06f}, {0.64f, 0.26f}, {0.36f, 0.26f}}, c)};
}
std::vector<Poly> NextSymbol(Color c) {
    return {P({{0.08f, 0.1f}, {0.72f, 0.5f}, {0.08f, 0.9f}}, c), P({{0.76f, 0.1f}, {0.92f, 0.1f}, {0.92f, 0.9f}, {0.76f, 0.9f}}, c)};
}

// Stands in for the result panel in a build whose panel manager has none registered.
Node* AddResultPlaceholder(Node* root) {
    const auto& c = screens_ui::Colors();
    Node* panel = root->CreateChild("ResultPanel");
    panel->StretchToParent();
    panel->AddComponent<engine::Image>()->SetColor(Color{0, 0, 0, 0.5f});
    Node* card = screens_ui::AddCard(panel, "Card", {0, 0}, {560, 420}, c.card, 32, 10);
    screens_ui::AddCoinIcon(card, "Star", {0, 110}, 90);
    AddIconButton(card, "BtnNextLv", {80, -100}, NextSymbol(c.onDark))->GetComponent<engine::Image>()->SetColor(c.go);
    AddIconButton(card, "BtnHome", {-80, -100}, HomeSymbol(c.onDark))->GetComponent<engine::Image>()->SetColor(c.neutral);
    // Built hidden; the board's showResult callback switches it on.
    panel->SetActive(false);
    return panel;
}

// Looks through the registered templates, not the panels now open, so it tells whether ShowUi has
// something to show. Without a panel manager the answer is false.
bool HasPanel(const std::string& name) {
    if (!Tovrel::GuiManager::Exists()) return false;
    for (const auto& r : Tovrel::GuiManager::Instance()->registrations())
        if (r.tmpl && r.tmpl->name() == name) return true;
    return false;
}

}  // namespace

const BoardLayout& DefaultBoardLayout() {
    static const BoardLayout layout;
    return layout;
}

// Child order matters here, because later siblings draw over earlier ones. The raw node pointers
// taken along the way stay valid when root is moved into roots at the end: the move passes on
// ownership and leaves the nodes where they are.
void BuildGameScene(std::vector<std::unique_ptr<Node>>& roots) {
    screens_ui::AddServiceRoots(roots);
    const auto& c = screens_ui::Colors();
    const BoardLayout& L = DefaultBoardLayout();
    const auto& board = tile_art::Palette();

    auto root = std::make_unique<Node>("Game");
    root->StretchToParent();
    root->AddComponent<engine::Canvas>()->sortingOrder = 0;
    auto* bg = root->AddComponent<engine::Image>();
    bg->SetColor(board.backgroundBottom);
    bg->topColor = board.backgroundTop;
    bg->raycastTarget = false;

    // The board's node covers the grid area and the tray, so presses anywhere on them reach it.
    Node* boardNode = root->CreateChild("Arena");
    // With the default layout this is 640 + 20 + 270 = 930. The anchored position below is then
    // -150 - 465 = -615 from the top edge, which puts the node's upper side at gridTop.
    const float height = L.gridArea.y + L.gap + L.tray.y;
    boardNode->SetAnchors({0.5f, 1}, {0.5f, 1});
    boardNode->SetSizeDelta({engine::Engine::kDesignWidth, height});
    boardNode->SetAnchoredPosition({0, -L.gridTop - height * 0.5f});
    auto* hit = boardNode->AddComponent<engine::Image>();
    // Fully transparent, yet still a raycast target: this image is what catches the presses
    // between and around the tiles.
    hit->SetColor(Color{0, 0, 0, 0});
    Node* grid = boardNode->CreateChild("grid_container");
    grid->SetAnchors({0.5f, 1}, {0.5f, 1});
    grid->SetSizeDelta(L.gridArea);
    grid->SetAnchoredPosition({0, -L.gridArea.y * 0.5f});
    // The card is 20 larger than the tray each way, so 10 shows on every side. It is created
    // before shapes_container and therefore lies behind the pieces.
    Node* trayBg = screens_ui::AddCard(boardNode, "tray_background", {0, 0}, L.tray + Vec2{20, 20}, Color{1, 1, 1, 0.05f}, 28, 0);
    trayBg->SetAnchors({0.5f, 0}, {0.5f, 0});
    trayBg->SetAnchoredPosition({0, L.tray.y * 0.5f});
    trayBg->GetComponent<engine::Image>()->raycastTarget = false;
    Node* tray = boardNode->CreateChild("shapes_container");
    tray->SetAnchors({0.5f, 0}, {0.5f, 0});
    tray->SetSizeDelta(L.tray);
    tray->SetAnchoredPosition({0, L.tray.y * 0.5f});
    auto* layout = tray->AddComponent<engine::GridLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->padding = L.trayPadding;

    auto* arena = boardNode->AddComponent<Arena>();
    tile_art::InstallTileArt(*arena);
    arena->gridContainer = grid;
    arena->shapesContainer = layout;
    arena->maxCellSize = L.maxCellSize;
    arena->shapesInRow = L.shapesInRow;
    arena->shapePlacementAlpha = L.shapePlacementAlpha;
    arena->hintMinAlpha = L.hintMinAlpha;
    arena->hintMaxAlpha = L.hintMaxAlpha;
    arena->hintAnimDuration = L.hintAnimDuration;
    arena->hintAnimCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The slot may be emptied while this scene is still up, so the scene takes its own reference
    // before the board gets the raw pointer. With an empty slot levelOverride is left unset and
    // the board plays the catalogue's selection.
    if (auto level = PlayTextSlot()) {
        root->AddComponent<LevelHolder>()->level = level;
        arena->levelOverride = level.get();
    }

    // The bar at the top: back, the level name, the coins.
    Node* top = root->CreateChild("TopBar");
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 130});
    top->SetAnchoredPosition({0, 0});
    AddIconButton(top, "BtnBack", {-300, 0}, BackSymbol(c.onDark));
    Node* level = screens_ui::AddText(top, "TextLevel", "", c.large, {-40, 0}, {260, 70}, c.onDark);
    level->GetComponent<engine::Text>()->bold = true;
    Node* coins = screens_ui::AddCoinCounter(root.get(), screens_ui::kCoinCounterPos);

    // The buttons below the tray.
    Node* bottom = root->CreateChild("BottomBar");
    bottom->SetAnchors({0, 0}, {1, 0});
    bottom->SetPivot({0.5f, 0});
    bottom->SetSizeDelta({0, 110});
    bottom->SetAnchoredPosition({0, L.buttonsBottom});
    AddIconButton(bottom, "BtnHome", {-270, 0}, HomeSymbol(c.onDark));
    AddIconButton(bottom, "BtnReplay", {-90, 0}, ReplaySymbol(c.onDark));
    Node* hint = AddIconButton(bottom, "BtnHint", {90, 0}, HintSymbol(c.gold));
    // The price on a small gold badge at the button's corner.
    Node* badge = screens_ui::AddCard(hint, "Price", {40, 40}, {64, 36}, c.gold, 18, 0);
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    // The price is read once, as the scene is built; a later change of HintCoin does not reach
    // this text from here.
    Node* price = screens_ui::AddText(badge, "TextPrice", platform::FormatInteger(Global::Instance().HintCoin), 24, {0, 0},
                                      {64, 36}, c.ink);
    price->GetComponent<engine::Text>()->bold = true;
    AddIconButton(bottom, "BtnNextLv", {270, 0}, NextSymbol(c.onDark));

    // A held piece draws above the bars around the board.
    boardNode->SetAsLastSibling();
    // Created after the board was moved to the end, so the placeholder becomes the last sibling
    // and covers the board when shown.
    Node* placeholder = AddResultPlaceholder(root.get());
    // The callback below is stored on the board, so it holds the panel weakly and does nothing if
    // the node is gone by then.
    engine::WeakRef<Node> placeholderRef(placeholder);
    // A level from outside the packs has no place in the progress the result panel records.
    const bool outsidePacks = arena->levelOverride != nullptr;
    // The registered panel is looked for when the level ends, not while the scene is built, so a
    // panel registered in between is found. A level from outside the packs gets the placeholder
    // even if the real panel exists.
    arena->showResult = [placeholderRef, outsidePacks] {
        if (!outsidePacks && HasPanel("ResultPanel")) {
            Tovrel::GuiManager::Instance()->ShowUi("ResultPanel");
        } else if (Node* p = placeholderRef.get()) {
            // Logged only for a catalogue level, where the placeholder means that the panel is
            // absent; for a text level it is the intended result screen.
            if (!outsidePacks) platform::Log::Info("[Game] no result panel is registered; showing the placeholder");
            p->SetActive(true);
        }
    };

    auto* game = root->AddComponent<Game>();
    game->arena = arena;
    game->textLevel = level->GetComponent<engine::Text>();
    if (Node* t = coins->Find("TextCoin")) game->textCoin = t->GetComponent<engine::Text>();
    game->ajustNode = root.get();
    // Without this the next "Game" scene would open the text level again instead of the level
    // picked in the menu.
    game->onLeaveToMenu = [] { SetPlayText(""); };
    roots.push_back(std::move(root));
}

void RegisterGameScene(engine::Engine& eng) { eng.RegisterScene(kGameScene, BuildGameScene); }

// Puts a new object in the slot and leaves the old one unchanged, so a scene already built goes on
// with the level it holds. The new level counts from the next scene load.
void SetPlayText(const std::string& levelText) {
    if (levelText.empty()) PlayTextSlot().reset();
    else PlayTextSlot() = std::make_shared<LevelData>(levelText, "play-text", 0);
}

// Null when no text level is set. The pointer is borrowed from the slot, so a caller that keeps it
// past the next SetPlayText needs an owner of its own.
const LevelData* PlayTextLevel() { return PlayTextSlot().get(); }

namespace {
// The whole string must be a number from 0 up: "7" passes, while "", "7a", "+7", "-1" and a value
// too large for 32 bits fail. On failure out may already have been written, as with "-1", so it
// counts only when the result is true.
bool ParseIndex(std::string_view s, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

void EnsureGameScene(engine::Engine& eng) {
    if (!eng.HasScene(kGameScene)) RegisterGameScene(eng);
}
}  // namespace

// Nothing is changed until the three indices have been read. After that the scene is loaded before
// the level is checked, so a false return for an unknown level still leaves "Game" loaded; only
// the selection stays as it was.
bool StartPlay(engine::Engine& eng, const std::string& bundlePackLevel, std::string& error) {
    int32_t idx[3] = {0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The last index takes all that remains, which is how extra parts are caught. "0/2/5"
        // splits at 1 and 3 into 0, 2 and 5; "1/2" finds no second slash; "1/2/3/4" leaves "3/4"
        // for the last index, which does not parse; "1/2/" leaves an empty string, which is
        // refused too.
        size_t end = i < 2 ? bundlePackLevel.find('/', start) : bundlePackLevel.size();
        if (end == std::string::npos || !ParseIndex(std::string_view(bundlePackLevel).substr(start, end - start), idx[i])) {
            error = "--play wants BUNDLE/PACK/LEVEL, three indices from 0, not \"" + bundlePackLevel + "\"";
            return false;
        }
        start = end + 1;
    }
    // The scene brings the catalogue; the store loads once the catalogue is there, so the
    // pack counters follow it.
    SetPlayText("");
    EnsureGameScene(eng);
    eng.LoadScene(kGameScene);
    Global& g = Global::Instance();
    g.Init();
    try {
        LevelDataManager* catalogue = LevelDataManager::Instance();
        if (!catalogue) throw std::runtime_error("there is no level catalogue");
        // Parsing here is a test: an index outside the catalogue or a level that cannot be read is
        // reported as an error before the selection is overwritten and saved.
        catalogue->GetLevelInfo(idx[0], idx[1], idx[2]).ParseLevelFile();
    } catch (const std::exception& e) {
        error = "--play " + bundlePackLevel + ": " + e.what();
        return false;
    }
    // The board sets itself up before its first frame and not during LoadScene, so a selection
    // written now still decides what it plays. No frame may run between the load and these lines.
    g.m_selBundle = idx[0];
    g.m_selPack = idx[1];
    g.m_selLevel = idx[2];
    g.SaveData();
    return true;
}

bool StartPlayText(engine::Engine& eng, const std::string& levelText, std::string& error) {
    // A throwaway copy is parsed and checked first, so a bad text leaves the slot and the current
    // scene untouched. The scene later gets a fresh object made by SetPlayText.
    LevelData probe(levelText, "play-text", 0);
    try {
        probe.ParseLevelFile();
        Arena::CheckLevelPlayable(probe);
    } catch (const std::exception& e) {
        error = std::string("--play-text: ") + e.what();
        return false;
    }
    // Must come before LoadScene, since the scene builder reads the slot only once.
    SetPlayText(levelText);
    EnsureGameScene(eng);
    eng.LoadScene(kGameScene);
    Global::Instance().Init();
    return true;
}

// ---- driving the board ----

namespace play {

Arena* FindArena(engine::Engine& eng) { return eng.FindObjectOfType<Arena>(); }

// The reference point is in the grid container's coordinates and is converted to the screen. A
// cell without a tile gives (0, 0), which looks like any other point, so check the cell first as
// PlacePiece does.
Vec2 CellScreenPoint(const Arena& arena, CellPos cell) {
    const Arena::GridTile* t = arena.GetGridTileAt(cell);
    if (!t) return {};
    return arena.gridContainer->TransformPoint(arena.GridTileReferencePoint(*t));
}

Vec2 SlotScreenPoint(const Arena::ShapeObject& piece) {
    Node* slot = piece.shapeContainerMarker;
    return slot ? slot->TransformPoint(slot->rect().center()) : Vec2{};
}

namespace {

// At 1/60 s a frame, 9 frames last 0.15 s. If the animation is made longer this must grow with it,
// because the drop point is worked out from where the held piece has come to rest.
constexpr int kPickupFrames = 9;  // the 0.1 s pickup animation has run out
constexpr int kMoveSteps = 6;

// k is the position in shapeObjects. The piece returned belongs to the board, and null comes with
// the reason in error, also when the board has not set up its level yet.
Arena::ShapeObject* Piece(Arena& arena, int k, std::string& error) {
    if (!arena.activeLevelData || k < 0 || static_cast<size_t>(k) >= arena.shapeObjects.size()) {
        error = "there is no piece " + std::to_string(k) + " (the level has " + std::to_string(arena.shapeObjects.size()) + ")";
        return nullptr;
    }
    return arena.shapeObjects[static_cast<size_t>(k)].get();
}

// Where to press to pick the piece up: on a cell it covers, or on its tray slot.
Vec2 PressPoint(const Arena& arena, const Arena::ShapeObject& piece) {
    // Any covered cell will do, so the first match in grid order is taken. Entries without a tile
    // are null and are skipped.
    if (piece.isOnGrid)
        for (auto& row : arena.gridTiles)
            for (auto& cell : row)
                if (cell && cell->placedShape == &piece) return CellScreenPoint(arena, cell->cellPos);
    return SlotScreenPoint(piece);
}

// Presses on the piece, waits for the pickup animation and moves past the drag threshold.
bool PickUp(engine::Engine& eng, Arena& arena, Arena::ShapeObject& piece, const StepFn& step, int id, Vec2& finger,
            std::string& error) {
    if (arena.IsLevelCompleted()) {
        error = "the level is complete; the board takes no more input";
        return false;
    }
    finger = PressPoint(arena, piece);
    eng.PointerDown(id, finger);
    step();
    // The board names the piece it holds once the press has been handled. If that is not the
    // wanted one, the finger is lifted again and a frame run, so that no pointer stays down to
    // disturb the next gesture.
    if (arena.activeShapeObject != &piece) {
        eng.PointerUp(id, finger);
        step();
        error = "piece " + std::to_string(piece.shape->index) + " could not be picked up";
        return false;
    }
    for (int i = 0; i < kPickupFrames; ++i) step();
    finger = finger + Vec2{0, 40};
    eng.PointerMove(id, finger);
    step();
    return true;
}

// Moves in six equal steps with a frame after each, so the board sees a drag and not a jump: from
// x = 100 to 400 the finger stops at 150, 200 and so on up to 400. The caller's finger ends
// exactly on the target, ready for the release.
void MoveTo(engine::Engine& eng, const StepFn& step, int id, Vec2& finger, Vec2 to) {
    const Vec2 from = finger;
    for (int i = 1; i <= kMoveSteps; ++i) {
        finger = Vec2::Lerp(from, to, float(i) / kMoveSteps);
        eng.PointerMove(id, finger);
        step();
    }
    finger = to;
}

}  // namespace

// Call it only after the pickup animation, when the distance between finger and piece no longer
// changes. For example, with the board unscaled, a finger at (300, 200), the anchor tile at (320,
// 280) and the cell at (500, 700), the gap is (180, 420) and the finger must go to (480, 620). The
// anchor is the piece's first tile; a piece without tiles makes at(0) throw.
Vec2 FingerPointToDrop(const Arena& arena, const Arena::ShapeObject& held, Vec2 finger, CellPos target) {
    // The held piece moves with the finger: shift the finger by what still separates the
    // anchor tile from the cell's reference point, measured in the board's own coordinates.
    Node* board = arena.RectT();
    Node* tile = held.tiles.at(0)->node();
    const Vec2 anchor = board->InverseTransformPoint(tile->TransformPoint(tile->rect().center()));
    const Vec2 cell = board->InverseTransformPoint(CellScreenPoint(arena, target));
    return board->TransformPoint(board->InverseTransformPoint(finger) + (cell - anchor));
}

// Piece and cell are checked before the first press, so a bad argument leaves the board untouched.
// True means only that the drag was carried out; the board may still have refused the piece.
bool PlacePiece(engine::Engine& eng, Arena& arena, int k, CellPos target, const StepFn& step, std::string& error,
                int pointerId) {
    Arena::ShapeObject* piece = Piece(arena, k, error);
    if (!piece) return false;
    if (!arena.GetGridTileAt(target)) {
        error = "there is no board cell at " + target.ToString();
        return false;
    }
    Vec2 finger;
    if (!PickUp(eng, arena, *piece, step, pointerId, finger, error)) return false;
    // The drop point depends on where PickUp left the finger. It is computed and passed by value
    // before MoveTo starts to change finger.
    MoveTo(eng, step, pointerId, finger, FingerPointToDrop(arena, *piece, finger, target));
    eng.PointerUp(pointerId, finger);
    // The release is handled in this frame, so the board's state can be read as soon as the
    // function returns.
    step();
    return true;
}

bool ReturnPiece(engine::Engine& eng, Arena& arena, int k, const StepFn& step, std::string& error) {
    Arena::ShapeObject* piece = Piece(arena, k, error);
    if (!piece) return false;
    Vec2 finger;
    if (!PickUp(eng, arena, *piece, step, 0, finger, error)) return false;
    // Far below the screen: the anchor tile lies outside the grid area whatever the piece's size.
    MoveTo(eng, step, 0, finger, {finger.x, -2 * engine::Engine::kDesignHeight});
    eng.PointerUp(0, finger);
    step();
    return true;
}

bool Solve(engine::Engine& eng, Arena& arena, const StepFn& step, std::string& error) {
    if (!arena.activeLevelData) {
        error = "no level is on the board";
        return false;
    }
    const LevelData& level = *arena.activeLevelData;
    // The level's own solution is always there; the solver confirms the board's rule agrees.
    std::vector<SolvedPiece> places;
    for (const LevelData::Shape& s : level.Shapes()) places.push_back({s.index, s.Anchor()});
    try {
        // One solution is enough, so the search may stop at the first. If it finds none or throws,
        // the level's own anchors collected above stay in use.
        SolveOptions o;
        o.limit = 1;
        SolveResult r = SolveLevel(level, o);
        if (r.solution) places = *r.solution;
        else platform::Log::Warning("[Harness] the solver finds no solution; using the level's own");
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[Harness] the solver failed (") + e.what() + "); using the level's own solution");
    }
    // Reads the saved placements, which hold an entry only for pieces on the grid. A piece in the
    // tray and a board without save data both give nullopt.
    auto placedAt = [&](int k) -> std::optional<CellPos> {
        if (!arena.m_levelSaveData) return std::nullopt;
        auto it = arena.m_levelSaveData->placedCellPositions.find(k);
        if (it == arena.m_levelSaveData->placedCellPositions.end()) return std::nullopt;
        return it->second;
    };
    // Every misplaced piece comes off before any is placed. In a single pass, piece 0 could be
    // refused because piece 1 still lies on its cells. Pieces already on their anchor stay where
    // they are.
    for (const SolvedPiece& p : places) {
        auto at = placedAt(p.index);
        if (at && !(*at == p.anchor) && !ReturnPiece(eng, arena, p.index, step, error)) return false;
    }
    for (const SolvedPiece& p : places) {
        // A complete board takes no more input, so going on would make PickUp fail and turn
        // success into an error.
        if (arena.IsLevelCompleted()) break;
        auto at = placedAt(p.index);
        if (at && *at == p.anchor) continue;
        if (!PlacePiece(eng, arena, p.index, p.anchor, step, error)) return false;
        // PlacePiece does not report a refusal, so the landing is checked here. A missing entry
        // counts as a mismatch as well. Once the level is complete, that alone is taken as
        // success.
        if (!arena.IsLevelCompleted() && !(placedAt(p.index) == std::optional<CellPos>(p.anchor))) {
            error = "piece " + std::to_string(p.index) + " did not land on " + p.anchor.ToString();
            return false;
        }
    }
    if (!arena.IsLevelCompleted()) {
        error = "every piece was placed but the level is not complete";
        return false;
    }
    return true;
}

namespace {
// As a scene switch does, and until their hide effects have ended, so nothing covers the board.
void CloseAllPanels(Harness& h) {
    // Must run before the new scene is loaded and played, since an open panel could catch the
    // presses meant for the board. Without a manager there is nothing to close.
    if (!Tovrel::GuiManager::Exists()) return;
    Tovrel::GuiManager::Instance()->CloseAllUi();
    // The limit of 120 frames keeps a panel that never finishes hiding from stalling the script.
    // The manager is looked up again each round and not held across a step.
    for (int i = 0; i < 120 && Tovrel::GuiManager::Exists() && Tovrel::GuiManager::Instance()->GetActivePanelCnt() > 0; ++i)
        h.Step(Harness::kFrame);
}
}  // namespace

void RegisterPlayCommands() {
    // The command line's --play and --play-text, for scripts that start elsewhere.
    Harness::Register("play", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (c.args.size() != 1) {
            err = "usage: play BUNDLE/PACK/LEVEL";
            return false;
        }
        CloseAllPanels(h);
        if (!StartPlay(h.engine(), c.args[0], err)) return false;
        // This frame lets the new board set up its level, so that the next command finds its
        // pieces.
        h.Step(Harness::kFrame);
        return true;
    });
    Harness::Register("play-text", [](Harness& h, const Harness::Call& c, std::string& err) {
        // The text is taken from rest and not from args, so it need not be a single argument.
        if (c.rest.empty()) {
            err = "usage: play-text \"LEVEL TEXT\"";
            return false;
        }
        CloseAllPanels(h);
        if (!StartPlayText(h.engine(), c.rest, err)) return false;
        h.Step(Harness::kFrame);
        return true;
    });
    Harness::Register("place-piece", [](Harness& h, const Harness::Call& c, std::string& err) {
        int v[3];
        if (c.args.size() != 3) {
            err = "usage: place-piece K X Y";
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            // Each argument must be a number to its last character. Negative values pass here; a
            // negative K is then refused by Piece.
            auto [p, ec] = std::from_chars(c.args[i].data(), c.args[i].data() + c.args[i].size(), v[i]);
            if (ec != std::errc() || p != c.args[i].data() + c.args[i].size()) {
                err = "not a number: " + c.args[i];
                return false;
            }
        }
        Arena* arena = FindArena(h.engine());
        if (!arena) {
            err = "there is no board";
            return false;
        }
        if (!arena->activeLevelData) h.Step(Harness::kFrame);  // the board sets up before its first frame
        const CellPos target(v[1], v[2]);
        if (!PlacePiece(h.engine(), *arena, v[0], target, [&h] { h.Step(Harness::kFrame); }, err)) return false;
        // PlacePiece has already checked K against the list, so the index is in range; the empty
        // test covers a board that dropped its pieces while the frames ran.
        const Arena::ShapeObject* piece = arena->shapeObjects.empty() ? nullptr : arena->shapeObjects[size_t(v[0])].get();
        std::optional<CellPos> at;
        if (arena->m_levelSaveData)
            if (auto it = arena->m_levelSaveData->placedCellPositions.find(v[0]); it != arena->m_levelSaveData->placedCellPositions.end())
                at = it->second;
        // A refused piece is a valid outcome, so the command succeeds either way and only the log
        // tells them apart. The cell logged for a landing is the one the board recorded, not the
        // one asked for.
        if (piece && piece->isOnGrid && at)
            platform::Log::Info("[Harness] piece " + std::to_string(v[0]) + " landed on " + at->ToString());
        else
            platform::Log::Info("[Harness] piece " + std::to_string(v[0]) + " was refused at " + target.ToString() +
                                " and went back to the tray");
        return true;
    });
    Harness::Register("solve", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (!c.args.empty()) {
            err = "usage: solve";
            return false;
        }
        Arena* arena = FindArena(h.engine());
        if (!arena) {
            err = "there is no board";
            return false;
        }
        // Solve reports an error when no level is on the board, so a scene that has just been
        // loaded gets its setup frame first.
        if (!arena->activeLevelData) h.Step(Harness::kFrame);
        return Solve(h.engine(), *arena, [&h] { h.Step(Harness::kFrame); }, err);
    });
}

}  // namespace play
}  // namespace app
