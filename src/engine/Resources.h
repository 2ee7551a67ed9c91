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
    // Finds the assets folder next to the executable or above the working directory.
    static std::string Locate(const std::string& argv0);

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
