// Endless puzzles: the seed sequence (fixed per bundle, never repeating soon, kept within what
// a save file holds exactly), the plan rising slowly from what the bundle ended on, and a
// puzzle with one answer for every seed, even when the generator finds nothing.
#include <gtest/gtest.h>

#include <set>

#include "rules/EndlessPuzzle.h"
#include "rules/Solver.h"

namespace {

TEST(EndlessPuzzleTest, SeedSequenceIsFixedPerBundleAndDoesNotRepeatSoon) {
    // Pinned: a change here changes every player's next puzzle.
    EXPECT_EQ(endless::StartSeed(0), 6866898011379724u);
    EXPECT_EQ(endless::NextSeed(6866898011379724u), 6407632672464994u);
    EXPECT_NE(endless::StartSeed(0), endless::StartSeed(1));
    std::set<uint64_t> seen;
    for (int32_t bundle = 0; bundle < 5; ++bundle) {
        uint64_t s = endless::StartSeed(bundle);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_NE(s, 0u);
            ASSERT_LE(s, endless::kSeedMask) << "a seed must survive a save file as a plain number";
            ASSERT_TRUE(seen.insert(s).second) << "bundle " << bundle << " repeats a seed at step " << i;
            const uint64_t next = endless::NextSeed(s);
            ASSERT_EQ(next, endless::NextSeed(s));
            s = next;
        }
    }
    // A seed read back from a file may be anything in range, even 0 or the largest.
    EXPECT_NE(endless::NextSeed(0), 0u);
    EXPECT_LE(endless::NextSeed(endless::kSeedMask), endless::kSeedMask);
}

TEST(EndlessPuzzleTest, BasisTakesEachGeometrysLastLevelAndSkipsBrokenOnes) {
    const LevelData a("a,2,False,2,3,2,2,0,1,3,3", "p", 0);           // hexagons in vertical rows
    const LevelData b("b,2,True,2,2,2,2,3,3", "p", 1);                // in horizontal rows
    const LevelData c("c,2,False,3,3,2,2,2,3,1,3,4,4,4", "p", 2);     // vertical again, larger
    const LevelData broken("d,2,False,3", "p", 3);
    const auto basis = endless::BasisOf({&a, &b, &broken, &c, nullptr});
    ASSERT_TRUE(basis);
    ASSERT_EQ(basis->layouts.size(), 2u);
    EXPECT_EQ(basis->layouts[0].geometry, (GenGeometry{LevelData::LevelType::Hexagon, false}));
    EXPECT_EQ(basis->layouts[0].width, 3);
    EXPECT_EQ(basis->layouts[0].height, 3);
    EXPECT_EQ(basis->layouts[0].pieces, 3);
    EXPECT_EQ(basis->layouts[0].blocks, 1);
    EXPECT_EQ(basis->layouts[1].geometry, (GenGeometry{LevelData::LevelType::Hexagon, true}));
    EXPECT_EQ(basis->difficulty, LevelDifficulty(c).value());
    EXPECT_FALSE(endless::BasisOf({}));
    EXPECT_FALSE(endless::BasisOf({&broken}));
}

TEST(EndlessPuzzleTest, PlanStartsWhereTheBundleEndedAndRisesSlowlyToATop) {
    endless::Basis basis;
    basis.layouts = {{{LevelData::LevelType::Hexagon, false}, 7, 8, 10, 2}, {{LevelData::LevelType::Hexagon, true}, 8, 7, 11, 2}};
    basis.difficulty = 30;
    const endless::Plan first = endless::PlanFor(basis, 0);
    EXPECT_EQ(first.minDifficulty, 30);
    EXPECT_EQ(first.layout.pieces, 10);
    EXPECT_GT(first.maxDifficulty, first.minDifficulty);
    endless::Plan last = first;
    for (int64_t i = 1; i <= endless::kTopIndex + 20; ++i) {
        SCOPED_TRACE(i);
        const endless::Plan p = endless::PlanFor(basis, i);
        EXPECT_EQ(p.layout.geometry, basis.layouts[static_cast<size_t>(i % 2)].geometry) << "the orientations take turns";
        EXPECT_GE(p.minDifficulty, last.minDifficulty);
        EXPECT_LE(p.minDifficulty * 10, last.minDifficulty * 11) << "no step of more than a tenth";
        EXPECT_GE(p.layout.pieces, basis.layouts[static_cast<size_t>(i % 2)].pieces);
        EXPECT_LE(p.layout.pieces, basis.layouts[static_cast<size_t>(i % 2)].pieces + 3);
        last = p;
    }
    EXPECT_EQ(last.minDifficulty, 90) << "three times the bundle's end at the top";
    EXPECT_EQ(endless::PlanFor(basis, endless::kTopIndex).minDifficulty, endless::PlanFor(basis, 10'000'000).minDifficulty);
}

// A bundle's end as the shipped square packs have it: a 9 x 9 board with a dozen pieces.
endless::Basis SquareBasis() {
    endless::Basis b;
    b.layouts = {{{LevelData::LevelType::Square, false}, 9, 9, 12, 2}};
    b.difficulty = 34;
    return b;
}

int64_t DistinctSolutions(const std::string& text) {
    SolveOptions o;
    o.distinct = true;
    return SolveLevel(LevelData(text, "endless", 0), o).solutions;
}

