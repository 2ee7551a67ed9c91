// JSON on nlohmann::ordered_json: members keep their file order. Look-ups of absent keys
// or indices give an invalid value instead of throwing, as the game's data code expects.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::ordered_json;

namespace json {

// The shared invalid value (a discarded JSON value).
const Json& Invalid();
inline bool IsValid(const Json& j) { return !j.is_discarded(); }

const Json& Get(const Json& j, std::string_view key);
const Json& Get(const Json& j, size_t index);

// Parses a whole text; nullopt (with the reason in *error) when it is not JSON, or when it
// nests arrays and objects deeper than kMaxDepth: copying and writing a value recurse once
// per level, so a file nested a hundred thousand levels deep would overflow the stack.
inline constexpr int kMaxDepth = 256;
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
std::string Dump(const Json& j, int indent = 2);

// Conversions as the save file needs them; nullopt when the value has another type.
std::optional<int32_t> ToInt(const Json& j);
std::optional<int64_t> ToInt64(const Json& j);  // from a number or a string of digits
std::optional<bool> ToBool(const Json& j);
std::optional<std::string> ToString(const Json& j);

}  // namespace json
}  // namespace platform
