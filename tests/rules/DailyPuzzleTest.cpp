// The daily puzzle's date -> level mapping: one level per date and always the same one, the
// layouts in turn day by day, boards growing through the week, and a level on every day
// even when the generator finds nothing.
#include <gtest/gtest.h>

#include <set>

#include "rules/DailyPuzzle.h"
#include "rules/Solver.h"

namespace {

using platform::CivilDate;

// The tests count in day numbers, so a neighbouring day or the same weekday a week later is plain
// addition, even across a month's or year's end.
int64_t Day(int y, int m, int d) { return daily::DayNumber(CivilDate{y, m, d}); }

TEST(DailyPuzzleTest, DatesReadAndWriteAndConsecutiveDatesAreConsecutiveDays) {
    EXPECT_EQ(daily::DateText(CivilDate{2026, 3, 4}), "2026-03-04");
    EXPECT_EQ(daily::ParseDate("2026-12-23"), (CivilDate{2026, 12, 23}));
    // Each text breaks one rule: empty, a one-digit day, wrong separators, month 13, February 30,
    // February 29 outside a leap year, year zero, and a character left over at the end.
    for (const char* bad : {"", "2026-12-2", "2026/12/23", "2026-13-01", "2026-02-30", "2025-02-29", "0000-01-01", "2026-12-23x"})
        EXPECT_FALSE(daily::ParseDate(bad)) << bad;
    EXPECT_TRUE(daily::ParseDate("2028-02-29"));
    EXPECT_EQ(Day(2027, 1, 1) - Day(2026, 12, 31), 1);
    // 2028 is a leap year, so February 29 lies between these two dates and the difference is 2,
    // not 1.
    EXPECT_EQ(Day(2028, 3, 1) - Day(2028, 2, 28), 2);
    EXPECT_EQ(daily::DateOfDay(Day(2026, 12, 23)), (CivilDate{2026, 12, 23}));
    // 2026-12-21 is a Monday, 2026-12-27 a Sunday.
    EXPECT_EQ(daily::Weekday(Day(2026, 12, 21)), 0);
    EXPECT_EQ(daily::Weekday(Day(2026, 12, 27)), 6);
}

TEST(DailyPuzzleTest, OneDateOneLevelEveryTimeAndAnotherDateAnother) {
    const int64_t day = Day(2026, 12, 23);
    const daily::DailyLevel a = daily::MakeDailyLevel(day), b = daily::MakeDailyLevel(day);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.text.rfind("daily-2026-12-23,", 0), 0u) << a.text;
    // Pinned: a change here changes every player's puzzle of that day (and the browser's must match).
    EXPECT_EQ(a.seed, 2026122300u);
    EXPECT_NE(daily::MakeDailyLevel(day + 6).text, a.text) << "the same layout a week-day later is another level";
    // Seven days on, the weekday is the same but the layout is the next one, because the layouts
    // repeat after six days.
    EXPECT_NE(daily::MakeDailyLevel(day + 7).text, a.text);
}

TEST(DailyPuzzleTest, TheLayoutsTakeTurnsDayByDay) {
    const int64_t start = Day(2026, 12, 21);
    std::set<std::string> names;
    for (int64_t d = start; d < start + 6; ++d) names.insert(daily::PlanFor(d).geometryName);
    EXPECT_EQ(names, (std::set<std::string>{"square", "triangle", "hex-v", "hex-h", "isosceles", "diamond"}));
    for (int64_t d = start; d < start + 12; ++d) {
        EXPECT_EQ(daily::PlanFor(d).geometryName, daily::PlanFor(d + 6).geometryName);
        EXPECT_NE(daily::PlanFor(d).geometryName, daily::PlanFor(d + 1).geometryName);
    }
}