TEST(EndlessPuzzleTest, EverySeedMakesOneLevelWithOneAnswerInItsBand) {
    const endless::Basis basis = SquareBasis();
    uint64_t seed = endless::StartSeed(0);
    std::set<std::string> texts;
    for (int64_t i : {int64_t{0}, int64_t{1}, endless::kTopIndex}) {
        SCOPED_TRACE(i);
        const endless::Plan plan = endless::PlanFor(basis, i);
        const endless::EndlessLevel a = endless::MakeEndlessLevel(0, plan, seed);
        EXPECT_EQ(a.text, endless::MakeEndlessLevel(0, plan, seed).text) << "the same seed, the same puzzle";
        EXPECT_EQ(a.text.rfind("endless-0-" + std::to_string(i) + ",0,", 0), 0u) << a.text;
        EXPECT_FALSE(a.builtIn);
        EXPECT_EQ(DistinctSolutions(a.text), 1);
        if (a.fallbacks == 0) {
            EXPECT_GE(a.difficulty, plan.minDifficulty);
            EXPECT_LE(a.difficulty, plan.maxDifficulty);
        }
        EXPECT_TRUE(texts.insert(a.text.substr(a.text.find(','))).second) << "each seed its own board";
        seed = endless::NextSeed(seed);
    }
}

TEST(EndlessPuzzleTest, NothingGeneratedFallsBackTheSameWayToALevelWithOneAnswer) {
    // Every geometry the generator makes, with a check that refuses every generated level.
    const auto refuseAll = [](const LevelData&) { return std::string("does not fit"); };
    for (const auto& [name, geometry] : GenGeometries()) {
        SCOPED_TRACE(name);
        endless::Basis basis;
        basis.layouts = {{geometry, 3, 2, 2, 0}};
        basis.difficulty = 5;
        const endless::Plan plan = endless::PlanFor(basis, 3);
        const endless::EndlessLevel a = endless::MakeEndlessLevel(2, plan, 77, refuseAll);
        EXPECT_TRUE(a.builtIn);
        EXPECT_GT(a.fallbacks, 0);
        EXPECT_EQ(a.text, endless::MakeEndlessLevel(2, plan, 77, refuseAll).text);
        EXPECT_EQ(a.text.rfind("endless-2-3,", 0), 0u) << a.text;
        const LevelData level(a.text, "endless", 0);
        EXPECT_EQ(level.Type(), geometry.type);
        EXPECT_EQ(!level.IsVertHexagons(), geometry.horizontal);
        EXPECT_TRUE(CheckLevel(level).Ok()) << CheckLevel(level).fault;
        EXPECT_EQ(DistinctSolutions(a.text), 1);
    }
    // A plan too hard for its board still gets a puzzle of the generator, only an easier one.
    endless::Basis tight;
    tight.layouts = {{{LevelData::LevelType::Square, false}, 3, 3, 3, 0}};
    tight.difficulty = 500;
    const endless::EndlessLevel easier = endless::MakeEndlessLevel(0, endless::PlanFor(tight, 0), 5);
    EXPECT_FALSE(easier.builtIn);
    EXPECT_GT(easier.fallbacks, 0);
    EXPECT_EQ(DistinctSolutions(easier.text), 1);
}

// The game makes a puzzle a cut at a time over frames; it must be the puzzle the seed has
// always made. Pinned: a change here changes every player's next puzzle.
TEST(EndlessPuzzleTest, MadeCutByCutTheSeedStillMakesItsPuzzle) {
    const auto refuseAll = [](const LevelData&) { return std::string("does not fit"); };
    endless::Basis triangles;
    triangles.layouts = {{{LevelData::LevelType::Triangle, false}, 10, 5, 8, 1}};
    triangles.difficulty = 300;
    endless::Basis tiny;
    tiny.layouts = {{{LevelData::LevelType::Square, false}, 3, 2, 2, 0}};
    tiny.difficulty = 5;
    struct Case {
        const char* what;
        endless::EndlessMaker maker;
        int32_t fallbacks;
        bool builtIn;
        std::string text;  // the start of it
    };
    Case cases[] = {
        {"square, the first", endless::EndlessMaker(0, endless::PlanFor(SquareBasis(), 0), endless::StartSeed(0)), 0,
         false,
         "endless-0-0,0,False,9,9,2,3,3,3,4,1,5,5,5,2,2,3,1,4,4,4,5,5,2,3,3,6,6,4,4,4,5,7,3,0,6,6,6,8,8,8,7,3,0,6,6,9,"
         "9,8,8,7,7,7,10,9,9,9,9,9,11,0,7,10,10,9,9,12,12,11,0,13,13,10,12,12,12,12,11,11,13,13,13,12,12,12,12"},
        {"triangles, after six tries", endless::EndlessMaker(1, endless::PlanFor(triangles, 5), 99), 6, false,
         "endless-1-5,1,False,5,10,2,2,3,3,3,3,4,4,5,5,2,2,6,3,3,3,7,7,7,5,2,6"},
        {"nothing fits", endless::EndlessMaker(2, endless::PlanFor(tiny, 3), 77, refuseAll), 15, true,
         "endless-2-3,0,False,2,2,2,2,2,2"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        int64_t steps = 1;
        while (c.maker.Step()) ++steps;
        ASSERT_TRUE(c.maker.Done());
        EXPECT_FALSE(c.maker.Step());
        EXPECT_GT(steps, 5) << "a puzzle is many slices of work";
        const endless::EndlessLevel& l = c.maker.Level();
        EXPECT_EQ(l.text.substr(0, c.text.size()), c.text);
        EXPECT_EQ(l.fallbacks, c.fallbacks);
        EXPECT_EQ(l.builtIn, c.builtIn);
    }
}

}  // namespace
