// The solver against solutions counted by hand on small boards of every geometry, chosen so
// that a solver which moved pieces by plain translation (no hexagon or diamond parity shift,
// no triangle anchor orientation, no isosceles tile orientation) would count differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "rules/Generator.h"
#include "rules/Placement.h"
#include "rules/Solver.h"

namespace {

int64_t Count(const std::string& text) {
    LevelData level(text, "t", 0);
    return SolveLevel(level).solutions;
}

int64_t Factorial(int64_t n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

TEST(SolverTest, CountsMatchHandCountsInEveryGeometry) {
    struct Case {
        const char* what;
        const char* text;
        int64_t solutions;
        int64_t distinct = 1;  // up to swapping identical pieces
    };
    for (const Case& c : std::vector<Case>{
             // Squares. Three dominoes in three rows: 3! orders.
             {"square rows", "t,0,False,3,2,2,2,3,3,4,4", 6},
             {"square swap", "t,0,False,2,2,2,3,2,3", 2},
             // The domino cannot cross the Block, so it has one place and the monomino one cell.
             {"square block", "t,0,False,1,4,2,2,1,3", 1},
             // Triangles: the odd-anchored domino only lands on odd cells (translation: 6).
             {"triangle anchor", "t,1,False,1,4,2,3,3,4", 1},
             {"triangle swap", "t,1,False,1,4,2,2,3,3", 2},
             // Vertical hexagons: two down-right pairs and a row pair; shifting a pair by one
             // row keeps its slant (translation: 4).
             {"hex vertical", "t,2,False,3,2,2,3,2,3,4,4", 2},
             // The same board transposed, in columns.
             {"hex horizontal", "t,2,True,2,3,2,2,4,3,3,4", 2},
             // Diamonds: two lower-right pairs, two monominoes (translation: 16).
             {"diamond", "t,4,False,2,3,2,2,4,3,3,5", 8, 2},
             // Isosceles: a square of two halves only moves where the diagonals match
             // (translation: 2 and far more).
             {"isosceles row", "t,3,False,1,4,2,2,3,3", 1},
             {"isosceles squares", "t,3,False,2,4,2,2,3,3,4,4,5,5", 4},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Count(c.text), c.solutions);
        LevelData level(c.text, "t", 0);
        SolveOptions o;
        o.distinct = true;
        EXPECT_EQ(SolveLevel(level, o).solutions, c.distinct);
        // Every distinct arrangement comes back once per way of ordering each kind's twins.
        std::map<int32_t, int64_t> twins;
        for (int32_t kind : IdenticalPieces(level)) ++twins[kind];
        int64_t orders = 1;
        for (const auto& [kind, n] : twins) orders *= Factorial(n);
        EXPECT_EQ(c.distinct * orders, c.solutions);
    }
}

// Numbered solutions by brute force: every piece in index order on every cell where the
// board's own rule lets it land.
int64_t BruteForce(const LevelData& level, const Geometry& g, size_t piece, std::vector<char>& taken) {
    if (piece == level.Shapes().size())
        return std::count(taken.begin(), taken.end(), 0) == 0 ? 1 : 0;
    const LevelData::Shape& shape = level.Shapes()[piece];
    const int32_t cols = level.XCells();
    int64_t n = 0;
    for (int32_t y = 0; y < level.YCells(); ++y)
        for (int32_t x = 0; x < cols; ++x) {
            auto isFree = [&](CellPos c) { return !taken[size_t(c.y * cols + c.x)]; };
            if (!placement::AnchorMayLandOn(g, shape, {x, y}) || !placement::CanPlaceShapeAt(level, g, shape, {x, y}, isFree))
                continue;
            const auto cells = *placement::ShapeGridCells(level, g, shape, shape.Anchor(), {x, y});
            for (const CellPos& c : cells) taken[size_t(c.y * cols + c.x)] = 1;
            n += BruteForce(level, g, piece + 1, taken);
            for (const CellPos& c : cells) taken[size_t(c.y * cols + c.x)] = 0;
        }
    return n;
}

// Exact covers of exported rows, by plain recursion on the first uncovered column.
int64_t CountCovers(const CoverRows& cover, std::vector<char>& used) {
    const auto open = std::find(used.begin(), used.end(), 0);
    if (open == used.end()) return 1;
    const auto column = static_cast<int32_t>(open - used.begin());
    int64_t n = 0;
    for (const auto& row : cover.rows) {
        if (std::find(row.begin(), row.end(), column) == row.end()) continue;
        if (std::any_of(row.begin(), row.end(), [&](int32_t c) { return used[size_t(c)] != 0; })) continue;
        for (int32_t c : row) used[size_t(c)] = 1;
        n += CountCovers(cover, used);
        for (int32_t c : row) used[size_t(c)] = 0;
    }
    return n;
}

TEST(SolverTest, DistinctCountIsExactWithIdenticalPiecesAgainstBruteForce) {
    // Five identical dominoes and two identical bars: 1440 numbered answers, 5! 2! orders each.
    LevelData example("g21-2,0,False,4,4,2,2,3,3,4,5,5,6,4,7,7,6,4,8,8,6", "t", 0);
    SolveOptions distinct;
    distinct.distinct = true;
    EXPECT_EQ(SolveLevel(example, distinct).solutions, 6);
    SolveOptions all;
    all.limit = 0;
    EXPECT_EQ(SolveLevel(example, all).solutions, 1440);

    // Small boards cut into small pieces, so that twins are common, in every geometry.
    int checked = 0, withTwins = 0;
    for (const auto& [name, geometry] : GenGeometries()) {
        GeneratorOptions o;
        o.geometry = geometry;
        o.width = 4;
        o.height = 3;
        o.minPieces = 4;
        o.maxPieces = 6;
        o.minSize = 1;
        o.maxSize = 3;
        o.count = 12;
        o.seed = 77;
        o.outline = GenOutline::Mixed;
        for (const GeneratedLevel& l : GenerateLevels(o)) {
            SCOPED_TRACE(l.text);
            LevelData level(l.text, "t", 0);
            const Geometry& g = *GeometryFor(level);
            std::vector<char> taken(size_t(level.XCells() * level.YCells()), 1);
            for (int32_t y = 0; y < level.YCells(); ++y)
                for (int32_t x = 0; x < level.XCells(); ++x)
                    if (level.GridCellTypes()[y][x] == LevelData::CellType::Normal) taken[size_t(y * level.XCells() + x)] = 0;
            const int64_t numbered = BruteForce(level, g, 0, taken);
            std::map<int32_t, int64_t> twins;
            for (int32_t kind : IdenticalPieces(level)) ++twins[kind];
            int64_t orders = 1;
            for (const auto& [kind, n] : twins) orders *= Factorial(n);
            withTwins += orders > 1;
            ASSERT_EQ(numbered % orders, 0);
            EXPECT_EQ(SolveLevel(level, all).solutions, numbered);
            EXPECT_EQ(SolveLevel(level, distinct).solutions, numbered / orders);
            // The rows handed to other solvers are the same problem.
            const CoverRows cover = ExactCoverRows(level);
            std::vector<char> used(size_t(cover.columns), 0);
            EXPECT_EQ(CountCovers(cover, used), numbered);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 72);
    EXPECT_GT(withTwins, 30);
}

TEST(SolverTest, TwinsOfOneShapeWithAnchorsOnOtherCellsLandOnTheirOwnAnchors) {
    // Horizontal hexagons: pieces 0 and 1 are one shape (a cell and its upper-right
    // neighbour), anchored on its left cell and on its right one: one kind, two anchors.
    LevelData level("t,2,True,3,3,0,2,2,0,3,0,3,0,0", "t", 0);
    ASSERT_EQ(IdenticalPieces(level), (std::vector<int32_t>{0, 0}));
    ASSERT_EQ(level.Shapes()[0].Anchor().x - level.Shapes()[0].bounds.x, 0);
    ASSERT_EQ(level.Shapes()[1].Anchor().x - level.Shapes()[1].bounds.x, 1);
    SolveResult r = SolveLevel(level);
    ASSERT_TRUE(r.solution);
    const Geometry& g = *GeometryFor(level);
    std::vector<int> covered(9, 0);
    for (const SolvedPiece& p : *r.solution) {
        const auto& shape = level.Shapes()[size_t(p.index)];
        ASSERT_TRUE(placement::CanPlaceShapeAt(level, g, shape, p.anchor)) << p.index << " at " << p.anchor.ToString();
        const auto cells = placement::ShapeGridCells(level, g, shape, shape.Anchor(), p.anchor);
        for (const CellPos& c : *cells) ++covered[size_t(c.y * 3 + c.x)];
    }
    EXPECT_EQ(covered, (std::vector<int>{0, 1, 1, 0, 1, 0, 1, 0, 0}));
}

TEST(SolverTest, DifficultyIsThePiecesPutDownByTheSearch) {
    // Every move forced: one placement a piece, twins or not.
    EXPECT_EQ(LevelDifficulty(LevelData("t,0,False,3,2,2,2,3,3,4,4", "t", 0)), 3);
    EXPECT_EQ(LevelDifficulty(LevelData("t,0,False,1,4,2,2,1,3", "t", 0)), 2);
    // Three pieces, and one place the search has to try and take back: four pieces put down,
    // one wrong guess (two more), one choice of two (one more).
    const LevelData guess("t,0,False,5,5,2,2,2,2,2,3,3,3,2,2,3,3,3,2,4,3,3,3,4,4,4,4,4,4,4", "t", 0);
    EXPECT_EQ(LevelDifficulty(guess), 7);
    SolveOptions all;
    all.limit = 0;
    const SolveResult r = SolveLevel(guess, all);
    EXPECT_EQ(r.placements, 4);
    EXPECT_EQ(r.guesses, 1);
    EXPECT_EQ(r.wrongGuesses, 1);
    EXPECT_DOUBLE_EQ(r.searchSpace, 1.0);
    EXPECT_EQ(r.Difficulty(), 7);
    // A search larger than its budget gives no figure.
    EXPECT_EQ(LevelDifficulty(LevelData("t,0,False,3,2,2,2,3,3,4,4", "t", 0), 1), std::nullopt);
}

TEST(SolverTest, FirstSolutionIsAnExactCoverAndTheLimitStopsCounting) {
    LevelData level("t,2,False,3,2,2,3,2,3,4,4", "t", 0);
    SolveResult all = SolveLevel(level);
    ASSERT_TRUE(all.solution);
    ASSERT_EQ(all.solution->size(), level.Shapes().size());
    const Geometry& g = *GeometryFor(level);
    std::vector<int> covered(6, 0);
    for (const SolvedPiece& p : *all.solution) {
        const auto& shape = level.Shapes()[p.index];
        auto cells = placement::ShapeGridCells(level, g, shape, shape.Anchor(), p.anchor);
        ASSERT_TRUE(cells);
        for (const CellPos& c : *cells) ++covered[c.y * 2 + c.x];
    }
    EXPECT_EQ(covered, std::vector<int>(6, 1));
    EXPECT_FALSE(all.limitReached);

    LevelData rows("t,0,False,3,2,2,2,3,3,4,4", "t", 0);
    SolveOptions o;
    o.limit = 4;
    SolveResult some = SolveLevel(rows, o);
    EXPECT_EQ(some.solutions, 4);
    EXPECT_TRUE(some.limitReached);
}

TEST(SolverTest, StepAndTimeBudgetsStopASearchAndSaySo) {
    // 8 x 8 in blocks of two dominoes, across and down by turns: a great many arrangements.
    std::string text = "t,0,False,8,8";
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int block = (y / 2) * 4 + x / 2, across = (x / 2 + y / 2) % 2 == 0;
            text += "," + std::to_string(2 + 2 * block + (across ? y % 2 : x % 2));
        }
    const LevelData level(text, "t", 0);
    SolveOptions o;
    o.limit = 0;
    o.distinct = true;
    o.maxNodes = 5000;
    SolveResult r = SolveLevel(level, o);
    EXPECT_TRUE(r.nodesExhausted);
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.Exhaustive());
    EXPECT_GT(r.solutions, 1);
    o.maxNodes = 0;
    o.deadline = std::chrono::steady_clock::now();  // already passed
    r = SolveLevel(level, o);
    EXPECT_TRUE(r.timedOut);
    EXPECT_TRUE(r.nodesExhausted);
    EXPECT_LT(r.nodes, 5000);
    EXPECT_EQ(LevelDifficulty(level, 5000), std::nullopt);
}

TEST(SolverTest, MalformedLevelsThrowAndHaveNoSolution) {
    EXPECT_THROW(SolveLevel(LevelData("t,0,False,2,2,2,2", "t", 0)), std::out_of_range);
    EXPECT_THROW(SolveLevel(LevelData("t,7,False,1,1,2", "t", 0)), std::invalid_argument);
    // A row of 20000 monominoes: refused at once instead of building 400 million placements.
    std::string huge = "t,0,False,1,20000";
    for (int i = 0; i < 20000; ++i) huge += "," + std::to_string(i + 2);
    EXPECT_THROW(SolveLevel(LevelData(huge, "t", 0)), std::length_error);
    EXPECT_NE(CheckLevel(LevelData(huge, "t", 0)).fault.find("more than the 10000"), std::string::npos);
}

TEST(SolverTest, CheckLevelNamesEachFault) {
    struct Case {
        const char* what;
        const char* text;
        const char* fault;  // empty: sound
    };
    for (const Case& c : std::vector<Case>{
             {"sound", "t,0,False,2,3,2,2,0,1,3,3", ""},
             {"missing field", "t,0,False,2,2,2,2,3", "does not parse"},
             {"bad type", "t,5,False,1,1,2", "level type 5"},
             {"all blank", "t,0,False,2,2,0,0,0,0", "every cell is Blank"},
             {"only blocks", "t,0,False,1,2,1,1", "no pieces"},
             {"square diagonal", "t,0,False,2,2,2,3,3,2", "piece 0 is not connected"},
             {"square apart", "t,0,False,1,3,2,3,2", "piece 0 is not connected"},
             // One column of two triangles: tip to tip when the top one points down,
             // sharing an edge when it points up.
             {"triangles tip to tip", "t,1,False,2,1,2,2", "piece 0 is not connected"},
             {"triangles edge to edge", "t,1,True,2,1,2,2", ""},
             // Two diamonds of one column touch only at a corner.
             {"diamond column", "t,4,False,2,1,2,2", "piece 0 is not connected"},
             // (1, 0) and (0, 1): apart on squares, neighbours on offset hexagon rows.
             {"square anti-diagonal", "t,0,False,2,2,2,3,3,4", "piece 1 is not connected"},
             {"hexagon anti-diagonal", "t,2,False,2,2,2,3,3,4", ""},
         }) {
        SCOPED_TRACE(c.what);
        LevelCheck check = CheckLevel(LevelData(c.text, "t", 0));
        if (*c.fault == 0) {
            EXPECT_TRUE(check.Ok()) << check.fault;
            EXPECT_GE(check.solve.solutions, 1);
        } else {
            EXPECT_NE(check.fault.find(c.fault), std::string::npos) << check.fault;
        }
    }
}

}  // namespace
