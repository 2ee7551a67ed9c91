/*
 * Moves a piece's cells onto the board and tests where they land, for one target cell or for the
 * whole board at once. ShapeGridCells does the move and CanPlaceShapeAt adds the Normal and free
 * tests to it, while the anchor's orientation is left to the caller. PlaceScanner copies the
 * Normal cells into a flat mask, works out offsets for 16 target classes and then walks the board,
 * applying the orientation rule itself. AllPlaces turns the scanner's flat index lists back into
 * coordinates.
 */
#include "rules/Placement.h"

#include <algorithm>
#include <climits>

namespace placement {

namespace {
// Has to hold before KindAt is called, which indexes the grid without a bounds check.
bool Inside(const LevelData& level, CellPos c) {
    return c.x >= 0 && c.y >= 0 && c.x < level.XCells() && c.y < level.YCells();
}
LevelData::CellType KindAt(const LevelData& level, CellPos c) {
    return level.GridCellTypes()[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)];
}
}  // namespace

std::optional<std::vector<CellPos>> ShapeGridCells(const LevelData& level, const Geometry& geometry,
                                                   const LevelData::Shape& shape, CellPos anchorPos,
                                                   CellPos gridCellPos) {
    const bool sameTile = geometry.EveryTileNeedsSameOrientation();
    std::vector<CellPos> out;
    out.reserve(shape.cellPositions.size());
    for (const CellPos& c : shape.cellPositions) {
        CellPos p = geometry.MovedCell(c, anchorPos, gridCellPos);
        if (!Inside(level, p)) return std::nullopt;
        // PointType compares the tile at the cell's own place in the level with the tile it lands
        // on. Without sameTile a Blank cell passes here and is left to the caller.
        if (sameTile && (KindAt(level, p) == LevelData::CellType::Blank ||
                         geometry.PointType(c.x, c.y) != geometry.PointType(p.x, p.y)))
            return std::nullopt;
        out.push_back(p);
    }
    return out;
}

bool AnchorMayLandOn(const Geometry& geometry, const LevelData::Shape& shape, CellPos gridCellPos) {
    if (!geometry.AnchorNeedsSameOrientation()) return true;
    const CellPos& a = shape.Anchor();
    return geometry.PointType(gridCellPos.x, gridCellPos.y) == geometry.PointType(a.x, a.y);
}

bool CanPlaceShapeAt(const LevelData& level, const Geometry& geometry, const LevelData::Shape& shape,
                     CellPos gridCellPos, const std::function<bool(CellPos)>& isFree) {
    // Refused up front: with no cells the loop below would find nothing wrong and report a fit.
    if (shape.cellPositions.empty()) return false;
    auto cells = ShapeGridCells(level, geometry, shape, shape.Anchor(), gridCellPos);
    if (!cells) return false;
    for (const CellPos& p : *cells) {
        // Normal is tested first, so isFree is asked about Normal cells only. An empty isFree is
        // skipped, as calling an empty std::function throws.
        if (KindAt(level, p) != LevelData::CellType::Normal) return false;
        if (isFree && !isFree(p)) return false;
    }
    return true;
}

std::vector<Place> AllPlaces(const LevelData& level, const Geometry& geometry, const LevelData::Shape& shape) {
    std::vector<Place> out;
    std::vector<int32_t> anchors, cells;
    PlaceScanner(level, geometry).Scan(shape, anchors, cells);
    const size_t n = shape.cellPositions.size();
    const int32_t cols = level.XCells();
    for (size_t i = 0; i < anchors.size(); ++i) {
        Place& p = out.emplace_back();
        // With 5 columns, index 13 becomes x 3, y 2. The covered cells of place i are the n
        // entries from cells[i * n] on.
        p.anchor = CellPos(anchors[i] % cols, anchors[i] / cols);
        for (size_t k = 0; k < n; ++k) p.cells.emplace_back(cells[i * n + k] % cols, cells[i * n + k] / cols);
    }
    return out;
}

// Keeps a pointer to the geometry, which must outlive the scanner; the level is only read here, so
// later changes to it are not seen.
PlaceScanner::PlaceScanner(const LevelData& level, const Geometry& geometry)
    : m_geometry(&geometry), m_cols(std::max(level.XCells(), 0)), m_rows(std::max(level.YCells(), 0)) {
    m_normal.assign(static_cast<size_t>(m_cols) * m_rows, 0);
    const auto& grid = level.GridCellTypes();
    for (int32_t y = 0; y < m_rows; ++y)
        for (int32_t x = 0; x < m_cols; ++x)
            m_normal[static_cast<size_t>(y) * m_cols + x] = grid[y][x] == LevelData::CellType::Normal;
}

// Appends without clearing, so the caller empties the vectors between pieces if it wants them
// apart. m_offsets is scratch space written by this const method: one scanner must not scan on two
// threads at once.
void PlaceScanner::Scan(const LevelData::Shape& shape, std::vector<int32_t>& anchors, std::vector<int32_t>& cells) const {
    const auto& own = shape.cellPositions;
    if (own.empty()) return;
    const size_t n = own.size();
    const Geometry& g = *m_geometry;
    const bool sameTile = g.EveryTileNeedsSameOrientation();
    // Per class (target x mod 4, y mod 4): whether the piece may land there at all, its
    // cells' offsets from the target and their extremes.
    struct Class {
        bool ok = true;
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    } classes[16];
    m_offsets.resize(16 * n);
    for (int32_t cls = 0; cls < 16; ++cls) {
        // Stands for all targets of its class: class 6 is x 2, y 1. The moved cells may lie off
        // the board here, since only their offsets from rep are kept.
        const CellPos rep(cls % 4, cls / 4);
        Class& c = classes[cls];
        c.ok = AnchorMayLandOn(g, shape, rep);
        c.minX = c.minY = INT32_MAX;
        c.maxX = c.maxY = INT32_MIN;
        for (size_t k = 0; k < n; ++k) {
            const CellPos p = g.MovedCell(own[k], shape.Anchor(), rep);
            if (sameTile && g.PointType(own[k].x, own[k].y) != g.PointType(p.x, p.y)) c.ok = false;
            const CellPos off(p.x - rep.x, p.y - rep.y);
            m_offsets[cls * n + k] = off;
            c.minX = std::min(c.minX, off.x), c.maxX = std::max(c.maxX, off.x);
            c.minY = std::min(c.minY, off.y), c.maxY = std::max(c.maxY, off.y);
        }
    }
    for (int32_t y = 0; y < m_rows; ++y)
        for (int32_t x = 0; x < m_cols; ++x) {
            if (!m_normal[static_cast<size_t>(y) * m_cols + x]) continue;
            // Must number the classes as rep does: target (6, 5) gives 2 + 4 * 1 = 6.
            const int32_t cls = (x & 3) + 4 * (y & 3);
            const Class& c = classes[cls];
            // The extremes bound all the offsets, so this one test keeps the mask lookups below in
            // range. A minX of -1 rules out column 0.
            if (!c.ok || x + c.minX < 0 || y + c.minY < 0 || x + c.maxX >= m_cols || y + c.maxY >= m_rows) continue;
            const CellPos* off = &m_offsets[cls * n];
            bool fits = true;
            for (size_t k = 0; k < n && fits; ++k)
                fits = m_normal[static_cast<size_t>(y + off[k].y) * m_cols + (x + off[k].x)] != 0;
            if (!fits) continue;
            anchors.push_back(y * m_cols + x);
            for (size_t k = 0; k < n; ++k) cells.push_back((y + off[k].y) * m_cols + (x + off[k].x));
        }
}

}  // namespace placement
