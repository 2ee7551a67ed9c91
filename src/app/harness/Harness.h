// The automation harness: plays a script of commands against the running game, one per
// line ('#' starts a comment), and reports one line per failure and "N passed, M failed".
// Coordinates are screen points in design units, origin bottom-left, y up. Commands that
// drive one part of the game (placing pieces, the save file, ads, restarts) are registered
// by that part through Harness::Register.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace app {

// What the harness drives: the engine, one frame of game time, screenshots, recorded audio.
class HarnessHost {
public:
    virtual ~HarnessHost() = default;
    virtual engine::Engine& engine() = 0;
    virtual void StepFrame() = 0;  // advances game time by one frame (1/60 s)
    // Writes a PNG of the screen; false with the reason when it cannot.
    virtual bool Screenshot(const std::string& file, std::string& error) = 0;
    virtual engine::NullAudio* audio() = 0;  // null when nothing records
    // False where a screenshot is kept by name, not written as a file (the browser page).
    virtual bool ScreenshotsAreFiles() const { return true; }
};

class Harness {
public:
    static constexpr float kFrame = 1.0f / 60;

    // A command gets its arguments (split at spaces, "quoted text" kept together) and the
    // rest of the line after the command name; it returns false and says why on failure.
    struct Call {
        std::vector<std::string> args;
        std::string rest;
    };
    using Command = std::function<bool(Harness&, const Call&, std::string& error)>;
    // Commands counted as expectations add to "passed" when they hold.
    static void Register(const std::string& name, Command cmd, bool expectation = false);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);

    Harness(HarnessHost& host, std::string screenshotDir = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs a script; returns the exit status (0 only when nothing failed).
    int RunFile(const std::string& path);
    int RunText(const std::string& script, const std::string& name = "script");
    // Runs one line; false when it failed (the failure is recorded and printed).
    bool RunLine(const std::string& line, const std::string& where);

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    const std::vector<std::string>& failures() const { return failures_; }
    std::string Summary() const;
    // Where failure lines and the summary go (stdout unless replaced).
    std::function<void(const std::string&)> out;

    HarnessHost& host() { return host_; }
    engine::Engine& engine() { return host_.engine(); }
    void Step(float seconds);
    // A file named in a script: relative ones go under the screenshot folder when there is one.
    std::string OutputPath(const std::string& file) const;
    bool HasScreenshotDir() const { return !shotDir_.empty(); }
    const std::vector<std::string>& logLines() const { return log_; }
    // Lines logged before the harness existed (while the first scene loaded).
    void AddLogLines(const std::vector<std::string>& lines) { log_.insert(log_.begin(), lines.begin(), lines.end()); }

private:
    struct Entry {
        Command cmd;
        bool expectation;
    };
    static std::map<std::string, Entry>& Registry();
    static std::map<std::string, Entry> Builtins();
    HarnessHost& host_;
    std::string shotDir_;
    int passed_ = 0, failed_ = 0;
    std::vector<std::string> failures_;
    std::vector<std::string> log_;
    int logListener_ = 0;
    size_t soundMark_ = 0;

};

}  // namespace app
