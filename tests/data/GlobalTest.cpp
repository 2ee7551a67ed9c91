// Progression: pack counters shaped by the catalogue, level states, passing levels, finished
// packs, the player level, moving on after a pack, the level in progress, and coin changes.
#include <gtest/gtest.h>

#include "../audio_fx/AudioFxFixture.h"
#include "DataFixture.h"
#include "platform/Log.h"
#include "rules/DailyPuzzle.h"

using platform::Json;
using namespace datatest;

namespace {

// Checks how stored counters, selection and experience turn into progress, and how coin changes
// reach the file, the sound and the label. A pack's counter is the number of levels passed in
// order, so it is also the index of the level now open; level states, unlocking and finished packs
// all follow from it. Loaded takes the text of a save file, not a path, and returns the store
// loaded from it. The coin tests run on the audio fixture, whose frames must be advanced before
// the shown balance follows the real one.
class GlobalTest : public DataFixture {
protected:
    Global& Loaded(const char* file) {
        WriteSave(file);
        return Restart();
    }
};

TEST_F(GlobalTest, CountersFollowTheCatalogueAndKeepWhatItLacks) {
    // Bundle 0 has 3 packs, bundle 1 one; the file knows a fourth pack and a third bundle.
    Global& g = Loaded(R"({"lvDatas": [[4, 3], [1, 9], [7]]})");
    // The missing third counter is filled with 0, while the extra pack and bundle are hidden from
    // the game.
    EXPECT_EQ(g.listLevelComplete(), (std::vector<std::vector<int>>{{4, 3, 0}, {1}}));
    EXPECT_EQ(g.GetBundleUnlockLevelCnt(0), 7);
    // The sum is 4 + 3 + 0 + 1; the hidden 9 and 7 don't count.
    EXPECT_EQ(g.GetCompleteLevelsCnt(), 8);
    // Any setter would do here, since each one writes the whole file.
    g.SetExperience(1);
    // A pack file that failed to load must not cost its progress at the next save.
    EXPECT_EQ(Save()["lvDatas"], Json::parse("[[4, 3, 0], [1, 9], [7]]"));
}

TEST_F(GlobalTest, CountersLoadedBeforeTheCatalogueTakeShapeWhenItArrives) {
    WriteSave(R"({"lvDatas": [[4, 3, 2]]})");
    Global::SetCatalogue(nullptr);
    Global& g = Restart();
    // Without a catalogue there is no shape to show, but the loaded counters must be held until
    // one arrives.
    EXPECT_TRUE(g.listLevelComplete().empty());
    Global::SetCatalogue(std::make_shared<BundleListCatalogue>(bundles));
    // The query itself fits the counters to the new catalogue; no second Init is needed.
    EXPECT_EQ(g.GetPackUnlockLevelCnt(0, 1), 3);
    EXPECT_EQ(g.listLevelComplete(), (std::vector<std::vector<int>>{{4, 3, 2}, {0}}));
}

TEST_F(GlobalTest, UnlockNextLevelCountsOnlyFirstPasses) {
    struct Case {
        int counter, level;
        bool result;
        int after;
    };
    const Case cases[] = {
        {3, 3, true, 4},    // the current level
        {4, 3, false, 4},   // replayed
        {4, 0, false, 4},
        {9, 9, true, 10},   // the last of a 10-level pack
        {10, 5, false, 10},
        {0, 20, false, 0},  // a locked level, reached past the pack's order
        {3, 4, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " " << c.level);
        Global& g = Loaded(("{\"lvDatas\": [[" + std::to_string(c.counter) + "]]}").c_str());
        g.m_selBundle = 0;
        g.m_selPack = 0;
        // The members are set directly, which saves nothing. The counter read after the restart
        // therefore comes from UnlockNextLevel's own save or from the planted file.
        g.m_selLevel = c.level;
        EXPECT_EQ(g.UnlockNextLevel(), c.result);
        EXPECT_EQ(g.GetPackUnlockLevelCnt(0, 0), c.after);
        EXPECT_EQ(Restart().GetPackUnlockLevelCnt(0, 0), c.after);
    }
}

TEST_F(GlobalTest, LevelStatesOfTheSelectedPack) {
    using S = Global::LevelState;
    Global& g = Loaded(R"({"buddle": 0, "pack": 1, "lvDatas": [[0, 2]]})");
    // With a counter of 2, levels 0 and 1 are passed, 2 is open and 3 is locked.
    const std::pair<int, S> cases[] = {{0, S::Pass}, {1, S::Pass}, {2, S::Process}, {3, S::Lock}};
    for (auto [level, state] : cases) EXPECT_EQ(g.GetSelLevelState(level), state) << level;
    g.m_selPack = 2;  // a new player's pack: only the first level is open
    EXPECT_EQ(g.GetSelLevelState(0), S::Process);
    EXPECT_EQ(g.GetSelLevelState(1), S::Lock);
    // Fixes the number behind the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(S::Lock), 2);
}

TEST_F(GlobalTest, FinishedPacksAreThoseWhoseCounterReachesTheirLevelCount) {
    struct Case {
        const char* lvDatas;
        int bundle0, bundle1;
    };
    const Case cases[] = {
        {"[[0, 0, 0], [0]]", 0, 0},
        {"[[10, 2, 5], [2]]", 2, 1},  // packs of 10, 3 and 5 levels; 2 levels
        {"[[10, 3, 5], [1]]", 3, 0},
        {"[[12, 3, 4]]", 2, 0},       // a counter above the level count still counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lvDatas);
        Global& g = Loaded((std::string("{\"lvDatas\": ") + c.lvDatas + "}").c_str());
        // For [[12, 3, 4]], packs one and two reach their 10 and 3 levels and the third has 4 of
        // 5, so two are finished.
        EXPECT_EQ(g.GetBundleFinishPackCnt(0), c.bundle0);
        EXPECT_EQ(g.GetBundleFinishPackCnt(1), c.bundle1);
    }
}

TEST_F(GlobalTest, PlayerLevelFromExperience) {
    struct Case {
        int e, level, points;
        float percent;
    };
    // Five points make a level, and levels start at 1. For 12 points, 12 / 5 + 1 gives level 3,
    // with 2 points left over and 2 / 5 = 0.4 of the way to the next.
    const Case cases[] = {{0, 1, 0, 0}, {4, 1, 4, 0.8f}, {5, 2, 0, 0}, {9, 2, 4, 0.8f}, {12, 3, 2, 0.4f}};
    Global& g = Global::Instance();
    g.Init();
    for (const auto& c : cases) {
        g.SetExperience(c.e);
        UserLevelInfo info = g.GetUserLevelInfo();
        EXPECT_EQ(info.Level, c.level) << c.e;
        EXPECT_EQ(info.Experience, c.points) << c.e;
        EXPECT_EQ(info.NextLevelExp, 5);
        EXPECT_FLOAT_EQ(info.ExpPercent(), c.percent) << c.e;
    }
}

TEST_F(GlobalTest, CheckToNextPackLevelMovesOnWithinTheBundleOnly) {
    struct Case {
        int pack;
        const char* scene;
        int packAfter, levelAfter;
    };
    // Pack 2 is the last of bundle 0, so the game returns to the main scene with the selection
    // unchanged, even though bundle 1 has a pack.
    const Case cases[] = {{1, "Game", 2, 0}, {2, "Main", 2, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        Global& g = Restart();
        g.m_selBundle = 0;
        g.m_selPack = c.pack;
        g.m_selLevel = 7;
        scenes.clear();
        g.CheckToNextPackLevel();
        EXPECT_EQ(scenes, std::vector<std::string>{c.scene});
        EXPECT_EQ(g.SelPack(), c.packAfter);
        EXPECT_EQ(g.SelLevel(), c.levelAfter);
        // Only the row that moves on has a new selection to find in the file; the other row's was
        // set in memory and never saved by a setter.
        if (c.levelAfter == 0) {
            EXPECT_EQ(Save()["pack"], c.packAfter);
            EXPECT_EQ(Save()["level"], 0);
        }
    }
}

TEST_F(GlobalTest, TheLevelInProgressBelongsToOneLevel) {
    Global& g = Global::Instance();
    g.Init();
    EXPECT_EQ(g.GetCurLevelStr(), "-1_-1_-1");
    g.SaveLastLevelData(Json::parse(R"({"hints":[],"positions":{},"bundle":0,"pack":1,"level":3})"));
    EXPECT_TRUE(g.HasLastLevelSaveData());
    EXPECT_FALSE(g.GetLastLevelSaveData(0, 1, 2));
    EXPECT_TRUE(g.GetLastLevelSaveData(0, 1, 3));
    g.ClearLastLevelData();
    EXPECT_FALSE(g.HasLastLevelSaveData());
    EXPECT_FALSE(g.GetLastLevelSaveData());
    // Clearing keeps the key with a null value, which loads the same way as an absent key.
    ASSERT_TRUE(Save().contains("lastLevelSave"));
    EXPECT_TRUE(Save()["lastLevelSave"].is_null());
}

TEST_F(GlobalTest, ALevelInProgressThatNamesNoLevelIsNotOffered) {
    platform::LogCapture log;
    // A number, a string, a list, an object without a level and one whose bundle is a string. All
    // three indices must be present as numbers.
    for (const char* stored : {R"(5)", R"("x")", R"([])", R"({"bundle": 0, "pack": 1})", R"({"bundle": "0", "pack": 1, "level": 2})"}) {
        Global& g = Loaded((std::string("{\"lastLevelSave\": ") + stored + "}").c_str());
        EXPECT_FALSE(g.HasLastLevelSaveData()) << stored;
        EXPECT_FALSE(g.GetLastLevelSaveData(0, 1, 2)) << stored;
    }
}

// Coins, with the sound and the coin effect running in an engine.
class GlobalCoinTest : public audiotest::AudioFxFixture {};

TEST_F(GlobalCoinTest, TheBalanceIsSavedAtOnceAndTheLabelFollowsWhenTheCoinsLand) {
    Global& g = Global::Instance();
    std::vector<int> shown;
    g.onCoinShown.AddListener([&](int v) { shown.push_back(v); });
    g.SetCoin(100);
    EXPECT_EQ(Played(effects), std::vector<std::string>{"Sounds/claimcoin"});
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(g.Coin(), 100);
    EXPECT_EQ(Save()["coin"], 100);  // a kill now loses nothing
    // The label still shows the old value while the coins fly. Code that needs the real balance
    // must use Coin, not CoinShown.
    EXPECT_EQ(g.CoinShown(), 0);
    Frames(1);
    EXPECT_EQ(g.CoinShown(), 100);
    EXPECT_EQ(shown, std::vector<int>{100});
}

TEST_F(GlobalCoinTest, ChangesDuringOneEffectBuildOnEachOther) {
    // A reward and a hint bought while the reward's coins still fly: both count.
    Global& g = Global::Instance();
    g.SetCoin(g.Coin() + 75);
    Frames(6);
    // Must be paid from the real balance of 75, leaving 25 before the next reward makes it 50.
    // Working from the label's value could lose one of the changes.
    ASSERT_TRUE(g.UseCoin(g.HintCoin));
    g.SetCoin(g.Coin() + 25);
    EXPECT_EQ(g.Coin(), 50);
    EXPECT_EQ(Save()["coin"], 50);
    EXPECT_EQ(Played(effects).size(), 3u);
    // Long enough for the effects to end, so the label must have settled on the final balance and
    // not on a value from in between.
    Frames(60);
    EXPECT_EQ(g.CoinShown(), 50);
    EXPECT_EQ(Restart().Coin(), 50);
}

TEST_F(GlobalCoinTest, TheServicesHearTheStoreMadeAtARestart) {
    // The sound and the effect outlive the store; the store made from the file still reaches them.
    Global& g = Restart();
    g.SetCoin(40);
    EXPECT_EQ(Played(effects), std::vector<std::string>{"Sounds/claimcoin"});
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(g.CoinShown(), 0);
    Frames(1);
    EXPECT_EQ(g.CoinShown(), 40);
}

TEST_F(GlobalCoinTest, WithoutTheEffectTheLabelCatchesUpAtOnce) {
    // With the effect gone no coins will ever land, so the store has to update the label itself
    // within SetCoin.
    engine::Node::DestroyImmediate(em->node());
    Global& g = Global::Instance();
    g.SetCoin(30);
    EXPECT_EQ(g.CoinShown(), 30);
}

TEST_F(GlobalTest, ASavedLevelTheCatalogueLacksIsDropped) {
    struct Case {
        const char* where;  // bundle, pack, level
        bool kept;
    };
    // Indices start at 0, so the limits are level 9 of a 10-level pack and pack 2 of a three-pack
    // bundle; one step further is dropped.
    const Case cases[] = {
        {R"("bundle": 0, "pack": 0, "level": 9)", true},  // the last of a 10-level pack
        {R"("bundle": 1, "pack": 0, "level": 1)", true},
        {R"("bundle": 99, "pack": 0, "level": 0)", false},
        {R"("bundle": 0, "pack": 3, "level": 0)", false},
        {R"("bundle": 0, "pack": 0, "level": 10)", false},
        {R"("bundle": -1, "pack": 0, "level": 0)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Global& g = Loaded((std::string(R"({"lastLevelSave": {"hints": [], "positions": {}, )") + c.where + "}}").c_str());
        // Starts after loading, so only messages from the drop itself are captured.
        platform::LogCapture log;
        EXPECT_EQ(g.DropLastLevelNotInCatalogue(), !c.kept);
        EXPECT_EQ(g.HasLastLevelSaveData(), c.kept);
        // The drop is written at once, so the next run doesn't meet the same entry again.
        EXPECT_EQ(Save()["lastLevelSave"].is_null(), !c.kept);
        EXPECT_EQ(log.Contains("which the catalogue lacks; it is dropped"), !c.kept);
    }
}

}  // namespace

namespace {

TEST_F(GlobalTest, ABatchWritesOnceWhenTheOutermostEnds) {
    Global& g = Global::Instance();
    g.Init();
    WatchSaves();
    {
        Tovrel::DataBase::Batch outer(g);
        g.SetCoin(10);
        {
            Tovrel::DataBase::Batch inner(g);
            g.SetExperience(3);
        }
        EXPECT_TRUE(seen.empty()) << "an inner batch's end writes nothing";
        g.SetSignCnt(2);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["coin"], 10);
    EXPECT_EQ(seen[0]["experience"], 3);
    EXPECT_EQ(seen[0]["signCnt"], 2);
    { Tovrel::DataBase::Batch idle(g); }
    EXPECT_EQ(seen.size(), 1u) << "a batch without a change writes nothing";
}

TEST_F(GlobalTest, ACompletionAndAllItEarnedReachTheDiskInOneWrite) {
    struct Case {
        const char* name;
        const char* daily;  // the daily puzzle's date, or "" for level 0 of pack 1
        int experience;     // before
        int coins;          // what the completion pays: the daily reward, the gift
        int giftCoins;
    };
    const Case cases[] = {
        {"a first pass", "", 1, 0, 0},
        {"the fifth point's gift", "", 4, 25, 25},
        {"a daily puzzle on the fifth point", "2026-12-23", 9, -1, 25},  // -1: the day's reward + 25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global& g = Loaded(R"({"buddle": 0, "pack": 1, "level": 0, "lastLevelSave": {"hints": [0], "positions": {}, "bundle": 0, "pack": 1, "level": 0}})");
        g.SetExperience(c.experience);
        WatchSaves();
        const LevelResult r = g.CompleteLevel(c.daily);
        // A kill at any moment leaves either nothing of it or all of it.
        ASSERT_EQ(seen.size(), 1u);
        const Json& d = seen[0];
        EXPECT_EQ(d["experience"], c.experience + 1);
        const int coins = c.coins >= 0 ? c.coins : daily::PlanFor(daily::DayNumber(*daily::ParseDate(c.daily))).coins + c.giftCoins;
        EXPECT_EQ(d["coin"], coins);
        EXPECT_TRUE(d["lastLevelSave"].is_null());
        EXPECT_EQ(d["tutorialDone"], true);
        EXPECT_EQ(d["lvDatas"][0][1], std::string(c.daily).empty() ? 1 : 0);
        EXPECT_EQ(d["dailyDate"], c.daily);
        EXPECT_EQ(r.firstPass, std::string(c.daily).empty());
        EXPECT_EQ(r.experienceBefore, c.experience);
        EXPECT_EQ(r.experienceAfter, c.experience + 1);
        EXPECT_EQ(r.giftCoins, c.giftCoins);
        // Earned, not yet shown: the labels wait for the panel that plays the coins in.
        EXPECT_EQ(g.CoinShown(), 0);
    }
}

}  // namespace
