// The analytics SDK stand-in: app events go to a local sink, one JSON object per line
// ({"time", "name", "parameters"}) appended to "analytics.jsonl" in the persistent data
// directory, and to the platform log. A real SDK would sit behind the same operations.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::analytics {

// Parameters keep the order they are given in.
using Parameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Past this size the file is rotated: it becomes "analytics.jsonl.1" and a new one starts.
    static constexpr uintmax_t kMaxFileBytes = 256u << 10;
    static constexpr const char* kActivateAppEvent = "app_activated";

    // onComplete: the end of initialisation. onVisibility(shown): the game was hidden (false)
    // or shown again (true). The local sink needs no start-up, so onComplete runs before
    // Initialize returns. A second call only replaces the callbacks.
    static void Initialize(std::function<void()> onComplete, std::function<void(bool shown)> onVisibility);
    static bool IsInitialized();
    static void ActivateApp();
    // valueToSum is written as "valueToSum" when given.
    static void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const Parameters& parameters);

    // The window backend reports visibility here; it reaches the game's visibility callback.
    static void OnWindowVisibilityChanged(bool shown);

    // Where events are written (the persistent data directory's analytics.jsonl).
    static std::string FilePath();
    // Tests: forget the callbacks and the initialised state.
    static void ResetForTests();
};

}  // namespace platform::analytics
