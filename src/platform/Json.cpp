/*
 * Wraps nlohmann's parser, writer and look-ups so that absent members, malformed text and wrong
 * types come back as an invalid value or nullopt. Parse first scans the raw text for excessive
 * nesting, then builds the tree. Get walks that tree by reference, and the To functions turn a
 * value found there into a C++ type, with ToInt building on ToInt64.
 */
#include "platform/Json.h"

#include <charconv>
#include <limits>

namespace platform::json {

// Neither an object nor an array, so look-ups can be chained: if "a" is absent, Get(Get(j, "a"),
// "b") is again this value.
const Json& Invalid() {
    static const Json invalid(Json::value_t::discarded);
    return invalid;
}

// The result refers into j and must not outlive it.
const Json& Get(const Json& j, std::string_view key) {
    if (!j.is_object()) return Invalid();
    auto it = j.find(key);
    return it == j.end() ? Invalid() : *it;
}

const Json& Get(const Json& j, size_t index) {
    if (!j.is_array() || index >= j.size()) return Invalid();
    return j[index];
}

namespace {
// The deepest nesting of brackets outside strings, counting until it passes the limit.
bool NestsTooDeep(std::string_view text) {
    // Only depth is counted; mismatched brackets are left to the parser.
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it stay uncounted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 256, the 257th open bracket stops the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

std::optional<Json> Parse(std::string_view text, std::string* error) {
    // Must precede the parse, so that no overly deep tree is ever built.
    if (NestsTooDeep(text)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Dump(const Json& j, int indent) {
    // Invalid UTF-8 in a stored string must not make saving throw.
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<int64_t> ToInt64(const Json& j) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            // The parser stores non-negative integers as unsigned, so 5 passes here too. Anything
            // above 9223372036854775807 does not fit the signed result.
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
            return static_cast<int64_t>(u);
        }
        return j.get<int64_t>();
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // d != d holds only for NaN. The bounds lie just inside int64_t's range, beyond which the
        // cast is undefined; within them it drops the fraction, so 3.9 gives 3 and -3.9 gives -3.
        if (d != d || d < -9.2e18 || d > 9.2e18) return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        int64_t v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole string must be a number: "-12" passes; "", "12a", " 12" and "+12" do not.
        if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// Stricter than ToInt64: the string "12" is refused, and so is 2147483648, one past the int32_t
// maximum.
std::optional<int32_t> ToInt(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    auto v = ToInt64(j);
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*v);
}

// No coercion: 0, 1 and "true" give nullopt.
std::optional<bool> ToBool(const Json& j) {
    if (j.is_boolean()) return j.get<bool>();
    return std::nullopt;
}

std::optional<std::string> ToString(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    return std::nullopt;
}

}  // namespace platform::json
