// The hands-on half of the board: picking a piece up from the board or the tray, the piece
// following the finger, the search for the cell where it would land with its translucent
// preview there, and the release that snaps it onto the board or sends it back to the tray.
// Every release of a held piece goes to the board, which writes the level in progress. A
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
    BuildCellIndex();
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

    const int32_t index = piece.shape->index;
    CellPos cell;
    if (TryPlaceActiveShapeOnGrid(cell)) {
        if (released) released(index, cell);
    } else {
        m_nodes.MoveToShapeMarker(piece, true);
        if (released) released(index, std::nullopt);
    }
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
    if (!piece) return false;
    m_nodes.RemoveShapeFromGrid(*piece, *cell);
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

namespace {
bool PassesOrientation(const CellPos& c, bool check, bool onlyFlipped) { return !check || c.IsFlipped() == onlyFlipped; }
}  // namespace

ArenaDrag::GridTile* ArenaDrag::GetClosestGridTile(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    GridTile* best = nullptr;
    float bestDistance = 0;
    for (auto& row : m_nodes.gridTiles)
        for (auto& cell : row) {
            if (!cell || !PassesOrientation(cell->cellPos, doTriangleOrientationCheck, onlyFlipped)) continue;
            float d = Vec2::Distance(m_nodes.GridTileReferencePoint(*cell), point);
            if (!best || d < bestDistance) {
                best = cell.get();
                bestDistance = d;
            }
        }
    return best;
}

