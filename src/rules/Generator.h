// Makes new levels: cuts a board outline (a rectangle, or one with notches, holes, cut
// corners, Block cells and Blank margins) into connected pieces, checks every cut with the
// solver and orders the pack from easy to hard. Same options, same pack, on every machine.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/LevelData.h"

// A board geometry as a level text names it: the level type and the orientation flag
// (field 3). The names come from the level type table (LevelTypes, rules/Geometry.h).
struct GenGeometry {
    LevelData::LevelType type = LevelData::LevelType::Square;
    bool horizontal = false;
    constexpr bool operator==(const GenGeometry&) const = default;
};

enum class GenOutline {
    Rect,     // every cell of the board
    Notched,  // bites out of the edges
    Holed,    // Blank holes inside
    Rounded,  // corners cut off
    Mixed,    // one of the above per level
};

struct GeneratorOptions {
    GenGeometry geometry;
    int32_t width = 5;   // columns of the level text (an isosceles square holds two)
    int32_t height = 5;  // rows
    int32_t minPieces = 3, maxPieces = 5;  // pieces per level, rising through the pack
    int32_t minSize = 0, maxSize = 0;      // cells per piece; 0 = chosen from the board and the piece count
    int32_t count = 10;                    // levels in the pack
    uint64_t seed = 1;
    // Keep only levels with exactly one solution up to swapping identical pieces.
    bool unique = false;
    // Keep only levels whose difficulty (LevelDifficulty) lies in this range; 0 = no bound.
    int64_t minDifficulty = 0, maxDifficulty = 0;
    GenOutline outline = GenOutline::Rect;
    // A board drawn by hand: width × height cell kinds, row by row. When given it is the
    // outline of every cut, and outline, blocks and margin are not used.
    std::vector<LevelData::CellType> given;
    int32_t blocks = 0;                    // Block cells scattered over the board
    int32_t margin = 0;                    // Blank cells around the board on every side
    int32_t attempts = 4000;               // cuts tried per level before giving up
    // Levels made for each one kept: with more than 1, count × pool levels are made and the
    // pack keeps `count` of them spread along a curve that rises evenly from the easiest to the
    // hardest (a level a step harder than the one before wherever there is one).
    int32_t pool = 1;
    // Wall-clock seconds for the whole pack before giving up with what was tried (0: no
    // bound). Only whether it gives up depends on the machine: a pack made in time is the
    // same pack everywhere.
    double seconds = 0;
    // Solver search steps one cut may take; a cut that needs more is dropped. A game that
    // generates while the player waits bounds its time with this as well as attempts.
    int64_t solveNodes = 2'000'000;
    // A level for which this gives a reason is not made (the tools and the game pass their
    // check that the board and the tray show it whole on the screen). Called with the level
    // as it would be written, in a fixed order, so a seed still makes one pack.
    std::function<std::string(const LevelData&)> reject;
};

struct GeneratedLevel {
    std::string text;
    int32_t pieces = 0;
    int64_t solutions = 0;  // capped at the solver limit the generator uses
    int64_t nodes = 0;      // solver search steps
    int64_t difficulty = 0; // LevelDifficulty (a lower bound when the search was cut short)
};

class GeneratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "square", "triangle", "hex-v", "hex-h", "isosceles", "diamond"; throws GeneratorError otherwise.
GenGeometry ParseGenGeometry(const std::string& name);
// Every geometry the generator can make, with its name, in the order of the type table.
std::vector<std::pair<std::string, GenGeometry>> GenGeometries();
// "rect", "notched", "holed", "rounded", "mixed".
GenOutline ParseGenOutline(const std::string& name);

// One level for play outside the packs (endless play, the daily puzzle): exactly one solution
// up to swapping identical pieces, a piece count in [minPieces, maxPieces] (chosen by the seed)
// and a difficulty
// (LevelDifficulty) in [minDifficulty, maxDifficulty] (0: no bound). The same request gives
// the same level on every machine. Throws GeneratorError when none is found (see GenerateLevels).
struct LevelRequest {
    GenGeometry geometry;
    int32_t width = 6, height = 6;         // columns and rows of the level text
    int32_t minPieces = 4, maxPieces = 6;
    uint64_t seed = 1;
    int64_t minDifficulty = 0, maxDifficulty = 0;
    GenOutline outline = GenOutline::Mixed;
    int32_t blocks = 0;
    int32_t attempts = 4000;
    double seconds = 0;                    // as GeneratorOptions::seconds
    int64_t solveNodes = 2'000'000;        // as GeneratorOptions::solveNodes
    std::function<std::string(const LevelData&)> reject;  // as GeneratorOptions::reject
};
GeneratedLevel GenerateLevel(const LevelRequest& request);

// The pack's levels, easiest first: by difficulty, then by piece count. Throws GeneratorError for options that cannot work (a
// board too small for the pieces, sizes that do not add up) or when no level is found within
// the attempts or the seconds, saying what was tried and what to change.
std::vector<GeneratedLevel> GenerateLevels(const GeneratorOptions& options);

// One level of GenerateLevels(options) with count and pool 1, a cut at a time, so a game can
// spread the work over frames and stay responsive: Step until it returns false, then the level
// is in Found() or the reason none was made in Error(). Same options, same level as
// GenerateLevels, however the steps are spread. The constructor throws GeneratorError for
// options that cannot work.
class LevelSearch {
public:
    explicit LevelSearch(GeneratorOptions options);
    ~LevelSearch();
    LevelSearch(LevelSearch&&) noexcept;
    LevelSearch& operator=(LevelSearch&&) noexcept;
    // One cut tried and checked (at most options.solveNodes solver steps); true while more remain.
    bool Step();
    const std::optional<GeneratedLevel>& Found() const { return found_; }
    const std::string& Error() const { return error_; }

private:
    struct Run;
    std::unique_ptr<Run> run_;
    std::optional<GeneratedLevel> found_;
    std::string error_;
};
