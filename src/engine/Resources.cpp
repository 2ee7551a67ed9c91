#include "engine/Resources.h"

#include <cctype>
#include <filesystem>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Log.h"

// Where an installed copy keeps its data: written by the build (absent in the fuzz build,
// which then finds data beside the executable only).
#if __has_include("tessera_build.h")
#include "tessera_build.h"
#endif

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string& RootDir() {
    static std::string r = "assets";
    return r;
}
std::map<std::string, std::string>& Registered() {
    static std::map<std::string, std::string> m;
    return m;
}
// Resource paths name folders by their editor names ("Sounds/x"); on disk they are lower case.
std::string DiskPath(const std::string& path) {
    std::string p = path;
    auto slash = p.find('/');
    size_t end = slash == std::string::npos ? 0 : slash;
    for (size_t i = 0; i < end; ++i) p[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(p[i])));
    return p;
}
bool Safe(const std::string& path) {
    // A resource path names something inside the assets folder, never outside it.
    return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos;
}
}  // namespace

void Resources::SetRoot(const std::string& dir) { RootDir() = dir; }
const std::string& Resources::Root() { return RootDir(); }

std::string Resources::InstalledDataDirFor(const std::string& exePath) {
#ifdef TESSERA_DATA_DIR_FROM_BIN
    return (fs::path(exePath).parent_path() / TESSERA_DATA_DIR_FROM_BIN).lexically_normal().string();
#else
    (void)exePath;
    return {};
#endif
}

namespace {
std::vector<std::string> Candidates(const std::string& exePath, const std::string& workingDir) {
    fs::path exe(exePath);
    fs::path bin = exe.parent_path();
    std::vector<std::string> out;
    // A build folder first (`make run` uses the copy next to the executables), so a build
    // never picks up an older installed copy.
    out.push_back((bin / "assets").string());
    out.push_back((bin.parent_path() / "assets").string());
    // Installed: relative to the executable, so a copy moved to another prefix (or unpacked
    // into a staging folder) still finds its own data.
    if (std::string installed = Resources::InstalledDataDirFor(exePath); !installed.empty()) out.push_back(installed);
#ifdef TESSERA_DATA_DIR
    out.push_back(TESSERA_DATA_DIR);
#endif
    if (!workingDir.empty()) out.push_back((fs::path(workingDir) / "assets").string());
    return out;
}
}  // namespace

std::string Resources::FindDataDir(const std::string& exePath, const std::string& workingDir) {
    // A data folder is one that holds the game's settings; an unrelated "assets" folder is not it.
    std::error_code ec;
    for (auto& c : Candidates(exePath, workingDir))
        if (fs::is_directory(fs::path(c) / "settings", ec)) return c;
    return {};
}

std::string Resources::Locate(const std::string& argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::path(argv0);
    std::string dir = FindDataDir(exe.string(), fs::current_path(ec).string());
    return dir.empty() ? "assets" : dir;
}

std::string Resources::Resolve(const std::string& path, std::initializer_list<const char*> exts) {
    if (!Safe(path)) return {};
    std::string base = RootDir() + "/" + DiskPath(path);
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base;
    for (const char* e : exts)
        if (fs::is_regular_file(base + e, ec)) return base + e;
    return {};
}

void Resources::RegisterText(const std::string& path, std::string text) { Registered()[path] = std::move(text); }
void Resources::ClearRegistered() { Registered().clear(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (auto it = Registered().find(path); it != Registered().end()) return it->second;
    std::string f = Resolve(path, {".txt", ".csv", ".json", ".bytes"});
    if (f.empty()) {
        platform::Log::Warning("[Resources] missing text asset: " + path);
        return std::nullopt;
    }
    auto text = platform::Files::ReadAllText(f);
    if (!text) platform::Log::Warning("[Resources] cannot read text asset: " + path);
    return text;
}

AudioClipPtr Resources::LoadClip(const std::string& path) {
    static std::map<std::string, AudioClipPtr> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string f = Resolve(path, {".wav", ".ogg", ".mp3"});
    if (f.empty()) {
        platform::Log::Warning("[Resources] missing audio clip: " + path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(AudioClip{path, f, 0});
    cache[path] = clip;
    return clip;
}

std::optional<platform::Json> Resources::LoadSettings(const std::string& name) {
    std::string path = "Settings/" + name;
    std::optional<std::string> text;
    if (auto it = Registered().find(path); it != Registered().end()) text = it->second;
    else {
        std::string f = Resolve(path, {".json"});
        if (f.empty()) return std::nullopt;
        text = platform::Files::ReadAllText(f);
    }
    if (!text) return std::nullopt;
    std::string err;
    auto j = platform::json::Parse(*text, &err);
    if (!j) platform::Log::Error("[Resources] settings asset " + name + " is not JSON: " + err);
    return j;
}

}  // namespace engine
