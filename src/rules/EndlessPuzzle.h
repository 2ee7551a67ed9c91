// Endless puzzles: after a bundle's packs, one generated level after another of the bundle's
// geometry, each with exactly one answer. They start at the board, piece count and difficulty
// the bundle ended on and rise slowly from there. A seed makes each one; the seeds follow one
// fixed sequence per bundle, so a player's progress is two numbers (puzzles solved, the seed
// of the next) and the same progress makes the same puzzle on every build.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/Generator.h"
#include "rules/LevelData.h"

namespace endless {

// Seeds stay below 2^53, so a save file keeps them exactly whatever reads it.
inline constexpr uint64_t kSeedMask = (uint64_t{1} << 53) - 1;
// The first seed of a bundle's sequence, and the seed after a seed. Never 0.
uint64_t StartSeed(int32_t bundle);
uint64_t NextSeed(uint64_t seed);

// One board layout of a bundle, as its last level of that geometry has it.
struct Layout {
    GenGeometry geometry;
    int32_t width = 0, height = 0;  // cells of the level text
    int32_t pieces = 0;
    int32_t blocks = 0;
};

// What a bundle ended on: its layouts (one per geometry its packs use, in the order they
// first come; hexagons take both orientations in turn) and the difficulty of its last level.
struct Basis {
    std::vector<Layout> layouts;
    int64_t difficulty = 0;
};
// From the bundle's levels in play order. Levels that do not parse are skipped; none when no
// level is left. The difficulty is LevelDifficulty of the last level (its piece count when
// the search gives up).
std::optional<Basis> BasisOf(const std::vector<const LevelData*>& levels);

// What the puzzle at a place in the sequence is made of.
struct Plan {
    int64_t index = 0;  // 0 for the first endless puzzle of the bundle
    Layout layout;      // the layout in turn, with the pieces of this puzzle
    int64_t minDifficulty = 0, maxDifficulty = 0;
    int64_t startDifficulty = 0;  // what the bundle ended on
};
// Index 0 asks for the bundle's last difficulty; each later puzzle a little more, up to a
// top (kTopIndex on) of about three times as much, with a piece more every few puzzles.
Plan PlanFor(const Basis& basis, int64_t index);
// From this index on the plan rises no more.
inline constexpr int64_t kTopIndex = 40;

struct EndlessLevel {
    std::string text;        // the level text; its free field names the bundle and index
    Plan plan;
    uint64_t seed = 0;       // the sequence's seed the puzzle was asked for
    uint64_t madeWith = 0;   // the generator seed that made it
    int32_t fallbacks = 0;   // generator runs that found nothing before this one
    bool builtIn = false;    // nothing could be generated: the fixed last-resort level
    int64_t difficulty = 0;
};

// An endless puzzle as the game names it while it is played and saved: the bundle whose
// packs it follows, its place in that bundle's sequence (0 for the first) and its level text,
// kept with the level in progress so a changed generator never changes a puzzle in play.
struct Mark {
    int32_t bundle = -1;
    int64_t index = -1;
    std::string text;
};

// The puzzle for a plan and a seed of its bundle's sequence. Never fails: each try has a
// bounded number of cuts, and when one finds nothing the next try is fixed (another sub-seed,
// then an easier plan, last a one-piece board of the layout), so the same seed always gives
// the same puzzle. reject is the game's check that a level shows whole.
EndlessLevel MakeEndlessLevel(int32_t bundle, const Plan& plan, uint64_t seed,
                              const std::function<std::string(const LevelData&)>& reject = {});

// Tries per stage of easier plans, and the stages.
inline constexpr int32_t kSeedsPerStage = 3;
inline constexpr int32_t kStages = 5;

// MakeEndlessLevel a cut at a time, so the game can make the next puzzle over many frames
// while the player plays and never freeze a frame for it: each Step tries one cut (at most a
// bounded number of solver steps). The same puzzle as MakeEndlessLevel, however the steps
// are spread.
class EndlessMaker {
public:
    EndlessMaker(int32_t bundle, const Plan& plan, uint64_t seed, std::function<std::string(const LevelData&)> reject = {});
    ~EndlessMaker();
    EndlessMaker(EndlessMaker&&) noexcept;
    EndlessMaker& operator=(EndlessMaker&&) noexcept;
    // True while more work remains.
    bool Step();
    bool Done() const { return done_; }
    // The puzzle, once Done().
    const EndlessLevel& Level() const { return out_; }
    // Cuts tried so far.
    int64_t Cuts() const { return cuts_; }

private:
    std::string Stamp() const;
    GeneratorOptions OptionsFor(int32_t stage, int32_t sub) const;
    void NextTry();
    void Settle();  // the fixed last-resort level

    int32_t bundle_;
    std::function<std::string(const LevelData&)> reject_;
    EndlessLevel out_;
    int32_t stage_ = 0, sub_ = 0;
    std::optional<LevelSearch> search_;
    int64_t cuts_ = 0;
    bool done_ = false;
};

}  // namespace endless
