#include "platform/Json.h"

#include <charconv>
#include <functional>
#include <utility>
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

namespace {

// Where a value sits, for naming a repeated key: the keys and indices that lead to it.
std::string Escaped(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string Short(const Json& v) {
    constexpr size_t kMax = 120;
    std::string t = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (t.size() > kMax) t = t.substr(0, kMax) + "...";
    return t;
}

// Builds the document member by member. A repeated key is found through a hash table of the
// object's keys (made once the object has a few members), so a file of a million keys loads
// in time proportional to its length; the parser's own builder looks each key up by walking
// the members before it.
class Builder : public nlohmann::json_sax<Json> {
public:
    Builder(std::vector<Duplicate>* dups, size_t maxValues) : m_dups(dups), m_left(maxValues) {}

    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool v) override { return Add(Json(v)); }
    bool number_integer(number_integer_t v) override { return Add(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Add(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Add(Json(v)); }
    bool string(string_t& v) override { return Add(Json(std::move(v))); }
    bool binary(binary_t& v) override { return Add(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool key(string_t& k) override {
        m_stack.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        m_error = e.what();
        return false;
    }

    Json root;
    std::string m_error;

private:
    struct Frame {
        Json* value;
        std::string key;           // the key of the member being read (objects)
        KeyIndex index;            // made once the object has kIndexFrom members
        int duplicate = -1;        // the member being read repeats a key: its entry in m_dups
    };
    static constexpr size_t kIndexFrom = 8;

    // Places v where the parser stands and returns where it went; nullptr for the root.
    Json* Place(Json&& v) {
        if (m_stack.empty()) {
            root = std::move(v);
            return &root;
        }
        Frame& f = m_stack.back();
        if (f.value->is_array()) {
            auto& a = f.value->get_ref<Json::array_t&>();
            a.push_back(std::move(v));
            return &a.back();
        }
        auto& members = f.value->get_ref<Json::object_t&>();
        Json* existing = nullptr;
        if (members.size() >= kIndexFrom) {
            bool existed = false;
            Json& slot = f.index.At(*f.value, f.key, &existed);
            if (!existed) {
                slot = std::move(v);
                return &slot;
            }
            existing = &slot;
        } else {
            for (auto& m : members)
                if (m.first == f.key) existing = &m.second;
        }
        if (existing) {
            // The last value is kept, in the first one's place, as the parser itself does.
            if (m_dups) {
                f.duplicate = static_cast<int>(m_dups->size());
                m_dups->push_back({Where() + "/" + Escaped(f.key), Short(*existing), ""});
            }
            *existing = std::move(v);
            return existing;
        }
        // Appended without the object's own look-up; the index follows on its next use.
        members.Container::emplace_back(f.key, std::move(v));
        return &members.back().second;
    }
    bool Counted() {
        if (m_left == 0) {
            m_error = "holds too many values";
            return false;
        }
        --m_left;
        return true;
    }
    bool Add(Json&& v) {
        if (!Counted()) return false;
        Json* at = Place(std::move(v));
        Finished(*at);
        return true;
    }
    bool Open(Json&& v) {
        if (!Counted()) return false;
        Json* at = Place(std::move(v));
        const int dup = m_stack.empty() ? -1 : std::exchange(m_stack.back().duplicate, -1);
        m_stack.push_back({at, {}, {}, -1});
        m_openDup.push_back(dup);
        return true;
    }
    bool Close() {
        Json* done = m_stack.back().value;
        m_stack.pop_back();
        const int dup = m_openDup.back();
        m_openDup.pop_back();
        if (dup >= 0 && m_dups) (*m_dups)[static_cast<size_t>(dup)].last = Short(*done);
        return true;
    }
    // A plain value is complete: when it repeated a key, note what it was.
    void Finished(const Json& v) {
        if (m_stack.empty()) return;
        Frame& f = m_stack.back();
        if (f.duplicate >= 0 && m_dups) (*m_dups)[static_cast<size_t>(f.duplicate)].last = Short(v);
        f.duplicate = -1;
    }
    std::string Where() const {
        std::string w;
        for (size_t i = 0; i + 1 < m_stack.size(); ++i) {
            const Frame& f = m_stack[i];
            w += "/" + (f.value->is_array() ? std::to_string(f.value->size() - 1) : Escaped(f.key));
        }
        return w;
    }

    std::vector<Frame> m_stack;
    std::vector<int> m_openDup;
    std::vector<Duplicate>* m_dups;
    size_t m_left;
};

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string* error, std::vector<Duplicate>* duplicates, size_t maxValues) {
    if (NestsTooDeep(text)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    std::vector<Duplicate> found;
    Builder b(duplicates ? &found : nullptr, maxValues);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &b);
    } catch (const std::exception& e) {
        b.m_error = e.what();
        ok = false;
    }
    if (!ok) {
        if (error) *error = b.m_error.empty() ? "not JSON" : b.m_error;
        return std::nullopt;
    }
    if (duplicates) *duplicates = std::move(found);
    return std::move(b.root);
}

void KeyIndex::Clear() {
    m_slots.clear();
    m_object = nullptr;
    m_size = 0;
}

size_t KeyIndex::Slot(const Json::object_t& members, std::string_view key) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t s = std::hash<std::string_view>{}(key) & mask;; s = (s + 1) & mask) {
        const uint32_t at = m_slots[s];
        if (at == 0 || (members.begin() + (at - 1))->first == key) return s;
    }
}

void KeyIndex::Rebuild(const Json& object) {
    const auto& members = object.get_ref<const Json::object_t&>();
    size_t n = 16;
    while (n < members.size() * 2 + 2) n *= 2;
    m_slots.assign(n, 0);
    m_object = &object;
    m_size = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        // A repeated key (only from a hand-made object) keeps its first member, as find does.
        const size_t s = Slot(members, (members.begin() + static_cast<std::ptrdiff_t>(i))->first);
        if (m_slots[s] == 0) m_slots[s] = static_cast<uint32_t>(i + 1);
        ++m_size;
    }
}

const Json* KeyIndex::Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto& members = object.get_ref<const Json::object_t&>();
    if (m_object != &object || m_size != members.size()) Rebuild(object);
    const uint32_t at = m_slots[Slot(members, key)];
    return at == 0 ? nullptr : &(members.begin() + (at - 1))->second;
}

Json& KeyIndex::At(Json& object, std::string_view key, bool* existed) {
    const Json* v = Find(object, key);
    if (existed) *existed = v != nullptr;
    if (v) return const_cast<Json&>(*v);
    auto& members = object.get_ref<Json::object_t&>();
    members.Container::emplace_back(std::string(key), Json());
    // Kept at most half full, so a probe ends soon.
    if ((members.size() + 1) * 2 > m_slots.size()) {
        Rebuild(object);
    } else {
        m_slots[Slot(members, key)] = static_cast<uint32_t>(members.size());
        ++m_size;
    }
    return members.back().second;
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
