// The plain state of one board: which piece lies where (by the cell of its anchor) and which
// pieces' hints are shown, which is what the level save holds; and, once bound to its level,
// which piece covers each cell. A piece held off the board keeps its placement until it is
// dropped or sent back, but covers no cell meanwhile.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "rules/CellPos.h"
#include "rules/Geometry.h"
#include "rules/LevelData.h"

class BoardState {
public:
    // piece index -> the board cell its anchor lies on
    std::map<int32_t, CellPos> placements;
    // the pieces whose hints are shown
    std::set<int32_t> hints;

    // Which piece covers a cell, and which of its cells lies there.
    struct Occupant {
        int32_t piece = -1;
        CellPos pieceCell;
    };

    // Binds the state to its level: the cells the current placements cover are worked out,
    // in the order of the pieces. A placement the board would not accept now (no such piece,
    // a place where it does not fit: the level may have changed since the save) is dropped
    // and returned.
    std::vector<std::pair<int32_t, CellPos>> Bind(const LevelData& level, const Geometry& geometry);
    bool IsBound() const { return m_level != nullptr; }

    // Records the piece with its anchor on `anchorCell` and covers its cells. The caller has
    // checked that it fits (Fits); false, and nothing changed, when it does not even lie on
    // the board.
    bool Place(int32_t piece, CellPos anchorCell);
    // The piece is picked up: its cells are free, its placement stays until Place or Remove.
    void Lift(int32_t piece);
    // The piece is off the board: no placement, no cell.
    void Remove(int32_t piece);
    void Clear();

    std::optional<Occupant> OccupantAt(CellPos cell) const;
    bool IsFree(CellPos cell) const { return !OccupantAt(cell); }
    // Whether the piece fits with its anchor on the cell, given the pieces lying there now.
    bool Fits(int32_t piece, CellPos anchorCell) const;
    // Every piece has a placement: the level is done (the pieces cover the cells exactly).
    bool IsComplete() const;

private:
    const LevelData::Shape* ShapeOf(int32_t piece) const;
    void Cover(int32_t piece, const std::vector<CellPos>& cells, int32_t value);
    size_t IndexOf(CellPos c) const { return static_cast<size_t>(c.y) * static_cast<size_t>(m_cols) + static_cast<size_t>(c.x); }

    const LevelData* m_level = nullptr;
    const Geometry* m_geometry = nullptr;
    int32_t m_cols = 0, m_rows = 0;
    std::vector<int32_t> m_cover;  // per cell (y * cols + x): the covering piece, or -1
};
