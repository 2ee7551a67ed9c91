#include "rules/DailyPuzzle.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace daily {

namespace {

struct DaySize {
    int32_t width, height, pieces, blocks;
    int64_t minDifficulty;  // LevelDifficulty at least
};

// Monday to Sunday for each layout, in the order of GenGeometries(): the board grows and takes
// more pieces through the week. The difficulty floor rises from about where a bundle's second
// pack starts (20) on Monday to where its third starts (40) on Sunday, as far as the day's
// board reliably gives it: triangles and half squares on these boards top out near 8 to 18,
// and a floor above that only sends the day to its easier plan. (A floor of the piece count
// and a little more left every day as forced as a bundle's first levels.)
struct LayoutWeek {
    const char* name;
    std::array<DaySize, 7> days;
};
const std::array<LayoutWeek, 6>& Weeks() {
    static const std::array<LayoutWeek, 6> weeks = {{
        {"square",
         {{{5, 5, 4, 0, 20}, {5, 6, 5, 0, 22}, {6, 6, 5, 0, 25}, {6, 7, 6, 1, 28},
           {7, 7, 7, 1, 32}, {7, 8, 8, 1, 36}, {8, 8, 9, 2, 40}}}},
        {"triangle",
         {{{8, 4, 4, 0, 8}, {9, 4, 4, 0, 8}, {10, 5, 5, 0, 12}, {11, 5, 6, 1, 12},
           {12, 6, 6, 1, 12}, {12, 7, 7, 1, 18}, {13, 7, 8, 2, 18}}}},
        {"hex-v",
         {{{5, 5, 4, 0, 16}, {5, 6, 5, 0, 22}, {6, 6, 5, 0, 25}, {6, 7, 6, 1, 28},
           {7, 7, 7, 1, 32}, {7, 8, 8, 1, 36}, {8, 8, 9, 2, 40}}}},
        {"hex-h",
         {{{5, 5, 4, 0, 14}, {6, 5, 5, 0, 22}, {6, 6, 5, 0, 25}, {7, 6, 6, 1, 28},
           {7, 7, 7, 1, 32}, {8, 7, 8, 1, 36}, {8, 8, 9, 2, 40}}}},
        {"isosceles",
         {{{8, 4, 4, 0, 6}, {9, 4, 5, 0, 8}, {10, 5, 5, 0, 8}, {11, 5, 6, 1, 8},
           {12, 6, 7, 1, 10}, {13, 6, 8, 1, 14}, {14, 7, 9, 2, 14}}}},
        {"diamond",
         {{{8, 4, 4, 0, 10}, {9, 4, 4, 0, 10}, {10, 5, 5, 0, 18}, {10, 6, 6, 1, 20},
           {11, 6, 7, 1, 32}, {12, 6, 8, 1, 36}, {12, 7, 9, 2, 40}}}},
    }};
    return weeks;
}

// Coins for the first solve of the day: the harder the day, the more.
constexpr std::array<int32_t, 7> kCoins = {20, 25, 30, 35, 40, 45, 50};

// Sub-seeds tried per plan, and the generator's cuts per seed: together they bound the time a
// tap on the entry may take (a few hundred solver runs at most before the last resort).
constexpr int32_t kSeedsPerStage = 6;
constexpr int32_t kAttemptsPerSeed = 300;

// A level that is always there: two bars on a 2 x 2 square board, one answer.
constexpr const char* kBuiltInBody = ",0,False,2,2,2,2,3,3";

int64_t DateKey(int64_t day) {
    const platform::CivilDate d = DateOfDay(day);
    return static_cast<int64_t>(d.year) * 10000 + d.month * 100 + d.day;
}

std::string WithStamp(const std::string& text, const std::string& stamp) {
    const size_t comma = text.find(',');
    return stamp + (comma == std::string::npos ? "" : text.substr(comma));
}

}  // namespace

int64_t DayNumber(const platform::CivilDate& date) {
    return platform::Clock::TicksOf(date.year, date.month, date.day) / platform::kTicksPerDay;
}

platform::CivilDate DateOfDay(int64_t day) { return platform::Clock::DateOf(day * platform::kTicksPerDay); }

int32_t Weekday(int64_t day) {
    const int64_t w = day % 7;
    return static_cast<int32_t>(w < 0 ? w + 7 : w);
}

int64_t LastDay() { return DayNumber({9999, 12, 31}); }

std::string DateText(const platform::CivilDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::optional<platform::CivilDate> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const platform::CivilDate d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
    // 2026-02-30 would roll over into March: only a date that reads back the same exists.
    if (DateOfDay(DayNumber(d)) != d) return std::nullopt;
    return d;
}

DailyPlan PlanFor(int64_t day) {
    const auto& weeks = Weeks();
    DailyPlan p;
    p.day = day;
    p.weekday = Weekday(day);
    const int64_t turn = day % static_cast<int64_t>(weeks.size());
    const LayoutWeek& week = weeks[static_cast<size_t>(turn < 0 ? turn + static_cast<int64_t>(weeks.size()) : turn)];
    p.geometryName = week.name;
    p.geometry = ParseGenGeometry(week.name);
    const DaySize& s = week.days[static_cast<size_t>(p.weekday)];
    p.width = s.width;
    p.height = s.height;
    p.pieces = s.pieces;
    p.blocks = s.blocks;
    p.minDifficulty = s.minDifficulty;
    p.coins = kCoins[static_cast<size_t>(p.weekday)];
    return p;
}

DailyLevel MakeDailyLevel(int64_t day, const std::function<std::string(const LevelData&)>& reject) {
    DailyLevel out;
    out.plan = PlanFor(day);
    const std::string stamp = "daily-" + DateText(DateOfDay(day));
    // Easier plans in turn: the plan itself, then without its difficulty floor, then one
    // piece fewer on a plain board.
    for (int32_t stage = 0; stage < 3; ++stage) {
        GeneratorOptions o;
        o.geometry = out.plan.geometry;
        o.width = out.plan.width;
        o.height = out.plan.height;
        o.minPieces = o.maxPieces = stage < 2 ? out.plan.pieces : std::max(2, out.plan.pieces - 1);
        o.blocks = stage < 2 ? out.plan.blocks : 0;
        o.outline = stage < 2 ? GenOutline::Mixed : GenOutline::Rect;
        o.minDifficulty = stage == 0 ? out.plan.minDifficulty : 0;
        o.count = 1;
        o.unique = true;
        o.attempts = kAttemptsPerSeed;
        o.reject = reject;
        for (int32_t sub = 0; sub < kSeedsPerStage; ++sub) {
            o.seed = static_cast<uint64_t>(DateKey(day) * 100 + stage * kSeedsPerStage + sub);
            try {
                const std::vector<GeneratedLevel> made = GenerateLevels(o);
                if (made.empty()) continue;
                out.text = WithStamp(made.front().text, stamp);
                out.seed = o.seed;
                out.difficulty = made.front().difficulty;
                return out;
            } catch (const GeneratorError&) {
                ++out.fallbacks;
            }
        }
    }
    out.text = stamp + kBuiltInBody;
    out.builtIn = true;
    out.difficulty = 2;
    return out;
}

}  // namespace daily
