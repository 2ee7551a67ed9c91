// The hands-on half of the board: picking a piece up from the board or the tray, the piece
// following the finger, the search for the cell where it would land with its translucent
// preview there, and the release that snaps it onto the board or sends it back to the tray.
// The drag yields moves and the board applies them (lift, drop, return): the drag writes no
// state, and where a piece lands is the landing rule's (rules/Landing.h). A
// tray piece is taken up by the press; a piece on the board only by the drag that follows
// (the engine's drag threshold), so a tap leaves it where it lies.
//
// Animations of one piece never fight: a pickup stops the piece's running return animation
// (the piece is taken from wherever the animation had brought it), and a release ends the
// short pickup animation first, at the place the finger asked for, so a dropped piece is
// never moved afterwards by the tween of its own pickup.
#include <algorithm>
#include <cmath>

#include "audio_fx/SoundManager.h"
#include "board/ArenaDrag.h"
#include "framework/GameTool.h"
#include "platform/Log.h"

using engine::Node;
using engine::Vec2;

namespace {

// The held piece floats this far above the finger, so the finger does not hide it.
constexpr float kAboveFinger = 100;
constexpr float kPickupSeconds = 0.1f;

// The offset between a node's anchored position and its pivot in its parent's coordinates;
// fixed for a given parent rect and anchors.
Vec2 AnchorReference(const Node* n) {
    engine::Vec3 lp = n->localPosition();
    return Vec2{lp.x, lp.y} - n->anchoredPosition();
}

bool InsideRect(const engine::Rect& r, Vec2 p) {
    // Left and bottom edges inside, right and top edges outside.
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

void PlayEffect(const char* name) {
    if (Tovrel::SoundManager::Exists()) Tovrel::SoundManager::Instance()->PlayEffect(name);
}

}  // namespace

// ---- pointer events ----

void ArenaDrag::OnPointerDown(const engine::PointerEvent& e) {
    if (isPointerActive || !m_level) return;
    isPointerActive = true;
    activePointerId = e.pointerId;

    const ArenaSettings& s = m_settings;
    if (s.gridContainer && s.gridContainer->ContainsScreenPoint(e.position)) {
        // A placed piece waits for the drag to begin: a tap leaves it where it lies.
        m_pressOnGrid = e.position;
        return;
    }
    if (s.shapesContainer && s.shapesContainer->node()->ContainsScreenPoint(e.position) &&
        TryStartDraggingShapeInContainer(e.position))
        BeginHold();
}

void ArenaDrag::BeginHold() {
    // The held piece has left its cells by now: what it fits on is learnt from here on.
    RefreshCells();
    m_previewCell.reset();
    activeShapeObjectPlacement = m_nodes.CreateShape(*m_level, *activeShapeObject->shape, false);
    Node* preview = activeShapeObjectPlacement->tileContainer;
    preview->SetName("placement_preview");
    preview->AddComponent<engine::AlphaGroup>()->SetAlpha(m_settings.shapePlacementAlpha);
    preview->SetActive(false);
    if (activeShapeObject->tileContainerBorder) activeShapeObject->tileContainerBorder->SetActive(true);
}

void ArenaDrag::OnDrag(const engine::PointerEvent& e) {
    if (!isPointerActive || e.pointerId != activePointerId) return;
    if (m_pressOnGrid) {
        // The drag has begun: the placed piece under the press is lifted towards the finger.
        const Vec2 press = *m_pressOnGrid;
        m_pressOnGrid.reset();
        if (TryStartDraggingShapeOnGrid(press, e.position)) BeginHold();
    }
    if (!activeShapeObject) return;
    UpdateActiveShapeObjectPosition(e.position, true);
    std::optional<CellPos> cell = TryGetValidGridCellPos();
    if (!activeShapeObjectPlacement) return;
    activeShapeObjectPlacement->tileContainer->SetActive(cell.has_value());
    // Put again on the cell where it lies, the preview would only gather rounding noise and
    // be drawn anew each event.
    if (cell && cell != m_previewCell) m_nodes.MoveShapeToGrid(*activeShapeObjectPlacement, *cell);
    m_previewCell = cell;
}

void ArenaDrag::OnPointerUp(const engine::PointerEvent& e) {
    if (!isPointerActive || e.pointerId != activePointerId) return;
    if (!activeShapeObject) {
        // Nothing held, or a placed piece tapped: it stays, unsaved and unheard.
        m_pressOnGrid.reset();
        isPointerActive = false;
        return;
    }
    ShapeObject& piece = *activeShapeObject;
    EndPickupAnimation();
    PlayEffect("shape-placed");

    // A drop the board refuses sends the piece back like a release anywhere else.
    CellPos cell;
    if (!TryPlaceActiveShapeOnGrid(cell)) Play(Move::Return(piece.shape->index));
    DisposePlacementPreview();
    isPointerActive = false;
    if (piece.tileContainerBorder) piece.tileContainerBorder->SetActive(false);
    activeShapeObject = nullptr;
}

// ---- picking up ----

bool ArenaDrag::TryStartDraggingShapeOnGrid(Vec2 screenPosition) { return TryStartDraggingShapeOnGrid(screenPosition, screenPosition); }

bool ArenaDrag::TryStartDraggingShapeOnGrid(Vec2 pressPosition, Vec2 fingerPosition) {
    GridTile* cell = nullptr;
    ShapeObject* piece = PlacedShapeNear(pressPosition, cell);
    if (!piece || !Play(Move::Lift(piece->shape->index))) return false;
    SetShapeObjectAsActive(*piece, fingerPosition);
    return true;
}

ArenaDrag::ShapeObject* ArenaDrag::PlacedShapeNear(Vec2 screenPosition, GridTile*& cell) {
    Vec2 p;
    if (!m_settings.gridContainer->ScreenPointToLocalPoint(screenPosition, p)) return nullptr;
    cell = GetClosestGridTile(p, false, false);
    return cell ? m_nodes.PlacedShape(*cell) : nullptr;
}

bool ArenaDrag::TryStartDraggingShapeInContainer(Vec2 screenPosition) {
    Node* tray = m_settings.shapesContainer->node();
    Vec2 p;
    if (!tray->ScreenPointToLocalPoint(screenPosition, p)) return false;
    // The slots' centres in the tray's own coordinates: the same distances as measuring the
    // press from the tray's top-left corner against the slots' anchored positions.
    ShapeObject* best = nullptr;
    float bestDistance = 0;
    for (auto& piece : m_nodes.shapeObjects) {
        if (!piece->shapeContainerMarker) continue;
        float d = Vec2::Distance(Tovrel::GameTool::SwitchToRect(piece->shapeContainerMarker, tray), p);
        if (!best || d < bestDistance) {
            best = piece.get();
            bestDistance = d;
        }
    }
    if (!best || best->isOnGrid) return false;
    SetShapeObjectAsActive(*best, screenPosition);
    return true;
}

void ArenaDrag::SetShapeObjectAsActive(ShapeObject& shapeObject, Vec2 initialScreenPosition) {
    activeShapeObject = &shapeObject;
    Node* container = shapeObject.tileContainer;
    // A return animation still running is stopped where it is.
    engine::tween::Kill(container);
    m_pickupTween.reset();
    container->SetParent(m_board.node(), true);
    container->SetAsLastSibling();
    // The board's tile scale, at once: the scale of the cell under the anchor in the solution.
    GridTile* anchorCell = m_nodes.GetGridTileAt(shapeObject.shape->Anchor());
    if (anchorCell) container->SetLocalScale(anchorCell->tile->localScale());
    UpdateActiveShapeObjectPosition(initialScreenPosition, false);
}

void ArenaDrag::UpdateActiveShapeObjectPosition(Vec2 screenPosition, bool rapid) {
    if (!activeShapeObject) return;
    Node* container = activeShapeObject->tileContainer;
    Vec2 p;
    m_board.node()->ScreenPointToLocalPoint(screenPosition, p);
    const float h = container->RectSize().y, s = container->localScale().y;
    const Vec2 target = Vec2{p.x, p.y + h * s * 0.5f + kAboveFinger} - AnchorReference(container);
    m_activeTargetPosition = target;
    if (rapid) {
        container->SetAnchoredPosition(target);
    } else {
        m_pickupTween = engine::tween::AnchorPos(container, target, kPickupSeconds);
    }
}

void ArenaDrag::EndPickupAnimation() {
    if (m_pickupTween) {
        m_pickupTween->Kill(false);
        m_pickupTween.reset();
    }
    if (activeShapeObject) activeShapeObject->tileContainer->SetAnchoredPosition(m_activeTargetPosition);
}

// ---- where the piece would land ----

void ArenaDrag::RefreshCells() {
    m_cellsSet = true;
    const Geometry* g = m_level ? GeometryFor(*m_level) : nullptr;
    std::vector<CellPos> cells;
    std::vector<Vec2> points;
    float bucket = 1;
    for (auto& row : m_nodes.gridTiles)
        for (auto& cell : row)
            if (cell) {
                cells.push_back(cell->cellPos);
                points.push_back(m_nodes.GridTileReferencePoint(*cell));
                if (cells.size() == 1) {
                    // About one cell per bucket: the size of a tile as drawn.
                    const Vec2 rs = cell->tile->RectSize();
                    const engine::Vec3 sc = cell->tile->localScale();
                    bucket = std::max(std::fabs(rs.x * sc.x), std::fabs(rs.y * sc.y));
                }
            }
    m_cells.Set(g ? *g : geometries::Square(), std::move(cells), std::move(points), bucket);
}

ArenaDrag::GridTile* ArenaDrag::TileOf(size_t i) const { return m_nodes.GetGridTileAt(m_cells.CellAt(i)); }

landing::Filter ArenaDrag::FilterOf(bool doTriangleOrientationCheck, bool onlyFlipped) {
    if (!doTriangleOrientationCheck) return {};
    return {onlyFlipped ? 1 : 0};
}

ArenaDrag::GridTile* ArenaDrag::GetClosestGridTile(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    RefreshCells();
    auto i = m_cells.Nearest(point, FilterOf(doTriangleOrientationCheck, onlyFlipped));
    return i ? TileOf(*i) : nullptr;
}

std::vector<ArenaDrag::GridTile*> ArenaDrag::GetClosestGridTiles(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    RefreshCells();
    std::vector<GridTile*> out;
    for (size_t i : m_cells.Candidates(point, Radius(), FilterOf(doTriangleOrientationCheck, onlyFlipped))) out.push_back(TileOf(i));
    return out;
}

std::optional<CellPos> ArenaDrag::TryGetValidGridCellPos() {
    engine::Node* grid = m_settings.gridContainer;
    if (!activeShapeObject || activeShapeObject->tiles.empty() || !m_level || !grid) return std::nullopt;
    const Vec2 p = Tovrel::GameTool::SwitchToRect(activeShapeObject->tiles[0]->node(), grid);
    if (!InsideRect(grid->rect(), p)) return std::nullopt;
    const Geometry* g = GeometryFor(*m_level);
    if (!g) return std::nullopt;
    return LandingCell(p, landing::ForPiece(*g, *activeShapeObject->shape));
}

std::optional<CellPos> ArenaDrag::NearestFittingCell(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    return LandingCell(point, FilterOf(doTriangleOrientationCheck, onlyFlipped));
}

std::optional<CellPos> ArenaDrag::LandingCell(Vec2 point, landing::Filter filter) {
    if (!activeShapeObject) return std::nullopt;
    if (!m_cellsSet) RefreshCells();
    return m_cells.LandingCell(m_nodes.Board(), activeShapeObject->shape->index, point, Radius(), filter);
}

float ArenaDrag::Radius() const { return landing::Radius(m_settings.gridContainer ? m_settings.gridContainer->RectSize() : Vec2{}); }

bool ArenaDrag::CanPlaceActiveShapeOnGridAt(CellPos gridCellPos) {
    return activeShapeObject && CanPlaceShapeOnGridAt(*activeShapeObject, gridCellPos);
}

bool ArenaDrag::CanPlaceShapeOnGridAt(const ShapeObject& shapeObject, CellPos gridCellPos) const {
    return shapeObject.shape && m_nodes.Board().Fits(shapeObject.shape->index, gridCellPos);
}

// ---- dropping ----

bool ArenaDrag::TryPlaceActiveShapeOnGrid(CellPos& cellPos) {
    std::optional<CellPos> cell = TryGetValidGridCellPos();
    if (!cell || !Play(Move::Drop(activeShapeObject->shape->index, *cell))) return false;
    cellPos = *cell;
    return true;
}

void ArenaDrag::DisposePlacementPreview() {
    if (!activeShapeObjectPlacement) return;
    m_nodes.DisposeShape(*activeShapeObjectPlacement);
    activeShapeObjectPlacement.reset();
}

void ArenaDrag::Reset() {
    m_pressOnGrid.reset();
    DisposePlacementPreview();
    m_cellsSet = false;
    m_previewCell.reset();
    m_pickupTween.reset();
    activeShapeObject = nullptr;
    isPointerActive = false;
}
