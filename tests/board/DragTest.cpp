// Dragging through real pointer events: drops that record the cells and the save, snapping to
// the nearest fitting place, returns to the tray, one pointer at a time, the pickup rules of
// the board and the tray, the candidate search, and two animations of one piece that must not
// fight each other.
#include <gtest/gtest.h>

#include <filesystem>

#include "DragFixture.h"
#include "engine/Tween.h"

namespace {

using engine::Vec2;
using platform::Json;
using playtest::PlayFixture;

// Three rows of two: pieces 0, 1, 2 from the top.
const char* const kThreeRows = "t,0,False,3,2,2,2,3,3,4,4";

class DragTest : public PlayFixture {};

TEST_F(DragTest, DropRecordsTheCellsAndTheSaveAndSnapsToTheNearestFreePlace) {
    Arena& a = Open({kThreeRows});
    EXPECT_EQ(Saved(), (Json{{"hints", Json::array()}, {"positions", Json::object()}, {"bundle", 0}, {"pack", 0}, {"level", 0}}));

    Place(0, 0, 0);
    EXPECT_EQ(At(0, 0), &Piece(0));
    EXPECT_EQ(At(1, 0), &Piece(0));
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_TRUE(Piece(0).isOnGrid);
    EXPECT_EQ(Piece(0).tileContainer->parent(), a.nodes.gridPlacedShapesContainer);
    EXPECT_EQ(Piece(0).tileContainer->localScale(), a.nodes.GetGridTileAt({0, 0})->tile->localScale());
    EXPECT_EQ(Saved()["positions"], (Json{{"0", Pos(0, 0)}}));
    ASSERT_FALSE(Played(effects).empty());
    EXPECT_EQ(Played(effects).back(), "Sounds/shape-placed");
    // The preview went with the release: its tiles are back in their pools.
    Step();
    EXPECT_EQ(a.drag.activeShapeObjectPlacement, nullptr);
    EXPECT_EQ(eng.FindNode("placement_preview", false), nullptr);
    EXPECT_FALSE(Piece(0).tileContainerBorder->activeSelf());

    // Aimed at the taken top row, piece 2 lands on the nearest place where it fits. (0,1) is
    // exactly as far as (1,0), which comes first in row order, so it is no candidate; (1,1)
    // would push the piece off the board; (0,2) remains.
    Place(2, 0, 0);
    EXPECT_EQ(At(0, 2), &Piece(2));
    EXPECT_EQ(Saved()["positions"], (Json{{"0", Pos(0, 0)}, {"2", Pos(0, 2)}}));
}

TEST_F(DragTest, AReleaseWithoutLandingReturnsThePieceAndRewritesTheSave) {
    Arena& a = Open({kThreeRows});
    // From the tray, let go over the tray: the anchor tile is outside the grid area.
    Press(Slot(0));
    for (int i = 0; i < 10; ++i) Step();
    MoveTo(Slot(2));
    EXPECT_FALSE(a.drag.activeShapeObjectPlacement->tileContainer->activeSelf());  // no landing cell, no preview
    std::filesystem::remove(SavePath());
    Release(Slot(2));
    EXPECT_TRUE(std::filesystem::exists(SavePath()));  // written although nothing changed
    ASSERT_FALSE(Played(effects).empty());
    EXPECT_EQ(Played(effects).back(), "Sounds/shape-placed");
    for (int i = 0; i < 20; ++i) Step();
    Arena::ShapeObject& p = Piece(0);
    EXPECT_EQ(p.tileContainer->parent(), p.shapeContainerMarker);
    EXPECT_EQ(p.tileContainer->anchoredPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(p.tileContainer->localScale().x, a.nodes.shapeScale);
    EXPECT_FALSE(p.isOnGrid);

    // From the board: the cells are freed and the entry leaves the save.
    Place(0, 0, 0);
    Return(0);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_FALSE(Piece(0).isOnGrid);
    EXPECT_EQ(Saved()["positions"], Json::object());
}

TEST_F(DragTest, ASecondFingerIsIgnoredWhileAPieceIsHeld) {
    Arena& a = Open({kThreeRows});
    Vec2 finger = Slot(0);
    Press(finger, 0);
    for (int i = 0; i < 10; ++i) Step();
    const Vec2 held = Piece(0).tileContainer->anchoredPosition();

    Press(Slot(1), 1);
    MoveTo(Cell(0, 0), 1);
    MoveTo(Cell(0, 1), 1);
    Release(Cell(0, 1), 1);
    EXPECT_EQ(a.drag.activeShapeObject, &Piece(0));
    EXPECT_EQ(Piece(0).tileContainer->anchoredPosition(), held);
    EXPECT_FALSE(Piece(1).isOnGrid);
    EXPECT_EQ(Saved()["positions"], Json::object());

    // The first finger still drops its piece.
    finger = finger + Vec2{0, 40};
    MoveTo(finger, 0);
    const Vec2 drop = app::play::FingerPointToDrop(a, Piece(0), finger, {0, 2});
    MoveTo(drop, 0);
    Release(drop, 0);
    EXPECT_EQ(At(0, 2), &Piece(0));
    EXPECT_FALSE(a.drag.isPointerActive);
}

TEST_F(DragTest, TheTrayGivesTheNearestSlotsPieceAndNeverTheNextOne) {
    Arena& a = Open({kThreeRows});
    // The tray's far right end is nearest to the last slot, however far away it is.
    engine::Node* tray = a.shapesContainer->node();
    const Vec2 farRight = tray->TransformPoint({tray->rect().width * 0.5f - 2, 0});
    Press(farRight);
    EXPECT_EQ(a.drag.activeShapeObject, &Piece(2));
    Release(farRight);

    Place(1, 0, 1);
    // Nearer to slot 1 (its piece on the board) than to slot 0: nothing is picked up.
    const Vec2 nearSlot1 = Vec2::Lerp(Slot(1), Slot(0), 0.45f);
    Press(nearSlot1);
    EXPECT_TRUE(a.drag.isPointerActive);
    EXPECT_EQ(a.drag.activeShapeObject, nullptr);
    Release(nearSlot1);
    EXPECT_FALSE(a.drag.isPointerActive);
    EXPECT_EQ(At(0, 1), &Piece(1));
}

TEST_F(DragTest, OnTheBoardThePressTakesThePieceOfTheNearestCell) {
    // One row: piece 0 covers (0,0) and (1,0), piece 1 covers (2,0).
    Arena& a = Open({"t,0,False,1,3,2,2,3"});
    Place(1, 2, 0);
    Press(Cell(1, 0));  // an empty cell right next to the placed piece
    MoveTo(Cell(1, 0) + Vec2{0, 20});
    EXPECT_EQ(a.drag.activeShapeObject, nullptr);
    Release(Cell(1, 0));

    Press(Cell(2, 0));
    EXPECT_EQ(a.drag.activeShapeObject, nullptr);  // lifted by the drag, not by the press
    MoveTo(Cell(2, 0) + Vec2{0, 20});
    EXPECT_EQ(a.drag.activeShapeObject, &Piece(1));
    EXPECT_EQ(At(2, 0), nullptr);      // freed at pickup
    EXPECT_TRUE(Piece(1).isOnGrid);    // until the release decides
    EXPECT_EQ(Saved()["positions"], (Json{{"1", Pos(2, 0)}}));
    Release(Cell(2, 0));

    // Dropped back on its own place.
    Place(1, 2, 0);
    EXPECT_EQ(At(2, 0), &Piece(1));
    EXPECT_EQ(Saved()["positions"], (Json{{"1", Pos(2, 0)}}));
}

TEST_F(DragTest, ATapLeavesAPlacedPieceWhereItLiesAndLiftsATrayPiece) {
    // A tap once lifted the piece above the finger and dropped it there: from the middle row
    // to the tray, from the bottom row two rows up.
    struct Case {
        CellPos pressed;
        Vec2 move, release;  // from the press; a move of (0, 0) is no move at all
        bool lifted;         // the engine's drag threshold is 8 units
    };
    const Case cases[] = {
        {{0, 1}, {0, 0}, {0, 0}, false},
        {{1, 2}, {3, -4}, {3, -4}, false},
        {{1, 1}, {0, 0}, {-6, 5}, false},
        {{0, 2}, {0, 7}, {0, 7}, false},
        {{0, 2}, {0, 12}, {0, 12}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed.ToString() + " moved by " + std::to_string(c.move.y));
        Arena& a = Open({kThreeRows});
        Place(1, 0, 1);
        Place(2, 0, 2);
        Arena::ShapeObject& piece = *At(c.pressed.x, c.pressed.y);
        const Vec2 where = piece.tileContainer->anchoredPosition();
        const size_t sounds = Played(effects).size();
        std::filesystem::remove(SavePath());

        const Vec2 p = Cell(c.pressed.x, c.pressed.y);
        Press(p);
        if (c.move != Vec2{0, 0}) MoveTo(p + c.move);
        EXPECT_EQ(a.drag.activeShapeObject != nullptr, c.lifted);
        Release(p + c.release);
        if (c.lifted) {
            EXPECT_EQ(Played(effects).size(), sounds + 1);
            continue;
        }
        for (int i = 0; i < 20; ++i) Step();
        EXPECT_EQ(At(c.pressed.x, c.pressed.y), &piece);
        EXPECT_EQ(piece.tileContainer->parent(), a.nodes.gridPlacedShapesContainer);
        EXPECT_EQ(piece.tileContainer->anchoredPosition(), where);
        EXPECT_EQ(Played(effects).size(), sounds);              // no "shape-placed"
        EXPECT_FALSE(std::filesystem::exists(SavePath()));      // the save not even rewritten
        EXPECT_FALSE(a.drag.isPointerActive);
        EXPECT_EQ(a.drag.activeShapeObjectPlacement, nullptr);
    }

    // A tray piece is lifted by the press; a tap sends it back with the sound and a write.
    Arena& a = Open({kThreeRows});
    std::filesystem::remove(SavePath());
    Press(Slot(0));
    EXPECT_EQ(a.drag.activeShapeObject, &Piece(0));
    EXPECT_EQ(Piece(0).tileContainer->parent(), a.RectT());
    Release(Slot(0));
    ASSERT_FALSE(Played(effects).empty());
    EXPECT_EQ(Played(effects).back(), "Sounds/shape-placed");
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Piece(0).tileContainer->parent(), Piece(0).shapeContainerMarker);
    EXPECT_FALSE(Piece(0).isOnGrid);
}

TEST_F(DragTest, CandidateCellsKeepTheTriangleOrientationAndTheFirstOfEqualDistances) {
    struct Case {
        const char* level;
        CellPos near;       // the point is this cell's reference point...
        CellPos toward;     // ...moved half-way towards this one
        bool check, onlyFlipped;
        CellPos first;
        size_t count;
    } cases[] = {
        // A flipped anchor only sees flipped cells, even on top of an unflipped one.
        {"t,1,False,1,3,2,2,2", {0, 0}, {0, 0}, true, true, {1, 0}, 1},
        {"t,1,False,1,3,2,2,2", {1, 0}, {1, 0}, true, false, {0, 0}, 1},  // (2,0) is as far as (0,0)
        {"t,1,False,1,3,2,2,2", {0, 0}, {0, 0}, false, false, {0, 0}, 3},
        // Half-way between two squares: only the first in row order is a candidate.
        {"t,0,False,1,2,2,2", {0, 0}, {1, 0}, false, false, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        Arena& a = Open({c.level});
        Vec2 p = a.nodes.GridTileReferencePoint(*a.nodes.GetGridTileAt(c.near));
        p = Vec2::Lerp(p, a.nodes.GridTileReferencePoint(*a.nodes.GetGridTileAt(c.toward)), 0.5f);
        auto got = a.drag.GetClosestGridTiles(p, c.check, c.onlyFlipped);
        ASSERT_FALSE(got.empty()) << c.level;
        EXPECT_EQ(got.front()->cellPos, c.first) << c.level;
        EXPECT_EQ(got.size(), c.count) << c.level;
        engine::Node::DestroyImmediate(a.RectT());
    }
}

// Reference points worked out from the board's geometry by hand, not by the board: the
// centre of each cell's tile (capped at 120 units on these small boards) after the board's
// bounding box is centred; an isosceles half is represented by the middle of its own half of
// the square, a quarter of the tile from the square's centre towards its right-angled corner.
struct HandBoard {
    int cols, rows;
    std::vector<std::vector<double>> x, y;  // [row][column]
};

HandBoard HandReferencePoints(const char* kind, int cols, int rows) {
    const std::string k = kind;
    const double w = 120, h = k == "hex-v" ? 120 * 1.1547005 : k == "hex-h" ? 120 * 0.8660254 : 120;
    HandBoard b{cols, rows, std::vector<std::vector<double>>(rows, std::vector<double>(cols)),
                std::vector<std::vector<double>>(rows, std::vector<double>(cols))};
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            double px = 0, py = 0;
            if (k == "hex-v") px = c * w + (r % 2 ? w / 2 : 0), py = -r * h * 0.75;  // odd rows half a tile right
            if (k == "hex-h") px = c * w * 0.75, py = -r * h - (c % 2 ? h / 2 : 0);  // odd columns half lower
            if (k == "isosceles") px = (c / 2) * w, py = -r * h;                     // two halves a square
            b.x[r][c] = px, b.y[r][c] = py;
            xMin = std::min(xMin, px - w / 2), xMax = std::max(xMax, px + w / 2);
            yMin = std::min(yMin, py - h / 2), yMax = std::max(yMax, py + h / 2);
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            b.x[r][c] -= (xMin + xMax) / 2, b.y[r][c] -= (yMin + yMax) / 2;
            if (k != "isosceles") continue;
            // Squares of even rows are cut from upper-left to lower-right when their column
            // pair is even, the other way when odd; odd rows swap. The first half of a square
            // is the one on the left of the cut.
            const bool falling = ((c / 2) % 2 == 0) == (r % 2 == 0);
            const bool first = c % 2 == 0;
            const double q = w / 4;
            if (falling) b.x[r][c] += first ? -q : q, b.y[r][c] += first ? -q : q;   // lower-left, upper-right
            else b.x[r][c] += first ? -q : q, b.y[r][c] += first ? q : -q;           // upper-left, lower-right
        }
    return b;
}

TEST_F(DragTest, CandidateCellsOfHexagonAndIsoscelesBoardsByHandWorkedPoints) {
    struct Case {
        const char* kind;
        const char* level;  // a full board of cols × rows
        int cols, rows;
        CellPos near, toward;
        double along;  // the point: near's reference point moved this far towards toward's
        CellPos first, second;
    } cases[] = {
        // The odd row is half a tile to the right: (1,1) lies nearer to (1,0) than (0,1) does.
        {"hex-v", "t,2,False,2,3,2,2,3,4,4,3", 3, 2, {1, 0}, {1, 1}, 0.4, {1, 0}, {1, 1}},
        {"hex-v", "t,2,False,2,3,2,2,3,4,4,3", 3, 2, {0, 1}, {1, 0}, 0.6, {1, 0}, {0, 1}},
        // The odd column is half a tile lower.
        {"hex-h", "t,2,True,3,2,2,3,2,3,4,4", 2, 3, {0, 1}, {1, 0}, 0.3, {0, 1}, {1, 0}},
        {"hex-h", "t,2,True,3,2,2,3,2,3,4,4", 2, 3, {1, 1}, {0, 2}, 0.55, {0, 2}, {1, 1}},
        // Two halves of one square: their tiles share a centre, their reference points do not.
        {"isosceles", "t,3,False,2,4,2,2,3,3,4,4,5,5", 4, 2, {0, 0}, {1, 0}, 0.4, {0, 0}, {1, 0}},
        {"isosceles", "t,3,False,2,4,2,2,3,3,4,4,5,5", 4, 2, {1, 0}, {0, 0}, 0.4, {1, 0}, {0, 0}},
        {"isosceles", "t,3,False,2,4,2,2,3,3,4,4,5,5", 4, 2, {2, 1}, {3, 1}, 0.45, {2, 1}, {3, 1}},
        {"isosceles", "t,3,False,2,4,2,2,3,3,4,4,5,5", 4, 2, {3, 0}, {2, 1}, 0.7, {2, 1}, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.near.ToString() + " towards " + c.toward.ToString());
        Arena& a = Open({c.level});
        const HandBoard hand = HandReferencePoints(c.kind, c.cols, c.rows);
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.cols; ++col) {
                const Vec2 game = a.nodes.GridTileReferencePoint(*a.nodes.GetGridTileAt({col, r}));
                EXPECT_NEAR(game.x, hand.x[r][col], 0.01) << "cell " << col << "," << r;
                EXPECT_NEAR(game.y, hand.y[r][col], 0.01) << "cell " << col << "," << r;
            }
        auto at = [&](CellPos p) { return Vec2(float(hand.x[p.y][p.x]), float(hand.y[p.y][p.x])); };
        const Vec2 point = Vec2::Lerp(at(c.near), at(c.toward), float(c.along));
        auto got = a.drag.GetClosestGridTiles(point, false, false);
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(got[0]->cellPos, c.first);
        EXPECT_EQ(got[1]->cellPos, c.second);
        EXPECT_EQ(a.drag.GetClosestGridTile(point, false, false)->cellPos, c.first);
        engine::Node::DestroyImmediate(a.RectT());
    }
}