std::vector<ArenaDrag::GridTile*> ArenaDrag::GetClosestGridTiles(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    const float maxDistance = m_settings.gridContainer ? m_settings.gridContainer->RectSize().y * 0.5f : 0;
    std::vector<std::pair<float, GridTile*>> kept;
    for (auto& row : m_nodes.gridTiles)
        for (auto& cell : row) {
            if (!cell || !PassesOrientation(cell->cellPos, doTriangleOrientationCheck, onlyFlipped)) continue;
            float d = Vec2::Distance(m_nodes.GridTileReferencePoint(*cell), point);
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

std::optional<CellPos> ArenaDrag::TryGetValidGridCellPos() {
    engine::Node* grid = m_settings.gridContainer;
    if (!activeShapeObject || activeShapeObject->tiles.empty() || !m_level || !grid) return std::nullopt;
    const Vec2 p = Tovrel::GameTool::SwitchToRect(activeShapeObject->tiles[0]->node(), grid);
    if (!InsideRect(grid->rect(), p)) return std::nullopt;
    const Geometry* g = GeometryFor(*m_level);
    if (!g) return std::nullopt;
    return NearestFittingCell(p, g->AnchorNeedsSameOrientation(), activeShapeObject->shape->IsAnchorFlipped());
}

void ArenaDrag::BuildCellIndex() {
    CellIndex& x = m_index;
    x.cells.clear();
    x.points.clear();
    for (auto& row : m_nodes.gridTiles)
        for (auto& cell : row)
            if (cell) {
                x.cells.push_back(cell.get());
                x.points.push_back(m_nodes.GridTileReferencePoint(*cell));
            }
    x.fitsFor = nullptr;
    x.built = true;
    if (x.cells.empty()) {
        x.cols = x.rows = 0;
        return;
    }
    Vec2 lo = x.points[0], hi = lo;
    for (const Vec2& p : x.points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // About one cell per bucket: the size of a tile as drawn.
    const engine::Node* t = x.cells[0]->tile;
    const Vec2 rs = t->RectSize();
    const engine::Vec3 sc = t->localScale();
    x.size = std::max({std::fabs(rs.x * sc.x), std::fabs(rs.y * sc.y), 1.0f});
    x.size = std::max(x.size, std::max(hi.x - lo.x, hi.y - lo.y) / 512);  // a bounded bucket grid
    x.origin = lo;
    x.cols = static_cast<int>((hi.x - lo.x) / x.size) + 1;
    x.rows = static_cast<int>((hi.y - lo.y) / x.size) + 1;
    const size_t buckets = static_cast<size_t>(x.cols) * static_cast<size_t>(x.rows);
    std::vector<uint32_t> of(x.cells.size());
    x.bucketStart.assign(buckets + 1, 0);
    for (size_t i = 0; i < x.points.size(); ++i) {
        const int bx = std::clamp(static_cast<int>((x.points[i].x - lo.x) / x.size), 0, x.cols - 1);
        const int by = std::clamp(static_cast<int>((x.points[i].y - lo.y) / x.size), 0, x.rows - 1);
        of[i] = static_cast<uint32_t>(by * x.cols + bx);
        ++x.bucketStart[of[i] + 1];
    }
    for (size_t b = 0; b < buckets; ++b) x.bucketStart[b + 1] += x.bucketStart[b];
    x.bucketCells.assign(x.cells.size(), 0);
    std::vector<uint32_t> fill(x.bucketStart.begin(), x.bucketStart.end() - 1);
    for (size_t i = 0; i < x.cells.size(); ++i) x.bucketCells[fill[of[i]]++] = static_cast<uint32_t>(i);
}

bool ArenaDrag::FitsAt(uint32_t order) {
    CellIndex& x = m_index;
    if (x.fitsFor != activeShapeObject || x.fits.size() != x.cells.size()) {
        x.fits.assign(x.cells.size(), -1);
        x.fitsFor = activeShapeObject;
    }
    int8_t& f = x.fits[order];
    if (f < 0) f = CanPlaceActiveShapeOnGridAt(x.cells[order]->cellPos) ? 1 : 0;
    return f == 1;
}

std::optional<CellPos> ArenaDrag::NearestFittingCell(Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped) {
    if (!m_index.built) BuildCellIndex();
    CellIndex& x = m_index;
    if (x.cells.empty()) return std::nullopt;
    const float maxDistance = m_settings.gridContainer ? m_settings.gridContainer->RectSize().y * 0.5f : 0;
    // Rings of buckets around the point's bucket: once ring k is looked at, every cell not yet
    // seen lies at least k bucket sizes away, so the candidates nearer than that are final and
    // are tried nearest first (of equal distances only the first in visiting order).
    const float fx = std::floor((point.x - x.origin.x) / x.size), fy = std::floor((point.y - x.origin.y) / x.size);
    const float far = static_cast<float>(x.cols + x.rows) + 2;
    const int bx = static_cast<int>(std::clamp(fx, -far, far)), by = static_cast<int>(std::clamp(fy, -far, far));
    x.pending.clear();
    bool tried = false;
    float lastD = 0;
    auto visit = [&](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= x.cols || cy >= x.rows) return;
        const size_t b = static_cast<size_t>(cy) * static_cast<size_t>(x.cols) + static_cast<size_t>(cx);
        for (uint32_t k = x.bucketStart[b]; k < x.bucketStart[b + 1]; ++k) {
            const uint32_t i = x.bucketCells[k];
            if (doTriangleOrientationCheck && x.cells[i]->cellPos.IsFlipped() != onlyFlipped) continue;
            const float d = Vec2::Distance(x.points[i], point);
            if (d <= maxDistance) x.pending.push_back({d, i});
        }
    };
    for (int k = 0;; ++k) {
        if (k == 0) {
            visit(bx, by);
        } else {
            for (int i = -k; i <= k; ++i) {
                visit(bx + i, by - k);
                visit(bx + i, by + k);
            }
            for (int j = -k + 1; j <= k - 1; ++j) {
                visit(bx - k, by + j);
                visit(bx + k, by + j);
            }
        }
        const bool all = bx - k <= 0 && by - k <= 0 && bx + k >= x.cols - 1 && by + k >= x.rows - 1;
        const float sure = static_cast<float>(k) * x.size;
        auto ready = std::partition(x.pending.begin(), x.pending.end(),
                                    [&](const CellIndex::Candidate& c) { return all || c.d < sure; });
        std::sort(x.pending.begin(), ready, [](const CellIndex::Candidate& a, const CellIndex::Candidate& b) {
            return a.d < b.d || (a.d == b.d && a.order < b.order);
        });
        for (auto it = x.pending.begin(); it != ready; ++it) {
            if (tried && it->d == lastD) continue;
            tried = true;
            lastD = it->d;
            if (FitsAt(it->order)) return x.cells[it->order]->cellPos;
        }
        x.pending.erase(x.pending.begin(), ready);
        if (all || sure > maxDistance) return std::nullopt;
    }
}

bool ArenaDrag::CanPlaceActiveShapeOnGridAt(CellPos gridCellPos) {
    return activeShapeObject && CanPlaceShapeOnGridAt(*activeShapeObject, gridCellPos);
}

bool ArenaDrag::CanPlaceShapeOnGridAt(const ShapeObject& shapeObject, CellPos gridCellPos) const {
    if (!m_level || !shapeObject.shape) return false;
    const Geometry* g = GeometryFor(*m_level);
    if (!g) return false;
    const BoardState& board = m_nodes.Board();
    return placement::CanPlaceShapeAt(*m_level, *g, *shapeObject.shape, gridCellPos, [&](CellPos c) {
        return m_nodes.GetGridTileAt(c) && board.IsFree(c);
    });
}

// ---- dropping ----

bool ArenaDrag::TryPlaceActiveShapeOnGrid(CellPos& cellPos) {
    std::optional<CellPos> cell = TryGetValidGridCellPos();
    if (!cell) return false;
    m_nodes.MoveShapeToGrid(*activeShapeObject, *cell);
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
    m_index = CellIndex{};
    m_previewCell.reset();
    m_pickupTween.reset();
    activeShapeObject = nullptr;
    isPointerActive = false;
}
