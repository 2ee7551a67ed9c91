// JSON on nlohmann::ordered_json: members keep their file order. Look-ups of absent keys
// or indices give an invalid value instead of throwing, as the game's data code expects.
#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// A key given twice in one object: where (the JSON pointer of the key), the value given first
// and the one given last (each as JSON text, cut short when long). The last one is kept.
struct Duplicate {
    std::string where, first, last;
};
// Time and memory grow with the text's length only: keys are checked for repeats through a
// hash of the object's keys, never by walking its members.
// maxValues bounds the values (numbers, strings, arrays, objects...) a document may hold: each
// costs far more in memory than its text, so a bound on the text's length alone is not one on
// the memory it takes.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr, std::vector<Duplicate>* duplicates = nullptr,
                          size_t maxValues = SIZE_MAX);
std::string Dump(const Json& j, int indent = 2);

// Finds the members of one object by key in constant time, where the object itself looks
// keys up one member after another (it keeps them in file order). It follows the object's
// members: after a change to the object it rebuilds itself when it finds itself stale.
class KeyIndex {
public:
    // The member under key, or nullptr.
    const Json* Find(const Json& object, std::string_view key);
    // The member under key, appended as null at the end when absent (*existed says which);
    // object must be an object.
    Json& At(Json& object, std::string_view key, bool* existed = nullptr);
    // Forgets the object (it was replaced by another).
    void Clear();

private:
    void Rebuild(const Json& object);
    size_t Slot(const Json::object_t& members, std::string_view key) const;
    std::vector<uint32_t> m_slots;  // member index + 1; 0 is a free slot
    const Json* m_object = nullptr;
    size_t m_size = 0;
};

// Conversions as the save file needs them; nullopt when the value has another type.
std::optional<int32_t> ToInt(const Json& j);
std::optional<int64_t> ToInt64(const Json& j);  // from a number or a string of digits
std::optional<bool> ToBool(const Json& j);
std::optional<std::string> ToString(const Json& j);

}  // namespace json
}  // namespace platform
