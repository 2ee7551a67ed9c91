// Endless puzzles in the store: per bundle the count solved and the seed of the next, moved on
// only by the next puzzle's solve and kept across runs; the stored key read back in range with
// what this version does not know left in place; the puzzle in progress (with its level text)
// is no catalogue level, and one that is not the bundle's next any more is dropped.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/Log.h"
#include "rules/EndlessPuzzle.h"

using platform::Json;
using namespace datatest;

namespace {

class EndlessProgressTest : public DataFixture {
protected:
    void Fresh() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
};

TEST_F(EndlessProgressTest, TheNextSolveMovesTheSequenceOnAndARestartKeepsIt) {
    Global& g = Restart();
    EXPECT_EQ(g.EndlessSolved(1), 0);
    EXPECT_EQ(g.EndlessSeed(1), endless::StartSeed(1));
    EXPECT_FALSE(Save().contains("endless")) << "a save that never saw an endless puzzle keeps its shape";
    EXPECT_TRUE(g.CompleteEndless(1, 0));
    EXPECT_TRUE(g.CompleteEndless(1, 1));
    // A result shown again, or of a puzzle already counted, moves nothing.
    platform::LogCapture log;
    EXPECT_FALSE(g.CompleteEndless(1, 1));
    EXPECT_FALSE(g.CompleteEndless(1, 7));
    EXPECT_FALSE(g.CompleteEndless(-1, 0));
    EXPECT_TRUE(log.Contains("is not the next one"));
    const uint64_t third = endless::NextSeed(endless::NextSeed(endless::StartSeed(1)));
    EXPECT_EQ(g.EndlessSolved(1), 2);
    EXPECT_EQ(g.EndlessSeed(1), third);
    EXPECT_EQ(g.EndlessSolved(0), 0) << "each bundle has its own sequence";
    EXPECT_EQ(Save()["endless"], Json::parse(R"([null, {"solved": 2, "seed": )" + std::to_string(third) + "}]"));
    Global& again = Restart();
    EXPECT_EQ(again.EndlessSolved(1), 2);
    EXPECT_EQ(again.EndlessSeed(1), third);
}

TEST_F(EndlessProgressTest, ItsCompletionCountsItAndPaysAsAPackLevelInOneWrite) {
    WriteSave(R"({"buddle": 0, "pack": 2, "level": 4, "experience": 9, "lvDatas": [[10, 3, 5]],
                  "lastLevelSave": {"hints": [], "positions": {}, "bundle": -1, "pack": -1, "level": -1,
                                    "endless": {"bundle": 0, "index": 0, "text": "endless-0-0,0,False,1,2,2,2"}}})");
    Global& g = Restart();
    WatchSaves();
    const endless::Mark mark{0, 0, "endless-0-0,0,False,1,2,2,2"};
    const LevelResult r = g.CompleteLevel("", &mark);
    ASSERT_EQ(seen.size(), 1u) << "a kill at any moment leaves either nothing of it or all of it";
    const Json& d = seen[0];
    EXPECT_EQ(d["endless"][0]["solved"], 1);
    EXPECT_EQ(d["endless"][0]["seed"], static_cast<int64_t>(endless::NextSeed(endless::StartSeed(0))));
    EXPECT_EQ(d["experience"], 10);
    EXPECT_EQ(d["coin"], 25) << "the fifth point's gift";
    EXPECT_TRUE(d["lastLevelSave"].is_null());
    EXPECT_EQ(d["lvDatas"], Json::parse("[[10, 3, 5], [0]]")) << "no pack counter moves";
    EXPECT_FALSE(r.firstPass);
    EXPECT_EQ(r.endlessBundle, 0);
    EXPECT_EQ(r.endlessSolved, 1);
    EXPECT_EQ(r.giftCoins, 25);
    // The same puzzle's completion again (a second result) pays its point but counts nothing.
    EXPECT_EQ(g.CompleteLevel("", &mark).endlessSolved, 1);
}

TEST_F(EndlessProgressTest, UnlockedByTheBundlesLastPackOrAnEarlierSolve) {
    Global& g = Restart();
    EXPECT_FALSE(g.EndlessUnlocked(0));
    // Bundle 0's packs hold 10, 3 and 5 levels: the last one done opens its endless puzzles.
    g.m_selBundle = 0;
    g.m_selPack = 2;
    for (int l = 0; l < 4; ++l) {
        g.m_selLevel = l;
        g.UnlockNextLevel();
    }
    EXPECT_FALSE(g.EndlessUnlocked(0));
    g.m_selLevel = 4;
    g.UnlockNextLevel();
    EXPECT_TRUE(g.EndlessUnlocked(0));
    EXPECT_FALSE(g.EndlessUnlocked(1));
    EXPECT_FALSE(g.EndlessUnlocked(7)) << "a bundle the catalogue lacks";
    // A pack grown since (the catalogue changed) does not take away what was already open.
    WriteSave(R"({"endless": [null, {"solved": 3, "seed": 99}]})");
    EXPECT_TRUE(Restart().EndlessUnlocked(1));
}

