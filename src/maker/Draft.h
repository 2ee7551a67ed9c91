// A puzzle being made: a board outline of one geometry (each cell Normal, Block or empty) and
// the pieces painted or cut on its Normal cells, with the edits the editor offers, the undo
// history, the answer check and the level text it becomes. Plain data and rules, no engine.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "rules/CellPos.h"
#include "rules/Generator.h"
#include "rules/LevelData.h"

namespace maker {

// The board sizes the editor offers: every one of them lays out on the game's screen.
inline constexpr int32_t kMinSide = 2, kMaxSide = 10;

class Draft {
public:
    using Kind = LevelData::CellType;

    // A full board of Normal cells, no pieces. Sides are brought into kMinSide..kMaxSide.
    Draft(GenGeometry geometry = {}, int32_t width = 5, int32_t height = 5);

    const GenGeometry& Geometry() const { return m_geometry; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    bool Contains(CellPos p) const { return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height; }
    Kind KindAt(CellPos p) const { return m_kinds[Index(p)]; }
    // The piece a cell belongs to (0 .. Pieces() - 1), -1 for none.
    int32_t PieceAt(CellPos p) const { return m_piece[Index(p)]; }
    int32_t Pieces() const { return m_pieces; }
    int32_t NormalCells() const;
    int32_t UnpaintedCells() const;  // Normal cells in no piece

    // Sets one cell's kind; a cell that stops being Normal leaves its piece (which splits if
    // it falls apart). False when nothing changed or the cell is off the board.
    bool SetKind(CellPos p, Kind kind);
    // One stroke of the piece brush: the first cell picks the piece (its own, else a new one)
    // and each further cell joins it when it touches the piece; cells taken from another piece
    // leave it (which splits if it falls apart). Non-Normal and off-board cells are skipped.
    // False when nothing changed.
    bool Paint(const std::vector<CellPos>& stroke);
    // Takes the cells out of their pieces. False when nothing changed.
    bool Erase(const std::vector<CellPos>& cells);
    // Every piece removed.
    bool ClearPieces();
    // The pieces of a generated level text over this outline (which must match it).
    bool TakePieces(const std::string& levelText);

    // The same outline and pieces with other sides (brought into the editor's sizes): cells
    // beyond them go, new ones are Normal.
    Draft Resized(int32_t width, int32_t height) const;

    // Whether a and b's tile polygons share an edge.
    bool Touch(CellPos a, CellPos b) const;

    // The level text: pieces keyed 2, 3, ... in the order of their first cell. None while a
    // Normal cell is in no piece or there is no Normal cell.
    std::optional<std::string> LevelText() const;
    // A draft of a level text as the game reads it (an edit of a made puzzle); none when the
    // text does not parse, its type has no geometry or its board is outside the editor's sizes.
    static std::optional<Draft> FromLevelText(const std::string& text, std::string& why);

    // The draft in the save: {"geometry": "hex-v", "width", "height", "cells": [...]}, each
    // cell 0 empty, 1 block, 2 an unpainted Normal cell, 3 + k a cell of piece k.
    platform::Json ToJson() const;
    static std::optional<Draft> FromJson(const platform::Json& j, std::string& why);

    bool operator==(const Draft&) const = default;

private:
    size_t Index(CellPos p) const { return static_cast<size_t>(p.y) * m_width + p.x; }
    const std::vector<CellPos>& Neighbours(CellPos p) const;
    // Every piece connected and numbered by its first cell in reading order.
    void Renumber();

    GenGeometry m_geometry;
    int32_t m_width = 0, m_height = 0;
    std::vector<Kind> m_kinds;
    std::vector<int32_t> m_piece;
    int32_t m_pieces = 0;
};

// Undo and redo of whole drafts: each edit records the draft before it.
class History {
public:
    static constexpr size_t kMaxSteps = 200;
    // Call before an edit with the draft as it is.
    void Record(const Draft& before);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The draft to go back (forward) to; `now` is kept for the other direction.
    std::optional<Draft> Undo(const Draft& now);
    std::optional<Draft> Redo(const Draft& now);
    void Clear();

private:
    std::vector<Draft> m_undo, m_redo;
};

// What the solver says of a draft's pieces.
struct Answer {
    enum class Verdict {
        NoCells,    // nothing to solve: no Normal cell
        Unpainted,  // some Normal cell is in no piece
        TooHard,    // the search gave up within its budget
        None,       // no answer
        One,        // exactly one answer: it may be shared
        Many,       // more than one
    };
    Verdict verdict = Verdict::NoCells;
    int64_t count = 0;         // answers found, up to swapping identical pieces
    bool countAtLeast = false; // the count stopped at its limit
    // Many: the cells where a second answer puts another kind of piece than the painted one,
    // and the second answer as a piece per cell (-1 for none), numbered as the draft's pieces.
    std::vector<CellPos> differ;
    std::vector<int32_t> secondPiece;
    bool Shareable() const { return verdict == Verdict::One; }
};
inline constexpr int64_t kAnswerLimit = 100;
inline constexpr int64_t kAnswerSteps = 300'000;
// Never throws: a level the solver refuses reads as TooHard.
Answer CheckAnswer(const Draft& draft, int64_t maxSteps = kAnswerSteps);

// The automatic cut: the draft's outline cut into `minPieces`..`maxPieces` pieces (sizes
// from the generator's choice when 0) with exactly one answer. A bounded slice of the work:
// `attempts` cuts tried from `seed`; call again with the next seed until one is found.
struct CutRequest {
    int32_t minPieces = 4, maxPieces = 4;
    int32_t minSize = 0, maxSize = 0;
    uint64_t seed = 1;
    int32_t attempts = 6;
    int64_t solveSteps = 60'000;
};
struct CutResult {
    std::optional<std::string> levelText;  // the cut, when one was found
    std::string why;                       // else the generator's reason
    bool hopeless = false;                 // more seeds cannot help (the request cannot work)
};
CutResult CutSlice(const Draft& draft, const CutRequest& request);

// The six layouts, in the order the editor offers them, with the generator's names.
const std::vector<std::pair<std::string, GenGeometry>>& Layouts();
std::string LayoutName(const GenGeometry& g);

}  // namespace maker
