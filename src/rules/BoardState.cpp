/*
 * Keeps two views of a board in step: the placements by piece, and a grid that names the covering
 * piece of each cell. Bind rebuilds the grid from the placements; from then on Place, Lift and
 * Remove update it, and Fits and OccupantAt read it. Before Bind there is no grid, so Place just
 * records, Fits refuses and OccupantAt finds nothing.
 */
#include "rules/BoardState.h"

#include <algorithm>

#include "rules/Placement.h"

std::vector<std::pair<int32_t, CellPos>> BoardState::Bind(const LevelData& level, const Geometry& geometry) {
    // Both are kept as pointers, so the level and the geometry must outlive this binding.
    m_level = &level;
    m_geometry = &geometry;
    m_cols = std::max(level.XCells(), 0);
    m_rows = std::max(level.YCells(), 0);
    // Emptied before the loop because Fits reads it: a placement is tested against the pieces
    // accepted so far. If pieces 0 and 3 claim the same cell, 0 stays and 3 is dropped.
    m_cover.assign(static_cast<size_t>(m_cols) * static_cast<size_t>(m_rows), -1);
    std::vector<std::pair<int32_t, CellPos>> dropped;
    for (auto it = placements.begin(); it != placements.end();) {
        const LevelData::Shape* shape = ShapeOf(it->first);
        std::optional<std::vector<CellPos>> cells;
        if (shape && placement::AnchorMayLandOn(geometry, *shape, it->second) && Fits(it->first, it->second))
            cells = placement::ShapeGridCells(level, geometry, *shape, shape->Anchor(), it->second);
        if (!cells) {
            dropped.push_back(*it);
            it = placements.erase(it);
            continue;
        }
        Cover(it->first, *cells, it->first);
        ++it;
    }
    return dropped;
}

const LevelData::Shape* BoardState::ShapeOf(int32_t piece) const {
    if (!m_level || piece < 0) return nullptr;
    const auto& shapes = m_level->Shapes();
    if (static_cast<size_t>(piece) >= shapes.size() || shapes[static_cast<size_t>(piece)].cellPositions.empty()) return nullptr;
    return &shapes[static_cast<size_t>(piece)];
}

void BoardState::Cover(int32_t piece, const std::vector<CellPos>& cells, int32_t value) {
    for (const CellPos& c : cells) {
        if (c.x < 0 || c.y < 0 || c.x >= m_cols || c.y >= m_rows) continue;
        int32_t& slot = m_cover[IndexOf(c)];
        // A covering value overwrites whatever piece is there, so overlaps must have been ruled
        // out with Fits beforehand.
        if (value >= 0 || slot == piece) slot = value;
    }
}

bool BoardState::Place(int32_t piece, CellPos anchorCell) {
    if (!m_level) {
        placements[piece] = anchorCell;
        return true;
    }
    const LevelData::Shape* shape = ShapeOf(piece);
    if (!shape) return false;
    auto cells = placement::ShapeGridCells(*m_level, *m_geometry, *shape, shape->Anchor(), anchorCell);
    if (!cells) return false;
    // Frees the old cells of a piece that moves; without it the piece would cover both places. It
    // comes after the last early return, so a refused move leaves the grid as it was.
    Lift(piece);
    placements[piece] = anchorCell;
    Cover(piece, *cells, piece);
    return true;
}

void BoardState::Lift(int32_t piece) {
    if (!m_level) return;
    // Searches by piece number and not by placement, so it works wherever the piece lies and does
    // nothing if it is already lifted.
    std::replace(m_cover.begin(), m_cover.end(), piece, -1);
}

void BoardState::Remove(int32_t piece) {
    Lift(piece);
    placements.erase(piece);
}

void BoardState::Clear() {
    placements.clear();
    hints.clear();
    std::fill(m_cover.begin(), m_cover.end(), -1);
}

std::optional<BoardState::Occupant> BoardState::OccupantAt(CellPos cell) const {
    if (!m_level || cell.x < 0 || cell.y < 0 || cell.x >= m_cols || cell.y >= m_rows) return std::nullopt;
    const int32_t piece = m_cover[IndexOf(cell)];
    if (piece < 0) return std::nullopt;
    const LevelData::Shape* shape = ShapeOf(piece);
    auto at = placements.find(piece);
    if (!shape || at == placements.end()) return std::nullopt;
    // The piece cell whose board cell this is.
    auto cells = placement::ShapeGridCells(*m_level, *m_geometry, *shape, shape->Anchor(), at->second);
    // The board cells are matched by index with cellPositions, so ShapeGridCells must keep that
    // order.
    if (cells)
        for (size_t i = 0; i < cells->size(); ++i)
            if ((*cells)[i] == cell) return Occupant{piece, shape->cellPositions[i]};
    return std::nullopt;
}

bool BoardState::Fits(int32_t piece, CellPos anchorCell) const {
    const LevelData::Shape* shape = ShapeOf(piece);
    if (!shape) return false;
    return placement::CanPlaceShapeAt(*m_level, *m_geometry, *shape, anchorCell, [&](CellPos c) {
        const int32_t by = m_cover[IndexOf(c)];
        // The piece's own cells count as free, so it can shift by one cell onto ground it still
        // covers.
        return by < 0 || by == piece;
    });
}

bool BoardState::IsComplete() const {
    // Keys are unique, so counting is enough. A lifted piece still counts, since Lift leaves its
    // placement.
    return m_level && placements.size() >= m_level->Shapes().size();
}
