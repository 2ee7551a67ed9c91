// Where a piece lands on the board: the cells it covers when one of its cells is put on a
// board cell, and whether it fits there. Pure functions over the level and its geometry, so
// the board's drop logic, the hint placement and the level tools share one rule.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "rules/Geometry.h"
#include "rules/CellPos.h"
#include "rules/LevelData.h"

namespace placement {

// The board cells under the piece's cells, in the order of its cellPositions, when its cell
// `anchorPos` lies on board cell `gridCellPos`. None when a cell would fall off the board or,
// in isosceles levels, on a Blank cell or a tile of another orientation. Entries may name
// Blank or Block cells otherwise; the fit test refuses those.
std::optional<std::vector<CellPos>> ShapeGridCells(const LevelData& level, const Geometry& geometry,
                                                   const LevelData::Shape& shape, CellPos anchorPos,
                                                   CellPos gridCellPos);

// Whether the piece's anchor may be considered on that cell at all: triangle anchors keep
// their orientation, so a flipped anchor only lands on flipped cells.
bool AnchorMayLandOn(const Geometry& geometry, const LevelData::Shape& shape, CellPos gridCellPos);

// True when every cell under the piece, with its anchor on `gridCellPos`, is a Normal cell for
// which `isFree` holds (no isFree: every Normal cell is free). Does not apply AnchorMayLandOn:
// the board applies that when it chooses candidate cells.
bool CanPlaceShapeAt(const LevelData& level, const Geometry& geometry, const LevelData::Shape& shape,
                     CellPos gridCellPos, const std::function<bool(CellPos)>& isFree = {});

// Every anchor cell where the piece fits on an empty board, in row order, with the cells it
// covers there: the rows of an exact cover of the level.
struct Place {
    CellPos anchor;
    std::vector<CellPos> cells;
};
std::vector<Place> AllPlaces(const LevelData& level, const Geometry& geometry, const LevelData::Shape& shape);

// The same places for many pieces of one level without an allocation per candidate anchor:
// what a piece's cells land on depends only on the target cell's column and row modulo 4
// (the geometries' parity rules repeat that often), so each piece's offsets are worked out
// once per such class and every anchor is a lookup.
class PlaceScanner {
public:
    PlaceScanner(const LevelData& level, const Geometry& geometry);
    // Appends, for every place of the piece in row order, its anchor cell's index
    // (y * columns + x) to `anchors` and the indices of the cells it covers, in the order of
    // the piece's cellPositions, to `cells`. The result is the one AllPlaces gives.
    void Scan(const LevelData::Shape& shape, std::vector<int32_t>& anchors, std::vector<int32_t>& cells) const;

private:
    const Geometry* m_geometry;
    int32_t m_cols = 0, m_rows = 0;
    std::vector<char> m_normal;  // y * cols + x
    mutable std::vector<CellPos> m_offsets;
};

}  // namespace placement
