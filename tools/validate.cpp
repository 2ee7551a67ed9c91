// `validate`: every level of every pack file given must be fit to ship. One line per level
// with its solution count and difficulty; any fault names the file, the pack, the level and
// the reason. A level ships when it parses, shows whole in the game (board and tray), has
// exactly one solution up to swapping identical pieces, and is no easier than the level
// before it in its file (packs in file order, levels in pack order).
#include <fstream>
#include <map>
#include <sstream>

#include "LevelsCommon.h"
#include "app/LevelFit.h"
#include "app/LevelPicture.h"
#include "content/PackInfo.h"
#include "engine/Engine.h"
#include "rules/Solver.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace levels_tool {

int64_t LimitFrom(const Args& args, int64_t fallback);

int Validate(const Args& args, std::ostream& out) {
    if (args.positional.empty()) throw UsageError("validate needs one or more pack files");
    SolveOptions options;
    options.limit = LimitFrom(args, 2);  // two distinct solutions already make a fault
    options.distinct = true;
    options.maxNodes = 5'000'000;
    int faults = 0;
    engine::Engine eng;  // the fit is checked on a real board
    platform::Log::SetEchoToStderr(false);
    std::map<std::string, std::string> packFileOf;  // pack names are unique across the game
    std::vector<level_picture::Curve> curves;  // one per file, for --plot
    for (const std::string& file : args.positional) {
        level_picture::Curve& curve = curves.emplace_back();
        curve.name = file.substr(file.find_last_of('/') + 1);
        auto fault = [&](const std::string& where, const std::string& why) {
            out << file << where << ": FAULT: " << why << "\n";
            ++faults;
        };
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            fault("", "cannot read the file");
            continue;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        std::string error;
        if (!platform::json::Parse(text, &error)) {
            fault("", "not JSON: " + error);
            continue;
        }
        // The parsed object keeps one pack per name, so repeats are found in the raw text.
        for (const std::string& name : RepeatedPackNames(text))
            fault(": pack \"" + name + "\"", "the pack name is used more than once in this file; all but its last list of levels are lost");
        std::vector<PackInfo> packs;
        try {
            ReadPackFile(text, packs);
        } catch (const std::exception& e) {
            fault("", e.what());  // the packs read before the fault are still checked below
        }
        if (packs.empty()) fault("", "holds no packs");
        int64_t previous = 0;
        std::string previousAt;
        for (const PackInfo& pack : packs) {
            const std::string where = ": pack \"" + pack.packName + "\"";
            if (auto [it, fresh] = packFileOf.emplace(pack.packName, file); !fresh)
                fault(where, "pack name already used in " + it->second);
            if (pack.LevelDatas().empty()) fault(where, "has no levels");
            for (const LevelData& level : pack.LevelDatas()) {
                const std::string at = where + " level " + std::to_string(level.LevelIndex());
                const LevelCheck check = CheckLevel(level, options);
                if (!check.Ok()) {
                    fault(at, check.fault);
                    continue;
                }
                const SolveResult& s = check.solve;
                if (s.solutions != 1) {
                    fault(at, std::to_string(s.solutions) + (s.limitReached ? " or more" : "") +
                                  " solutions up to swapping identical pieces; a level has one");
                    continue;
                }
                if (!s.Exhaustive()) {
                    fault(at, "the search gave up before it proved the solution unique");
                    continue;
                }
                try {
                    if (std::string misfit = app::LevelFitFault(level); !misfit.empty()) fault(at, misfit);
                } catch (const std::exception& e) {
                    fault(at, std::string("the board cannot show it: ") + e.what());
                }
                const int64_t difficulty = s.placements;
                if (difficulty < previous)
                    fault(at, "difficulty " + std::to_string(difficulty) + " is below the " + std::to_string(previous) +
                                  " of" + previousAt + "; levels get harder through a file");
                previous = difficulty;
                curve.difficulty.push_back(difficulty);
                curve.pack.push_back(static_cast<int32_t>(&pack - packs.data()));
                previousAt = where + " level " + std::to_string(level.LevelIndex());
                out << file << at << ": 1 solution, difficulty " << difficulty << "\n";
            }
        }
    }
    out << (faults ? std::to_string(faults) + " fault(s)" : std::string("all levels valid")) << "\n";
    if (auto plot = args.Get("--plot")) {
        level_picture::RenderCurves(curves, *plot);
        out << "difficulty curves: " << *plot << "\n";
    }
    return faults ? 1 : 0;
}

}  // namespace levels_tool
