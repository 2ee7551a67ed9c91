// The board state: placements and hints as the save holds them, and the cells they cover.
#include <gtest/gtest.h>

#include "rules/BoardState.h"

namespace {

// Two rows of three: piece 0 is the top row, piece 1 the two cells right of the Block.
const char* const kLevel = "0,0,False,2,3,2,2,2,1,3,3";

struct Bound {
    LevelData level{kLevel, "p", 0};
    BoardState state;
    Bound() { state.Bind(level, *GeometryFor(level)); }
};

TEST(BoardStateTest, PlacedPiecesCoverTheirCellsAndLiftedOnesKeepTheirPlacement) {
    Bound b;
    EXPECT_TRUE(b.state.Fits(1, {1, 1}));
    ASSERT_TRUE(b.state.Place(1, {1, 1}));
    auto at = b.state.OccupantAt({2, 1});
    ASSERT_TRUE(at);
    EXPECT_EQ(at->piece, 1);
    EXPECT_EQ(at->pieceCell, CellPos(2, 1));
    EXPECT_FALSE(b.state.IsFree({1, 1}));
    EXPECT_TRUE(b.state.IsFree({0, 1}));  // the Block holds no piece

    // Held: the cells are free, the save still has the piece where it was.
    b.state.Lift(1);
    EXPECT_TRUE(b.state.IsFree({1, 1}));
    EXPECT_EQ(b.state.placements.at(1), CellPos(1, 1));
    b.state.Remove(1);
    EXPECT_EQ(b.state.placements.count(1), 0u);
}

TEST(BoardStateTest, FitsRefusesTakenBlockedAndOffBoardCells) {
    Bound b;
    ASSERT_TRUE(b.state.Place(0, {0, 0}));
    EXPECT_FALSE(b.state.Fits(1, {0, 0}));  // taken
    EXPECT_FALSE(b.state.Fits(1, {0, 1}));  // the Block
    EXPECT_FALSE(b.state.Fits(1, {2, 1}));  // off the board
    EXPECT_FALSE(b.state.Fits(7, {0, 0}));  // no such piece
    EXPECT_TRUE(b.state.Fits(0, {0, 0}));   // its own cells
    EXPECT_FALSE(b.state.Place(1, {2, 1}));
    EXPECT_FALSE(b.state.IsComplete());
    ASSERT_TRUE(b.state.Place(1, {1, 1}));
    EXPECT_TRUE(b.state.IsComplete());
}

TEST(BoardStateTest, BindingDropsPlacementsThatNoLongerFit) {
    LevelData level(kLevel, "p", 0);
    BoardState state;
    state.placements = {{0, {0, 0}}, {1, {0, 1}}, {5, {1, 1}}};  // piece 1 on the Block, piece 5 unknown
    state.hints = {1};
    const std::vector<std::pair<int32_t, CellPos>> dropped{{1, {0, 1}}, {5, {1, 1}}};
    EXPECT_EQ(state.Bind(level, *GeometryFor(level)), dropped);
    EXPECT_EQ(state.placements.size(), 1u);
    EXPECT_EQ(state.OccupantAt({2, 0})->piece, 0);
    EXPECT_EQ(state.hints, std::set<int32_t>{1});
}

}  // namespace
