// `solve`: counts a level's solutions under the board's placement rules.
#include <cstdint>

#include "LevelsCommon.h"
#include "rules/LevelData.h"
#include "rules/Solver.h"

namespace levels_tool {

// "--limit N" as a positive count, or the default.
int64_t LimitFrom(const Args& args, int64_t fallback) {
    auto text = args.Get("--limit");
    return text ? WholeNumber(*text, "--limit", 1, INT64_MAX) : fallback;
}

int Solve(const Args& args, std::ostream& out) {
    LevelData level(LevelTextFrom(args), "solve", 0);
    SolveOptions options;
    options.limit = LimitFrom(args, 10000);
    options.distinct = args.Has("--distinct");
    const SolveResult r = SolveLevel(level, options);  // throws on a malformed text
    const std::optional<int64_t> difficulty = LevelDifficulty(level);
    Json j;
    j["solutions"] = r.solutions;
    j["distinct"] = options.distinct;
    j["limitReached"] = r.limitReached;
    j["difficulty"] = difficulty ? Json(*difficulty) : Json(nullptr);
    if (r.solution) {
        Json s = Json::array();
        for (const SolvedPiece& p : *r.solution) s.push_back({p.index, p.anchor.x, p.anchor.y});
        j["solution"] = std::move(s);
    } else {
        j["solution"] = nullptr;
    }
    PrintJson(out, j);
    return 0;
}

}  // namespace levels_tool
