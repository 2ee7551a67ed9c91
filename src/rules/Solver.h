// Counts the solutions of a level by exact cover (dancing links): one column per Normal cell
// and one per piece, one row per place where a piece fits with its anchor on a cell, found by
// the board's own placement rule. Two pieces of the same shape that swap places count twice,
// as the board accepts both.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/CellPos.h"
#include "rules/LevelData.h"

struct SolvedPiece {
    int32_t index = 0;  // the piece's index in the level
    CellPos anchor;     // the board cell its anchor lies on
    bool operator==(const SolvedPiece&) const = default;
};

struct SolveOptions {
    int64_t limit = 10000;    // stop counting once this many solutions are found (<= 0: no limit)
    int64_t maxNodes = 0;     // give up after this many search steps (<= 0: no limit)
};

struct SolveResult {
    int64_t solutions = 0;
    bool limitReached = false;   // counting stopped at the limit; there may be more
    bool nodesExhausted = false; // the search gave up at maxNodes; the count is a lower bound
    int64_t nodes = 0;           // search steps taken: a measure of how hard the level is
    std::optional<std::vector<SolvedPiece>> solution;  // the first solution found, by piece index
};

// Parses the level (throwing as the parser does), throws std::invalid_argument for a level
// type that has no geometry and std::length_error for a level far beyond any real board
// (over 10000 cells, or cells times pieces over 4 million).
SolveResult SolveLevel(const LevelData& level, const SolveOptions& options = {});

// What the level tools check before a level ships: the text parses, the type is 0 to 4, the
// grid is not all Blank, the level has pieces, every piece is connected (cells are neighbours
// when their tile polygons share an edge) and there is at least one solution.
struct LevelCheck {
    std::string fault;  // empty when the level is sound
    SolveResult solve;  // when it got as far as solving
    bool Ok() const { return fault.empty(); }
};
// Never throws for a bad level: every fault comes back as text.
LevelCheck CheckLevel(const LevelData& level, const SolveOptions& options = {});
