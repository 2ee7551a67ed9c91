// Device facts the game asks for: the system language, the package identifier, open-URL.
#pragma once
#include <functional>
#include <string>

namespace platform {

// The languages a device can report, by the names the game's language table uses.
enum class SystemLanguage {
    Unknown, English, Arabic, Chinese, ChineseSimplified, ChineseTraditional, French, German,
    Indonesian, Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Thai, Turkish,
    Ukrainian, Vietnamese, Dutch, Swedish, Other
};

class SystemInfo {
public:
    // From the environment (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) unless overridden.
    static SystemLanguage Language();
    static void OverrideLanguage(SystemLanguage lang);
    static void ClearLanguageOverride();
    // Maps a POSIX locale name such as "zh_TW.UTF-8" or "pt_BR" to a language.
    static SystemLanguage FromLocale(const std::string& locale);

    static std::string PackageIdentifier();
    // The project's own page, as the AppStream metadata names it (its "homepage" URL).
    static constexpr const char* kProjectPage = "https://tovrel.com/tessera/";
    // Where a player rates the game on this platform: the store's page on a phone (the
    // market URL of the package), the project's own page on a desktop and in the browser,
    // which have no store page that every one of them can open.
    static std::string RatingPageURL();

    // Opens a URL through the platform; false when it could not be handed over.
    static bool OpenURL(const std::string& url);
    // Tests and headless runs replace the opener.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Hands a puzzle's link to the platform's sharing (a share sheet, else the clipboard);
    // false when nothing took it. Every link handed over is kept as LastShared (the harness
    // reads it); without a sharer that is all that happens.
    static bool ShareLink(const std::string& title, const std::string& url);
    static void SetLinkSharer(std::function<bool(const std::string& title, const std::string& url)> sharer);
    static const std::string& LastShared();
    // The page a puzzle link opens: the page itself in the browser, else the project's game page.
    static constexpr const char* kPuzzlePage = "https://tovrel.com/tessera/play/index.html";
    static std::string PuzzlePage();
    static void SetPuzzlePage(std::string page);
};

}  // namespace platform
