// The generator: the same options give the same pack, its levels pass the shipping checks in
// every geometry and outline, --unique means one solution, and the pack grows harder.
#include <gtest/gtest.h>

#include <set>

#include "rules/Generator.h"
#include "rules/Solver.h"

namespace {

// Runs the generator on small boards and reads each level's text back through LevelData, so that
// the checks, the solver and the difficulty measure judge the text itself against the figures the
// generator reports. Every test builds its own options, and nothing is shared between them. Three
// ways in are covered: a whole pack, a single requested level, and a search advanced step by step,
// which is held to the pack's result. Packs are compared as lists of texts, so the order of the
// levels counts too.
std::vector<std::string> Texts(const GeneratorOptions& o) {
    std::vector<std::string> out;
    for (const GeneratedLevel& l : GenerateLevels(o)) out.push_back(l.text);
    return out;
}

TEST(GeneratorTest, SameSeedSamePackOtherSeedOtherPack) {
    GeneratorOptions o;
    o.width = 6;
    o.height = 5;
    o.minPieces = 4;
    o.maxPieces = 6;
    o.count = 8;
    o.seed = 42;
    o.outline = GenOutline::Mixed;
    // Both runs take the same options object, so random state carried over from one call to the
    // next would show as a difference.
    const auto a = Texts(o), b = Texts(o);
    EXPECT_EQ(a, b);
    o.seed = 43;
    EXPECT_NE(Texts(o), a);
    EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), a.size()) << "no level twice in a pack";
}

TEST(GeneratorTest, LevelsOfEveryGeometryAndOutlinePassTheChecks) {
    // Pins the list's length: the loop below would pass without a word over a list that had lost
    // an entry.
    ASSERT_EQ(GenGeometries().size(), 6u);
    for (const auto& [name, g] : GenGeometries()) {
        // Mixed is left out, so that the trace of a failure names the one outline that caused it.
        for (GenOutline outline : {GenOutline::Rect, GenOutline::Notched, GenOutline::Holed, GenOutline::Rounded}) {
            SCOPED_TRACE(testing::Message() << "geometry " << name << " outline " << int(outline));
            GeneratorOptions o;
            o.geometry = g;
            o.width = 7;
            o.height = 6;
            o.minPieces = 3;
            o.maxPieces = 6;
            o.count = 4;
            o.seed = 5;
            o.outline = outline;
            o.blocks = 2;
            o.margin = 1;
            // Starts again for each pack, as the order by difficulty holds within a pack and not
            // across geometries or outlines.
            int64_t lastDifficulty = 0;
            for (const GeneratedLevel& l : GenerateLevels(o)) {
                LevelData level(l.text, "g", 0);
                LevelCheck check = CheckLevel(level);
                ASSERT_TRUE(check.Ok()) << check.fault << "\n" << l.text;
                // The margin lies outside the requested size, on both sides: 7 + 2 * 1 = 9 cells
                // across, and 6 + 2 * 1 = 8 down.
                EXPECT_EQ(level.XCells(), 9);
                EXPECT_EQ(level.YCells(), 8);
                EXPECT_EQ(static_cast<int32_t>(level.Shapes().size()), l.pieces);
                EXPECT_GE(l.difficulty, lastDifficulty) << "easier levels first";
                lastDifficulty = l.difficulty;
            }
        }
    }
}

