// `solve`: counts a level's solutions under the board's placement rules.
#include <cmath>
#include <cstdint>
#include <iostream>

#include "LevelsCommon.h"
#include "rules/Geometry.h"
#include "rules/LevelData.h"
#include "rules/Solver.h"

namespace levels_tool {

constexpr int64_t kDefaultSolveSteps = 20'000'000;

// "--limit N" as a positive count, or the default.
int64_t LimitFrom(const Args& args, int64_t fallback) {
    auto text = args.Get("--limit");
    return text ? WholeNumber(*text, "--limit", 1, INT64_MAX) : fallback;
}

int Solve(const Args& args, std::ostream& out) {
    LevelData level(LevelTextFrom(args), "solve", 0);
    level.ParseLevelFile();  // throws on a malformed text
    if (std::string fault = LevelPlayFault(level); !fault.empty()) throw LevelFault(fault);
    if (args.Has("--rows")) {
        // What the solver searches, for another solver to search the same.
        const CoverRows cover = ExactCoverRows(level);
        const LevelTypeInfo& t = *LevelTypeInfoOf(level.Type());
        const auto& variant = level.IsVertHexagons() ? t.plain : t.horizontal;
        Json rows = Json::array(), places = Json::array();
        for (size_t r = 0; r < cover.rows.size(); ++r) {
            rows.push_back(cover.rows[r]);
            places.push_back({cover.places[r].index, cover.places[r].anchor.x, cover.places[r].anchor.y});
        }
        out << Json{{"layout", variant.name ? variant.name : t.plain.name},
                    {"columns", cover.columns},
                    {"rows", std::move(rows)},
                    {"places", std::move(places)}}
                   .dump()
            << "\n";
        return 0;
    }
    SolveOptions options;
    options.limit = LimitFrom(args, 10000);
    options.distinct = args.Has("--distinct");
    // A level with astronomically many answers would count until killed: a budget of search
    // steps, a few seconds' worth by default.
    auto steps = args.Get("--max-steps");
    options.maxNodes = steps ? WholeNumber(*steps, "--max-steps", 1, INT64_MAX) : kDefaultSolveSteps;
    // One search gives the count and the difficulty: the difficulty is the same search's, in
    // arrangements, whichever way the count is asked for.
    const SolveResult r = SolveLevel(level, options);
    Json j;
    j["solutions"] = r.solutions;
    j["distinct"] = options.distinct;
    j["limitReached"] = r.limitReached;
    j["budgetReached"] = r.nodesExhausted;
    j["difficulty"] = r.Exhaustive() ? Json(r.Difficulty()) : Json(nullptr);
    // What the difficulty is made of.
    j["search"] = {{"steps", r.nodes},
                   {"placements", r.placements},
                   {"guesses", r.guesses},
                   {"wrongGuesses", r.wrongGuesses},
                   {"searchSpace", std::round(r.searchSpace * 100) / 100}};
    if (r.solution) {
        Json s = Json::array();
        for (const SolvedPiece& p : *r.solution) s.push_back({p.index, p.anchor.x, p.anchor.y});
        j["solution"] = std::move(s);
    } else {
        j["solution"] = nullptr;
    }
    PrintJson(out, j);
    if (r.nodesExhausted)
        std::cerr << "tessera-levels: solve: stopped after " << r.nodes << " search steps with " << r.solutions
                  << " solution(s) found, so the count is a lower bound and there is no difficulty; "
                     "--max-steps N allows a longer search\n";
    return 0;
}

}  // namespace levels_tool
