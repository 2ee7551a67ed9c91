// Received puzzles in the store: newest first, one entry a puzzle, the solved mark kept when a
// link comes again, the reward paid once per puzzle even after a delete and a restart; an
// entry this version cannot read is skipped but written back as it was.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/Log.h"

using platform::Json;
using namespace datatest;

namespace {

class ReceivedPuzzlesTest : public DataFixture {};

std::vector<std::string> Ids(const Global& g) {
    std::vector<std::string> out;
    for (const ReceivedPuzzle& p : g.ReceivedPuzzles()) out.push_back(p.id + (p.solved ? "*" : ""));
    return out;
}

TEST_F(ReceivedPuzzlesTest, TheListKeepsOneEntryAPuzzleNewestFirstAndItsSolvedMark) {
    Global& g = Restart();
    g.AddReceived({"a1", "First", "AAA", false});
    g.AddReceived({"b2", "Second", "BBB", false});
    const int coins = g.Coin();
    WatchSaves();
    const LevelResult r = g.CompleteReceived("a1");
    ASSERT_EQ(seen.size(), 1u) << "the solve, its coins and its point are one write";
    EXPECT_EQ(seen[0]["coin"], coins + Global::kReceivedCoins);
    EXPECT_EQ(r.receivedCoins, Global::kReceivedCoins);
    EXPECT_EQ(r.experienceAfter, r.experienceBefore + 1);
    // The same puzzle again (a new title, say) moves to the top and stays solved.
    g.AddReceived({"a1", "First again", "AAA", false});
    EXPECT_EQ(Ids(g), (std::vector<std::string>{"a1*", "b2"}));
    EXPECT_EQ(g.FindReceived("a1")->title, "First again");

    // Deleted and received again after a restart: listed afresh, but it pays nothing twice.
    EXPECT_TRUE(g.DeleteReceived("a1"));
    EXPECT_FALSE(g.DeleteReceived("a1"));
    Global& again = Restart();
    EXPECT_EQ(Ids(again), (std::vector<std::string>{"b2"}));
    again.AddReceived({"a1", "First", "AAA", false});
    EXPECT_EQ(again.CompleteReceived("a1").receivedCoins, 0);
    EXPECT_EQ(again.Coin(), coins + Global::kReceivedCoins);
    EXPECT_EQ(Ids(again), (std::vector<std::string>{"a1*", "b2"}));
}

TEST_F(ReceivedPuzzlesTest, ASolveLeavesTheLevelInProgressAlone) {
    WriteSave(R"({"lastLevelSave": {"hints": [], "positions": {}, "bundle": 0, "pack": 0, "level": 3}})");
    Global& g = Restart();
    g.AddReceived({"a1", "", "AAA", false});
    g.CompleteReceived("a1");
    EXPECT_TRUE(Save()["lastLevelSave"].is_object()) << "a received puzzle is played beside the level in progress";
}

TEST_F(ReceivedPuzzlesTest, EntriesThatDoNotReadAreSkippedAndKept) {
    WriteSave(R"({"received": [{"id": "ok", "title": "T", "link": "AAA", "solved": true},
                               {"id": 5, "title": "T", "link": "AAA", "solved": false},
                               "junk",
                               {"id": "nolink", "title": "T", "solved": false},
                               {"id": "new", "title": "T", "link": "BBB", "solved": false, "fromLater": 1}]})");
    Global& g = Restart();
    platform::LogCapture log;
    EXPECT_EQ(Ids(g), (std::vector<std::string>{"ok*", "new"}));
    EXPECT_TRUE(log.Contains("does not read"));
    g.AddReceived({"c3", "", "CCC", false});
    const Json list = Save()["received"];
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]["id"], "c3");
    EXPECT_EQ(list[3], "junk") << "written back as it was";
    EXPECT_EQ(list[5]["fromLater"], 1) << "what a later version added stays";
    EXPECT_TRUE(g.DeleteReceived("new"));
    EXPECT_EQ(Save()["received"].size(), 5u);

    // A list that is not a list shows nothing and is replaced only by a new entry.
    WriteSave(R"({"received": {"id": "x"}})");
    Global& h = Restart();
    EXPECT_TRUE(h.ReceivedPuzzles().empty());
    h.AddReceived({"d4", "", "DDD", false});
    EXPECT_EQ(Ids(h), (std::vector<std::string>{"d4"}));
}

TEST_F(ReceivedPuzzlesTest, TheListIsBounded) {
    Global& g = Restart();
    for (int i = 0; i < Global::kMaxReceived + 5; ++i) g.AddReceived({"id" + std::to_string(i), "", "AAA", false});
    const auto list = g.ReceivedPuzzles();
    ASSERT_EQ(list.size(), static_cast<size_t>(Global::kMaxReceived));
    EXPECT_EQ(list.front().id, "id" + std::to_string(Global::kMaxReceived + 4));
}

}  // namespace
