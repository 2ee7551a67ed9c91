// Resources by path under the assets folder: text assets, audio clips ("Sounds/NAME"),
// settings assets (JSON, "NAME" -> settings/NAME.json). Missing ones give none and a log line.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/Audio.h"
#include "platform/Json.h"

namespace engine {

class Resources {
public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    // Finds the data folder: a build's "assets" next to the executable (or one folder up),
    // an installed copy's share/tessera relative to the executable or at the prefix it was
    // built for, else "assets" under the working directory.
    static std::string Locate(const std::string& argv0);
    // Locate for an executable at exePath: the first of those folders that holds the game's
    // settings, or empty.
    static std::string FindDataDir(const std::string& exePath, const std::string& workingDir);
    // Where an install keeps the data relative to an executable at exePath (share/tessera
    // beside its bin/, or wherever the build placed it); empty in a build that has no install.
    static std::string InstalledDataDirFor(const std::string& exePath);

    static std::optional<std::string> LoadText(const std::string& path);
    static AudioClipPtr LoadClip(const std::string& path);
    static std::optional<platform::Json> LoadSettings(const std::string& name);
    // The file a resource path resolves to, or empty.
    static std::string Resolve(const std::string& path, std::initializer_list<const char*> exts);
    // Text assets registered in memory take precedence over files (tests, generated content).
    static void RegisterText(const std::string& path, std::string text);
    static void ClearRegistered();
};

}  // namespace engine
