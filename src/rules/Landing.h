// Where a held piece lands, the whole rule in one place. The board hands over its cells in
// visiting order (row by row, Blank cells left out) with their reference points in the grid
// area's coordinates, and the point under the piece's anchor tile; it gets a cell back:
//   - candidates are the cells within the radius (half the grid area's height) of the point,
//     nearest first; of cells at exactly the same distance only the first visited is one;
//   - where the geometry asks it (triangles), only cells of the anchor's own point type;
//   - the landing cell is the first candidate on which the piece fits in the board state.
// The search looks only at cells near the point (buckets about a tile wide), so what a motion
// event costs does not grow with the board; it finds the same cell as the whole sorted list.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "rules/BoardState.h"
#include "rules/CellPos.h"
#include "rules/Geometry.h"

namespace landing {

using platform::Vec2;

// How far from the anchor tile's point a cell may lie and still be a candidate.
float Radius(Vec2 gridAreaSize);

// Which cells may be candidates: all, or only those of one point type.
struct Filter {
    std::optional<int32_t> pointType;
};
// The landing rule's filter for a piece: its anchor's point type where the geometry keeps
// anchors on their own orientation, else none.
Filter ForPiece(const Geometry& geometry, const LevelData::Shape& shape);

class Cells {
public:
    // The board's cells in visiting order with their reference points; `bucketSize` about the
    // size of a tile as drawn.
    void Set(const Geometry& geometry, std::vector<CellPos> cells, std::vector<Vec2> points, float bucketSize);
    bool Empty() const { return m_cells.empty(); }
    size_t Size() const { return m_cells.size(); }
    CellPos CellAt(size_t i) const { return m_cells[i]; }

    // The nearest cell to the point with no distance limit (of equally near, the first visited).
    std::optional<size_t> Nearest(Vec2 point, Filter filter) const;
    // Every candidate, nearest first.
    std::vector<size_t> Candidates(Vec2 point, float radius, Filter filter) const;
    // The landing cell of `piece` with its anchor tile at `point`. What fits is learnt as the
    // search meets it and kept until ForgetFits (the board does not change while a piece is held).
    std::optional<CellPos> LandingCell(const BoardState& board, int32_t piece, Vec2 point, float radius, Filter filter);
    void ForgetFits() { m_fitsFor = -1; }

private:
    bool Passes(size_t i, Filter f) const { return !f.pointType || m_pointTypes[i] == *f.pointType; }
    bool FitsAt(const BoardState& board, int32_t piece, uint32_t i);

    struct Candidate {
        float d;
        uint32_t order;
    };
    std::vector<CellPos> m_cells;
    std::vector<Vec2> m_points;
    std::vector<int32_t> m_pointTypes;
    std::vector<uint32_t> m_bucketStart, m_bucketCells;  // bucket b holds m_bucketCells[m_bucketStart[b] ..]
    Vec2 m_origin;
    float m_size = 1;
    int m_cols = 0, m_rows = 0;
    std::vector<int8_t> m_fits;  // per cell: 1 fits, 0 not, -1 not known yet
    int32_t m_fitsFor = -1;
    std::vector<Candidate> m_pending;
};

}  // namespace landing
