// Counts the solutions of a level by exact cover (dancing links): one column per Normal cell
// and one per kind of piece (identical pieces are one kind, taken as often as it has pieces),
// one row per place where a piece of the kind fits with its anchor on a cell, found by the
// board's own placement rule. Each arrangement is searched once; two pieces of the same shape
// that swap places count twice, as the board accepts both, unless the count is asked for up to
// such swaps (`distinct`).
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    // Give up once the steady clock passes this (the epoch: no bound). Only whether the search
    // gives up depends on the machine, never what it finds before.
    std::chrono::steady_clock::time_point deadline{};
    // Count solutions up to swapping identical pieces (pieces that fit exactly the same sets
    // of cells): each arrangement once, however many ways its twins can trade places.
    bool distinct = false;
};

struct SolveResult {
    int64_t solutions = 0;
    bool limitReached = false;   // counting stopped at the limit; there may be more
    bool nodesExhausted = false; // the search gave up at maxNodes or the deadline; the count is a lower bound
    bool timedOut = false;       // it was the deadline
    int64_t nodes = 0;           // search steps taken
    // Pieces put down by the search. The search always takes the cell or piece with the fewest
    // places left (ties: the first cell in reading order, then the first piece) and tries its
    // places in reading order, as a careful player would.
    int64_t placements = 0;
    int64_t guesses = 0;       // search steps with more than one choice
    int64_t wrongGuesses = 0;  // choices at such steps that led to no solution
    double searchSpace = 0;    // the sum of log2(choices) over those steps
    // The level's difficulty from an exhaustive search (see LevelDifficulty).
    int64_t Difficulty() const;
    // The search looked at every possibility: neither the limit nor maxNodes cut it short.
    bool Exhaustive() const { return !limitReached && !nodesExhausted; }
    std::optional<std::vector<SolvedPiece>> solution;  // the first solution found, by piece index
};

// Pieces of a level that fit exactly the same sets of cells, so that swapping them changes
// nothing a player sees: for each piece, the index of the first piece of its kind.
std::vector<int32_t> IdenticalPieces(const LevelData& level);

// The level's difficulty, from an exhaustive search for every distinct solution in the fixed
// order above: the pieces it puts down, plus two for each wrong guess, plus log2 of the
// choices at every step that has more than one (rounded once at the end). A level whose every
// move is forced scores its piece count; each wrong guess adds what it put down before it had
// to take it back, and more. None when the search needs more than maxNodes steps (<= 0: no
// limit). Throws as SolveLevel.
std::optional<int64_t> LevelDifficulty(const LevelData& level, int64_t maxNodes = 5'000'000);

// The exact cover as the board's placement rule gives it, for other solvers to search: columns
// 0 to cells - 1 are the Normal cells in reading order, then one column per piece; one row per
// place of each piece (identical pieces each have their own rows, so a solver counts every
// numbering of twins). Throws as SolveLevel.
struct CoverRows {
    int32_t columns = 0;
    std::vector<std::vector<int32_t>> rows;  // each row's columns, rising
    std::vector<SolvedPiece> places;         // what each row stands for
};
CoverRows ExactCoverRows(const LevelData& level);

// Parses the level (throwing as the parser does), throws std::invalid_argument for a level
// type that has no geometry and std::length_error for a level far beyond any real board
// (over 10000 cells, or cells times pieces over 4 million).
SolveResult SolveLevel(const LevelData& level, const SolveOptions& options = {});
// The same, also keeping the second arrangement the search finds in `second` (left empty when
// there is none), so a caller can show how two answers differ without a search of its own.
SolveResult SolveLevel(const LevelData& level, const SolveOptions& options, std::vector<SolvedPiece>& second);

// The longest level text the tools read: a board of kMaxLevelCells cells with room to spare
// for long keys and spaces. Anything longer is refused before it is split into fields.
inline constexpr size_t kMaxLevelTextBytes = 1'000'000;

// What a level text claims before it is parsed: at most kMaxLevelTextBytes, rows and columns
// of at least 1 with at most kMaxLevelCells cells, and exactly one value per cell (no more).
// Empty when the text may be parsed; the parser still finds a bad number or a missing field.
// Cheap and bounded whatever the text claims, so it runs before the parser allocates a grid.
std::string LevelTextFault(std::string_view text);

// What the game refuses to set up once the text parses: a type without geometry, no drawn
// cell, no piece. Empty when the board takes it. Throws as the parser does.
std::string LevelPlayFault(const LevelData& level);

// What the level tools check before a level ships: LevelTextFault, the text parses, the type
// is 0 to 4, the grid is not all Blank, the level has pieces, every piece is connected (cells are neighbours
// when their tile polygons share an edge) and there is at least one solution.
struct LevelCheck {
    std::string fault;  // empty when the level is sound
    SolveResult solve;  // when it got as far as solving
    bool Ok() const { return fault.empty(); }
};
// Never throws for a bad level: every fault comes back as text.
LevelCheck CheckLevel(const LevelData& level, const SolveOptions& options = {});
