#include "app/scenes/TutorialHand.h"

#include <algorithm>

#include "app/harness/PointerDriver.h"
#include "board/Tile.h"
#include "data/Global.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/Tween.h"
#include "framework/LayoutDirection.h"
#include "framework/Palette.h"

namespace app {

using engine::Color;
using engine::Node;
using engine::PolygonGraphic;
using engine::Vec2;

namespace {

// The hand's box in design units, and where the index fingertip lies in it (0..1).
constexpr Vec2 kHandSize{96, 128};
constexpr Vec2 kFingertip{0.36f, 0.99f};
constexpr float kOutline = 0.035f;  // of the box
constexpr float kPressedScale = 0.85f;

// A rounded rectangle in the box's 0..1 units, grown by g on every side.
std::vector<Vec2> Part(float x0, float y0, float x1, float y1, float radius, float g = 0) {
    return engine::RoundPolygon({{x0 - g, y0 - g}, {x1 + g, y0 - g}, {x1 + g, y1 + g}, {x0 - g, y1 + g}}, radius + g, 4);
}

// The thumb: a rounded bar from the palm out to the upper left.
std::vector<Vec2> Thumb(float g = 0) {
    const Vec2 a{0.33f, 0.22f}, b{0.07f, 0.50f};
    Vec2 d = b - a;
    d = d / d.Length();
    const Vec2 n{-d.y, d.x};
    const float w = 0.075f + g;
    return engine::RoundPolygon({a - n * w - d * g, a + n * w - d * g, b + n * w + d * g, b - n * w + d * g}, w * 0.9f, 4);
}

std::vector<PolygonGraphic::Poly> HandArt() {
    const Color ink = palette::Colour(palette::Ink::Ink);
    const Color skin = Color::White();
    const Color cuff = palette::Colour(palette::Ink::SkyBlue);
    // Palm, four fingers (the index finger straight up), thumb, then the sleeve's cuff.
    auto parts = [](float g) {
        return std::vector<std::vector<Vec2>>{
            Part(0.27f, 0.10f, 0.88f, 0.56f, 0.12f, g), Part(0.27f, 0.46f, 0.45f, 0.99f, 0.09f, g),
            Part(0.45f, 0.40f, 0.61f, 0.74f, 0.08f, g), Part(0.61f, 0.38f, 0.75f, 0.69f, 0.07f, g),
            Part(0.75f, 0.35f, 0.88f, 0.63f, 0.065f, g), Thumb(g),
        };
    };
    std::vector<PolygonGraphic::Poly> out;
    // Every outline first, then every fill: the outline goes round the whole hand only.
    for (auto& p : parts(kOutline)) out.push_back({std::move(p), ink});
    out.push_back({Part(0.31f, 0.0f, 0.86f, 0.14f, 0.03f, kOutline), ink});
    for (auto& p : parts(0)) out.push_back({std::move(p), skin});
    out.push_back({Part(0.31f, 0.0f, 0.86f, 0.14f, 0.03f), cuff});
    // Creases between the folded fingers.
    for (float x : {0.61f, 0.75f}) out.push_back({{{x - 0.006f, 0.44f}, {x + 0.006f, 0.44f}, {x + 0.006f, 0.60f}, {x - 0.006f, 0.60f}}, ink});
    return out;
}

// Where the piece belongs on the screen: the middle of its cells in the level's solution.
Vec2 PlaceOnScreen(const Arena& arena, const LevelData::Shape& shape) {
    Vec2 sum{0, 0};
    for (const CellPos& c : shape.cellPositions) sum += play::CellScreenPoint(arena, c);
    return sum / static_cast<float>(std::max<size_t>(1, shape.cellPositions.size()));
}

// The piece as it lies on the board, in screen points around `centre`: one polygon per cell,
// in the piece's colour, faint, for the hand to carry.
std::vector<PolygonGraphic::Poly> GhostArt(const Arena& arena, const Arena::ShapeObject& piece, Vec2 centre) {
    Color colour = palette::Colour(palette::Ink::PieceGrey);
    if (!piece.tiles.empty() && piece.tiles[0] && piece.tiles[0]->tileBkg) colour = piece.tiles[0]->tileBkg->color();
    std::vector<PolygonGraphic::Poly> out;
    for (const CellPos& c : piece.shape->cellPositions) {
        const auto* cell = arena.nodes.GetGridTileAt(c);
        Node* tile = cell ? cell->tile : nullptr;
        auto* g = tile ? tile->GetComponent<PolygonGraphic>() : nullptr;
        if (!g || g->polys.empty()) continue;
        const engine::Rect r = tile->rect();
        const engine::Affine m = tile->WorldMatrix();
        std::vector<Vec2> poly;
        for (const Vec2& p : g->polys[0].points) poly.push_back(m.Apply(Vec2(r.x + p.x * r.width, r.y + p.y * r.height)) - centre);
        out.push_back({std::move(poly), colour.WithAlpha(0.6f)});
    }
    return out;
}

// The screen box round some nodes' rects.
engine::Rect ScreenBox(const std::vector<const Node*>& nodes) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Node* n : nodes) {
        Vec2 c[4];
        n->GetWorldCorners(c);
        for (Vec2 p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return x1 < x0 ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// Where the piece lies in the tray and where on the board, as drawn.
engine::Rect TrayBox(const Arena::ShapeObject& piece) {
    std::vector<const Node*> tiles;
    for (const Tile* t : piece.tiles)
        if (t) tiles.push_back(t->RectT());
    return ScreenBox(tiles);
}
engine::Rect BoardBox(const Arena& arena, const LevelData::Shape& shape) {
    std::vector<const Node*> cells;
    for (const CellPos& c : shape.cellPositions)
        if (const auto* cell = arena.nodes.GetGridTileAt(c); cell && cell->tile) cells.push_back(cell->tile);
    return ScreenBox(cells);
}

const Arena::ShapeObject* FirstPieceInTray(const Arena& arena) {
    for (const auto& p : arena.nodes.shapeObjects)
        if (p && !p->isOnGrid) return p.get();
    return nullptr;
}

}  // namespace

bool TutorialHand::IsDue(const Arena& arena) {
    if (arena.levelOverride || !arena.activeLevelData || arena.IsLevelCompleted()) return false;
    Global& g = Global::Instance();
    if (g.TutorialDone() || g.SelBundle() != 0 || g.SelPack() != 0 || g.SelLevel() != 0) return false;
    // A save from before the lesson existed: a player who has passed a level needs none.
    if (g.GetCompleteLevelsCnt() > 0) return false;
    return FirstPieceInTray(arena) != nullptr;
}

Node* TutorialHand::BuildHand(Node* parent) {
    Node* hand = parent->CreateChild("Hand");
    // The piece it carries, drawn below the hand.
    Node* ghost = hand->CreateChild("Piece");
    ghost->SetAnchors(kFingertip, kFingertip);
    ghost->SetSizeDelta({0, 0});
    auto* ghostArt = ghost->AddComponent<PolygonGraphic>();
    ghostArt->raycastTarget = false;
    Node* art = hand->CreateChild("Art");
    art->StretchToParent();
    hand->SetAnchors({0, 0}, {0, 0});
    hand->SetPivot(kFingertip);
    hand->SetSizeDelta(kHandSize);
    // Placed in screen points: the board it points at keeps its layout in every language.
    hand->AddComponent<Tovrel::KeepLeftToRight>();
    hand->AddComponent<engine::AlphaGroup>()->interactable = false;
    auto* drawn = art->AddComponent<PolygonGraphic>();
    drawn->scaleToRect = true;
    drawn->raycastTarget = false;
    drawn->SetPolys(HandArt());
    hand->SetActive(false);
    return hand;
}

void TutorialHand::Start() {
    engine::WeakRef<TutorialHand> self(this);
    if (auto* eng = engine::Engine::Current())
        m_pressListener = eng->onPointerPressed.AddListener([self, eng](int, Vec2) {
            // After the board has seen the press: a piece picked up ends the lesson.
            eng->Post([self] {
                TutorialHand* t = self.get();
                if (t && !t->m_over && t->arena && t->arena->drag.activeShapeObject) t->End();
            });
        });
    StartCoroutine(Lesson());
}

void TutorialHand::OnDestroy() {
    if (auto* eng = engine::Engine::Current(); eng && m_pressListener) eng->onPointerPressed.RemoveListener(m_pressListener);
    m_pressListener = 0;
}

void TutorialHand::End() {
    m_over = true;
    if (Node* hand = node() ? node()->Find("Hand") : nullptr) {
        engine::tween::Kill(hand);
        if (auto* g = hand->GetComponent<engine::AlphaGroup>()) engine::tween::Kill(g);
        hand->SetActive(false);
    }
    engine::MarkDirty();
}

engine::Task TutorialHand::Lesson() {
    // The board sets its level up in its own first frame.
    co_await engine::NextFrame{};
    Node* hand = node() ? node()->Find("Hand") : nullptr;
    Arena* board = arena.get();
    if (!hand || !board || !IsDue(*board)) {
        End();
        co_return;
    }
    auto* group = hand->GetComponent<engine::AlphaGroup>();
    while (!m_over) {
        board = arena.get();
        const Arena::ShapeObject* piece = board ? FirstPieceInTray(*board) : nullptr;
        if (!piece) break;
        const Vec2 place = PlaceOnScreen(*board, *piece->shape);
        const Vec2 finger = play::SlotScreenPoint(*piece);
        // The piece starts as it lies in the tray, at its size and place there, and grows to
        // its size on the board along the way, as a dragged piece does: never board-sized over
        // the tray. The tray's own scale is not that ratio: its tiles are of another size.
        const engine::Rect inTray = TrayBox(*piece), onBoard = BoardBox(*board, *piece->shape);
        const float tray = std::clamp(onBoard.width > 0 && inTray.width > 0 ? inTray.width / onBoard.width
                                                                             : board->nodes.shapeScale,
                                      0.05f, 1.0f);
        // The art lies round `place`; this puts the scaled art's box on the tray piece's.
        const Vec2 fromFinger = inTray.center() - finger - (onBoard.center() - place) * tray;
        if (auto* ghost = hand->Find("Piece")) {
            ghost->GetComponent<PolygonGraphic>()->SetPolys(GhostArt(*board, *piece, place));
            ghost->SetLocalScale({tray, tray, 1});
            ghost->SetAnchoredPosition(fromFinger);
        }
        hand->SetAnchoredPosition(finger);
        hand->SetLocalScale({1, 1, 1});
        group->SetAlpha(0);
        hand->SetActive(true);
        engine::tween::Fade(group, 1, fadeSeconds);
        co_await engine::WaitForSeconds(fadeSeconds);
        // The finger presses; the piece it picks up keeps its size and place.
        Node* ghost = hand->Find("Piece");
        engine::tween::Scale(hand, kPressedScale, pressSeconds);
        if (ghost) {
            engine::tween::Scale(ghost, tray / kPressedScale, pressSeconds);
            engine::tween::AnchorPos(ghost, fromFinger / kPressedScale, pressSeconds);
        }
        co_await engine::WaitForSeconds(pressSeconds);
        if (m_over) break;
        engine::tween::AnchorPos(hand, place, moveSeconds)->SetEase(engine::Ease::InOutQuad);
        if (ghost) {
            engine::tween::Scale(ghost, 1 / kPressedScale, moveSeconds)->SetEase(engine::Ease::InOutQuad);
            engine::tween::AnchorPos(ghost, {0, 0}, moveSeconds)->SetEase(engine::Ease::InOutQuad);
        }
        co_await engine::WaitForSeconds(moveSeconds);
        engine::tween::Scale(hand, 1, pressSeconds);
        if (ghost) engine::tween::Scale(ghost, 1, pressSeconds);
        co_await engine::WaitForSeconds(pressSeconds);
        engine::tween::Fade(group, 0, fadeSeconds);
        co_await engine::WaitForSeconds(fadeSeconds + restSeconds);
    }
    End();
}

}  // namespace app