TEST(GeneratorTest, UniqueLevelsHaveOneDistinctSolutionTheirOwnAndRiseInDifficulty) {
    GeneratorOptions o;
    o.width = 6;
    o.height = 6;
    o.minPieces = 5;
    o.maxPieces = 7;
    o.count = 8;
    o.seed = 9;
    o.unique = true;
    o.outline = GenOutline::Mixed;
    o.minDifficulty = 6;
    o.maxDifficulty = 12;
    // The caller's own check: here, no Blank cell at all.
    o.reject = [](const LevelData& l) { return l.VisualXCells() * l.VisualYCells() == 36 ? "" : "ragged"; };
    int64_t previous = 0;
    for (const GeneratedLevel& l : GenerateLevels(o)) {
        LevelData level(l.text, "g", 0);
        SolveOptions distinct;
        distinct.distinct = true;
        SolveResult r = SolveLevel(level, distinct);
        // Must be an ASSERT: the loop below dereferences the solution, which needs one to exist.
        ASSERT_EQ(r.solutions, 1) << l.text;
        // Each piece lies where it or an identical twin lies in the level text.
        const std::vector<int32_t> kind = IdenticalPieces(level);
        for (const SolvedPiece& p : *r.solution) {
            bool own = false;
            // The solver may put a piece where its twin lay, so comparing with the piece's own
            // anchor alone would fail a right answer. If pieces 2 and 4 share a kind, piece 2 on
            // piece 4's anchor counts as its own place.
            for (const LevelData::Shape& twin : level.Shapes())
                own = own || (kind[size_t(twin.index)] == kind[size_t(p.index)] && twin.Anchor() == p.anchor);
            EXPECT_TRUE(own) << l.text << " piece " << p.index;
        }
        EXPECT_EQ(LevelDifficulty(level), l.difficulty) << l.text;
        // Starting from 0, the first level is held to the band's lower end, 6; after a level of 8
        // the next must reach 8.
        EXPECT_GE(l.difficulty, std::max<int64_t>(previous, 6));
        EXPECT_LE(l.difficulty, 12);
        EXPECT_EQ(level.VisualXCells() * level.VisualYCells(), 36);
        previous = l.difficulty;
    }
    // A non-empty answer refuses the level and an empty one lets it through, so here every cut is
    // turned down. The small number of attempts keeps the failure quick.
    o.reject = [](const LevelData&) { return std::string("never"); };
    o.attempts = 20;
    EXPECT_THROW(GenerateLevels(o), GeneratorError);
}

TEST(GeneratorTest, ImpossibleOptionsAreRefusedWithAReason) {
    struct Case {
        const char* what;
        // A plain function pointer, which only lambdas without captures convert to; each case can
        // touch nothing but the options it is handed.
        void (*set)(GeneratorOptions&);
    };
    for (const Case& c : std::vector<Case>{
             {"zero width", [](GeneratorOptions& o) { o.width = 0; }},
             {"pieces reversed", [](GeneratorOptions& o) { o.minPieces = 5, o.maxPieces = 3; }},
             {"board too small", [](GeneratorOptions& o) { o.width = 2, o.height = 2, o.minPieces = o.maxPieces = 5; }},
             {"sizes that cannot fill", [](GeneratorOptions& o) { o.minSize = o.maxSize = 7, o.attempts = 50; }},
             {"a difficulty three monominoes never reach",
              [](GeneratorOptions& o) { o.width = 3, o.height = 1, o.minPieces = o.maxPieces = 3, o.minDifficulty = 4, o.attempts = 50; }},
             {"difficulty reversed", [](GeneratorOptions& o) { o.minDifficulty = 9, o.maxDifficulty = 3; }},
         }) {
        SCOPED_TRACE(c.what);
        // Fresh defaults for each case, so that the fault under test is not mixed with one left by
        // the case before.
        GeneratorOptions o;
        c.set(o);
        EXPECT_THROW(GenerateLevels(o), GeneratorError);
    }
    EXPECT_THROW(ParseGenGeometry("pentagon"), GeneratorError);
    EXPECT_EQ(ParseGenGeometry("hex-h"), (GenGeometry{LevelData::LevelType::Hexagon, true}));
    EXPECT_EQ(ParseGenGeometry("triangle"), (GenGeometry{LevelData::LevelType::Triangle, false}));
}

