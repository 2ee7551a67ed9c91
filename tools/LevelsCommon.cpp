/*
 * Turns a tool's arguments into checked values and prints JSON results. Args::Parse sorts the
 * arguments into positional texts and options, and the other readers work on what it gathered.
 * LevelTextFrom picks a level text from an argument or a file, and the number readers turn option
 * texts into bounded values. Bad input leaves as an exception, whose type tells a command-line
 * mistake from a level at fault. PrintJson walks a JSON value recursively, choosing for each
 * container whether it fits on one line.
 */
#include "LevelsCommon.h"

#include "rules/Solver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace levels_tool {

// Names are not checked here, so an unknown option is stored as a flag. A lone "--" or a text such
// as "-5" counts as positional, because an option needs two dashes and at least one more
// character.
Args Args::Parse(const std::vector<std::string>& argv, const std::vector<std::string>& withValue) {
    Args a;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& s = argv[i];
        if (s.size() > 2 && s.compare(0, 2, "--") == 0) {
            if (std::find(withValue.begin(), withValue.end(), s) != withValue.end()) {
                if (i + 1 >= argv.size()) throw UsageError(s + " needs a value");
                // The next argument is consumed whatever it looks like, even if it starts with
                // "--". The increment keeps the loop from reading it again: "--area 900x1200 T"
                // gives one option and the positional "T".
                a.options.emplace_back(s, argv[++i]);
            } else {
                a.options.emplace_back(s, "");
            }
        } else {
            a.positional.push_back(s);
        }
    }
    return a;
}

// Searches in command-line order, so the first of a repeated option wins. A flag yields an empty
// string, which still differs from the nullopt of an absent option.
std::optional<std::string> Args::Get(const std::string& name) const {
    for (const auto& [k, v] : options)
        if (k == name) return v;
    return std::nullopt;
}

std::string LevelTextFrom(const Args& args) {
    std::string text;
    if (auto file = args.Get("--file")) {
        if (!args.positional.empty()) throw UsageError("a level text and --file " + *file + " given; one of them");
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(*file, ec);
        if (ec) throw UsageError("cannot read " + *file + ": " + ec.message());
        // A line break or two after the text is allowed; the text itself is bounded.
        if (bytes > kMaxLevelTextBytes + 2)
            throw LevelFault(*file + " is " + std::to_string(bytes) + " bytes; a level text is at most " +
                             std::to_string(kMaxLevelTextBytes));
        // Binary mode keeps the bytes as they were measured; a "\r" that survives is trimmed
        // below.
        std::ifstream in(*file, std::ios::binary);
        if (!in) throw UsageError("cannot read " + *file);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    } else {
        if (args.positional.empty()) throw UsageError("a level text (or --file F) is needed");
        if (args.positional.size() > 1)
            throw UsageError("one level text, not " + std::to_string(args.positional.size()) + " (a second: \"" +
                             args.positional[1].substr(0, 40) + "\")");
        text = args.positional[0];
    }
    // Both sources meet here, so a text typed as an argument gets the same check as one from a
    // file. An empty fault means the text is accepted.
    if (std::string fault = LevelTextFault(text); !fault.empty()) throw LevelFault(fault);
    return text;
}

int64_t WholeNumber(const std::string& text, const char* option, int64_t lo, int64_t hi) {
    try {
        size_t used = 0;
        long long v = std::stoll(text, &used, 10);
        // `used` must cover the whole text: "12abc" stops at 2 of 5 characters and falls through
        // to the refusal. Both bounds are inclusive.
        if (used == text.size() && v >= lo && v <= hi) return v;
    } catch (const std::exception&) {
        // not a number, or beyond 64 bits: refused below like any other
    }
    throw BadValue(std::string(option) + " wants a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", got \"" + text + "\"");
}

float PositiveNumber(const std::string& text, const char* option, float max) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        // Zero marks a failed conversion, so text that is no number and a value beyond double's
        // range share the refusal below.
        used = 0;
    }
    // The finite test is needed because stod accepts "nan" and "inf", and NaN would pass both
    // range comparisons.
    if (used == 0 || used != text.size() || !std::isfinite(v) || v <= 0 || v > max) {
        std::ostringstream range;
        range << max;
        throw BadValue(std::string(option) + " wants a number greater than 0 and at most " + range.str() +
                         ", got \"" + text + "\"");
    }
    return static_cast<float>(v);
}

std::pair<float, float> ParseSize(const std::string& text, const char* option, float max) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) throw BadValue(std::string(option) + " wants WxH, got \"" + text + "\"");
    // Splits at the first x: "900x1200" gives "900" and "1200". "900x" leaves an empty half and
    // "1x2x3" leaves "2x3", and PositiveNumber refuses both.
    return {PositiveNumber(text.substr(0, x), option, max), PositiveNumber(text.substr(x + 1), option, max)};
}

namespace {
bool IsScalar(const Json& j) { return !j.is_array() && !j.is_object(); }
// The limit of four keeps pairs and small tuples inside their parent's line; a longer array makes
// the parent break over several lines.
bool IsShortFlat(const Json& j) {
    return j.is_array() && j.size() <= 4 && std::all_of(j.begin(), j.end(), IsScalar);
}
// Printed on one line: arrays of plain values or of short plain arrays (grid rows, cell
// lists), and objects whose values are plain values or short plain arrays (one cell).
bool IsInline(const Json& j) {
    if (IsScalar(j)) return true;
    if (j.is_array())
        return std::all_of(j.begin(), j.end(), [](const Json& e) { return IsScalar(e) || IsShortFlat(e); });
    return std::all_of(j.begin(), j.end(), [](const Json& e) { return IsScalar(e) || IsShortFlat(e); });
}

// Recurses without any line breaks, so callers should pass only values that IsInline accepts.
void PrintInline(std::ostream& out, const Json& j) {
    if (j.is_array()) {
        out << "[";
        for (size_t i = 0; i < j.size(); ++i) {
            out << (i ? ", " : "");
            PrintInline(out, j[i]);
        }
        out << "]";
    } else if (j.is_object()) {
        out << "{";
        size_t i = 0;
        for (const auto& [k, v] : j.items()) {
            out << (i++ ? ", " : "") << Json(k).dump() << ": ";
            PrintInline(out, v);
        }
        out << "}";
    } else {
        out << j.dump();
    }
}

// `indent` counts levels of two spaces. The caller has already written the indentation before the
// value, so only inner lines and the closing bracket are padded here. An array of five-number rows
// breaks, while each row stays on one line.
void Print(std::ostream& out, const Json& j, int indent) {
    if (IsInline(j) || j.empty()) {
        PrintInline(out, j);
        return;
    }
    const std::string pad(indent * 2, ' '), inner((indent + 1) * 2, ' ');
    if (j.is_object()) {
        out << "{\n";
        size_t i = 0;
        for (const auto& [k, v] : j.items()) {
            out << inner << Json(k).dump() << ": ";
            Print(out, v, indent + 1);
            out << (++i < j.size() ? ",\n" : "\n");
        }
        out << pad << "}";
    } else {
        out << "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out << inner;
            Print(out, j[i], indent + 1);
            out << (i + 1 < j.size() ? ",\n" : "\n");
        }
        out << pad << "]";
    }
}
}  // namespace

void PrintJson(std::ostream& out, const Json& j) {
    Print(out, j, 0);
    out << "\n";
}

}  // namespace levels_tool
