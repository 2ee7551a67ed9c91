// Every shipped level shows whole in the game: each tile polygon of its board lies inside the
// grid area of the game scene at the game's largest cell size, and every piece inside its
// tray slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShippedPacks.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LevelFit.h"
#include "app/art/TileArt.h"
#include "content/PackInfo.h"
#include "engine/Engine.h"
#include "rules/Geometry.h"

namespace {

TEST(ShippedFitTest, EveryTileOfEveryShippedBoardLiesInsideTheGridArea) {
    engine::Engine eng;
    const app::BoardLayout& game = app::DefaultBoardLayout();
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shipped::LevelsDir())) {
        for (const PackInfo& pack : shipped::Packs(entry.path()))
            for (const LevelData& level : pack.LevelDatas()) {
                SCOPED_TRACE(level.Id());
                tile_art::StandaloneBoardOptions o;
                o.gridArea = game.gridArea;
                o.maxCellSize = game.maxCellSize;
                Arena& arena = *tile_art::BuildStandaloneBoard(o);
                arena.nodes.CreateGrid(level);
                const Geometry& g = *GeometryFor(level);
                // The grid area's own rect, centred on its pivot as the tiles are.
                const platform::Vec2 half = arena.gridContainer->RectSize() * 0.5f;
                float worst = -1e9f;
                for (const auto& row : arena.nodes.gridTiles)
                    for (const auto& cell : row) {
                        if (!cell) continue;
                        const engine::Vec3 s = cell->tile->localScale();
                        const platform::Vec2 size = cell->tile->RectSize();
                        for (const platform::Vec2& v : TileSetPolygon(g.TileSet(cell->cellPos.x, cell->cellPos.y))) {
                            const platform::Vec2 p = cell->tile->anchoredPosition() + platform::Vec2(v.x * size.x * s.x, v.y * size.y * s.y);
                            worst = std::max({worst, std::abs(p.x) - half.x, std::abs(p.y) - half.y});
                        }
                    }
                EXPECT_LE(worst, 0.01f);
                engine::Node::DestroyImmediate(arena.RectT());
                // The tray too, with the game's tray.
                EXPECT_EQ(app::LevelFitFault(level), "");
                ++levels;
            }
    }
    EXPECT_GE(levels, 630);
}

// A level whose tray would shrink its tiles to specks is refused, even though every piece
// fits its slot: 72 dominoes on 12 x 12 (the example) draw them about 5 units tall.
TEST(ShippedFitTest, TrayTilesSmallerThanTheShippedLevelsAreRefused) {
    engine::Engine eng;
    std::string text = "t,0,False,12,12";
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) text += "," + std::to_string(2 + (y * 12 + x) / 2);
    const std::string fault = app::LevelFitFault(LevelData(text, "t", 0));
    EXPECT_NE(fault.find("the tray draws its tiles"), std::string::npos) << fault;
    EXPECT_NE(fault.find("below the 13.0"), std::string::npos) << fault;
    // Six pieces of a row each on 6 x 6 are drawn large enough.
    std::string rows = "t,0,False,6,6";
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) rows += "," + std::to_string(2 + y);
    EXPECT_EQ(app::LevelFitFault(LevelData(rows, "t", 0)).find("tray draws"), std::string::npos);
}

}  // namespace
