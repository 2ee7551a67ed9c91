// The scene "Game": the board with its grid area and tray, the game screen around it, and
// the services a scene brings. Also the ways in from the command line (--play, --play-text)
// and the harness commands that drive the board through real pointer events.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Arena.h"
#include "rules/CellPos.h"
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

void BuildGameScene(std::vector<std::unique_ptr<engine::Node>>& roots);
void RegisterGameScene(engine::Engine& eng);

// The level the scene plays instead of the catalogue's selection: a level text outside
// every pack. Played without touching the saved progress. Empty text: back to the catalogue.
void SetPlayText(const std::string& levelText);
const LevelData* PlayTextLevel();

// Opens a level at start-up: "BUNDLE/PACK/LEVEL" (0-based indices) selects that level;
// a level text is played as it stands. Loads the scene "Game"; false with the reason when
// the indices do not name a level of the catalogue or the text does not read as a level.
bool StartPlay(engine::Engine& eng, const std::string& bundlePackLevel, std::string& error);
bool StartPlayText(engine::Engine& eng, const std::string& levelText, std::string& error);

namespace play {

using StepFn = std::function<void()>;

// The board of the loaded scene, if there is one.
Arena* FindArena(engine::Engine& eng);
// Screen points of a cell's reference point and of a piece's tray slot.
engine::Vec2 CellScreenPoint(const Arena& arena, CellPos cell);
engine::Vec2 SlotScreenPoint(const Arena::ShapeObject& piece);

// Where the finger that holds `held` must go for the piece's anchor tile to lie over the
// reference point of board cell `target`; `finger` is where it is now.
engine::Vec2 FingerPointToDrop(const Arena& arena, const Arena::ShapeObject& held, engine::Vec2 finger, CellPos target);
// Drags piece k (its position in the level) through real pointer events so that its anchor
// tile is released over board cell `target`. True when the gesture could be made; whether the
// piece landed (and where) is for the caller to read on the board.
bool PlacePiece(engine::Engine& eng, Arena& arena, int k, CellPos target, const StepFn& step, std::string& error,
                int pointerId = 0);
// Drags piece k from the board and lets go far below the board, so it goes back to the tray.
bool ReturnPiece(engine::Engine& eng, Arena& arena, int k, const StepFn& step, std::string& error);
// Puts every piece onto a solution of the level, taking misplaced pieces off first.
bool Solve(engine::Engine& eng, Arena& arena, const StepFn& step, std::string& error);

// Registers "place-piece K X Y" and "solve" with the harness, and "play B/P/L" and
// "play-text TEXT", which open a level as the command line's --play and --play-text do.
void RegisterPlayCommands();

}  // namespace play
}  // namespace app
