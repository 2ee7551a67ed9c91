// The level in progress: its stored object, its round trip, the one-level rule, and stored
// objects of another form.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "board/LevelSaveData.h"
#include "platform/Log.h"

using platform::Json;
using namespace datatest;

namespace {

// The selection in Global decides which level a LevelSaveData belongs to, so each test selects a
// level before it builds one; SetUp leaves bundle 0, pack 1, level 5 selected.
class LevelSaveDataTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        Select(0, 1, 5);
    }
    void Select(int b, int p, int l) {
        Global& g = Global::Instance();
        // Init comes before the indices are set, so they hold whatever Init does to them.
        g.Init();
        g.m_selBundle = b;
        g.m_selPack = p;
        g.m_selLevel = l;
    }
};

TEST_F(LevelSaveDataTest, WritesThroughAndRoundTrips) {
    LevelSaveData s;
    s.AddPos(0, {1, 0});
    s.AddPos(10, {3, 1});
    s.AddPos(10, {4, 2});  // dropped again: replaces
    s.AddHint(2);
    s.AddHint(2);
    // No save call is needed: each Add has already written the stored object. Adding hint 2 twice
    // stores it once, and the comparison as text also fixes the order of the members.
    EXPECT_EQ(Save()["lastLevelSave"].dump(),
              R"({"hints":[2],"positions":{"0":{"x":1,"y":0},"10":{"x":4,"y":2}},"bundle":0,"pack":1,"level":5})");

    Restart();
    // Selected again after the restart, before the load, because a save is taken up only when its
    // bundle, pack and level match the selection.
    Select(0, 1, 5);
    LevelSaveData back;
    EXPECT_EQ(back.PlacedPosCnt(), 2);
    EXPECT_EQ(back.placedCellPositions.at(10), CellPos(4, 2));
    EXPECT_EQ(back.hintsPlaced, std::set<int32_t>{2});

    back.RemovePos(7);  // not on the board: still rewritten, unchanged
    EXPECT_EQ(Save()["lastLevelSave"], back.ToJson());
    back.RemovePos(0);
    back.RemoveHint(2);
    EXPECT_EQ(Save()["lastLevelSave"].dump(), R"({"hints":[],"positions":{"10":{"x":4,"y":2}},"bundle":0,"pack":1,"level":5})");

    back.ClearSave();
    EXPECT_TRUE(Save()["lastLevelSave"].is_null());
    EXPECT_FALSE(Global::Instance().HasLastLevelSaveData());
    // Of pieces 0 and 10 only 10 is left after the removals, hence 1.
    EXPECT_EQ(back.PlacedPosCnt(), 1);  // the object keeps its own contents
}

TEST_F(LevelSaveDataTest, AnotherLevelsSaveIsIgnoredThenReplaced) {
    Select(0, 1, 2);
    LevelSaveData old;
    old.AddPos(3, {1, 1});
    Select(0, 1, 3);
    LevelSaveData s;
    EXPECT_EQ(s.PlacedPosCnt(), 0);
    EXPECT_EQ(s.Level, 3);
    // An empty save is written too, and it takes the place of level 2's, since there is a single
    // slot.
    s.SaveData();
    EXPECT_EQ(Save()["lastLevelSave"].dump(), R"({"hints":[],"positions":{},"bundle":0,"pack":1,"level":3})");
}

TEST_F(LevelSaveDataTest, StoredObjectsOfAnotherFormLoadAsAnEmptySave) {
    const char* forms[] = {
        R"({"positions":{"0":{"x":1,"y":0}}})",                    // no hints
        R"({"hints":{},"positions":{}})",                          // hints not an array
        R"({"hints":[1],"positions":[]})",                         // positions not an object
        R"({"hints":["a"],"positions":{}})",
        R"({"hints":[],"positions":{"one":{"x":1,"y":0}}})",       // name not decimal
        R"({"hints":[],"positions":{"0":{"x":1}}})",               // y missing
        R"({"hints":[],"positions":{"0":{"x":1,"y":0},"1":5}})",   // one bad member spoils it all
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        Json stored = Json::parse(form);
        // Each form gets the selected level's indices, so it is refused for its form and not
        // passed over as another level's save.
        stored["bundle"] = 0;
        stored["pack"] = 1;
        stored["level"] = 5;
        Global::Instance().SaveLastLevelData(stored);
        // The capture has to exist before the save is built, as loading happens in the
        // constructor.
        platform::LogCapture log;
        LevelSaveData s;
        EXPECT_EQ(s.PlacedPosCnt(), 0);
        EXPECT_TRUE(s.hintsPlaced.empty());
        // An empty save alone would also result from another level's data; the message tells the
        // two apart.
        EXPECT_TRUE(log.Contains("another form"));
    }
}

}  // namespace
