// Drives the board of the loaded scene through the engine's real pointer events, as a finger
// would: where a cell and a tray slot are on the screen, where the finger must go for a held
// piece to land on a cell, placing a piece, sending one back to the tray, solving the level.
// The harness commands, the tests and the benchmarks play through it.
#pragma once
#include <functional>
#include <string>

#include "board/Arena.h"
#include "engine/Engine.h"
#include "rules/CellPos.h"

namespace app {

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
// Puts every piece onto a solution of the level, taking misplaced pieces off first. With
// `pieces` of 0 or more, only that many more pieces, in the solution's order (a level left
// part-way, to go on with later).
bool Solve(engine::Engine& eng, Arena& arena, const StepFn& step, std::string& error, int pieces = -1);

}  // namespace play

}  // namespace app
