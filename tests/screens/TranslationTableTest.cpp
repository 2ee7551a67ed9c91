// The shipped translation table: it reads, every key the game's code and scenes use is there
// in every language, and no translation asks for other placeholders than the English one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "framework/GameTool.h"
#include "i18n/CSVReader.h"
#include "i18n/I18N.h"
#include "i18n/Tips.h"
#include "platform/Json.h"

namespace fs = std::filesystem;

namespace {

// TESSERA_SOURCE_DIR is a macro the build has to define. The sources and assets are all read below
// this folder, so the tests don't depend on the working directory.
const fs::path kRoot = TESSERA_SOURCE_DIR;
// These must match the table's column names exactly. Most tests fetch a column with at(), so a
// name without a column there ends the test with an exception rather than a failed comparison.
const std::vector<std::string> kLanguages{"EN", "CN", "TW", "FR", "DE", "ID", "IT", "JA", "KO",
                                          "PL", "PT", "RU", "ES", "TH", "TR", "UK", "VI", "AR"};

// A file that can't be opened gives empty text and no error, so a wrong path shows up only later,
// in whatever the caller does with the empty text.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Splits the text after an opening parenthesis into its top-level arguments.
std::vector<std::string> CallArgs(const std::string& s, size_t open) {
    // Starts with one empty argument so that args.back() is valid from the first character on. A
    // call without arguments therefore gives one empty string, not an empty list.
    std::vector<std::string> args(1);
    int depth = 0;
    bool quoted = false;
    for (size_t i = open + 1; i < s.size(); ++i) {
        char ch = s[i];
        if (quoted) {
            args.back() += ch;
            // The character after a backslash is copied unseen, so an escaped quote doesn't end
            // the string.
            if (ch == '\\' && i + 1 < s.size()) args.back() += s[++i];
            else if (ch == '"') quoted = false;
            continue;
        }
        // No continue here: the opening quote is still appended below, because Literal accepts
        // only text that has both its quotes.
        if (ch == '"') quoted = true;
        if (ch == '(' || ch == '{' || ch == '[') ++depth;
        if (ch == ')' || ch == '}' || ch == ']') {
            // A closing bracket at depth 0 belongs to the call itself and ends the list.
            if (depth == 0) return args;
            --depth;
        }
        // Commas inside brackets don't split: for (a, F(b, c), "Key") the inner comma is met at
        // depth 1, which leaves three arguments with "Key" at index 2.
        if (ch == ',' && depth == 0) {
            args.emplace_back();
            continue;
        }
        args.back() += ch;
    }
    return args;
}

// The text of a plain string literal argument ("Key"), if that is all the argument is.
std::optional<std::string> Literal(std::string a) {
    size_t b = a.find_first_not_of(" \t\n"), e = a.find_last_not_of(" \t\n");
    // With e <= b the argument is a single character, and a lone quote would otherwise pass as
    // both the opening and the closing one.
    if (b == std::string::npos || e <= b || a[b] != '"' || a[e] != '"') return std::nullopt;
    std::string inner = a.substr(b + 1, e - b - 1);
    // A quote inside means an expression such as "A" + "B", which also begins and ends with
    // quotes. Escapes aren't decoded, so text with a backslash is refused rather than taken as a
    // wrong key.
    if (inner.empty() || inner.find_first_of("\"\\") != std::string::npos) return std::nullopt;
    return inner;
}

// The cast matters because isalnum is undefined for negative values, which bytes of UTF-8 text can
// be where char is signed.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The literal that follows `at` after optional spaces, as in  SetLangKey("Key")  or  = "Key".
std::optional<std::string> LiteralAt(const std::string& text, size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    // If this quote is an escaped one, the cut-out text ends in a backslash and Literal turns it
    // down.
    size_t end = text.find('"', at + 1);
    if (end == std::string::npos) return std::nullopt;
    return Literal(text.substr(at, end - at + 1));
}

// Every key the sources hand to a translated label.
std::map<std::string, std::string> KeysInSources() {
    // emplace keeps the first file found for a key. The location only serves the failure messages,
    // and directory order is unspecified, so it may name any one of several users.
    std::map<std::string, std::string> keys;  // key -> where
    // Builders whose key is a positional argument.
    static const std::vector<std::pair<std::string, size_t>> builders{
        {"AddPillButton(", 6}, {"AddLabel(", 7}, {"AddText(", 7}, {"AddPill(", 2}, {"BuildPanelCard(", 1}, {"MakePanelCard(", 1}};
    for (auto& e : fs::recursive_directory_iterator(kRoot / "src")) {
        if (!e.is_regular_file()) continue;
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = ReadFile(e.path());
        const std::string where = fs::relative(e.path(), kRoot).string();
        // SetLangKey("Key"), K("Key"), langKey = "Key" and constants kSomethingKey = "Key".
        for (const std::string call : {"SetLangKey(", "K("})
            for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1))
                if (at == 0 || !IsWordChar(text[at - 1]))
                    if (auto k = LiteralAt(text, at + call.size())) keys.emplace(*k, where);
        // Each hit is widened to the left to the start of its word. For kTitleKey = "Title" the
        // word is kTitleKey, an equals sign follows, and the key taken is Title.
        for (size_t at = text.find("Key"); at != std::string::npos; at = text.find("Key", at + 1)) {
            size_t start = at;
            while (start > 0 && IsWordChar(text[start - 1])) --start;
            const std::string word = text.substr(start, at + 3 - start);
            // The length test leaves out a bare kKey, which has exactly four characters.
            if (word != "langKey" && !(word.size() > 4 && word[0] == 'k')) continue;
            size_t eq = text.find_first_not_of(' ', at + 3);
            // Refuses comparisons (==) and longer names: in kTitleKeys an "s" follows the match
            // instead of an equals sign.
            if (eq == std::string::npos || text[eq] != '=' || (eq + 1 < text.size() && text[eq + 1] == '=')) continue;
            if (auto k = LiteralAt(text, eq + 1)) keys.emplace(*k, where);
        }
        for (auto& [name, index] : builders)
            for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                // A word character in front means the match is only the tail of a longer function
                // name.
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
                // Each builder name ends in its parenthesis, so this is the position of that
                // parenthesis, as CallArgs expects.
                auto args = CallArgs(text, at + name.size() - 1);
                // Indices count from 0. Calls that leave the key out are too short, and a
                // declaration has a parameter there instead of a literal, so neither adds a key.
                if (args.size() > index)
                    if (auto k = Literal(args[index])) keys.emplace(*k, where);
            }
    }
    return keys;
}

