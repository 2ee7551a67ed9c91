// The board as moves: what the drag did is a log of moves that, applied to a fresh board of
// the same level, gives the same board and the same save; a move the rules refuse changes
// neither and says why in the log.
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "platform/Log.h"

namespace {

using platform::Json;
using playtest::PlayFixture;

// Three rows of three, one piece a row.
const char* const kThreeRows = "t,0,False,3,3,2,2,2,3,3,3,4,4,4";

class MovesTest : public PlayFixture {
protected:
    void Reopen() {
        engine::Node* top = arena->node();
        while (top->parent()) top = top->parent();
        engine::Node::Destroy(top);
        Step();
        Global::Instance().ClearLastLevelData();
        Open({kThreeRows});
    }
    // Which piece covers each cell, as drawn (-1: none).
    std::vector<int> Drawn() const {
        std::vector<int> out;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) out.push_back(At(x, y) ? At(x, y)->shape->index : -1);
        return out;
    }
    std::vector<int> OnGrid() const {
        std::vector<int> out;
        for (auto& p : arena->nodes.shapeObjects) out.push_back(p->isOnGrid);
        return out;
    }
};

TEST_F(MovesTest, ALogOfTheDragReplaysToTheSameBoardAndSave) {
    Open({kThreeRows});
    Place(0, 0, 2);  // piece 0 on the bottom row
    Place(1, 0, 1);
    Place(0, 0, 0);  // picked up from the board and dropped again
    Return(1);
    Place(2, 0, 2);
    const std::vector<Move> log = arena->Moves();
    const std::vector<Move> want = {Move::Drop(0, {0, 2}), Move::Drop(1, {0, 1}), Move::Lift(0), Move::Drop(0, {0, 0}),
                                    Move::Lift(1),         Move::Return(1),       Move::Drop(2, {0, 2})};
    EXPECT_EQ(log, want);
    const Json saved = Saved();
    const auto placements = arena->Board().Placements();
    const auto drawn = Drawn();
    const auto onGrid = OnGrid();

    Reopen();
    for (const Move& m : log) ASSERT_TRUE(arena->Play(m)) << m.ToString();
    for (int i = 0; i < 20; ++i) Step();  // the return's animation
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(arena->Board().Placements(), placements);
    EXPECT_EQ(arena->Moves(), log);
    EXPECT_EQ(OnGrid(), onGrid);
    EXPECT_EQ(Drawn(), drawn);
    EXPECT_EQ(arena->Board().CheckInvariants(), "");
}

TEST_F(MovesTest, ARefusedMoveChangesNothingAndLogsWhy) {
    Open({kThreeRows});
    Place(0, 0, 0);
    const Json saved = Saved();
    const auto moves = arena->Moves();
    const auto drawn = Drawn();
    const struct {
        Move move;
        const char* why;
    } cases[] = {
        {Move::Drop(1, {0, 0}), "taken by piece 0"},
        {Move::Drop(1, {1, 1}), "does not lie on the board"},
        {Move::Lift(2), "not on the board"},
        {Move::Hint(9), "no piece 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.ToString());
        platform::LogCapture log;
        EXPECT_FALSE(arena->Play(c.move));
        EXPECT_TRUE(log.Contains("move " + c.move.ToString() + " refused")) << c.why;
        EXPECT_TRUE(log.Contains(c.why));
        EXPECT_EQ(Saved(), saved);
        EXPECT_EQ(arena->Moves(), moves);
        EXPECT_EQ(Drawn(), drawn);
    }
    EXPECT_FALSE(Piece(1).isOnGrid);
    EXPECT_TRUE(arena->nodes.hintShapeObjects.empty());
}

}  // namespace
