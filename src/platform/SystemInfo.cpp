/*
 * Answers what the device's language is and hands links to the platform for opening or sharing.
 * Each answer that can be replaced (language override, URL opener, link sharer, puzzle page) lives
 * in a function-local static, which the setters write and the queries read. Without an override
 * the language comes from the environment through FromLocale, and without an installed opener a
 * URL goes to xdg-open through a shell.
 */
#include "platform/SystemInfo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "platform/Log.h"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace platform {
namespace {
// Empty means that the environment decides. An override of Unknown still counts as set.
std::optional<SystemLanguage>& Override() {
    static std::optional<SystemLanguage> o;
    return o;
}
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> f;
    return f;
}
}  // namespace

SystemLanguage SystemInfo::FromLocale(const std::string& locale) {
    std::string l = locale;
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (l.empty() || l == "c" || l == "posix") return SystemLanguage::Unknown;
    auto cut = l.find_first_of(".@");
    // Drops the encoding and modifier: "zh_TW.UTF-8", already in lower case, becomes "zh_tw",
    // which splits into "zh" and "tw" and gives ChineseTraditional.
    if (cut != std::string::npos) l = l.substr(0, cut);
    std::string lang = l.substr(0, l.find_first_of("_-"));
    // Without a separator lang is all of l, and the size test keeps substr from starting past the
    // end, which would throw.
    std::string region = l.size() > lang.size() ? l.substr(lang.size() + 1) : "";
    if (lang == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
        if (region.empty()) return SystemLanguage::Chinese;
        return SystemLanguage::ChineseSimplified;
    }
    // Indonesian is listed twice because "in" is the older code for "id".
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},    {"ar", SystemLanguage::Arabic},     {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese}, {"nl", SystemLanguage::Dutch},
        {"sv", SystemLanguage::Swedish},
    };
    for (auto& [code, value] : table)
        if (lang == code) return value;
    return SystemLanguage::Other;
}

SystemLanguage SystemInfo::Language() {
    if (Override()) return *Override();
    // The first variable that is set and not empty decides, even when it maps to Unknown: with
    // LC_ALL=C, LANG is not consulted.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return FromLocale(v);
    }
    return SystemLanguage::Unknown;
}

void SystemInfo::OverrideLanguage(SystemLanguage lang) { Override() = lang; }
void SystemInfo::ClearLanguageOverride() { Override().reset(); }

std::string SystemInfo::PackageIdentifier() { return "com.tovrel.tessera"; }

std::string SystemInfo::RatingPageURL() {
#if defined(__ANDROID__)
    return "market://details?id=" + PackageIdentifier();
#else
    return kProjectPage;
#endif
}

bool SystemInfo::OpenURL(const std::string& url) {
    // An installed opener has the final word: when it returns false, xdg-open is not tried.
    if (Opener()) return Opener()(url);
#if defined(__EMSCRIPTEN__)
    Log::Warning("[SystemInfo] no way to open URL " + url);
    return false;
#else
    // The opener runs as a grandchild: a shell starts it in the background and exits at
    // once, so the opener belongs to init and leaves no zombie behind, and the game waits
    // only for that shell. The URL reaches the opener as one argument ("$1"): the shell
    // never parses it.
    pid_t pid = 0;
    // The second "sh" fills $0, which makes the URL $1. A missing xdg-open is reported as exit
    // status 127, but its own result is not seen, since it runs in the background.
    const char* argv[] = {"sh", "-c", "command -v xdg-open >/dev/null || exit 127; xdg-open \"$1\" </dev/null &", "sh", url.c_str(), nullptr};
    int rc = posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        Log::Warning("[SystemInfo] cannot open URL " + url);
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the shell has been reaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Warning("[SystemInfo] cannot open URL " + url);
        return false;
    }
    return true;
#endif
}

void SystemInfo::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

namespace {
std::function<bool(const std::string&, const std::string&)>& Sharer() {
    static std::function<bool(const std::string&, const std::string&)> sharer;
    return sharer;
}
std::string& Shared() {
    static std::string shared;
    return shared;
}
std::string& Page() {
    static std::string page = SystemInfo::kPuzzlePage;
    return page;
}
}  // namespace

bool SystemInfo::ShareLink(const std::string& title, const std::string& url) {
    // Stored before the sharer runs, so LastShared holds the link even when sharing returns false.
    Shared() = url;
    // The first test guards the call, because calling an empty std::function throws.
    return Sharer() && Sharer()(title, url);
}
void SystemInfo::SetLinkSharer(std::function<bool(const std::string&, const std::string&)> sharer) { Sharer() = std::move(sharer); }
const std::string& SystemInfo::LastShared() { return Shared(); }
std::string SystemInfo::PuzzlePage() { return Page(); }
void SystemInfo::SetPuzzlePage(std::string page) { Page() = std::move(page); }

}  // namespace platform
