/*
 * Translates the game's language codes into BCP 47 tags and holds the player's current language.
 * SetCurrentLanguage stores the code and its tag together, so the two getters always agree.
 */
#include "platform/Language.h"

#include <cctype>
#include <utility>

namespace platform {

namespace {

struct Current {
    std::string code = "EN";
    std::string tag = "en";
};

Current& S() {
    static Current s;
    return s;
}

}  // namespace

std::string LanguageTagFor(std::string_view code) {
    // The game's codes that are country names rather than language subtags.
    static constexpr std::pair<std::string_view, std::string_view> kSpecial[] = {
        {"CN", "zh-CN"}, {"TW", "zh-TW"}, {"HK", "zh-HK"}, {"JP", "ja"}, {"KR", "ko"},
        {"BR", "pt-BR"}, {"UA", "uk"},    {"VN", "vi"},    {"GR", "el"}, {"CZ", "cs"},
        {"DK", "da"},    {"SE", "sv"},
    };
    // The match is exact, and it comes first because lower-casing "JP" would give "jp" and not
    // "ja".
    for (auto& [c, tag] : kSpecial)
        if (code == c) return std::string(tag);
    std::string tag;
    // The casts to unsigned char matter: isalpha and tolower are undefined for negative char
    // values, as bytes of non-ASCII text can be.
    for (char c : code) {
        // Anything but letters is no language subtag: such a code gets the default rules.
        if (!std::isalpha(static_cast<unsigned char>(c))) return "und";
        tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "EN" gives "en"; an empty code, "E" and "ENGL" give "und".
    return tag.size() >= 2 && tag.size() <= 3 ? tag : "und";
}

bool IsRightToLeftLanguage(std::string_view code) {
    const std::string tag = LanguageTagFor(code);
    // Compares the tag, so "AR" and "ar" answer alike; "iw" is the older code for Hebrew.
    return tag == "ar" || tag == "he" || tag == "iw" || tag == "fa" || tag == "ur" || tag == "ps" || tag == "yi";
}

void SetCurrentLanguage(std::string_view code) {
    S().code = std::string(code);
    S().tag = LanguageTagFor(code);
}

const std::string& CurrentLanguage() { return S().code; }
const std::string& CurrentLanguageTag() { return S().tag; }

}  // namespace platform