// The call endless play makes: one level of a geometry, size, piece range, seed and band.
TEST(GeneratorTest, OneLevelOnRequestIsUniqueInItsBandAndTheSameForTheSameSeed) {
    LevelRequest r;
    r.geometry = ParseGenGeometry("hex-v");
    r.width = 6;
    r.height = 6;
    r.minPieces = 5;
    r.maxPieces = 7;
    r.seed = 12;
    r.minDifficulty = 15;
    r.maxDifficulty = 40;
    const GeneratedLevel a = GenerateLevel(r);
    EXPECT_EQ(GenerateLevel(r).text, a.text);
    EXPECT_GE(a.pieces, 5);
    EXPECT_LE(a.pieces, 7);
    LevelData level(a.text, "g", 0);
    ASSERT_TRUE(CheckLevel(level).Ok());
    EXPECT_EQ(LevelDifficulty(level), a.difficulty);
    EXPECT_GE(a.difficulty, 15);
    EXPECT_LE(a.difficulty, 40);
    // Only the seed changes, so a different text can come from nothing else.
    r.seed = 13;
    EXPECT_NE(GenerateLevel(r).text, a.text);
}

// Giving up says what became of the cuts and what to change.
TEST(GeneratorTest, GivingUpSaysWhatWasTriedAndWhatToChange) {
    GeneratorOptions o;
    o.width = 3;
    o.height = 1;
    // Three pieces on three cells leave one cell each, so every cut gives the same easy board and
    // no seed can reach the range.
    o.minPieces = o.maxPieces = 3;
    o.minDifficulty = 4;
    o.attempts = 50;
    try {
        GenerateLevels(o);
        FAIL() << "three monominoes never reach difficulty 4";
    } catch (const GeneratorError& e) {
        const std::string what = e.what();
        // The 50 is the attempts set above; the two checks after it look for the reason the cuts
        // failed and the option to change.
        EXPECT_NE(what.find("in 50 cuts"), std::string::npos) << what;
        EXPECT_NE(what.find("outside the difficulty range"), std::string::npos) << what;
        EXPECT_NE(what.find("try a wider --difficulty range"), std::string::npos) << what;
    }
}

// A level made a cut at a time (as the game makes one over frames) is GenerateLevels' level,
// and a search that finds none gives GenerateLevels' reason.
TEST(GeneratorTest, ALevelSearchedCutByCutIsTheLevelMadeAtOnce) {
    // One search that should succeed and one that cannot, so that both ways of ending are
    // compared.
    GeneratorOptions found;
    found.geometry = ParseGenGeometry("triangle");
    found.width = 8;
    found.height = 4;
    found.minPieces = found.maxPieces = 5;
    found.unique = true;
    found.minDifficulty = 12;
    found.outline = GenOutline::Mixed;
    found.count = 1;
    found.seed = 31;
    GeneratorOptions none;
    none.width = 3;
    none.height = 1;
    none.minPieces = none.maxPieces = 3;
    none.minDifficulty = 4;
    none.attempts = 50;
    none.count = 1;
    for (const GeneratorOptions& o : {found, none}) {
        LevelSearch search(o);
        // Starts at 1 because the call that returns false has made a cut as well: with 50
        // attempts, 49 calls return true and the last false, giving the 50 expected below.
        int32_t steps = 1;
        while (search.Step()) ++steps;
        EXPECT_FALSE(search.Step()) << "a finished search stays finished";
        // GenerateLevels decides which ending is right: if it returns, the search must hold the
        // same level, and if it throws, the search must hold no level and the same message.
        try {
            const GeneratedLevel at = GenerateLevels(o).front();
            ASSERT_TRUE(search.Found()) << search.Error();
            EXPECT_EQ(search.Found()->text, at.text);
            EXPECT_EQ(search.Found()->difficulty, at.difficulty);
            EXPECT_GT(steps, 1) << "the level should need more than one cut, or this shows nothing";
        } catch (const GeneratorError& e) {
            EXPECT_FALSE(search.Found());
            EXPECT_EQ(search.Error(), e.what());
            EXPECT_EQ(steps, 50);
        }
    }
    GeneratorOptions impossible;
    impossible.width = 0;
    // Bad options are refused on construction, before any step. The braces matter: with
    // parentheses the statement would declare a new variable named impossible instead of passing
    // the options.
    EXPECT_THROW(LevelSearch{impossible}, GeneratorError);
}

}  // namespace
