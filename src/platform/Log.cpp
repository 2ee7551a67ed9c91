/*
 * Sends each log line to stderr while echo is on, then to the registered listeners in ascending id
 * order. The static calls share one state object, built on first use. LogCapture is itself a
 * listener, registered from construction to destruction, that stores the lines it receives.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>

namespace platform {
namespace {
struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool echo = true;
    bool inListener = false;
};
LogState& S() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    auto& s = S();
    if (s.echo) {
        static const char* tags[] = {"info", "warn", "error"};
        std::fprintf(stderr, "[%s] %.*s\n", tags[static_cast<int>(level)], static_cast<int>(msg.size()), msg.data());
    }
    // A listener that logs again (for example while drawing the console) must not recurse forever.
    if (s.inListener) return;
    s.inListener = true;
    std::string text(msg);
    // Iterating over a copy lets a listener add or remove listeners while it runs; the change
    // counts from the next line.
    auto copy = s.listeners;
    for (auto& [id, l] : copy) {
        // A throwing listener is swallowed so the others still run and inListener is cleared.
        try {
            l(level, text);
        } catch (...) {
        }
    }
    s.inListener = false;
}

int Log::AddListener(Listener l) {
    auto& s = S();
    int id = s.nextId++;
    s.listeners[id] = std::move(l);
    return id;
}

void Log::RemoveListener(int id) { S().listeners.erase(id); }
void Log::SetEchoToStderr(bool on) { S().echo = on; }

LogCapture::LogCapture() {
    id_ = Log::AddListener([this](LogLevel l, const std::string& m) { lines_.emplace_back(l, m); });
}
LogCapture::~LogCapture() { Log::RemoveListener(id_); }
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
// Counts matching lines, not occurrences within a line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& [l, m] : lines_)
        if (m.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
