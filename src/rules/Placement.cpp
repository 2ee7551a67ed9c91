/*
 * Maps a piece's solution cells onto the board through the geometry and checks where they land
 * against the level's grid. One function does the mapping and gives up when a cell leaves the
 * board; the single fit test and the full listing both build on it and accept Normal cells only.
 * Nothing is kept between calls, but reading the level may parse it and throw.
 */
#include "rules/Placement.h"

namespace placement {

namespace {
bool Inside(const LevelData& level, CellPos c) {
    return c.x >= 0 && c.y >= 0 && c.x < level.XCells() && c.y < level.YCells();
}
// Does no range check: the position must already have passed Inside or come from a loop over the
// board's size.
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
        // Must come before KindAt, which subscripts the grid. One cell outside rejects the whole
        // placement.
        if (!Inside(level, p)) return std::nullopt;
        // Compares each cell's tile in the solution with the tile it lands on, not just the
        // anchor's.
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
    // Anchor() throws for a piece without cells, so this has to come first.
    if (shape.cellPositions.empty()) return false;
    auto cells = ShapeGridCells(level, geometry, shape, shape.Anchor(), gridCellPos);
    if (!cells) return false;
    for (const CellPos& p : *cells) {
        if (KindAt(level, p) != LevelData::CellType::Normal) return false;
        // Asked only about Normal cells on the board, and no further once one is refused.
        if (isFree && !isFree(p)) return false;
    }
    return true;
}

std::vector<Place> AllPlaces(const LevelData& level, const Geometry& geometry, const LevelData::Shape& shape) {
    std::vector<Place> out;
    if (shape.cellPositions.empty()) return out;
    for (int32_t y = 0; y < level.YCells(); ++y) {
        for (int32_t x = 0; x < level.XCells(); ++x) {
            const CellPos g(x, y);
            // Drops unsuitable anchor cells before a cell list is built for them.
            if (KindAt(level, g) != LevelData::CellType::Normal || !AnchorMayLandOn(geometry, shape, g)) continue;
            auto cells = ShapeGridCells(level, geometry, shape, shape.Anchor(), g);
            if (!cells) continue;
            bool fits = true;
            for (const CellPos& p : *cells) fits = fits && KindAt(level, p) == LevelData::CellType::Normal;
            // The cells keep the order of cellPositions.
            if (fits) out.push_back({g, std::move(*cells)});
        }
    }
    return out;
}

}  // namespace placement