TEST_F(EndlessProgressTest, StoredValuesReadBackInRangeAndUnknownMembersStay) {
    struct Case {
        const char* file;
        int solved;        // of bundle 0
        uint64_t seed;     // 0: the start of bundle 0's sequence after `solved` puzzles
        bool keptAside;
    };
    const Case cases[] = {
        {R"({"endless": [{"solved": 4, "seed": 12345}]})", 4, 12345, false},
        {R"({})", 0, 0, false},
        {R"({"endless": [null]})", 0, 0, false},
        {R"({"endless": [{"solved": 2, "seed": "777"}]})", 2, 777, false},
        {R"({"endless": {"solved": 4}})", 0, 0, true},
        {R"({"endless": [{"solved": -3, "seed": 5}]})", 0, 5, true},
        {R"({"endless": [{"solved": "many", "seed": 5}]})", 0, 5, true},
        {R"({"endless": [{"solved": 2, "seed": 0}]})", 2, 0, true},
        {R"({"endless": [{"solved": 2, "seed": 18014398509481984}]})", 2, 0, true},
        {R"({"endless": [{"solved": 2}]})", 2, 0, true},
        {R"({"endless": [7]})", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Fresh();
        WriteSave(c.file);
        platform::LogCapture log;
        Global& g = Restart();
        EXPECT_EQ(g.EndlessSolved(0), c.solved);
        uint64_t expected = c.seed;
        if (expected == 0) {
            expected = endless::StartSeed(0);
            for (int i = 0; i < c.solved; ++i) expected = endless::NextSeed(expected);
        }
        EXPECT_EQ(g.EndlessSeed(0), expected);
        EXPECT_EQ(!FilesStartingWith("dummy.json.corrupt-").empty(), c.keptAside);
    }
    // What this version does not know stays: other keys, members of an entry, later bundles.
    Fresh();
    WriteSave(R"({"futureKey": 1, "endless": [{"solved": 1, "seed": 9, "best": 40}, null, null, {"solved": 5, "seed": 3}]})");
    Restart().CompleteEndless(0, 1);
    EXPECT_EQ(Save()["futureKey"], 1);
    EXPECT_EQ(Save()["endless"][0], Json::parse(R"({"solved": 2, "seed": )" + std::to_string(endless::NextSeed(9)) + R"(, "best": 40})"));
    EXPECT_EQ(Save()["endless"][3], Json::parse(R"({"solved": 5, "seed": 3})"));
}

TEST_F(EndlessProgressTest, APuzzleInProgressIsNoCatalogueLevelAndOnlyTheNextOneStays) {
    const auto saved = [](int bundle, int index) {
        return Json::parse(R"({"hints":[],"positions":{"0":{"x":1,"y":0}},"bundle":-1,"pack":-1,"level":-1,"endless":{"bundle":)" +
                           std::to_string(bundle) + R"(,"index":)" + std::to_string(index) +
                           R"(,"text":"endless-0-0,0,False,1,2,2,2"}})");
    };
    Global& g = Restart();
    g.SaveLastLevelData(saved(0, 0));
    EXPECT_TRUE(g.HasLastLevelSaveData());
    ASSERT_TRUE(g.LastLevelEndless());
    EXPECT_EQ(g.LastLevelEndless()->text, "endless-0-0,0,False,1,2,2,2");
    EXPECT_TRUE(g.LastLevelDailyDate().empty());
    EXPECT_FALSE(g.GetLastLevelSaveData(-1, -1, -1)) << "never taken for a catalogue level";
    EXPECT_FALSE(g.DropLastLevelNotInCatalogue()) << "not judged as a catalogue level";
    EXPECT_FALSE(g.DropLastDailyOfAnotherDay(Global::Today() + 1)) << "a new day leaves it alone";
    EXPECT_TRUE(g.GetEndlessLevelSaveData(0, 0));
    EXPECT_FALSE(g.GetEndlessLevelSaveData(0, 1));
    EXPECT_FALSE(g.GetEndlessLevelSaveData(1, 0));
    EXPECT_FALSE(g.DropStaleEndless());
    EXPECT_TRUE(g.HasLastLevelSaveData());

    struct Case {
        const char* what;
        Json save;
    };
    Json noText = saved(0, 0);
    noText["endless"].erase("text");
    const Case stale[] = {
        {"solved already", saved(0, 0)},
        {"a bundle the catalogue lacks", saved(5, 0)},
        {"a marker without its text", noText},
    };
    g.CompleteEndless(0, 0);
    for (const Case& c : stale) {
        SCOPED_TRACE(c.what);
        g.SaveLastLevelData(c.save);
        platform::LogCapture log;
        EXPECT_TRUE(g.DropStaleEndless());
        EXPECT_TRUE(log.Contains("it is dropped"));
        EXPECT_TRUE(Save()["lastLevelSave"].is_null());
    }
}

}  // namespace
