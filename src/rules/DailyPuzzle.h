// The daily puzzle: one level per calendar day, the same for every player on every build. The
// date alone picks the geometry (the six layouts in turn, day by day), the board and its
// pieces (rising from Monday to Sunday) and the generator's seed; the generator's own random
// source does the rest, so no standard-library distribution can make two builds disagree.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "rules/Generator.h"

namespace daily {

// Days since 0001-01-01 (a Monday); day numbers of consecutive dates differ by one.
int64_t DayNumber(const platform::CivilDate& date);
platform::CivilDate DateOfDay(int64_t day);
// 0 = Monday ... 6 = Sunday.
int32_t Weekday(int64_t day);
// "2026-12-23"; ParseDate reads the same form and refuses a date that does not exist.
std::string DateText(const platform::CivilDate& date);
std::optional<platform::CivilDate> ParseDate(const std::string& text);
// The first and last day a date of four-digit years names (0001-01-01, 9999-12-31).
inline constexpr int64_t kFirstDay = 0;
int64_t LastDay();

// What a day's puzzle is made of.
struct DailyPlan {
    int64_t day = 0;
    int32_t weekday = 0;
    std::string geometryName;  // the generator's name of the layout ("hex-v")
    GenGeometry geometry;
    int32_t width = 0, height = 0;  // cells of the level text
    int32_t pieces = 0;
    int32_t blocks = 0;
    int64_t minDifficulty = 0;      // the search a solver needs, at least
    int32_t coins = 0;              // paid for the first solve of the day
};
DailyPlan PlanFor(int64_t day);

struct DailyLevel {
    std::string text;       // the level text; its free field names the date
    DailyPlan plan;
    uint64_t seed = 0;      // the generator seed that made it
    int32_t fallbacks = 0;  // seeds or easier plans tried before this one (0: the first seed)
    bool builtIn = false;   // nothing could be generated: the fixed last-resort level
    int64_t difficulty = 0;
};

// The day's level. Never fails: when a seed finds no level within its budget the next
// sub-seed is tried, then easier plans, and last a fixed level, all in a fixed order, so every
// player still gets the same level. reject is the game's check that a level shows whole
// (GeneratorOptions::reject); it must answer the same on every build.
DailyLevel MakeDailyLevel(int64_t day, const std::function<std::string(const LevelData&)>& reject = {});

}  // namespace daily
