// The hands-on half of the board: picking a piece up from the board or the tray, the piece
// following the finger, the search for the cell where it would land with its translucent
// preview there, and the release that snaps it onto the board or sends it back to the tray.
// Every release writes the level in progress.
//
// Animations of one piece never fight: a pickup stops the piece's running return animation
// (the piece is taken from wherever the animation had brought it), and a release ends the
// short pickup animation first, at the place the finger asked for, so a dropped piece is
// never moved afterwards by the tween of its own pickup.
#include <algorithm>
#include <cmath>

#include "audio_fx/SoundManager.h"
#include "board/Arena.h"
#include "rules/Placement.h"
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

void Arena::OnPointerDown(const engine::PointerEvent& e) {
    if (isPointerActive || !activeLevelData || shapeObjects.empty() || m_levelCompleted) return;
    isPointerActive = true;
    activePointerId = e.pointerId;

    bool picked = false;
    if (gridContainer && gridContainer->ContainsScreenPoint(e.position))
        picked = TryStartDraggingShapeOnGrid(e.position);
    else if (shapesContainer && shapesContainer->node()->ContainsScreenPoint(e.position))
        picked = TryStartDraggingShapeInContainer(e.position);
    if (!picked) return;

    activeShapeObjectPlacement = CreateShape(*activeLevelData, *activeShapeObject->shape, false);
    Node* preview = activeShapeObjectPlacement->tileContainer;
    preview->SetName("placement_preview");
    preview->AddComponent<engine::AlphaGroup>()->SetAlpha(shapePlacementAlpha);
    preview->SetActive(false);
    if (activeShapeObject->tileContainerBorder) activeShapeObject->tileContainerBorder->SetActive(true);
}

void Arena::OnDrag(const engine::PointerEvent& e) {
    if (!isPointerActive || e.pointerId != activePointerId || !activeShapeObject) return;
    UpdateActiveShapeObjectPosition(e.position, true);
    std::optional<CellPos> cell = TryGetValidGridCellPos();
    if (!activeShapeObjectPlacement) return;
    activeShapeObjectPlacement->tileContainer->SetActive(cell.has_value());
    if (cell) MoveShapeToGrid(*activeShapeObjectPlacement, *cell);
}

void Arena::OnPointerUp(const engine::PointerEvent& e) {
    if (!isPointerActive || e.pointerId != activePointerId) return;
    if (!activeShapeObject) {
        isPointerActive = false;
        return;
    }
    ShapeObject& piece = *activeShapeObject;
    EndPickupAnimation();
    PlayEffect("shape-placed");

    const int32_t index = piece.shape->index;
    CellPos cell;
    if (TryPlaceActiveShapeOnGrid(cell)) {
        RecordPlacement(index, cell);
        CheckLevelCompleted();
    } else {
        MoveToShapeMarker(piece, true);
        RecordPlacement(index, std::nullopt);
    }
    DisposePlacementPreview();
    isPointerActive = false;
    if (piece.tileContainerBorder) piece.tileContainerBorder->SetActive(false);
    activeShapeObject = nullptr;
}

void Arena::RecordPlacement(int32_t index, std::optional<CellPos> cell) {
    if (!m_levelSaveData) return;
    // A level outside the packs keeps its placements in memory only.
    if (!SaveProgress()) {
        if (cell) m_levelSaveData->board.Place(index, *cell);
        else m_levelSaveData->board.Remove(index);
    } else if (cell) {
        m_levelSaveData->AddPos(index, *cell);
    } else {
        m_levelSaveData->RemovePos(index);
    }
}

// ---- picking up ----

bool Arena::TryStartDraggingShapeOnGrid(Vec2 screenPosition) {
    Vec2 p;
    if (!gridContainer->ScreenPointToLocalPoint(screenPosition, p)) return false;
    GridTile* cell = GetClosestGridTile(p, false, false);
    if (!cell || !cell->placedShape) return false;
    ShapeObject* piece = cell->placedShape;
    RemoveShapeFromGrid(*piece, *cell);
    SetShapeObjectAsActive(*piece, screenPosition);
    return true;
}

