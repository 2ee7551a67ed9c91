// The plain state of one board: which piece lies where (by the cell of its anchor) and which
// pieces' hints are shown, which is what the level save holds; and, once bound to its level,
// which piece covers each cell. A piece held off the board keeps its placement until it is
// dropped or sent back, but covers no cell meanwhile.
//
// Apply is its only writer: every move is checked there (the piece, the anchor's orientation,
// the cells under the piece, the fit) and refused with a reason, leaving the state as it was.
// Before it is bound the state is a record only (the level save read from the file): it takes
// moves unchecked, and Bind checks them all against the level.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/CellPos.h"
#include "rules/Geometry.h"
#include "rules/LevelData.h"
#include "rules/Move.h"

class BoardState {
public:
    // Which piece covers a cell, and which of its cells lies there.
    struct Occupant {
        int32_t piece = -1;
        CellPos pieceCell;
    };

    // A recorded move the level refuses now, and why.
    struct Refusal {
        Move move;
        std::string reason;
        bool operator==(const Refusal&) const = default;
    };

    // Binds the state to its level: the recorded placements (in piece order) and then the
    // hints are applied again as moves. What the level refuses now (no such piece, a place
    // where it does not fit: the level may have changed since the save) is dropped and
    // returned. The move log starts afresh with the moves that held.
    std::vector<Refusal> Bind(const LevelData& level, const Geometry& geometry);
    bool IsBound() const { return m_level != nullptr; }

    // The one writer of the state: applies the move if it holds, else changes nothing and says
    // why. Applied moves are appended to Moves().
    MoveResult Apply(const Move& move);
    // No placement, no hint, no move logged; still bound to its level.
    void Clear();

    // piece index -> the board cell its anchor lies on (held pieces included)
    const std::map<int32_t, CellPos>& Placements() const { return m_placements; }
    // the pieces whose hints are shown
    const std::set<int32_t>& Hints() const { return m_hints; }
    std::optional<CellPos> PlacementOf(int32_t piece) const;
    // Lifted and not yet dropped or returned.
    bool IsHeld(int32_t piece) const { return m_held.count(piece) != 0; }

    std::optional<Occupant> OccupantAt(CellPos cell) const;
    bool IsFree(CellPos cell) const { return !OccupantAt(cell); }
    // Whether the piece fits with its anchor on the cell, given the pieces lying there now:
    // every cell under it on the board, a Normal cell, and free or its own. The anchor's
    // orientation is the landing rule's to choose (Apply checks both).
    bool Fits(int32_t piece, CellPos anchorCell) const;
    // Every piece has a placement: the level is done (the pieces cover the cells exactly).
    bool IsComplete() const;

    // The moves applied since the state was bound, in order: replayed on a state bound to the
    // same level they give the same placements and hints.
    const std::vector<Move>& Moves() const { return m_moves; }

    // The first broken rule of the state, or "": every placement names a piece of the level, a
    // held piece covers nothing, a piece on the board covers exactly the cells under it and no
    // cell names anything else. Debug builds check it after every applied move.
    std::string CheckInvariants() const;

private:
    const LevelData::Shape* ShapeOf(int32_t piece) const;
    std::optional<std::vector<CellPos>> CellsOf(int32_t piece, CellPos anchorCell) const;
    // Why the piece may not lie with its anchor on the cell now, or "".
    std::string WhyNot(int32_t piece, CellPos anchorCell) const;
    MoveResult Record(const Move& move);
    void Uncover(int32_t piece);
    size_t IndexOf(CellPos c) const { return static_cast<size_t>(c.y) * static_cast<size_t>(m_cols) + static_cast<size_t>(c.x); }
    bool OnBoard(CellPos c) const { return c.x >= 0 && c.y >= 0 && c.x < m_cols && c.y < m_rows; }

    std::map<int32_t, CellPos> m_placements;
    std::set<int32_t> m_hints;
    std::set<int32_t> m_held;
    std::vector<Move> m_moves;
    const LevelData* m_level = nullptr;
    const Geometry* m_geometry = nullptr;
    int32_t m_cols = 0, m_rows = 0;
    std::vector<int32_t> m_cover;  // per cell (y * cols + x): the covering piece, or -1
};
