// The tiles of a completed level break apart: each flies along its curve and ends where the
// curve ends, and a board emptied while they fly takes its tiles back without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DragFixture.h"
#include "framework/ObjectPool.h"

namespace {

using engine::Vec3;
using playtest::PlayFixture;

constexpr int kBreakFrames = 90;  // 1.5 s at 60 frames a second

class BreakTest : public PlayFixture {
protected:
    std::vector<engine::Node*> AllTiles() const {
        std::vector<engine::Node*> out;
        for (auto& piece : arena->nodes.shapeObjects)
            for (Tile* t : piece->tiles) out.push_back(t->node());
        return out;
    }
};

TEST_F(BreakTest, EveryTileFliesAlongItsCurveAndEndsBelowThePiece) {
    Open({playtest::kTwoRows});
    Place(0, 0, 0);
    Place(1, 0, 1);
    ASSERT_TRUE(arena->IsLevelCompleted());

    const std::vector<engine::Node*> tiles = AllTiles();
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<Vec3> start;
    std::vector<std::vector<Vec3>> path(tiles.size());
    for (engine::Node* n : tiles) start.push_back(n->localPosition());
    for (int f = 0; f < kBreakFrames + 10; ++f) {
        Step();
        for (size_t i = 0; i < tiles.size(); ++i) path[i].push_back(tiles[i]->localPosition());
    }

    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const float s = tiles[i]->parent()->localScale().x;
        const Vec3 end = tiles[i]->localPosition();
        // The end lies 1300 units below the container's origin whatever the tile's own place,
        // three sidesteps a out, a between 100 and 300 either way.
        EXPECT_NEAR(end.y, -1300 / s, 0.01f);
        const float a = end.x / 3;
        EXPECT_GE(std::abs(a), 100.0f);
        EXPECT_LE(std::abs(a), 300.0f);
        // It has stopped there, turned through more than one revolution.
        EXPECT_EQ(path[i][path[i].size() - 5], end);
        EXPECT_GE(tiles[i]->localEulerAngles().z, 600.0f);
        EXPECT_LE(tiles[i]->localEulerAngles().z, 800.0f);

        // On the way: first up by b (400 to 700) and a to the side, then back down through
        // p + (2a, 0), before it falls.
        float highest = start[i].y, nearest = 1e9f;
        for (const Vec3& q : path[i]) {
            highest = std::max(highest, q.y);
            nearest = std::min(nearest, Vec3::Distance(q, start[i] + Vec3{2 * a, 0, 0}));
        }
        // Sampled once a frame, the top of the curve may fall between two samples.
        EXPECT_GE(highest - start[i].y, 400.0f - 15.0f);
        EXPECT_LE(highest - start[i].y, 800.0f);  // a curve may overshoot its point a little
        EXPECT_LT(nearest, 40.0f);                // within about one frame's travel
    }
}

TEST_F(BreakTest, ABoardEmptiedMidBreakTakesItsTilesBackAndReusesThemUnmoved) {
    Open({playtest::kTwoRows});
    Place(0, 0, 0);
    Place(1, 0, 1);
    ASSERT_TRUE(arena->IsLevelCompleted());
    for (int f = 0; f < kBreakFrames / 3; ++f) Step();

    Tovrel::ObjectPool* pool = arena->squareTileTemplates.TilePool();
    ASSERT_NE(pool, nullptr);
    arena->Clear();
    for (const auto& po : pool->objects()) EXPECT_TRUE(po && po->isInPool);
    for (int f = 0; f < 5; ++f) Step();  // the flights' targets now rest in the pool

    // The same board sets the level up again from the pool while the flights would still run:
    // its tiles stay where the tray put them.
    const LevelData* level = arena->activeLevelData;
    ASSERT_NE(level, nullptr);
    arena->SetupLevel(*level);
    Step();
    const std::vector<engine::Node*> tiles = AllTiles();
    std::vector<Vec3> laidOut;
    for (engine::Node* n : tiles) laidOut.push_back(n->localPosition());
    for (int f = 0; f < kBreakFrames; ++f) Step();
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        EXPECT_EQ(tiles[i]->localPosition(), laidOut[i]);
        EXPECT_EQ(tiles[i]->localEulerAngles().z, 0.0f);
    }
    EXPECT_FALSE(arena->IsLevelCompleted());
    Place(0, 0, 0);
    EXPECT_EQ(At(0, 0), &Piece(0));
}

}  // namespace