bool Arena::TryStartDraggingShapeInContainer(Vec2 screenPosition) {
    Node* tray = shapesContainer->node();
    Vec2 p;
    if (!tray->ScreenPointToLocalPoint(screenPosition, p)) return false;
    // The slots' centres in the tray's own coordinates: the same distances as measuring the
    // press from the tray's top-left corner against the slots' anchored positions.
    ShapeObject* best = nullptr;
    float bestDistance = 0;
    for (auto& piece : shapeObjects) {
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

void Arena::SetShapeObjectAsActive(ShapeObject& shapeObject, Vec2 initialScreenPosition) {
    activeShapeObject = &shapeObject;
    Node* container = shapeObject.tileContainer;
    // A return animation still running is stopped where it is.
    engine::tween::Kill(container);
    m_pickupTween.reset();
    container->SetParent(node(), true);
    container->SetAsLastSibling();
    // The board's tile scale, at once: the scale of the cell under the anchor in the solution.
    GridTile* anchorCell = GetGridTileAt(shapeObject.shape->Anchor());
    if (anchorCell) container->SetLocalScale(anchorCell->tile->localScale());
    UpdateActiveShapeObjectPosition(initialScreenPosition, false);
}

void Arena::UpdateActiveShapeObjectPosition(Vec2 screenPosition, bool rapid) {
    if (!activeShapeObject) return;
    Node* container = activeShapeObject->tileContainer;
    Vec2 p;
    node()->ScreenPointToLocalPoint(screenPosition, p);
    const float h = container->RectSize().y, s = container->localScale().y;
    const Vec2 target = Vec2{p.x, p.y + h * s * 0.5f + kAboveFinger} - AnchorReference(container);
    m_activeTargetPosition = target;
    if (rapid) {
        container->SetAnchoredPosition(target);
    } else {
        m_pickupTween = engine::tween::AnchorPos(container, target, kPickupSeconds);
    }
}

void Arena::EndPickupAnimation() {
    if (m_pickupTween) {
        m_pickupTween->Kill(false);
        m_pickupTween.reset();
    }
    if (activeShapeObject) activeShapeObject->tileContainer->SetAnchoredPosition(m_activeTargetPosition);
}

// ---- where the piece would land ----

Arena::GridTile* Arena::GetGridTileAt(CellPos pos) const {
    if (pos.y < 0 || pos.x < 0 || static_cast<size_t>(pos.y) >= gridTiles.size()) return nullptr;
    const auto& row = gridTiles[static_cast<size_t>(pos.y)];
    if (static_cast<size_t>(pos.x) >= row.size()) return nullptr;
    return row[static_cast<size_t>(pos.x)].get();
}

Vec2 Arena::GridTileReferencePoint(const GridTile& cell) const {
    Vec2 p = cell.tile->anchoredPosition();
    const Geometry* g = activeLevelData ? GeometryFor(*activeLevelData) : nullptr;
    if (!g) return p;
    engine::Vec3 sc = cell.tile->localScale();
    Vec2 rs = cell.tile->RectSize();
    return p + g->ReferenceOffset(cell.cellPos.x, cell.cellPos.y, {rs.x * sc.x, rs.y * sc.y});
}

namespace {
bool PassesOrientation(const CellPos& c, bool check, bool onlyFlipped) { return !check || c.IsFlipped() == onlyFlipped; }
}  // namespace

Arena::GridTile* Arena::GetClosestGridTile(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    GridTile* best = nullptr;
    float bestDistance = 0;
    for (auto& row : gridTiles)
        for (auto& cell : row) {
            if (!cell || !PassesOrientation(cell->cellPos, doTriangleOrientationCheck, onlyFlipped)) continue;
            float d = Vec2::Distance(GridTileReferencePoint(*cell), point);
            if (!best || d < bestDistance) {
                best = cell.get();
                bestDistance = d;
            }
        }
    return best;
}

std::vector<Arena::GridTile*> Arena::GetClosestGridTiles(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    const float maxDistance = gridContainer ? gridContainer->RectSize().y * 0.5f : 0;
    std::vector<std::pair<float, GridTile*>> kept;
    for (auto& row : gridTiles)
        for (auto& cell : row) {
            if (!cell || !PassesOrientation(cell->cellPos, doTriangleOrientationCheck, onlyFlipped)) continue;
            float d = Vec2::Distance(GridTileReferencePoint(*cell), point);
            if (d <= maxDistance) kept.emplace_back(d, cell.get());
        }
    // Sorted nearest first; of cells at exactly the same distance only the first visited stays.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GridTile*> out;
    out.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        if (i == 0 || kept[i].first != kept[i - 1].first) out.push_back(kept[i].second);
    return out;
}

std::optional<CellPos> Arena::TryGetValidGridCellPos() {
    if (!activeShapeObject || activeShapeObject->tiles.empty() || !activeLevelData || !gridContainer) return std::nullopt;
    const Vec2 p = Tovrel::GameTool::SwitchToRect(activeShapeObject->tiles[0]->node(), gridContainer);
    if (!InsideRect(gridContainer->rect(), p)) return std::nullopt;
    const Geometry* g = GeometryFor(*activeLevelData);
    if (!g) return std::nullopt;
    const bool check = g->AnchorNeedsSameOrientation();
    for (GridTile* cell : GetClosestGridTiles(p, check, activeShapeObject->shape->IsAnchorFlipped()))
        if (CanPlaceActiveShapeOnGridAt(cell->cellPos)) return cell->cellPos;
    return std::nullopt;
}

bool Arena::CanPlaceActiveShapeOnGridAt(CellPos gridCellPos) {
    return activeShapeObject && CanPlaceShapeOnGridAt(*activeShapeObject, gridCellPos);
}

bool Arena::CanPlaceShapeOnGridAt(const ShapeObject& shapeObject, CellPos gridCellPos) const {
    if (!activeLevelData || !shapeObject.shape) return false;
    const Geometry* g = GeometryFor(*activeLevelData);
    if (!g) return false;
    const BoardState& board = Board();
    return placement::CanPlaceShapeAt(*activeLevelData, *g, *shapeObject.shape, gridCellPos, [&](CellPos c) {
        return GetGridTileAt(c) && board.IsFree(c);
    });
}

std::optional<std::vector<Arena::GridTile*>> Arena::GetShapeGridTiles(const ShapeObject& shapeObject, CellPos anchorPos,
                                                                      CellPos gridCellPos) {
    if (!activeLevelData || !shapeObject.shape) return std::nullopt;
    const Geometry* g = GeometryFor(*activeLevelData);
    if (!g) return std::nullopt;
    auto cells = placement::ShapeGridCells(*activeLevelData, *g, *shapeObject.shape, anchorPos, gridCellPos);
    if (!cells) return std::nullopt;
    std::vector<GridTile*> out;
    out.reserve(cells->size());
    for (const CellPos& c : *cells) out.push_back(GetGridTileAt(c));
    return out;
}

// ---- dropping ----

bool Arena::TryPlaceActiveShapeOnGrid(CellPos& cellPos) {
    std::optional<CellPos> cell = TryGetValidGridCellPos();
    if (!cell) return false;
    MoveShapeToGrid(*activeShapeObject, *cell);
    cellPos = *cell;
    return true;
}

void Arena::MoveShapeToGrid(ShapeObject& shapeObject, CellPos gridCellPos) {
    GridTile* cell = GetGridTileAt(gridCellPos);
    if (!cell || shapeObject.tiles.empty()) {
        platform::Log::Error("[Arena] no board cell at " + gridCellPos.ToString() + " for piece " +
                             std::to_string(shapeObject.shape ? shapeObject.shape->index : -1));
        return;
    }
    Node* container = shapeObject.tileContainer;
    Node* layer = shapeObject.isActiveShape ? gridPlacedShapesContainer : gridPlacedHintsContainer;
    // Whatever animated the piece before, it lies where it is put from now on.
    if (shapeObject.isActiveShape) engine::tween::Kill(container);
    container->SetParent(layer, true);
    container->SetLocalScale(cell->tile->localScale());
    Vec2 shift = Tovrel::GameTool::SwitchToRect(cell->tile, layer) -
                 Tovrel::GameTool::SwitchToRect(shapeObject.tiles[0]->node(), layer);
    container->SetAnchoredPosition(container->anchoredPosition() + shift);
    if (shapeObject.isActiveShape) ShapePlacedOnGrid(shapeObject, gridCellPos);
}

void Arena::ShapePlacedOnGrid(ShapeObject& shapeObject, CellPos gridCellPos) {
    auto cells = GetShapeGridTiles(shapeObject, shapeObject.shape->Anchor(), gridCellPos);
    if (!cells) {
        platform::Log::Error("[Arena] piece " + std::to_string(shapeObject.shape->index) + " does not lie on the board at " +
                             gridCellPos.ToString());
        return;
    }
    Board().Place(shapeObject.shape->index, gridCellPos);
    ShowCover(*cells);
    shapeObject.isOnGrid = true;
}

bool Arena::RemoveShapeFromGrid(ShapeObject& shapeObject, GridTile& targetGridTile) {
    auto cells = GetShapeGridTiles(shapeObject, targetGridTile.placedShapeTilePos, targetGridTile.cellPos);
    // Held: its cells are free, its place stays in the state until the release decides.
    Board().Lift(shapeObject.shape->index);
    if (cells) {
        ShowCover(*cells);
        for (GridTile* t : *cells)
            if (t) SetDebugText(*t, "");
    }
    return true;
}

void Arena::ShowCover(const std::vector<GridTile*>& cells) {
    const BoardState& board = Board();
    for (GridTile* t : cells) {
        if (!t) continue;
        auto at = board.OccupantAt(t->cellPos);
        const bool known = at && at->piece >= 0 && static_cast<size_t>(at->piece) < shapeObjects.size();
        t->placedShape = known ? shapeObjects[static_cast<size_t>(at->piece)].get() : nullptr;
        if (known) t->placedShapeTilePos = at->pieceCell;
    }
}

void Arena::DisposePlacementPreview() {
    if (!activeShapeObjectPlacement) return;
    ShapeObject& preview = *activeShapeObjectPlacement;
    for (Tile* t : preview.tiles)
        if (t) Tovrel::ObjectPool::ReturnObjectToPool(t->node());
    if (preview.tileContainerBorder) Tovrel::ObjectPool::ReturnChildObjectsToPool(preview.tileContainerBorder);
    Node::Destroy(preview.tileContainer);
    activeShapeObjectPlacement.reset();
}
