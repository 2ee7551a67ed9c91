// Whether a level shows whole in the game: every tile of its board inside the grid area at the
// game's largest cell size, and every piece inside its tray slot with tiles a player can see. Checked on a real board laid
// out with the game scene's own values, so the level tools and the generator refuse what the
// game would cut off.
#pragma once
#include <string>

#include "app/scenes/GameScene.h"
#include "rules/LevelData.h"

namespace app {

// The smallest a tray tile is drawn (its shorter side, in design units): the smallest of the
// shipped levels' tiles.
inline constexpr float kMinTrayTile = 13;

// Empty when the level fits; otherwise what sticks out and by how much. Needs a current
// engine (a board is built on it and removed again). Throws as the board's set-up does for a
// level it cannot show at all (a malformed text, a type without geometry).
std::string LevelFitFault(const LevelData& level, const BoardLayout& layout = DefaultBoardLayout());

}  // namespace app