// Bundle and pack names of the shipped catalogue.
std::map<std::string, std::string> CatalogueKeys() {
    std::map<std::string, std::string> keys;
    auto bundles = platform::json::Parse(ReadFile(kRoot / "assets/settings/LevelBundles.json"));
    // An ASSERT can't be used in a function that returns a value, so the failure is recorded here
    // and the early return follows by hand.
    EXPECT_TRUE(bundles.has_value());
    if (!bundles) return keys;
    for (auto& b : platform::json::Get(*bundles, "bundles")) {
        keys.emplace(platform::json::ToString(platform::json::Get(b, "bundleName")).value_or(""), "LevelBundles");
        std::string file = platform::json::ToString(platform::json::Get(b, "packFile")).value_or("");
        // "Levels/square" -> assets/levels/square.json
        std::string rel = file;
        // Only the folder part is lowered, which matters on case-sensitive file systems:
        // "Levels/Square" becomes "levels/Square", and a name without a slash stays as it is.
        if (auto slash = rel.find('/'); slash != std::string::npos)
            for (size_t i = 0; i < slash; ++i) rel[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(rel[i])));
        auto packs = platform::json::Parse(ReadFile(kRoot / "assets" / (rel + ".json")));
        EXPECT_TRUE(packs.has_value()) << file;
        if (!packs) continue;
        for (auto& [name, levels] : packs->items()) keys.emplace(name, file);
    }
    return keys;
}

// The indices of "{0}", "{1:F}", ... in a translation ("{{" is a literal brace).
std::set<std::string> Placeholders(const std::string& s) {
    // A set, so a translation may reorder or repeat placeholders: "{1} of {0}" and "{0} of {1}"
    // compare equal.
    std::set<std::string> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '{') continue;
        if (i + 1 < s.size() && s[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        // For "{1:F}" the digits end at the colon, a closing brace follows later, and "1" is
        // stored. A brace without digits after it, as in "{name}", leaves j at i + 1 and is passed
        // over.
        if (j > i + 1 && s.find('}', j) != std::string::npos) out.insert(s.substr(i + 1, j - i - 1));
    }
    return out;
}

