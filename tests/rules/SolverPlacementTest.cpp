// The placement rule the solver shares with the board's drop: which cells a piece covers
// when its anchor moves, and when a place is refused.
#include <gtest/gtest.h>

#include "rules/Placement.h"

namespace {

using placement::CanPlaceShapeAt;
using placement::ShapeGridCells;

TEST(SolverPlacementTest, CoveredCellsFollowTheGeometry) {
    // Vertical hexagons, 6 rows x 3 columns; piece 0 is (0, 2) with (0, 3) below it.
    LevelData hex("t,2,False,6,3,3,3,3,3,3,3,2,3,3,2,3,3,3,3,3,3,3,3", "t", 0);
    const Geometry& g = *GeometryFor(hex);
    const auto& piece = hex.Shapes()[1];
    ASSERT_EQ(piece.Anchor(), CellPos(0, 2));
    // Anchor from row 2 to row 3: the odd-distance cell moves one column right of a plain
    // translation. Moving the lower cell from row 3 to row 4 shifts the other one column left
    // instead, and reaches the very same place; to row 5 nothing shifts.
    EXPECT_EQ(*ShapeGridCells(hex, g, piece, {0, 2}, {0, 3}), (std::vector<CellPos>{{0, 3}, {1, 4}}));
    EXPECT_EQ(*ShapeGridCells(hex, g, piece, {0, 3}, {1, 4}), (std::vector<CellPos>{{0, 3}, {1, 4}}));
    EXPECT_EQ(*ShapeGridCells(hex, g, piece, {0, 3}, {1, 5}), (std::vector<CellPos>{{1, 4}, {1, 5}}));
    EXPECT_FALSE(ShapeGridCells(hex, g, piece, {0, 2}, {0, 5}));  // off the bottom edge

    // Square: a Blank cell under a tile is listed (the fit test refuses it); isosceles gives
    // none for it, and none for a tile of another orientation.
    LevelData sq("t,0,False,1,3,2,2,0", "t", 0);
    EXPECT_EQ(*ShapeGridCells(sq, *GeometryFor(sq), sq.Shapes()[0], {0, 0}, {1, 0}),
              (std::vector<CellPos>{{1, 0}, {2, 0}}));
    EXPECT_FALSE(CanPlaceShapeAt(sq, *GeometryFor(sq), sq.Shapes()[0], {1, 0}));
    LevelData iso("t,3,False,1,6,2,2,3,3,0,0", "t", 0);
    const Geometry& ig = *GeometryFor(iso);
    EXPECT_FALSE(ShapeGridCells(iso, ig, iso.Shapes()[0], {0, 0}, {2, 0}));  // other diagonal
    EXPECT_FALSE(ShapeGridCells(iso, ig, iso.Shapes()[0], {0, 0}, {4, 0}));  // right diagonal, Blank
    EXPECT_TRUE(ShapeGridCells(iso, ig, iso.Shapes()[0], {0, 0}, {0, 0}));
}

TEST(SolverPlacementTest, FitTestRefusesTakenBlockedAndWrongOrientation) {
    LevelData level("t,0,False,2,3,2,2,1,3,3,3", "t", 0);
    const Geometry& g = *GeometryFor(level);
    const auto& domino = level.Shapes()[0];
    EXPECT_TRUE(CanPlaceShapeAt(level, g, domino, {0, 1}));
    EXPECT_FALSE(CanPlaceShapeAt(level, g, domino, {1, 0}));  // onto the Block
    EXPECT_FALSE(CanPlaceShapeAt(level, g, domino, {2, 1}));  // off the edge
    auto taken = [](CellPos c) { return !(c == CellPos(1, 1)); };
    EXPECT_FALSE(CanPlaceShapeAt(level, g, domino, {0, 1}, taken));
    EXPECT_TRUE(CanPlaceShapeAt(level, g, domino, {0, 0}, taken));

    // Triangles: an unflipped anchor only considers unflipped cells.
    LevelData tri("t,1,False,1,4,2,3,3,4", "t", 0);
    const Geometry& tg = *GeometryFor(tri);
    EXPECT_TRUE(placement::AnchorMayLandOn(tg, tri.Shapes()[0], {2, 0}));
    EXPECT_FALSE(placement::AnchorMayLandOn(tg, tri.Shapes()[0], {1, 0}));
    EXPECT_TRUE(placement::AnchorMayLandOn(tg, tri.Shapes()[1], {3, 0}));
    EXPECT_TRUE(placement::AnchorMayLandOn(g, domino, {1, 0}));  // no rule on squares
}

TEST(SolverPlacementTest, ScannedPlacesAreTheOnesTheDropRuleAllows) {
    // Every piece of small ragged boards in every geometry, against the board's own rule
    // tried on every cell: the same places with the same cells, in row order.
    for (const LevelTypeInfo& t : LevelTypes())
        for (bool horizontal : {false, true}) {
            // Rows and columns of odd and even parity, Blank and Block cells among the pieces.
            const std::string text = "t," + std::to_string(int(t.type)) + (horizontal ? ",True" : ",False") +
                                     ",5,6,2,2,3,0,4,4, 2,3,3,1,4,5, 0,6,3,5,5,5, 7,6,6,8,8,1, 7,7,0,8,9,9";
            SCOPED_TRACE(text);
            LevelData level(text, "t", 0);
            const Geometry& g = *GeometryFor(level);
            for (const LevelData::Shape& shape : level.Shapes()) {
                std::vector<placement::Place> want;
                for (int32_t y = 0; y < level.YCells(); ++y)
                    for (int32_t x = 0; x < level.XCells(); ++x)
                        if (placement::AnchorMayLandOn(g, shape, {x, y}) && CanPlaceShapeAt(level, g, shape, {x, y}))
                            want.push_back({{x, y}, *ShapeGridCells(level, g, shape, shape.Anchor(), {x, y})});
                const auto got = placement::AllPlaces(level, g, shape);
                ASSERT_EQ(got.size(), want.size()) << "piece " << shape.index;
                for (size_t i = 0; i < got.size(); ++i) {
                    EXPECT_EQ(got[i].anchor, want[i].anchor);
                    EXPECT_EQ(got[i].cells, want[i].cells);
                }
            }
        }
}

}  // namespace