TEST_F(DragTest, TheLandingCellSearchNearTheFingerAgreesWithTheWholeCandidateList) {
    // Points all over and around 10 x 10 boards of each geometry, with pieces on the board so
    // that the nearest cells are often taken: the search that looks only near the point
    // gives the first fitting cell of GetClosestGridTiles, exact ties (cell centres, the
    // middles between them) and points far off the board included.
    struct Case {
        const char* name;
        int type;
        bool flag;
    } cases[] = {{"square", 0, false}, {"triangle", 1, false}, {"hex rows", 2, false},
                 {"hex columns", 2, true},  {"isosceles", 3, false}, {"diamond", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string level = std::string("t,") + std::to_string(c.type) + (c.flag ? ",True" : ",False") + ",10,10";
        for (int k = 0; k < 100; ++k) level += "," + std::to_string(2 + k / 4);
        Arena& a = Open({level});
        Place(3, 3, 0);
        Place(7, 1, 4);
        Place(12, 5, 5);
        Press(Slot(0));
        for (int i = 0; i < 10; ++i) Step();
        ASSERT_NE(a.drag.activeShapeObject, nullptr);
        const bool check = c.type == 1, flipped = a.drag.activeShapeObject->shape->IsAnchorFlipped();
        std::vector<Vec2> points;
        for (const auto& row : a.nodes.gridTiles)
            for (const auto& t : row)
                if (t) points.push_back(a.nodes.GridTileReferencePoint(*t));
        const size_t n = points.size();
        for (size_t i = 0; i + 1 < n; i += 3) points.push_back(Vec2::Lerp(points[i], points[i + 1], 0.5f));
        for (size_t i = 0; i + 11 < n; i += 7) points.push_back(Vec2::Lerp(points[i], points[i + 11], 0.37f));
        for (float f : {-3.0f, -1.2f, 1.2f, 3.0f}) points.push_back(points[n / 2] * f);
        size_t found = 0;
        for (const Vec2& p : points) {
            std::optional<CellPos> want;
            for (auto* t : a.drag.GetClosestGridTiles(p, check, flipped))
                if (a.drag.CanPlaceActiveShapeOnGridAt(t->cellPos)) {
                    want = t->cellPos;
                    break;
                }
            EXPECT_EQ(a.drag.NearestFittingCell(p, check, flipped), want) << p.x << "," << p.y;
            found += want.has_value();
        }
        EXPECT_GT(found, points.size() / 2);
        Release(Slot(0));
        engine::Node::DestroyImmediate(a.RectT());
    }
}

TEST_F(DragTest, AnimationsOfOnePieceNeverMoveItAfterItsRelease) {
    Arena& a = Open({kThreeRows});
    // Learn where the finger must be for piece 0 to land on (0,1), then let it go over the tray.
    Press(Slot(0));
    for (int i = 0; i < 10; ++i) Step();
    const Vec2 drop = app::play::FingerPointToDrop(a, Piece(0), Slot(0), {0, 1});
    Release(Slot(0));
    for (int i = 0; i < 20; ++i) Step();

    // Released two frames after the press, inside the 0.1 s pickup animation.
    Press(Slot(0));
    MoveTo(drop);
    Release(drop);
    ASSERT_EQ(At(0, 1), &Piece(0));
    const Vec2 landed = Piece(0).tileContainer->anchoredPosition();
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Piece(0).tileContainer->anchoredPosition(), landed);

    // Picked up again one frame into its 0.3 s return: the return stops and the drop holds.
    Return(0);
    Place(0, 0, 2);
    ASSERT_EQ(At(0, 2), &Piece(0));
    const Vec2 placed = Piece(0).tileContainer->anchoredPosition();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(Piece(0).tileContainer->parent(), a.nodes.gridPlacedShapesContainer);
    EXPECT_EQ(Piece(0).tileContainer->anchoredPosition(), placed);
    EXPECT_EQ(Piece(0).tileContainer->localScale(), a.nodes.GetGridTileAt({0, 2})->tile->localScale());
}

}  // namespace
