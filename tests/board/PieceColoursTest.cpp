// Piece colours: touching pieces never share one, on a small board where the palette's cycle
// would repeat a colour beside itself and on every shipped level; levels with no more pieces
// than colours keep the colours they always had.
#include <gtest/gtest.h>

#include "ShippedPacks.h"
#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "engine/Engine.h"
#include "rules/PieceColours.h"

namespace {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Eight one-cell pieces in a row (indices 0 to 7), and a ninth below the first: the cycle
// of eight colours would give the ninth the first one's colour.
const char* const kNinthUnderFirst = "t,0,False,2,8,2,3,4,5,6,7,8,9,10,0,0,0,0,0,0,0";

std::vector<int32_t> Cycle(int32_t n, int32_t colours) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < n; ++i) v.push_back(i % colours);
    return v;
}

TEST(PieceColoursTest, OnlyAPieceThatWouldWearItsNeighboursColourChangesIt) {
    LevelData strip(kNinthUnderFirst, "p", 0);
    EXPECT_EQ(TouchingPieces(strip), (Pairs{{0, 1}, {0, 8}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}));
    std::vector<int32_t> want = Cycle(8, 8);
    want.push_back(1);
    EXPECT_EQ(PieceColourIndices(strip, 8), want);
    // With a ninth colour the cycle has no clash and stays.
    EXPECT_EQ(PieceColourIndices(strip, 9), Cycle(9, 9));
    // Two colours for a path: alternating, the ninth unlike the first.
    EXPECT_EQ(PieceColourIndices(strip, 2), (std::vector<int32_t>{0, 1, 0, 1, 0, 1, 0, 1, 1}));
    // No colours at all gives colour 0, not a crash.
    EXPECT_EQ(PieceColourIndices(strip, 0), std::vector<int32_t>(9, 0));
    // A triangle of three mutually touching pieces cannot take two colours: the cycle stays.
    LevelData three("t,0,False,2,2,2,3,4,4", "p", 0);
    EXPECT_EQ(TouchingPieces(three), (Pairs{{0, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(PieceColourIndices(three, 2), (std::vector<int32_t>{0, 1, 0}));
}

TEST(PieceColoursTest, TheBoardDrawsEachPieceInItsColour) {
    engine::Engine eng;
    LevelData strip(kNinthUnderFirst, "p", 0);
    tile_art::StandaloneBoardOptions o;
    o.level = &strip;
    Arena& arena = *tile_art::BuildStandaloneBoard(o);
    eng.Step(1.0f / 60);
    ASSERT_EQ(arena.nodes.shapeObjects.size(), 9u);
    const auto& colours = tile_art::Palette().pieces;
    ASSERT_EQ(colours.size(), 8u);
    auto colourOf = [&](size_t piece) { return arena.nodes.shapeObjects[piece]->tiles.at(0)->tileBkg->color(); };
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(colourOf(i), colours[i]) << i;
    EXPECT_EQ(colourOf(8), colours[1]);
}

TEST(PieceColoursTest, NoTwoTouchingPiecesOfAShippedLevelShareAColour) {
    const auto colours = static_cast<int32_t>(tile_art::Palette().pieces.size());
    int levels = 0, recoloured = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shipped::LevelsDir()))
        for (const PackInfo& pack : shipped::Packs(entry.path()))
            for (const LevelData& level : pack.LevelDatas()) {
                const auto c = PieceColourIndices(level, colours);
                for (const auto& [a, b] : TouchingPieces(level))
                    EXPECT_NE(c[static_cast<size_t>(a)], c[static_cast<size_t>(b)])
                        << level.Id() << ": pieces " << a << " and " << b;
                ++levels;
                recoloured += c != Cycle(static_cast<int32_t>(level.Shapes().size()), colours);
            }
    EXPECT_GT(levels, 100);
    std::cout << levels << " shipped levels, " << recoloured << " with a piece moved off the palette's cycle\n";
}

}  // namespace
