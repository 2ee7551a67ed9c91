// Comma-separated tables (the translation table): a two-level map from column name and
// row key to a typed cell, and the reader that parses a whole text into one.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tovrel {

// A cell: a 32-bit integer, a 32-bit float or the text itself.
using CSVValue = std::variant<int32_t, float, std::string>;

// The cell as text: a string unchanged, an integer in decimal, a float in its shortest form.
std::string CSVValueToString(const CSVValue& v);

class CSVObject {
public:
    using Column = std::map<std::string, CSVValue, std::less<>>;
    using Table = std::map<std::string, Column, std::less<>>;

    // A second cell for the same column and row throws std::invalid_argument.
    void AddVal(const std::string& key1, const std::string& key2, CSVValue val);
    // An absent column or row throws std::out_of_range.
    const CSVValue& GetVal(std::string_view key1, std::string_view key2) const;
    bool HasColumn(std::string_view key1) const { return m_dicCSV.find(key1) != m_dicCSV.end(); }
    const Table& Dic() const { return m_dicCSV; }

private:
    Table m_dicCSV;
};

class CSVReader {
public:
    // Parses a table: the header line names the columns, every later line is one row whose
    // first field is the row key. Duplicate row keys throw std::invalid_argument.
    static CSVObject Read(std::string_view content);

    // The splits that LINE_SPLIT_RE and SPLIT_RE give, by a linear scan: std::regex's
    // backtracking executor recurses per character and overflows the stack on long lines.
    static std::vector<std::string_view> SplitLines(std::string_view content);
    static std::vector<std::string_view> SplitFields(std::string_view line);

    // Cleaning and typing of a value cell.
    static std::string Clean(std::string_view field);
    static CSVValue Type(const std::string& cleaned);

    // The expressions the scans are equivalent to (tests check them against std::regex).
    static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr const char* LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
    static constexpr char TRIM_CHARS[] = {'"'};
};

}  // namespace Tovrel
