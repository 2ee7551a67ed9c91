// The difficulty curve a player climbs, computed from the shipped pack files: each bundle
// opens with a short lesson, then needs real choices, and rises evenly to an end as hard as
// the squares'.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "content/PackInfo.h"
#include "rules/Geometry.h"
#include "rules/Solver.h"

namespace {

struct Level {
    std::string where;
    int64_t difficulty = 0;
    bool forced = false;  // every move of the search was the only one
};

struct Bundle {
    std::string file;
    std::vector<std::vector<Level>> packs;
};

std::vector<Bundle> ShippedBundles(std::set<std::string>* layouts) {
    std::vector<Bundle> out;
    for (const char* name : {"square", "triangle", "hexagon", "isosceles", "diamond"}) {
        std::ifstream in(std::string(TESSERA_SOURCE_DIR) + "/assets/levels/" + name + ".json");
        std::stringstream ss;
        ss << in.rdbuf();
        std::vector<PackInfo> packs;
        ReadPackFile(ss.str(), packs);
        Bundle& b = out.emplace_back();
        b.file = name;
        for (const PackInfo& pack : packs) {
            auto& levels = b.packs.emplace_back();
            for (const LevelData& level : pack.LevelDatas()) {
                SolveOptions o;
                o.limit = 0;
                o.distinct = true;
                const SolveResult r = SolveLevel(level, o);
                EXPECT_EQ(r.solutions, 1) << level.Id();
                levels.push_back({level.Id(), r.Difficulty(), r.guesses == 0});
                const LevelTypeInfo& t = *LevelTypeInfoOf(level.Type());
                const auto& variant = level.IsVertHexagons() ? t.plain : t.horizontal;
                layouts->insert(variant.name ? variant.name : t.plain.name);
            }
        }
    }
    return out;
}

double Median(std::vector<int64_t> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : double(v[v.size() / 2]);
}

TEST(LevelCurveTest, EveryBundleClimbsEvenlyFromAShortLessonToTheSquaresEnd) {
    std::set<std::string> layouts;
    const std::vector<Bundle> bundles = ShippedBundles(&layouts);
    EXPECT_EQ(layouts.size(), 6u) << "every layout ships";
    size_t total = 0;
    std::vector<int64_t> squaresEnd;
    for (const Level& l : bundles.front().packs.back()) squaresEnd.push_back(l.difficulty);
    for (const Bundle& b : bundles) {
        SCOPED_TRACE(b.file);
        ASSERT_GE(b.packs.size(), 2u);
        // The lesson: a few forced levels, then choices; no forced level after it.
        int32_t forced = 0;
        for (const Level& l : b.packs.front()) forced += l.forced;
        EXPECT_LE(forced, 5);
        for (size_t p = 1; p < b.packs.size(); ++p)
            for (const Level& l : b.packs[p]) EXPECT_FALSE(l.forced) << l.where << " needs no choice";
        // Level to level through the whole bundle: never easier, never 1.5 times harder, and
        // no more than three steps in a row without a rise.
        const Level* previous = nullptr;
        int32_t flat = 0;
        for (const auto& pack : b.packs)
            for (const Level& l : pack) {
                ++total;
                if (previous) {
                    EXPECT_GE(l.difficulty, previous->difficulty) << l.where << " after " << previous->where;
                    EXPECT_LE(double(l.difficulty), 1.5 * double(previous->difficulty)) << l.where;
                    flat = l.difficulty == previous->difficulty ? flat + 1 : 0;
                    EXPECT_LE(flat, 3) << l.where << ": the difficulty stands still too long";
                }
                previous = &l;
            }
        // The end of every bundle as hard as the squares'.
        std::vector<int64_t> end;
        for (const Level& l : b.packs.back()) end.push_back(l.difficulty);
        EXPECT_GE(Median(end), 0.9 * Median(squaresEnd));
        EXPECT_LE(Median(end), 1.1 * Median(squaresEnd));
    }
    EXPECT_GE(total, 630u);
}

}  // namespace
