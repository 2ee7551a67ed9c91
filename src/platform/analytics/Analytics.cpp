/*
 * Writes each analytics event as one line of JSON to the log and to a local file. ActivateApp and
 * LogAppEvent both lead to Record, which builds the line, moves a full file aside and appends
 * through AppendLine. Recording does not depend on Initialize, which only stores two callbacks and
 * a flag and runs the completion callback before it returns.
 */
#include "platform/analytics/Analytics.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform::analytics {
namespace {
struct State {
    bool initialized = false;
    std::function<void()> onComplete;
    std::function<void(bool)> onVisibility;
};
State& S() {
    static State s;
    return s;
}

// Local time of the clock the game reads, "2026-12-23T10:00:00.000".
std::string TimeText(int64_t ticks) {
    CivilDate d = Clock::DateOf(ticks);
    int64_t inDay = ticks % kTicksPerDay;
    // The remainder of a negative tick count is negative; adding a day turns -1 into the last tick
    // of the day.
    if (inDay < 0) inDay += kTicksPerDay;
    // 10,000 ticks make a millisecond, so 36,000,000 ms into the day prints as 10:00:00.000.
    int64_t ms = inDay / 10'000;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", d.year, d.month, d.day,
                  static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    return buf;
}

// One line, one write: a crash leaves whole lines behind (or a last partial one a reader skips).
bool AppendLine(const std::string& path, const std::string& line) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = line.data();
    size_t left = line.size();
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on with the rest, and a call
    // interrupted by a signal is repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

void Record(const std::string& name, std::optional<double> valueToSum, const Parameters& parameters) {
    Json params = Json::object();
    for (auto& [k, v] : parameters) params[k] = v;
    Json line = Json::object();
    line["time"] = TimeText(Clock::NowTicks());
    line["name"] = name;
    // JSON has no NaN or infinity, so such a value is left out and the event is still recorded.
    if (valueToSum && std::isfinite(*valueToSum)) line["valueToSum"] = *valueToSum;
    line["parameters"] = std::move(params);
    std::string text;
    try {
        text = line.dump(-1, ' ', false, Json::error_handler_t::replace);  // bad UTF-8 never throws
    } catch (...) {
        Log::Error("[Analytics] event " + name + " could not be written as JSON");
        return;
    }
    Log::Info("[Analytics] " + text);
    // Comes after the log line, so events remain visible in the log when files may not be written.
    if (Files::WritesRefused()) return;
    // The size test below counts the newline too: with 50 bytes left, a text of 49 characters
    // still fits and one of 50 rotates the file.
    const std::string path = Analytics::FilePath();
    // The file grows by a line per event for as long as the game is played: past its bound
    // it becomes the one previous file (replacing the one before) and a new one starts.
    if (auto size = Files::Size(path); size && *size + text.size() + 1 > Analytics::kMaxFileBytes)
        if (!Files::Rename(path, path + ".1")) Log::Error("[Analytics] cannot rotate " + std::string(Analytics::kFileName));
    // Also reached when the rename failed: the event then goes into the oversized file instead of
    // being lost.
    if (!AppendLine(path, text + "\n"))
        Log::Error("[Analytics] cannot append to " + std::string(Analytics::kFileName) + ": " + std::strerror(errno));
}
}  // namespace

void Analytics::Initialize(std::function<void()> onComplete, std::function<void(bool)> onVisibility) {
    auto& s = S();
    s.onComplete = std::move(onComplete);
    s.onVisibility = std::move(onVisibility);
    // Set before the callback runs, so IsInitialized is already true inside it.
    s.initialized = true;
    if (s.onComplete) s.onComplete();
}

bool Analytics::IsInitialized() { return S().initialized; }

void Analytics::ActivateApp() { Record(kActivateAppEvent, std::nullopt, {}); }

void Analytics::LogAppEvent(const std::string& name, std::optional<double> valueToSum, const Parameters& parameters) {
    Record(name, valueToSum, parameters);
}

void Analytics::OnWindowVisibilityChanged(bool shown) {
    auto& s = S();
    if (s.onVisibility) s.onVisibility(shown);
}

std::string Analytics::FilePath() { return Files::PersistentDataPath() + "/" + kFileName; }

// Clears the flag and both callbacks; the event file stays.
void Analytics::ResetForTests() { S() = State{}; }

}  // namespace platform::analytics
