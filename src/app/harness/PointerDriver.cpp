/*
 * Plays the board by sending pointer down, move and up events to the engine and calling the
 * caller's step function after them, so the board runs between events. A gesture goes through
 * Piece, PickUp and MoveTo to the release; PlacePiece gets its end point from FingerPointToDrop,
 * ReturnPiece uses a point far off the board. The finger position is passed by reference along
 * that path, because each helper carries on from where the previous one left it. Solve picks the
 * targets and repeats these gestures, then reads the arena and its save data to see what came of
 * them.
 */
#include "app/harness/PointerDriver.h"

#include <optional>

#include "platform/Log.h"
#include "rules/Solver.h"

using engine::Node;
using engine::Vec2;

namespace app {

namespace play {

Arena* FindArena(engine::Engine& eng) { return eng.FindObjectOfType<Arena>(); }

// A cell without a tile gives a default Vec2 and no error, so check that the cell exists first, as
// PlacePiece does.
Vec2 CellScreenPoint(const Arena& arena, CellPos cell) {
    const Arena::GridTile* t = arena.nodes.GetGridTileAt(cell);
    if (!t) return {};
    return arena.gridContainer->TransformPoint(arena.nodes.GridTileReferencePoint(*t));
}

Vec2 SlotScreenPoint(const Arena::ShapeObject& piece) {
    Node* slot = piece.shapeContainerMarker;
    return slot ? slot->TransformPoint(slot->rect().center()) : Vec2{};
}

namespace {

constexpr int kPickupFrames = 9;  // the 0.1 s pickup animation has run out
constexpr int kMoveSteps = 6;

// Turns an index from a script or a solution into a piece, with null and an error text for a
// negative or too large index or a board without level data. The piece stays owned by the arena's
// list.
Arena::ShapeObject* Piece(Arena& arena, int k, std::string& error) {
    if (!arena.activeLevelData || k < 0 || static_cast<size_t>(k) >= arena.nodes.shapeObjects.size()) {
        error = "there is no piece " + std::to_string(k) + " (the level has " + std::to_string(arena.nodes.shapeObjects.size()) + ")";
        return nullptr;
    }
    return arena.nodes.shapeObjects[static_cast<size_t>(k)].get();
}

// Where to press to pick the piece up: on a cell it covers, or on its tray slot.
Vec2 PressPoint(const Arena& arena, const Arena::ShapeObject& piece) {
    // Takes the first covered cell in grid order. If no cell reports the piece, the press falls
    // back to the tray slot.
    if (piece.isOnGrid)
        for (auto& row : arena.nodes.gridTiles)
            for (auto& cell : row)
                if (cell && arena.nodes.PlacedShape(*cell) == &piece) return CellScreenPoint(arena, cell->cellPos);
    return SlotScreenPoint(piece);
}

// Presses on the piece, moves past the drag threshold and waits for the pickup animation.
bool PickUp(engine::Engine& eng, Arena& arena, Arena::ShapeObject& piece, const StepFn& step, int id, Vec2& finger,
            std::string& error) {
    // Tested before the first pointer event, so a refusal here leaves no finger down.
    if (arena.IsLevelCompleted()) {
        error = "the level is complete; the board takes no more input";
        return false;
    }
    finger = PressPoint(arena, piece);
    // A tray piece is lifted by the press, a placed one by the drag that follows it.
    const bool fromBoard = piece.isOnGrid;
    eng.PointerDown(id, finger);
    step();
    if (fromBoard) {
        finger = finger + Vec2{0, 40};
        eng.PointerMove(id, finger);
        step();
    }
    // The wrong piece or none was lifted: the finger is released again, so that the next gesture
    // does not start with this pointer still pressed.
    if (arena.drag.activeShapeObject != &piece) {
        eng.PointerUp(id, finger);
        step();
        error = "piece " + std::to_string(piece.shape->index) + " could not be picked up";
        return false;
    }
    // FingerPointToDrop measures where the anchor tile is now, so the piece has to be at rest
    // under the finger before that offset is taken.
    for (int i = 0; i < kPickupFrames; ++i) step();
    if (!fromBoard) {
        finger = finger + Vec2{0, 40};
        eng.PointerMove(id, finger);
        step();
    }
    return true;
}

// Ends exactly on the target, with a frame after each event. Going from x 0 to x 60, the six
// events are at 10, 20, 30, 40, 50 and 60.
void MoveTo(engine::Engine& eng, const StepFn& step, int id, Vec2& finger, Vec2 to) {
    const Vec2 from = finger;
    for (int i = 1; i <= kMoveSteps; ++i) {
        finger = Vec2::Lerp(from, to, float(i) / kMoveSteps);
        eng.PointerMove(id, finger);
        step();
    }
    finger = to;
}

}  // namespace

// Call it once the piece is held and its pickup has ended. The target cell must exist and the
// piece must have at least one tile, since at(0) throws otherwise.
Vec2 FingerPointToDrop(const Arena& arena, const Arena::ShapeObject& held, Vec2 finger, CellPos target) {
    // The held piece moves with the finger: shift the finger by what still separates the
    // anchor tile from the cell's reference point, measured in the board's own coordinates.
    Node* board = arena.RectT();
    Node* tile = held.tiles.at(0)->node();
    const Vec2 anchor = board->InverseTransformPoint(tile->TransformPoint(tile->rect().center()));
    const Vec2 cell = board->InverseTransformPoint(CellScreenPoint(arena, target));
    // With the anchor at (10, 20), the cell at (100, 50) and the finger at (10, 60), the shift is
    // (90, 30) and the finger goes to (100, 90).
    return board->TransformPoint(board->InverseTransformPoint(finger) + (cell - anchor));
}

bool PlacePiece(engine::Engine& eng, Arena& arena, int k, CellPos target, const StepFn& step, std::string& error,
                int pointerId) {
    Arena::ShapeObject* piece = Piece(arena, k, error);
    if (!piece) return false;
    if (!arena.nodes.GetGridTileAt(target)) {
        error = "there is no board cell at " + target.ToString();
        return false;
    }
    Vec2 finger;
    if (!PickUp(eng, arena, *piece, step, pointerId, finger, error)) return false;
    // The drop point is worked out before MoveTo starts changing finger, so it is measured from
    // the position PickUp left.
    MoveTo(eng, step, pointerId, finger, FingerPointToDrop(arena, *piece, finger, target));
    eng.PointerUp(pointerId, finger);
    step();
    return true;
}

bool ReturnPiece(engine::Engine& eng, Arena& arena, int k, const StepFn& step, std::string& error) {
    Arena::ShapeObject* piece = Piece(arena, k, error);
    if (!piece) return false;
    Vec2 finger;
    if (!PickUp(eng, arena, *piece, step, 0, finger, error)) return false;
    // Far below the screen: the anchor tile lies outside the grid area whatever the piece's size.
    MoveTo(eng, step, 0, finger, {finger.x, -2 * engine::Engine::kDesignHeight});
    eng.PointerUp(0, finger);
    step();
    return true;
}

bool Solve(engine::Engine& eng, Arena& arena, const StepFn& step, std::string& error, int pieces) {
    if (!arena.activeLevelData) {
        error = "no level is on the board";
        return false;
    }
    const LevelData& level = *arena.activeLevelData;
    // The level's own solution is always there; the solver confirms the board's rule agrees.
    std::vector<SolvedPiece> places;
    for (const LevelData::Shape& s : level.Shapes()) places.push_back({s.index, s.Anchor()});
    try {
        SolveOptions o;
        o.limit = 1;
        SolveResult r = SolveLevel(level, o);
        if (r.solution) places = *r.solution;
        else platform::Log::Warning("[Harness] the solver finds no solution; using the level's own");
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[Harness] the solver failed (") + e.what() + "); using the level's own solution");
    }
    // The piece's anchor cell according to the save data; without save data, or without an entry
    // there, the piece counts as not placed.
    auto placedAt = [&](int k) -> std::optional<CellPos> {
        if (!arena.m_levelSaveData) return std::nullopt;
        auto it = arena.m_levelSaveData->placedCellPositions.find(k);
        if (it == arena.m_levelSaveData->placedCellPositions.end()) return std::nullopt;
        return it->second;
    };
    // All misplaced pieces leave before any is placed, because one of them may cover cells that
    // another piece needs. This pass runs even when pieces is 0.
    for (const SolvedPiece& p : places) {
        auto at = placedAt(p.index);
        if (at && !(*at == p.anchor) && !ReturnPiece(eng, arena, p.index, step, error)) return false;
    }
    for (const SolvedPiece& p : places) {
        // A completed board refuses further pickups, so going on would turn success into an error.
        if (arena.IsLevelCompleted()) break;
        auto at = placedAt(p.index);
        if (at && *at == p.anchor) continue;
        // Pieces already in place were skipped above and do not use up the allowance. With pieces
        // at 2 and three missing, the count goes 2, 1, 0 and the third one returns here.
        if (pieces >= 0 && pieces-- == 0) return true;
        if (!PlacePiece(eng, arena, p.index, p.anchor, step, error)) return false;
        if (!arena.IsLevelCompleted() && !(placedAt(p.index) == std::optional<CellPos>(p.anchor))) {
            error = "piece " + std::to_string(p.index) + " did not land on " + p.anchor.ToString();
            return false;
        }
    }
    // Under an allowance an unfinished level is an expected result; a count that started at 0 or
    // more never drops below 0 by this point.
    if (!arena.IsLevelCompleted() && pieces < 0) {
        error = "every piece was placed but the level is not complete";
        return false;
    }
    return true;
}

}  // namespace play
}  // namespace app
