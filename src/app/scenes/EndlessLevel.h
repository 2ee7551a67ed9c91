// Endless puzzles in the game: what a bundle ended on, read once per run from the catalogue;
// the bundle's next puzzle, made from its seed (checked to show whole on the board, as shipped
// levels are) or taken from the level in progress when that is the one; and the way into the
// scene "Game" with it.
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
// when it is that puzzle and still plays, else made now (kept for the run). Needs a current
// engine. False with the reason when the bundle has nothing to build on.
bool NextEndless(int32_t bundle, endless::Mark& out, std::string& error);
// Opens the bundle's next endless puzzle in the scene "Game" through the panel manager (or
// the engine); false with the reason when it is locked or cannot be played.
bool StartEndless(engine::Engine& eng, int32_t bundle, std::string& error);

}  // namespace app
