// The scene "Game": the board with its grid area and tray, the game screen around it, and
// the services a scene brings; and the ways into it from the command line (--play,
// --play-text).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Arena.h"
#include "rules/CellPos.h"
#include "rules/EndlessPuzzle.h"
#include "engine/Engine.h"

namespace app {

inline constexpr const char* kGameScene = "Game";

// The editor values of the board in the scene.
struct BoardLayout {
    engine::Vec2 gridArea{700, 640};
    engine::Vec2 tray{700, 270};
    engine::GridLayoutGroup::Padding trayPadding{10, 10, 10, 10};
    float gridTop = 150;     // from the top of the screen to the grid area
    float gap = 20;          // between the grid area and the tray
    float buttonsBottom = 130;  // the bottom buttons stand above the advert banner
    int32_t maxCellSize = 120;
    int32_t shapesInRow = 4;
    float shapePlacementAlpha = 0.5f;
    // The hint pulses between these opacities, easing in and out, one second each way.
    float hintMinAlpha = 0.2f, hintMaxAlpha = 0.8f, hintAnimDuration = 1;
};
const BoardLayout& DefaultBoardLayout();

// What the scene plays instead of the catalogue's selection, passed as its scene arguments: a
// level text outside every pack (played without touching the saved progress), the daily
// puzzle with its date (its level in progress kept under that date, its own result panel), or
// an endless puzzle with its mark (its level in progress kept with its text).
// A reload of the scene (replay) plays it again; a load without arguments plays the selection.
struct GamePlay {
    std::shared_ptr<const LevelData> level;
    std::string dailyDate;
    std::optional<endless::Mark> endless;
    // A received puzzle: its id in the list of received puzzles, and its title.
    std::string received;
    std::string title;
};

void BuildGameScene(std::vector<std::unique_ptr<engine::Node>>& roots, const engine::SceneArgs& args);
void RegisterGameScene(engine::Engine& eng);

// Opens a level at start-up: "BUNDLE/PACK/LEVEL" (0-based indices) selects that level;
// a level text is played as it stands. Loads the scene "Game"; false with the reason when
// the indices do not name a level of the catalogue or the text does not read as a level.
bool StartPlay(engine::Engine& eng, const std::string& bundlePackLevel, std::string& error);
bool StartPlayText(engine::Engine& eng, const std::string& levelText, std::string& error);

}  // namespace app
