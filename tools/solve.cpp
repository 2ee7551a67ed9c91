// `solve`: counts a level's solutions under the board's placement rules.
#include "LevelsCommon.h"
#include "rules/LevelData.h"
#include "rules/Solver.h"

namespace levels_tool {

// "--limit N" as a positive count, or the default.
int64_t LimitFrom(const Args& args, int64_t fallback) {
    auto text = args.Get("--limit");
    if (!text) return fallback;
    try {
        size_t used = 0;
        long long v = std::stoll(*text, &used);
        if (used == text->size() && v >= 1) return v;
    } catch (const std::exception&) {
    }
    throw UsageError("--limit wants a positive whole number, got " + *text);
}

int Solve(const Args& args, std::ostream& out) {
    LevelData level(LevelTextFrom(args), "solve", 0);
    SolveOptions options;
    options.limit = LimitFrom(args, 10000);
    const SolveResult r = SolveLevel(level, options);  // throws on a malformed text
    Json j;
    j["solutions"] = r.solutions;
    j["limitReached"] = r.limitReached;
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
