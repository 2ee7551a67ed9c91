// The board state: placements and hints as the save holds them, the cells they cover, and
// moves as its one way to change: each checked, a refused one changing nothing.
#include <gtest/gtest.h>

#include "rules/BoardState.h"
#include "rules/Solver.h"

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
    ASSERT_TRUE(b.state.Apply(Move::Drop(1, {1, 1})));
    auto at = b.state.OccupantAt({2, 1});
    ASSERT_TRUE(at);
    EXPECT_EQ(at->piece, 1);
    EXPECT_EQ(at->pieceCell, CellPos(2, 1));
    EXPECT_FALSE(b.state.IsFree({1, 1}));
    EXPECT_TRUE(b.state.IsFree({0, 1}));  // the Block holds no piece

    // Held: the cells are free, the save still has the piece where it was.
    ASSERT_TRUE(b.state.Apply(Move::Lift(1)));
    EXPECT_TRUE(b.state.IsFree({1, 1}));
    EXPECT_TRUE(b.state.IsHeld(1));
    EXPECT_EQ(b.state.PlacementOf(1), CellPos(1, 1));
    EXPECT_EQ(b.state.CheckInvariants(), "");
    ASSERT_TRUE(b.state.Apply(Move::Return(1)));
    EXPECT_FALSE(b.state.PlacementOf(1));
    EXPECT_FALSE(b.state.IsHeld(1));
}

TEST(BoardStateTest, ARefusedMoveSaysWhyAndChangesNothing) {
    Bound b;
    ASSERT_TRUE(b.state.Apply(Move::Drop(0, {0, 0})));
    const struct {
        Move move;
        const char* why;
    } cases[] = {
        {Move::Drop(1, {0, 0}), "taken by piece 0"},
        {Move::Drop(1, {0, 1}), "no free cell"},  // the Block
        {Move::Drop(1, {2, 1}), "does not lie on the board"},
        {Move::Drop(7, {0, 0}), "no piece 7"},
        {Move::Lift(1), "not on the board"},
        {Move::Hint(-1), "no piece -1"},
        {Move::Return(3), "no piece 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.ToString());
        const auto placements = b.state.Placements();
        const auto moves = b.state.Moves().size();
        MoveResult r = b.state.Apply(c.move);
        EXPECT_FALSE(r);
        EXPECT_NE(r.reason.find(c.why), std::string::npos) << r.reason;
        EXPECT_EQ(b.state.Placements(), placements);
        EXPECT_EQ(b.state.Moves().size(), moves);
        EXPECT_EQ(b.state.CheckInvariants(), "");
    }
    EXPECT_TRUE(b.state.Apply(Move::Drop(0, {0, 0})));  // its own cells
    ASSERT_TRUE(b.state.Apply(Move::Lift(0)));
    EXPECT_FALSE(b.state.Apply(Move::Lift(0)));  // held already
    EXPECT_FALSE(b.state.IsComplete());
    ASSERT_TRUE(b.state.Apply(Move::Drop(0, {0, 0})));
    ASSERT_TRUE(b.state.Apply(Move::Drop(1, {1, 1})));
    EXPECT_TRUE(b.state.IsComplete());
}

TEST(BoardStateTest, TriangleAnchorsKeepTheirOrientation) {
    // Four triangles in a row, each piece two of them; piece 1's anchor (2,0) is unflipped.
    LevelData level("t,1,False,1,4,2,2,3,3", "p", 0);
    BoardState s;
    s.Bind(level, *GeometryFor(level));
    MoveResult r = s.Apply(Move::Drop(1, {1, 0}));
    EXPECT_FALSE(r);
    EXPECT_NE(r.reason.find("another orientation"), std::string::npos) << r.reason;
    EXPECT_TRUE(s.Apply(Move::Drop(1, {0, 0})));
}

TEST(BoardStateTest, BindingReplaysTheRecordAndDropsWhatNoLongerFits) {
    LevelData level(kLevel, "p", 0);
    BoardState state;  // unbound: a record, as the save reads it
    for (const Move& m : {Move::Drop(0, {0, 0}), Move::Drop(1, {0, 1}), Move::Drop(5, {1, 1}), Move::Hint(1), Move::Hint(4)})
        ASSERT_TRUE(state.Apply(m));  // piece 1 on the Block, piece 5 and hint 4 unknown
    EXPECT_FALSE(state.Apply(Move::Lift(0))) << "nothing to lift before the level is known";
    auto refused = state.Bind(level, *GeometryFor(level));
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[0].move, Move::Drop(1, {0, 1}));
    EXPECT_EQ(refused[1].move, Move::Drop(5, {1, 1}));
    EXPECT_EQ(refused[2].move, Move::Hint(4));
    EXPECT_EQ(state.Placements().size(), 1u);
    EXPECT_EQ(state.OccupantAt({2, 0})->piece, 0);
    EXPECT_EQ(state.Hints(), std::set<int32_t>{1});
    EXPECT_EQ(state.Moves(), (std::vector<Move>{Move::Drop(0, {0, 0}), Move::Hint(1)}));
}

TEST(BoardStateTest, AMoveLogReplaysToTheSameBoardAndReadsBackFromText) {
    // The solver's answer, played as moves on a shipped-size level of each kind, with a pick-up
    // and a return in between; the log's text read back replays to the same state.
    const char* levels[] = {
        "t,0,False,3,3,2,2,3,2,4,3,4,4,3",
        "t,2,True,2,3,2,2,3,2,3,3",
        "t,4,False,2,2,2,2,3,3",
    };
    for (const char* text : levels) {
        SCOPED_TRACE(text);
        LevelData level(text, "p", 0);
        const Geometry& g = *GeometryFor(level);
        BoardState played;
        played.Bind(level, g);
        SolveOptions o;
        o.limit = 1;
        auto solution = SolveLevel(level, o).solution;
        ASSERT_TRUE(solution);
        for (const SolvedPiece& p : *solution) ASSERT_TRUE(played.Apply(Move::Drop(p.index, p.anchor)));
        const SolvedPiece& first = solution->front();
        ASSERT_TRUE(played.Apply(Move::Lift(first.index)));
        ASSERT_TRUE(played.Apply(Move::Return(first.index)));
        ASSERT_TRUE(played.Apply(Move::Hint(first.index)));
        ASSERT_TRUE(played.Apply(Move::Drop(first.index, first.anchor)));
        EXPECT_TRUE(played.IsComplete());

        BoardState replayed;
        replayed.Bind(level, g);
        for (const Move& m : played.Moves()) {
            auto back = Move::Parse(m.ToString());
            ASSERT_TRUE(back) << m.ToString();
            ASSERT_TRUE(replayed.Apply(*back)) << m.ToString();
        }
        EXPECT_EQ(replayed.Placements(), played.Placements());
        EXPECT_EQ(replayed.Hints(), played.Hints());
        EXPECT_EQ(replayed.Moves(), played.Moves());
        for (int32_t y = 0; y < level.YCells(); ++y)
            for (int32_t x = 0; x < level.XCells(); ++x)
                EXPECT_EQ(replayed.OccupantAt({x, y}).has_value(), played.OccupantAt({x, y}).has_value());
    }
}

TEST(BoardStateTest, MoveTextsThatAreNoMoveAreRefused) {
    for (const char* bad : {"", "drop 1", "drop 1 2", "lift", "lift x", "jump 1", "hint 1 2", "drop 1 2 3 4"})
        EXPECT_FALSE(Move::Parse(bad)) << bad;
    EXPECT_EQ(Move::Parse("  drop 2  3 -1 "), Move::Drop(2, {3, -1}));
}

}  // namespace
