// Endless puzzles in the game: what a bundle ended on, read once per run from the catalogue;
// the bundle's next puzzle, made from its seed (checked to show whole on the board, as shipped
// levels are) or taken from the level in progress when that is the one; and the way into the
// scene "Game" with it. A puzzle is made ahead, a slice of work per frame, while the player
// looks at the pack list or plays the puzzle before it, so a tap never waits on the generator
// (a top-band puzzle can take seconds of work on a phone).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "rules/EndlessPuzzle.h"

namespace app {

// The bundle's basis from its shipped levels; none when it has no level that reads.
const std::optional<endless::Basis>& EndlessBasisOf(int32_t bundle);
// The bundle's next endless puzzle (the store's count and seed). The saved one in progress
// when it is that puzzle and still plays, else the one made ahead, else made now (kept for
// the run). False with the reason when the bundle has nothing to build on.
bool NextEndless(int32_t bundle, endless::Mark& out, std::string& error);
// Starts making the bundle's puzzle at that place of its sequence and seed in slices, one
// per frame of the current engine (all at once without an engine), unless it is made or in
// the making. One puzzle is made at a time: a new ask drops the one before. Nothing is asked
// of the frame loop once it is made, so the screens go idle.
void PrepareEndless(int32_t bundle, int64_t index, uint64_t seed);
// The bundle's next puzzle, made ahead (the store's count and seed), unless the level in
// progress is that puzzle.
void PrepareNextEndless(int32_t bundle);
// Whether that puzzle is made (kept for the run).
bool EndlessReady(int32_t bundle, int64_t index, uint64_t seed);
// Work per slice: a frame someone sees gets a few milliseconds; one nobody sees (a headless
// run, drawing only for screenshots) all of it. cuts > 0 bounds a slice by generator cuts
// instead, for tests that count frames; -1 holds the work (a test's puzzle still in the
// making); 0 goes back to time.
void SetEndlessSliceCuts(int64_t cuts);
// Opens the bundle's next endless puzzle in the scene "Game" through the panel manager (or
// the engine); false with the reason when it is locked or cannot be played. When it is still
// being made, says so ("Making a puzzle") and opens it once it is made.
bool StartEndless(engine::Engine& eng, int32_t bundle, std::string& error);

}  // namespace app
