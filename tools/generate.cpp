// `generate`: a pack of new levels from a board outline, a piece count and a seed. The same
// arguments make the same pack, so a pack file can be made again from its recorded command.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LevelsCommon.h"
#include "app/scenes/LevelFit.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "rules/Generator.h"
#include "rules/Solver.h"
#include "platform/Json.h"

namespace levels_tool {

namespace {

// The range applies only to a given value; the fallback is returned unchecked.
int32_t IntOption(const Args& args, const char* option, int32_t fallback, int32_t lo, int32_t hi) {
    auto v = args.Get(option);
    return v ? static_cast<int32_t>(WholeNumber(*v, option, lo, hi)) : fallback;
}

// "3-6" (or "4" for 4-4).
std::pair<int32_t, int32_t> RangeOption(const std::string& text, const char* option) {
    // "3-6" splits into "3" and "6". For "-5" the dash comes first, so the lower end is empty text
    // and WholeNumber refuses it.
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        auto v = static_cast<int32_t>(WholeNumber(text, option, 1, 10000));
        return {v, v};
    }
    return {static_cast<int32_t>(WholeNumber(text.substr(0, dash), option, 1, 10000)),
            static_cast<int32_t>(WholeNumber(text.substr(dash + 1), option, 1, 10000))};
}

std::string Required(const Args& args, const char* option) {
    auto v = args.Get(option);
    if (!v) throw UsageError(std::string("generate needs ") + option);
    return *v;
}

// One level per line, so a pack file diffs level by level.
void WritePackFile(std::ostream& out, const Json& doc) {
    out << "{\n";
    size_t i = 0;
    for (const auto& [name, levels] : doc.items()) {
        out << "  " << Json(name).dump() << ": [";
        // dump() escapes line breaks inside a level's text, which is what keeps each level on one
        // line. An empty pack comes out as [].
        for (size_t k = 0; k < levels.size(); ++k) out << (k ? ",\n    " : "\n    ") << levels[k].dump();
        out << (levels.empty() ? "]" : "\n  ]") << (++i < doc.size() ? ",\n" : "\n");
    }
    out << "}\n";
}

}  // namespace

int Generate(const Args& args, std::ostream& out) {
    GeneratorOptions o;
    try {
        o.geometry = ParseGenGeometry(Required(args, "--geometry"));
        if (auto v = args.Get("--outline")) o.outline = ParseGenOutline(*v);
    } catch (const GeneratorError& e) {
        throw UsageError(e.what());
    }
    o.width = static_cast<int32_t>(WholeNumber(Required(args, "--width"), "--width", 1, 64));
    o.height = static_cast<int32_t>(WholeNumber(Required(args, "--height"), "--height", 1, 64));
    std::tie(o.minPieces, o.maxPieces) = RangeOption(Required(args, "--pieces"), "--pieces");
    if (auto v = args.Get("--sizes")) std::tie(o.minSize, o.maxSize) = RangeOption(*v, "--sizes");
    o.count = static_cast<int32_t>(WholeNumber(Required(args, "--count"), "--count", 1, 10000));
    o.seed = static_cast<uint64_t>(WholeNumber(Required(args, "--seed"), "--seed", 0, INT64_MAX));
    o.unique = args.Has("--unique");
    o.blocks = IntOption(args, "--blocks", 0, 0, 4096);
    o.margin = IntOption(args, "--margin", 0, 0, 8);
    o.attempts = IntOption(args, "--attempts", o.attempts, 1, 1'000'000);
    o.pool = IntOption(args, "--pool", 1, 1, 100);
    // A board the generator cannot serve gives up in this time and says what to change.
    o.seconds = static_cast<double>(IntOption(args, "--seconds", 20, 1, 86400));
    if (auto v = args.Get("--difficulty")) {
        auto [lo, hi] = RangeOption(*v, "--difficulty");
        o.minDifficulty = lo;
        o.maxDifficulty = hi;
    }
    // Only levels that the game shows whole: the same check as validate's, on a real board.
    engine::Engine eng;
    platform::Log::SetEchoToStderr(false);
    o.reject = [&eng](const LevelData& level) {
        std::string fault = app::LevelFitFault(level);
        eng.Step(0);  // lets the engine forget the checked board's components
        return fault;
    };
    const std::string name = args.Get("--name").value_or("generated");

    std::vector<GeneratedLevel> levels;
    try {
        levels = GenerateLevels(o);
    } catch (const GeneratorError& e) {
        throw std::runtime_error(std::string("generate: ") + e.what());
    }
    // Levels kept as they are written before the generated ones (a bundle's first lesson, which
    // the game's own scripts know by heart), each checked as validate checks it.
    Json texts = Json::array();
    if (auto lead = args.Get("--lead")) {
        for (size_t at = 0; at <= lead->size();) {
            const size_t end = std::min(lead->find(';', at), lead->size());
            const std::string text = lead->substr(at, end - at);
            at = end + 1;
            SolveOptions unique;
            unique.limit = 2;
            unique.distinct = true;
            const LevelCheck check = CheckLevel(LevelData(text, name, 0), unique);
            if (!check.Ok() || check.solve.solutions != 1)
                throw LevelFault("--lead " + text.substr(0, 40) + ": " +
                                 (check.Ok() ? "more than one solution" : check.fault));
            if (std::string misfit = app::LevelFitFault(LevelData(text, name, 0)); !misfit.empty())
                throw LevelFault("--lead " + text.substr(0, 40) + ": " + misfit);
            texts.push_back(text);
        }
    }
    for (const GeneratedLevel& l : levels) texts.push_back(l.text);

    auto into = args.Get("--into");
    if (!into) {
        Json doc;
        doc[name] = std::move(texts);
        WritePackFile(out, doc);
        return 0;
    }
    // Replace the pack in the file (or append it), keeping the other packs and their order.
    Json doc = Json::object();
    if (std::filesystem::exists(*into)) {
        std::ifstream in(*into, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        auto parsed = platform::json::Parse(ss.str(), &error);
        if (!parsed || !parsed->is_object())
            throw std::runtime_error(*into + " is not a pack file: " + (parsed ? "not a JSON object" : error));
        doc = std::move(*parsed);
    }
    // --append adds to the pack's levels instead of replacing them.
    if (args.Has("--append") && doc.contains(name) && doc[name].is_array()) {
        Json all = doc[name];
        for (auto& t : texts) all.push_back(std::move(t));
        texts = std::move(all);
    }
    doc[name] = std::move(texts);
    const std::string temp = *into + ".tmp";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        WritePackFile(f, doc);
        if (!f.flush()) throw std::runtime_error("cannot write " + temp);
    }
    std::filesystem::rename(temp, *into);
    for (size_t i = 0; i < levels.size(); ++i)
        out << name << " " << i << ": " << levels[i].pieces << " pieces, " << levels[i].solutions
            << (levels[i].solutions == 1 ? " solution, " : " solutions, ") << "difficulty " << levels[i].difficulty
            << "\n";
    return 0;
}

}  // namespace levels_tool
