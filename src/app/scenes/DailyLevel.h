// The daily puzzle in the game: the day's level made once per run by the level generator
// (checked to show whole on the board, as shipped levels are) and the way into the scene
// "Game" with it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "rules/DailyPuzzle.h"

namespace app {

// The level of that day, made on first use and kept for the run. Needs a current engine
// (the fit check builds a board on it).
const daily::DailyLevel& DailyLevelOf(int64_t day);
// Opens the daily puzzle of that day in the scene "Game" through the panel manager (or the
// engine); false with the reason when the level cannot be played.
bool StartDaily(engine::Engine& eng, int64_t day, std::string& error);

}  // namespace app