// The table is read anew for each test, since the framework makes a fresh fixture object every
// time.
class TranslationTableTest : public ::testing::Test {
protected:
    void SetUp() override { table = Tovrel::CSVReader::Read(ReadFile(kRoot / "assets/i18n/Language.csv")); }
    Tovrel::CSVObject table;
};

TEST_F(TranslationTableTest, HasAColumnForEveryLanguageTheGameCanChoose) {
    for (const auto& lang : kLanguages) EXPECT_TRUE(table.HasColumn(lang)) << lang;
    using L = platform::SystemLanguage;
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on
    // Other being the last. The code for Other needs a column too.
    for (int v = 0; v <= static_cast<int>(L::Other); ++v)
        EXPECT_TRUE(table.HasColumn(Tovrel::GameTool::LanguageCode(static_cast<L>(v)))) << v;
}

TEST_F(TranslationTableTest, EveryUsedKeyIsTranslatedInEveryLanguage) {
    auto keys = KeysInSources();
    // The scanner must see the screens' keys, or this test checks nothing.
    ASSERT_TRUE(keys.count("DailyReward") && keys.count("Review") && keys.count("PackProgress") &&
                keys.count("MsgBoxTitle"));
    // A key that the sources already gave keeps its source file as the location.
    for (auto& [k, where] : CatalogueKeys()) keys.emplace(k, where);
    for (const auto& [key, where] : keys)
        for (const auto& lang : kLanguages) {
            const auto& col = table.Dic().at(lang);
            auto it = col.find(key);
            // Fatal, because the iterator is dereferenced next: the first missing key ends the
            // test, while empty translations are all reported in one run.
            ASSERT_NE(it, col.end()) << "\"" << key << "\" (" << where << ") has no " << lang;
            EXPECT_FALSE(Tovrel::CSVValueToString(it->second).empty()) << key << " " << lang;
        }
}

TEST_F(TranslationTableTest, EveryRowFormatsWithTheEnglishPlaceholders) {
    // The English column drives the loop, so a key that only another language has isn't looked at
    // here.
    const auto& en = table.Dic().at("EN");
    for (const auto& [key, value] : en) {
        const std::string english = Tovrel::CSVValueToString(value);
        const auto want = Placeholders(english);
        std::vector<std::string> args;
        // One value per distinct index: a text with {0} and {1:F} gets "x0" and "x1". Indices
        // should run from 0 without gaps, as {0} and {2} would also get only two values.
        for (size_t i = 0; i < want.size(); ++i) args.push_back("x" + std::to_string(i));
        for (const auto& lang : kLanguages) {
            const auto& col = table.Dic().at(lang);
            auto it = col.find(key);
            ASSERT_NE(it, col.end()) << key << " has no " << lang;
            const std::string text = Tovrel::CSVValueToString(it->second);
            EXPECT_EQ(Placeholders(text), want) << key << " " << lang << ": " << text;
            // Placeholders compares nothing but indices. This runs the whole text through the
            // formatter, so anything it throws on also fails the test.
            EXPECT_NO_THROW(Tovrel::FormatStrict(text, args)) << key << " " << lang << ": " << text;
        }
    }
}

}  // namespace

namespace {

// The game's own tips: the Chinese game reads exactly as it always did, and every other
// language has words of its own (not the Chinese text copied over).
TEST_F(TranslationTableTest, FixedTipsKeepTheirChineseTextAndAreTranslatedElsewhere) {
    for (const auto& tip : Tovrel::tips::kAll) {
        const auto& cn = table.Dic().at("CN");
        auto it = cn.find(tip.key);
        ASSERT_NE(it, cn.end()) << tip.key;
        // Compared exactly, so changing a tip's Chinese text means changing it in both the table
        // and the tips header.
        EXPECT_EQ(Tovrel::CSVValueToString(it->second), tip.chinese) << tip.key;
        for (const auto& lang : kLanguages) {
            // CN was compared just above, and TW is held to no check in this test.
            if (lang == "CN" || lang == "TW") continue;
            const auto& col = table.Dic().at(lang);
            auto t = col.find(tip.key);
            ASSERT_NE(t, col.end()) << tip.key << " " << lang;
            const std::string text = Tovrel::CSVValueToString(t->second);
            // Needed beside the next check, which an empty text would pass.
            EXPECT_FALSE(text.empty()) << tip.key << " " << lang;
            EXPECT_NE(text, tip.chinese) << tip.key << " " << lang;
        }
    }
}

}  // namespace