TEST(DailyPuzzleTest, BoardsAndPiecesRiseFromMondayToSunday) {
    const int64_t monday = Day(2026, 12, 21);
    // Every layout in every weekday: hold the layout by stepping whole turns of six days.
    for (int32_t layout = 0; layout < 6; ++layout) {
        // Starts anew for each layout, so a Monday is never compared with the Sunday of the layout
        // before.
        daily::DailyPlan last;
        for (int32_t w = 0; w < 7; ++w) {
            // A step of seven days keeps the weekday and moves the layout on by one, so at most
            // five steps find the wanted pair. For layout 0 on a Tuesday, d goes from monday + 1
            // to monday + 36, the first such day that is a multiple of six.
            int64_t d = monday + w;
            while (daily::PlanFor(d).geometryName != daily::PlanFor(monday + layout).geometryName) d += 7;
            const daily::DailyPlan p = daily::PlanFor(d);
            ASSERT_EQ(p.weekday, w);
            SCOPED_TRACE(p.geometryName + " weekday " + std::to_string(w));
            if (w > 0) {
                EXPECT_GE(p.width * p.height, last.width * last.height);
                EXPECT_GE(p.pieces, last.pieces);
                EXPECT_GE(p.minDifficulty, last.minDifficulty);
                EXPECT_GE(p.coins, last.coins);
                // The checks above also pass when nothing changes. As neither the area nor the
                // piece count may fall, a greater sum proves that at least one of them grew.
                EXPECT_GT(p.width * p.height + p.pieces, last.width * last.height + last.pieces) << "each day asks more";
            }
            last = p;
        }
    }
}

TEST(DailyPuzzleTest, AWeekOfLevelsShipsAsShippedLevelsDo) {
    const int64_t monday = Day(2026, 12, 21);
    for (int64_t d = monday; d < monday + 7; ++d) {
        const daily::DailyLevel l = daily::MakeDailyLevel(d);
        SCOPED_TRACE(l.text);
        LevelData level(l.text, "daily", 0);
        ASSERT_TRUE(CheckLevel(level).Ok()) << CheckLevel(level).fault;
        SolveOptions o;
        o.distinct = true;
        // Two is enough to tell a single answer from several, so the solver need not count
        // further.
        o.limit = 2;
        EXPECT_EQ(SolveLevel(level, o).solutions, 1) << "one answer";
        EXPECT_EQ(static_cast<int32_t>(level.Shapes().size()), l.plan.pieces);
        EXPECT_EQ(level.Type(), l.plan.geometry.type);
        EXPECT_GE(l.difficulty, l.plan.minDifficulty);
    }
}

TEST(DailyPuzzleTest, WhenSeedsFindNothingTheNextSubSeedsThenTheFixedLevelStandIn) {
    const int64_t day = Day(2026, 12, 23);
    // Refuses the first levels it is shown: the same refusals on every run, so the same stand-in.
    auto refuseFirst = [](int n) {
        // An empty string accepts a level and other text refuses it: with n = 1000, calls 1 to
        // 1000 refuse and call 1001 accepts. The counter is behind a shared_ptr so that copies of
        // the callable share one count.
        return [n, seen = std::make_shared<int>(0)](const LevelData&) { return ++*seen <= n ? std::string("no") : ""; };
    };
    const daily::DailyLevel plain = daily::MakeDailyLevel(day);
    // Each run needs its own refuseFirst, since a shared counter would already be used up when the
    // second run began and would refuse nothing.
    const daily::DailyLevel a = daily::MakeDailyLevel(day, refuseFirst(1000)), b = daily::MakeDailyLevel(day, refuseFirst(1000));
    EXPECT_GT(a.fallbacks, 0);
    EXPECT_FALSE(a.builtIn);
    EXPECT_NE(a.seed, plain.seed);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.seed, b.seed);

    // This check accepts nothing, so the built-in level has to be returned in spite of it; it must
    // still pass CheckLevel and carry the date in its name.
    const daily::DailyLevel none = daily::MakeDailyLevel(day, [](const LevelData&) { return std::string("never"); });
    EXPECT_TRUE(none.builtIn);
    EXPECT_EQ(none.fallbacks, 18);
    LevelData level(none.text, "daily", 0);
    EXPECT_TRUE(CheckLevel(level).Ok());
    EXPECT_EQ(none.text.rfind("daily-2026-12-23,", 0), 0u);
}

}  // namespace
