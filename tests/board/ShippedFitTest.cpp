// Every shipped level shows whole in the game: each tile polygon of its board lies inside the
// grid area of the game scene at the game's largest cell size, and every piece inside its
// tray slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShippedPacks.h"
#include "app/GameScene.h"
#include "app/LevelFit.h"
#include "app/TileArt.h"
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

}  // namespace
