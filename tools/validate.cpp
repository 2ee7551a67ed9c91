// `validate`: every level of every pack file given must be fit to ship. One line per level
// with its solution count; any fault names the file, the pack, the level and the reason.
#include <fstream>
#include <map>
#include <sstream>

#include "LevelsCommon.h"
#include "content/PackInfo.h"
#include "rules/Solver.h"
#include "platform/Json.h"

namespace levels_tool {

int64_t LimitFrom(const Args& args, int64_t fallback);

int Validate(const Args& args, std::ostream& out) {
    if (args.positional.empty()) throw UsageError("validate needs one or more pack files");
    SolveOptions options;
    options.limit = LimitFrom(args, 1000);
    int faults = 0;
    std::map<std::string, std::string> packFileOf;  // pack names are unique across the game
    for (const std::string& file : args.positional) {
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
        std::vector<PackInfo> packs;
        try {
            ReadPackFile(text, packs);
        } catch (const std::exception& e) {
            fault("", e.what());  // the packs read before the fault are still checked below
        }
        if (packs.empty()) fault("", "holds no packs");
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
                out << file << at << ": " << check.solve.solutions << (check.solve.limitReached ? "+" : "")
                    << (check.solve.solutions == 1 ? " solution" : " solutions") << "\n";
            }
        }
    }
    out << (faults ? std::to_string(faults) + " fault(s)" : std::string("all levels valid")) << "\n";
    return faults ? 1 : 0;
}

}  // namespace levels_tool
