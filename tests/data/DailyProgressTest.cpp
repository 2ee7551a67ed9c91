// The daily puzzle's reward and streak under a set clock: one reward per day, the streak
// growing over consecutive days and starting again after a missed one, a clock turned back
// earning nothing twice and keeping the streak, and the stored keys read back in range.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/Log.h"
#include "rules/DailyPuzzle.h"

using platform::Json;
using namespace datatest;

namespace {

class DailyProgressTest : public DataFixture {
protected:
    // An empty data folder for the next case of a table.
    void Fresh() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
};

constexpr int kCoins = 30;

TEST_F(DailyProgressTest, RewardOncePerDayAndTheStreakOverDaySequences) {
    struct Step {
        int day;       // days after 2026-12-23 on which the day's puzzle is solved
        int paid;      // coins the solve pays
        int streak;    // the streak shown that day afterwards
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"three days running", {{0, kCoins, 1}, {1, kCoins, 2}, {2, kCoins, 3}}},
        {"a replay the same day pays nothing", {{0, kCoins, 1}, {0, 0, 1}, {0, 0, 1}}},
        {"a missed day starts again at one", {{0, kCoins, 1}, {1, kCoins, 2}, {3, kCoins, 1}}},
        {"the clock a day back: nothing paid, streak kept", {{0, kCoins, 1}, {1, kCoins, 2}, {0, 0, 2}, {2, kCoins, 3}}},
        {"the clock a week back and forward again", {{5, kCoins, 1}, {-2, 0, 1}, {6, kCoins, 2}}},
        {"a stored day far ahead was a wrong clock", {{800, kCoins, 1}, {0, kCoins, 1}, {1, kCoins, 2}}},
    };
    const int64_t base = daily::DayNumber({2026, 12, 23});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Global& g = Restart();
        for (const Step& s : c.steps) {
            SCOPED_TRACE("day " + std::to_string(s.day));
            const int64_t today = base + s.day;
            const int before = g.Coin();
            EXPECT_EQ(g.CompleteDaily(today, kCoins), s.paid);
            EXPECT_EQ(g.Coin(), before + s.paid);
            EXPECT_TRUE(g.DailyDone(today));
            EXPECT_EQ(g.DailyStreak(today), s.streak);
        }
        // All of it is in the file: a new run shows the same.
        const int64_t last = base + c.steps.back().day;
        const int streak = g.DailyStreak(last);
        Global& again = Restart();
        EXPECT_EQ(again.DailyStreak(last), streak);
        EXPECT_TRUE(again.DailyDone(last));
    }
}

TEST_F(DailyProgressTest, TheEntryShowsTheStreakUntilADayIsMissed) {
    const int64_t day = daily::DayNumber({2026, 12, 23});
    Global& g = Restart();
    EXPECT_FALSE(g.DailyDone(day));
    EXPECT_EQ(g.DailyStreak(day), 0);
    g.CompleteDaily(day, kCoins);
    g.CompleteDaily(day + 1, kCoins);
    EXPECT_EQ(g.DailyStreak(day + 2), 2) << "today not yet solved: yesterday's streak still stands";
    EXPECT_FALSE(g.DailyDone(day + 2));
    EXPECT_EQ(g.DailyStreak(day + 3), 0) << "a day missed";
    EXPECT_EQ(Save()["dailyDate"], "2026-12-24");
    EXPECT_EQ(Save()["dailyStreak"], 2);
}

TEST_F(DailyProgressTest, StoredValuesReadBackInRangeAndOlderFilesKeepTheirKeys) {
    struct Case {
        const char* file;
        int64_t lastDay;  // -1: none
        int streak;
        bool keptAside;
    };
    const int64_t d = daily::DayNumber({2026, 12, 22});
    const Case cases[] = {
        {R"({"dailyDate": "2026-12-22", "dailyStreak": 4})", d, 4, false},
        {R"({})", -1, 0, false},
        {R"({"dailyDate": "", "dailyStreak": 0})", -1, 0, false},
        {R"({"dailyDate": "2026-02-30", "dailyStreak": 4})", -1, 0, true},
        {R"({"dailyDate": 20261222, "dailyStreak": 4})", -1, 0, true},
        {R"({"dailyDate": "2026-12-22", "dailyStreak": -3})", d, 0, true},
        {R"({"dailyDate": "2026-12-22", "dailyStreak": "many"})", d, 0, true},
        // Never longer than the days up to the last solved one; a longer one is brought into
        // range and the file kept, as for any value out of range.
        {R"({"dailyDate": "0001-01-02", "dailyStreak": 2000000000})", 1, 2, true},
        {R"({"dailyDate": "2026-12-22", "dailyStreak": 1000000000})", d, 739972, true},
        {R"({"dailyDate": "", "dailyStreak": 3})", -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Fresh();
        WriteSave(c.file);
        platform::LogCapture log;
        Global& g = Restart();
        EXPECT_EQ(g.DailyLastDay(), c.lastDay);
        EXPECT_EQ(g.DailyStreak(c.lastDay < 0 ? d : c.lastDay), c.streak);
        EXPECT_EQ(!FilesStartingWith("dummy.json.corrupt-").empty(), c.keptAside);
    }
    // A key this version does not know stays in the file.
    Fresh();
    WriteSave(R"({"dailyDate": "2026-12-22", "dailyStreak": 1, "futureKey": [1, 2]})");
    Restart().CompleteDaily(d + 1, kCoins);
    EXPECT_EQ(Save()["futureKey"], Json::parse("[1, 2]"));
    EXPECT_EQ(Save()["dailyStreak"], 2);
}

TEST_F(DailyProgressTest, ADailyPuzzleInProgressIsNoCatalogueLevelAndLastsItsDayOnly) {
    Global& g = Restart();
    const Json save = Json::parse(R"({"hints":[],"positions":{"0":{"x":1,"y":0}},"bundle":-1,"pack":-1,"level":-1,"daily":"2026-12-23"})");
    g.SaveLastLevelData(save);
    EXPECT_TRUE(g.HasLastLevelSaveData());
    EXPECT_EQ(g.LastLevelDailyDate(), "2026-12-23");
    EXPECT_FALSE(g.DropLastLevelNotInCatalogue()) << "not judged by the catalogue";
    EXPECT_FALSE(g.GetLastLevelSaveData(-1, -1, -1)) << "never taken for a catalogue level";
    EXPECT_TRUE(g.GetDailyLevelSaveData("2026-12-23"));
    EXPECT_FALSE(g.GetDailyLevelSaveData("2026-12-24"));
    const int64_t day = daily::DayNumber({2026, 12, 23});
    EXPECT_FALSE(g.DropLastDailyOfAnotherDay(day));
    EXPECT_TRUE(g.HasLastLevelSaveData());
    platform::LogCapture log;
    EXPECT_TRUE(g.DropLastDailyOfAnotherDay(day + 1));
    EXPECT_TRUE(log.Contains("not of today; it is dropped"));
    EXPECT_TRUE(Save()["lastLevelSave"].is_null());
}

}  // namespace
