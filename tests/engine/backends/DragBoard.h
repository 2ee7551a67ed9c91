// A board of any geometry with a piece held by pointer 0, for the rendering tests.
#pragma once
#include <memory>
#include <string>

#include "app/scenes/GameScene.h"
#include "app/harness/PointerDriver.h"
#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "rules/LevelData.h"
#include "engine/Engine.h"

namespace drag_board {

struct Geometry {
    const char* name;
    int type;
    bool flag;
};
inline constexpr Geometry kGeometries[] = {{"square", 0, false},     {"triangle", 1, false},  {"hexagon rows", 2, false},
                                           {"hexagon columns", 2, true}, {"isosceles", 3, false}, {"diamond", 4, false}};

// rows x cols Normal cells cut into pieces of four cells in row order.
inline std::string LevelText(const Geometry& g, int rows, int cols) {
    std::string t = "0," + std::to_string(g.type) + (g.flag ? ",True," : ",False,") + std::to_string(rows) + "," + std::to_string(cols);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) t += "," + std::to_string(2 + (y * cols + x) / 4);
    return t;
}

// The board set up in the current engine (played outside the packs: nothing is written) and
// its first piece picked up from the tray.
struct HeldPiece {
    std::unique_ptr<LevelData> level;
    Arena* arena = nullptr;
    engine::Vec2 finger;

    HeldPiece(engine::Engine& eng, const Geometry& g, int rows, int cols) {
        level = std::make_unique<LevelData>(LevelText(g, rows, cols), "test", 0);
        arena = tile_art::BuildStandaloneBoard({});
        arena->levelOverride = level.get();
        for (int k = 0; k < 3; ++k) eng.Step(1.0f / 60);
        if (arena->nodes.shapeObjects.empty()) return;
        finger = app::play::SlotScreenPoint(*arena->nodes.shapeObjects[0]);
        eng.PointerDown(0, finger);
        for (int k = 0; k < 12; ++k) eng.Step(1.0f / 60);
    }
    bool holding() const { return arena && arena->drag.activeShapeObject; }
    // The finger point that puts the held piece's anchor over that cell.
    engine::Vec2 Over(CellPos cell) const {
        return app::play::FingerPointToDrop(*arena, *arena->nodes.shapeObjects[0], finger, cell);
    }
};

}  // namespace drag_board
