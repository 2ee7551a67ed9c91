// `validate`: every level of every pack file given must be fit to ship. One line per level
// with its solution count and difficulty; any fault names the file, the pack, the level and
// the reason. A level ships when it parses, shows whole in the game (board and tray), has
// exactly one solution up to swapping identical pieces, and is no easier than the level
// before it in its file (packs in file order, levels in pack order).
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "LevelsCommon.h"
#include "app/scenes/LevelFit.h"
#include "app/art/LevelPicture.h"
#include "engine/Engine.h"
#include "rules/Solver.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace levels_tool {

int64_t LimitFrom(const Args& args, int64_t fallback);

namespace {

// Pack files far beyond any real one (the shipped ones are some 20 KB) are refused unread.
constexpr uintmax_t kMaxPackFileBytes = 8u << 20;

// Reads a pack file as a stream of tokens and hands each level text to `level` as it comes,
// so a pack of a million levels costs no more memory than one level: nothing of the file is
// kept but the names of its packs. Faults of the file's shape go to `fault`.
class PackStream : public nlohmann::json_sax<platform::Json> {
public:
    std::function<void(const std::string& pack, int32_t index, const std::string& text)> level;
    std::function<void(const std::string& where, const std::string& why)> fault;
    std::function<void(const std::string& pack, int32_t levels)> packDone;
    std::string error;  // the parser's, when the text is not JSON

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("a Boolean"); }
    bool number_integer(number_integer_t) override { return Scalar("a number"); }
    bool number_unsigned(number_unsigned_t) override { return Scalar("a number"); }
    bool number_float(number_float_t, const string_t&) override { return Scalar("a number"); }
    bool binary(binary_t&) override { return Scalar("binary data"); }
    bool string(string_t& s) override {
        if (m_depth == 2 && m_inPack) level(m_pack, m_index++, s);
        else Scalar("a text");
        return true;
    }
    bool start_object(std::size_t) override {
        if (m_depth == 0) m_sawObject = true;
        else Container("an object");
        return Enter();
    }
    bool start_array(std::size_t) override {
        if (m_depth == 1) {
            m_inPack = true;
            m_index = 0;
        } else {
            Container("an array");
        }
        return Enter();
    }
    bool end_object() override { return Leave(); }
    bool end_array() override {
        if (m_depth == 2 && m_inPack) {
            m_inPack = false;
            packDone(m_pack, m_index);
        }
        return Leave();
    }
    bool key(string_t& k) override {
        if (m_depth == 1) {
            m_pack = k;
            if (!m_names.insert(k).second)
                fault(": pack \"" + k + "\"", "the pack name is used more than once in this file; all but its last list of levels are lost");
        }
        return true;
    }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
        error = "at byte " + std::to_string(at) + ": " + e.what();
        return false;
    }
    bool SawObject() const { return m_sawObject; }
    bool Empty() const { return m_names.empty(); }

private:
    bool Scalar(const char* what) {
        if (m_depth == 0) fault("", std::string("not a JSON object of packs but ") + what);
        else if (m_depth == 1) fault(": pack \"" + m_pack + "\"", std::string("is not an array of level texts but ") + what);
        else if (m_depth == 2 && m_inPack)
            fault(": pack \"" + m_pack + "\" level " + std::to_string(m_index++), std::string("is ") + what + ", not a level text");
        return true;
    }
    void Container(const char* what) {
        if (m_depth == 1) fault(": pack \"" + m_pack + "\"", std::string("is not an array of level texts but ") + what);
        else if (m_depth == 2 && m_inPack)
            fault(": pack \"" + m_pack + "\" level " + std::to_string(m_index++), std::string("is ") + what + ", not a level text");
        else if (m_depth == 0) fault("", "not a JSON object of packs");
    }
    bool Enter() { return ++m_depth <= platform::json::kMaxDepth; }
    bool Leave() {
        --m_depth;
        return true;
    }
    int m_depth = 0;
    bool m_inPack = false, m_sawObject = false;
    int32_t m_index = 0;
    std::string m_pack;
    std::set<std::string> m_names;
};

}  // namespace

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
        std::error_code ec;
        const uintmax_t bytes = std::filesystem::file_size(file, ec);
        if (ec) {
            fault("", "cannot read the file: " + ec.message());
            continue;
        }
        if (bytes > kMaxPackFileBytes) {
            fault("", std::to_string(bytes) + " bytes; a pack file is at most " + std::to_string(kMaxPackFileBytes) +
                          " (the shipped ones are some 20 KB)");
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            fault("", "cannot read the file");
            continue;
        }
        int64_t previous = 0;
        std::string previousAt;
        int32_t packIndex = -1;
        std::string currentPack;
        PackStream stream;
        stream.fault = fault;
        stream.packDone = [&](const std::string& pack, int32_t levels) {
            if (levels == 0) fault(": pack \"" + pack + "\"", "has no levels");
        };
        stream.level = [&](const std::string& pack, int32_t index, const std::string& text) {
            const std::string where = ": pack \"" + pack + "\"";
            if (index == 0) {
                ++packIndex;
                if (auto [it, fresh] = packFileOf.emplace(pack, file); !fresh && it->second != file)
                    fault(where, "pack name already used in " + it->second);
            }
            const std::string at = where + " level " + std::to_string(index);
            const LevelData level(text, pack, index);
            const LevelCheck check = CheckLevel(level, options);
            if (!check.Ok()) {
                fault(at, check.fault);
                return;
            }
            const SolveResult& s = check.solve;
            if (s.solutions != 1) {
                fault(at, std::to_string(s.solutions) + (s.limitReached ? " or more" : "") +
                              " solutions up to swapping identical pieces; a level has one");
                return;
            }
            if (!s.Exhaustive()) {
                fault(at, "the search gave up before it proved the solution unique");
                return;
            }
            try {
                if (std::string misfit = app::LevelFitFault(level); !misfit.empty()) fault(at, misfit);
            } catch (const std::exception& e) {
                fault(at, std::string("the board cannot show it: ") + e.what());
            }
            // The board's components wait for a frame to start; one empty frame lets the
            // engine forget those of the board just removed.
            eng.Step(0);
            const int64_t difficulty = s.Difficulty();
            if (difficulty < previous)
                fault(at, "difficulty " + std::to_string(difficulty) + " is below the " + std::to_string(previous) +
                              " of" + previousAt + "; levels get harder through a file");
            previous = difficulty;
            curve.difficulty.push_back(difficulty);
            curve.pack.push_back(packIndex);
            previousAt = at;
            out << file << at << ": 1 solution, difficulty " << difficulty << "\n";
        };
        const bool json = platform::Json::sax_parse(in, &stream);
        if (!json) fault("", "not JSON: " + stream.error);
        else if (!stream.SawObject()) fault("", "not a JSON object of packs");
        else if (stream.Empty()) fault("", "holds no packs");
    }
    out << (faults ? std::to_string(faults) + " fault(s)" : std::string("all levels valid")) << "\n";
    if (auto plot = args.Get("--plot")) {
        level_picture::RenderCurves(curves, *plot);
        out << "difficulty curves: " << *plot << "\n";
    }
    return faults ? 1 : 0;
}

}  // namespace levels_tool
