#include "i18n/CSVReader.h"

#include <cerrno>
#include <cstdlib>
#include <version>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Format.h"

namespace Tovrel {

std::string CSVValueToString(const CSVValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return platform::FloatToString(*f);
    return std::get<std::string>(v);
}

void CSVObject::AddVal(const std::string& key1, const std::string& key2, CSVValue val) {
    auto& column = m_dicCSV[key1];
    if (!column.emplace(key2, std::move(val)).second)
        throw std::invalid_argument("CSV: duplicate row key '" + key2 + "' in column '" + key1 + "'");
}

const CSVValue& CSVObject::GetVal(std::string_view key1, std::string_view key2) const {
    auto col = m_dicCSV.find(key1);
    if (col == m_dicCSV.end()) throw std::out_of_range("CSV: no column '" + std::string(key1) + "'");
    auto cell = col->second.find(key2);
    if (cell == col->second.end())
        throw std::out_of_range("CSV: no row '" + std::string(key2) + "' in column '" + std::string(key1) + "'");
    return cell->second;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view s) {
    // Leftmost match, alternatives in order: "\r\n", "\n\r", then a lone "\n" or "\r".
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\r' && c != '\n') continue;
        out.push_back(s.substr(start, i - start));
        if (i + 1 < s.size() && ((c == '\r' && s[i + 1] == '\n') || (c == '\n' && s[i + 1] == '\r'))) ++i;
        start = i + 1;
    }
    out.push_back(s.substr(start));
    return out;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
    // SPLIT_RE matches a comma exactly when an even number of quotes follows it up to the end:
    // the lookahead takes quote pairs greedily, and no choice of fewer pairs leaves no quote.
    std::vector<std::string_view> out;
    size_t quotesAfter = 0;
    for (char c : line)
        if (c == '"') ++quotesAfter;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(line.substr(start));
    return out;
}

std::string CSVReader::Clean(std::string_view field) {
    const char q = TRIM_CHARS[0];
    size_t b = 0, e = field.size();
    while (b < e && field[b] == q) ++b;
    while (e > b && field[e - 1] == q) --e;
    std::string out;
    out.reserve(e - b);
    for (size_t i = b; i < e; ++i)
        if (field[i] != '\\') out += field[i];
    return out;
}

namespace {
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Surrounding white space and a leading sign are allowed, as number parsing usually does.
std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool ParseInt32(std::string_view s, int32_t& out) {
    s = TrimWhite(s);
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > int64_t{1} << 32) v = int64_t{1} << 32;  // saturate; range checked below
    }
    if (neg) v = -v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// Decimal digits with an optional point and exponent; no thousands separators, no hex,
// no infinity or NaN words (such cells are text), and it must fit a float.
bool ParseFloat(std::string_view s, float& out) {
    s = TrimWhite(s);
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.')) return false;
    float v = 0;
#if defined(__cpp_lib_to_chars)
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
#else
    // A C++ library without floating-point from_chars (the browser build's): the same
    // grammar checked here, the number read by strtof.
    size_t k = 0, digits = 0;
    auto run = [&] {
        size_t n = 0;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k, ++n;
        return n;
    };
    digits += run();
    if (k < s.size() && s[k] == '.') ++k, digits += run();
    if (digits == 0) return false;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        ++k;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (run() == 0) return false;
    }
    if (k != s.size()) return false;
    std::string text(s);
    errno = 0;
    v = std::strtof(text.c_str(), nullptr);
    if (errno == ERANGE && !std::isfinite(v)) return false;
    if (!std::isfinite(v)) return false;
#endif
    out = neg ? -v : v;
    return true;
}
}  // namespace

CSVValue CSVReader::Type(const std::string& cleaned) {
    int32_t i;
    if (ParseInt32(cleaned, i)) return i;
    float f;
    if (ParseFloat(cleaned, f)) return f;
    return cleaned;
}

CSVObject CSVReader::Read(std::string_view content) {
    CSVObject obj;
    auto lines = SplitLines(content);
    if (lines.size() < 2) return obj;
    auto header = SplitFields(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        auto fields = SplitFields(lines[i]);
        if (fields.empty() || fields[0].empty()) continue;
        std::string key(fields[0]);
        for (size_t j = 1; j < fields.size() && j < header.size(); ++j)
            obj.AddVal(std::string(header[j]), key, Type(Clean(fields[j])));
    }
    return obj;
}

}  // namespace Tovrel
