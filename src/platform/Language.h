// The player's language as the platform's text and number services know it. The game
// names languages by two upper-case letters ("EN", "CN", "TW"); ICU and the browser take
// BCP 47 tags ("en", "zh-CN", "zh-TW"), made here in one place.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The game's language code as a BCP 47 tag: "CN" is "zh-CN", "TW" "zh-TW", "JP" "ja";
// any other code is its lower-case self ("EN" "en", "UK" Ukrainian "uk"); a code that
// cannot be a language is "und" (the default rules).
std::string LanguageTagFor(std::string_view code);

// Whether a language writes from right to left (Arabic, Hebrew, Persian, Urdu): its screens
// are laid out as in a mirror.
bool IsRightToLeftLanguage(std::string_view code);

// The player's language (a game code, "EN" until set): numbers are written and lines
// broken by its rules.
void SetCurrentLanguage(std::string_view code);
const std::string& CurrentLanguage();
const std::string& CurrentLanguageTag();

}  // namespace platform
