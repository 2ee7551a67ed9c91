/*
 * Checks how CSVReader cuts text into lines and fields, types the cells and builds a table looked
 * up by language, then key. The split tests feed thousands of generated strings both to the
 * reader's splitters and to a plain std::regex loop that uses the reader's own patterns, and
 * require the same pieces. The read tests go through whole tables, where GetVal throws
 * std::out_of_range for a value that was not stored. The last test takes single cells through Type
 * and back to text.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "i18n/CSVReader.h"

using Tovrel::CSVObject;
using Tovrel::CSVReader;
using Tovrel::CSVValue;

namespace {

// Splitting the way a regular-expression split does: the pieces between matches, the last
// piece always kept (even when empty).
std::vector<std::string> RegexSplit(const std::string& s, const std::regex& re) {
    // The pattern must not match an empty string: pos would then stay where it is and the loop
    // would never end.
    std::vector<std::string> out;
    auto begin = s.cbegin();
    std::smatch m;
    auto pos = begin;
    while (std::regex_search(pos, s.cend(), m, re)) {
        out.emplace_back(pos, m[0].first);
        pos = m[0].second;
    }
    out.emplace_back(pos, s.cend());
    return out;
}

// Copies the views into strings, so that the result compares directly with RegexSplit's.
std::vector<std::string> ToStrings(const std::vector<std::string_view>& v) { return {v.begin(), v.end()}; }

// Every string over the alphabet up to maxLen, then random longer ones.
template <class F>
void ForStrings(const std::string& alphabet, size_t maxLen, F f) {
    // idx works like an odometer with its first digit turning fastest. With four letters {3,0}
    // becomes {0,1}; when the last digit rolls over too, k reaches len and the length is done.
    // Length 0 gives the empty string once.
    std::vector<size_t> idx;
    for (size_t len = 0; len <= maxLen; ++len) {
        idx.assign(len, 0);
        while (true) {
            std::string s;
            for (size_t i : idx) s += alphabet[i];
            f(s);
            size_t k = 0;
            while (k < len && ++idx[k] == alphabet.size()) idx[k++] = 0;
            if (k == len) break;
        }
    }
    // The fixed seed makes a failing string come back on the next run. Lengths run from 0 to 39.
    std::mt19937 rng(7);
    for (int n = 0; n < 3000; ++n) {
        std::string s(rng() % 40, ' ');
        for (char& c : s) c = alphabet[rng() % alphabet.size()];
        f(s);
    }
}

}  // namespace

TEST(CSVReaderSplit, FieldsMatchTheRegularExpression) {
    const std::regex re(CSVReader::SPLIT_RE, std::regex::ECMAScript);
    // Four letters up to length 7 make 21845 strings before the random ones. ASSERT_EQ leaves only
    // the lambda, so the remaining strings are still tried.
    ForStrings(",\"a\\", 7, [&](const std::string& s) {
        ASSERT_EQ(ToStrings(CSVReader::SplitFields(s)), RegexSplit(s, re)) << "line: [" << s << "]";
    });
}

TEST(CSVReaderSplit, LinesMatchTheRegularExpression) {
    const std::regex re(CSVReader::LINE_SPLIT_RE, std::regex::ECMAScript);
    ForStrings("\r\na", 7, [&](const std::string& s) {
        ASSERT_EQ(ToStrings(CSVReader::SplitLines(s)), RegexSplit(s, re)) << "text of " << s.size() << " chars";
    });
}

TEST(CSVReaderSplit, VeryLongLineSplitsWithoutRecursion) {
    // A few megabytes in one line: a backtracking matcher would run out of stack here.
    std::string line;
    for (int i = 0; i < 200000; ++i) line += "\"a,b\",cc,";
    line += "end";
    auto fields = CSVReader::SplitFields(line);
    // A round adds two fields, the quoted a,b and cc, so 200000 rounds and the final "end" make
    // 400001.
    ASSERT_EQ(fields.size(), 400001u);
    EXPECT_EQ(fields[0], "\"a,b\"");
    EXPECT_EQ(fields[1], "cc");
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.back(), "end");
}

TEST(CSVReaderRead, HeaderOnlyGivesAnEmptyTable) {
    for (const char* text : {"", "key,EN,CN", "key,EN,CN\n"}) {
        CSVObject t = CSVReader::Read(text);
        // The header alone creates no language entry, so even a known language such as EN throws.
        EXPECT_TRUE(t.Dic().empty()) << text;
        EXPECT_THROW(t.GetVal("EN", "Hello"), std::out_of_range);
    }
}

TEST(CSVReaderRead, QuotesCommasAndBackslashes) {
    CSVObject t = CSVReader::Read(
        "key,EN,CN\n"
        "Comma,\"Hello, world\",x\n"
        "\"Quoted\",v,w\n"
        "Triple,\"\"\"abc\"\"\",y\n"
        "Slash,a\\b,\\\\\n");
    // The quotes protect the comma from the split and are then removed from the value.
    EXPECT_EQ(std::get<std::string>(t.GetVal("EN", "Comma")), "Hello, world");
    EXPECT_EQ(std::get<std::string>(t.GetVal("CN", "Comma")), "x");
    // Keys are used as written: the quotes stay part of the key.
    EXPECT_EQ(std::get<std::string>(t.GetVal("EN", "\"Quoted\"")), "v");
    EXPECT_THROW(t.GetVal("EN", "Quoted"), std::out_of_range);
    // The three quotes on either side all go, not just one pair.
    EXPECT_EQ(std::get<std::string>(t.GetVal("EN", "Triple")), "abc");
    EXPECT_EQ(std::get<std::string>(t.GetVal("EN", "Slash")), "ab");
    // The cell is two backslashes. Both are dropped, yet the empty text is stored, so the lookup
    // does not throw.
    EXPECT_EQ(std::get<std::string>(t.GetVal("CN", "Slash")), "");
}

TEST(CSVReaderRead, ShortRowsAndExtraFields) {
    CSVObject t = CSVReader::Read("key,EN,CN,TW\nShort,one\nLong,a,b,c,d,e\n");
    EXPECT_EQ(std::get<std::string>(t.GetVal("EN", "Short")), "one");
    // A missing field is not stored as empty text; the lookup fails instead.
    EXPECT_THROW(t.GetVal("CN", "Short"), std::out_of_range);
    EXPECT_THROW(t.GetVal("TW", "Short"), std::out_of_range);
    EXPECT_EQ(std::get<std::string>(t.GetVal("TW", "Long")), "c");
    // EN, CN and TW count; the key column does not, and the surplus d and e of the long row add
    // nothing.
    EXPECT_EQ(t.Dic().size(), 3u);
}

TEST(CSVReaderRead, EveryLineBreakSplitsTheSameAndEmptyLinesAreSkipped) {
    for (std::string nl : {"\r\n", "\n\r", "\n", "\r"}) {
        CSVObject t = CSVReader::Read("key,EN" + nl + "A,1" + nl + nl + "B,two" + nl);
        // Neither the blank line in the middle nor the break at the end adds a row.
        ASSERT_EQ(t.Dic().at("EN").size(), 2u) << "separator of " << nl.size() << " chars";
        // The cell 1 is typed as an integer, so std::get<std::string> would throw here.
        EXPECT_EQ(Tovrel::CSVValueToString(t.GetVal("EN", "A")), "1");
        EXPECT_EQ(Tovrel::CSVValueToString(t.GetVal("EN", "B")), "two");
    }
}

TEST(CSVReaderRead, DuplicateKeyFailsTheTable) {
    // The second A does not replace the first: Read throws and no table comes back.
    EXPECT_THROW(CSVReader::Read("key,EN\nA,1\nA,2\n"), std::invalid_argument);
}

TEST(CSVReaderType, CellsAreTypedAndReadBack) {
    struct Case {
        const char* cell;
        int kind;  // variant index: 0 int, 1 float, 2 text
        const char* text;
    } cases[] = {
        {"12", 0, "12"},       {"007", 0, "7"},        {"-5", 0, "-5"},          {"+3", 0, "3"},
        {"2147483647", 0, "2147483647"},               {"2147483648", 1, "2147483648"},
        {"3.0", 1, "3"},       {"1.50", 1, "1.5"},     {".5", 1, "0.5"},         {"-0.25", 1, "-0.25"},
        {"abc", 2, "abc"},     {"12a", 2, "12a"},      {"inf", 2, "inf"},        {"nan", 2, "nan"},
        {"1,000", 2, "1,000"}, {"", 2, ""},            {"0x10", 2, "0x10"},      {"1e50", 2, "1e50"},
    };
    // Typing loses the spelling: 007 reads back as 7 and 1.50 as 1.5. 2147483647 is the largest
    // 32-bit integer, so one more becomes a float; that value is 2 to the power 31, which a float
    // holds exactly.
    for (auto& c : cases) {
        CSVValue v = CSVReader::Type(c.cell);
        EXPECT_EQ(static_cast<int>(v.index()), c.kind) << c.cell;
        EXPECT_EQ(Tovrel::CSVValueToString(v), c.text) << c.cell;
    }
}
