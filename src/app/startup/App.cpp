#include "app/startup/App.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/startup/AppInfo.h"
#include "app/scenes/Demo.h"
#include "app/scenes/GameScene.h"
#include "app/harness/MakeCommands.h"
#include "app/scenes/MakeScene.h"
#include "app/harness/PlayCommands.h"
#include "app/scenes/MainScene.h"
#include "app/harness/Harness.h"
#include "app/harness/AdsCommands.h"
#include "app/harness/SaveCommands.h"
#include "app/startup/WindowPlacement.h"
#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/analytics/Analytics.h"
#include "data/DataBase.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/SystemInfo.h"

#if TESSERA_HAVE_BACKENDS
#include "engine/backends/IcuText.h"
#include "engine/backends/SdlAudio.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

Options g_options;

#if TESSERA_HAVE_BACKENDS
using engine::backends::SdlRenderer;
using engine::backends::SdlWindow;
using app::WindowRect;

// The sound device opens once the first frame is up: probing the audio system can take a
// tenth of a second or more, and the player sees the game sooner without waiting for it.
engine::backends::SdlAudio* g_deferredAudio = nullptr;
void OpenAudioAfterFirstFrame() {
    if (g_deferredAudio) g_deferredAudio->OpenDevice();
}

// Hands the window's app events to whoever in the game listens.
class AppEventsBridge : public engine::backends::AppListener {
public:
    void OnFocusChanged(bool f) override { engine::AppEvents::FocusChanged().Invoke(f); }
    void OnVisibilityChanged(bool v) override { engine::AppEvents::VisibilityChanged().Invoke(v); }
    void OnSaveRequested() override { engine::AppEvents::SaveRequested().Invoke(); }
};
#else
class SdlRenderer;
class SdlWindow;
#endif

class AppHost : public HarnessHost {
public:
    AppHost(engine::Engine& e, SdlRenderer* r, engine::NullAudio* a, SdlWindow* w) : eng_(e), sdl_(r), audio_(a), win_(w) {}
    engine::Engine& engine() override { return eng_; }
    void StepFrame() override {
#if TESSERA_HAVE_BACKENDS
        if (win_) {
            // In a window a script plays in real time, so one can watch it and drive it from outside.
            win_->Pump(eng_, 0);
            next_ = std::max(next_, std::chrono::steady_clock::now());
            next_ += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next_);
        }
#endif
        eng_.Step(Harness::kFrame);
#if TESSERA_HAVE_BACKENDS
        OpenAudioAfterFirstFrame();
#endif
    }
    bool Screenshot(const std::string& file, std::string& error) override {
#if TESSERA_HAVE_BACKENDS
        if (sdl_) {
            sdl_->RequestScreenshot(file);
            eng_.Render(true);
            if (sdl_->lastScreenshotOk()) return true;
            error = "cannot write " + file;
            return false;
        }
#endif
        error = "no renderer that can take screenshots";
        return false;
    }
    engine::NullAudio* audio() override { return audio_; }

private:
    engine::Engine& eng_;
    [[maybe_unused]] SdlRenderer* sdl_;
    engine::NullAudio* audio_;
    [[maybe_unused]] SdlWindow* win_;
    std::chrono::steady_clock::time_point next_{};
};

#if TESSERA_HAVE_BACKENDS
// Draws only when a frame changed something; otherwise sleeps in the event wait until
// input arrives or a timed task is due, so an idle screen costs next to no CPU.
// For the start-up benchmark: the wall-clock time of the first presented frame, written once
// to the file named by TESSERA_FIRST_FRAME_FILE (nothing happens without it).
void NoteFirstFrame() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* path = std::getenv("TESSERA_FIRST_FRAME_FILE");
    if (!path || !*path) return;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%lld\n", static_cast<long long>(ms));
        std::fclose(f);
    }
}

// The window where the player left it, else a first one that fits the work area at the
// display's scale; its icon is the desktop icon's own picture.
std::unique_ptr<SdlWindow> OpenGameWindow() {
    if (!engine::backends::InitSdlVideo(false)) return nullptr;
    std::vector<WindowRect> usable;
    for (const auto& b : SdlWindow::UsableBounds()) usable.push_back({b[0], b[1], b[2], b[3]});
    const WindowRect first = FirstWindow(usable.empty() ? WindowRect{0, 0, 1366, 768} : usable.front(), SdlWindow::DisplayScale());
    const auto text = platform::Files::ReadAllText(PlacementFile());
    const WindowRect r = (text ? ReadPlacement(*text, usable) : std::nullopt).value_or(first);
    auto win = SdlWindow::CreateAt(kAppName, r.x, r.y, r.w, r.h);
    if (!win) return nullptr;
    const std::string root = engine::Resources::Root();
    const std::string icon = "/icons/hicolor/256x256/apps/" + platform::SystemInfo::PackageIdentifier() + ".png";
    bool shown = false;
    for (const char* up : {"/../..", "/.."}) {
        if (platform::Files::Exists(root + up + icon)) shown = win->SetIconFromPng(root + up + icon);
        if (shown) break;
    }
    if (!shown) platform::Log::Info("[Window] no icon picture found beside the game's data");
    return win;
}

// Where the window was, for the next start.
void RememberWindow(const SdlWindow& win) {
    if (auto p = win.Placement()) platform::Files::WriteAllTextAtomic(PlacementFile(), WritePlacement({(*p)[0], (*p)[1], (*p)[2], (*p)[3]}));
}

void WindowLoop(engine::Engine& eng, SdlWindow& win) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    constexpr double kFrameSeconds = 1.0 / 60;
    // A slow heartbeat for logic that polls in Update (the coin counter's catch-up, the tip's
    // width). Whatever changes the screen wakes the loop by itself (input, a due task, an
    // animation, a scene still starting), so the heartbeat can be rare: an idle menu then
    // costs no measurable CPU.
    constexpr double kMaxIdleSeconds = 5.0;
    engine::IRenderer* renderer = eng.renderer();
    while (true) {
        // A hidden window draws nothing: the renderer is taken away until it shows again.
        if (win.visible() != (eng.renderer() != nullptr)) eng.SetRenderer(win.visible() ? renderer : nullptr);
        int timeoutMs = static_cast<int>(std::ceil(eng.SecondsUntilNextFrame(win.visible(), kMaxIdleSeconds) * 1000));
        if (!win.Pump(eng, timeoutMs)) break;
        auto frameStart = clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        bool drew = eng.Step(static_cast<float>(std::min(dt, 0.1)));
        if (drew) {
            NoteFirstFrame();
            OpenAudioAfterFirstFrame();
        }
        // With vsync the present already waits; without it (a virtual display) keep to 60 Hz.
        double spent = std::chrono::duration<double>(clock::now() - frameStart).count();
        if (drew && spent < kFrameSeconds * 0.5)
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds - spent));
    }
}
#endif

}  // namespace

const Options& CurrentOptions() { return g_options; }
void SetCurrentOptions(const Options& o) { g_options = o; }

std::string LoadFirstScene(engine::Engine& eng) {
    RegisterDemoScene(eng);
    RegisterMainScene(eng);
    RegisterMakeScene(eng);
    if (!eng.HasScene(kGameScene)) RegisterGameScene(eng);
    // A level named on the command line opens directly; one that cannot be opened is a
    // mistake on the command line, reported to the caller, while the game starts as usual (a
    // page cannot exit, so the browser plays on).
    std::string error;
    if (!g_options.play.empty() || !g_options.playText.empty()) {
        bool ok = !g_options.play.empty() ? StartPlay(eng, g_options.play, error) : StartPlayText(eng, g_options.playText, error);
        if (ok) return {};
        platform::Log::Error(error);
    }
    std::string first = !g_options.scene.empty() ? g_options.scene : eng.HasScene("Main") ? "Main" : kDemoScene;
    if (!eng.HasScene(first)) {
        error = "no scene " + first + " (there are Main, Game and Demo)";
        platform::Log::Error(error + "; starting the demo");
        first = kDemoScene;
    }
    eng.LoadScene(first);
    return error;
}

void RegisterHarnessCommands() {
    RegisterSaveCommands();
    RegisterAdsCommands();
    play::RegisterPlayCommands();
    make::RegisterMakeCommands();
}

namespace {
// The files the game itself makes in its data folder: the save with its backup, temporary
// files and kept-aside copies, the analytics sink and its previous file, the lock file, the
// window's last place.
bool IsGameFile(const fs::path& entry) {
    std::error_code ec;
    const auto st = fs::symlink_status(entry, ec);
    if (ec || fs::is_directory(st)) return false;
    const std::string name = entry.filename().string();
    const std::string save = fs::path(Tovrel::DataBase::SavePath()).filename().string(), bak = save + ".bak";
    const std::string sink = platform::analytics::Analytics::kFileName;
    const std::string window = fs::path(PlacementFile()).filename().string();
    auto starts = [&](const std::string& p) { return name.rfind(p, 0) == 0; };
    return name == save || name == bak || starts(save + ".corrupt-") || starts(bak + ".corrupt-") ||
           platform::Files::IsTemporaryOf(name, save) || platform::Files::IsTemporaryOf(name, bak) || name == sink ||
           name == sink + std::string(".1") || name == platform::Files::kLockFileName || name == window ||
           platform::Files::IsTemporaryOf(name, window);
}
}  // namespace

bool ClearGameData(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        error = dir + " is not a folder";
        return false;
    }
    // Only a folder of the game's own: anything else in it (a home folder given by mistake)
    // is the player's, and nothing is removed.
    std::vector<fs::path> own;
    std::vector<std::string> others;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (IsGameFile(it->path())) own.push_back(it->path());
        else others.push_back(it->path().filename().string());
    }
    if (ec) {
        error = "cannot read " + dir + ": " + ec.message();
        return false;
    }
    if (!others.empty()) {
        std::sort(others.begin(), others.end());
        error = dir + " holds more than the game's files (" + others[0] + (others.size() > 1 ? " and " + std::to_string(others.size() - 1) + " more" : "") +
                "); it is left as it is";
        return false;
    }
    // A game playing on this folder keeps its files.
    platform::Files::SetPersistentDataPath(dir);
    if (platform::Files::LockDataFolder() == platform::Files::LockState::Held) {
        error = "another game is using " + dir + "; it is left as it is";
        return false;
    }
    for (const fs::path& f : own) {
        if (f.filename() == platform::Files::kLockFileName) continue;  // held by this game now
        if (!fs::remove(f, ec) && ec) {
            error = "cannot remove " + f.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ParseOptions(args, error);
    // GNU conventions: help and version on standard output with status 0; a usage error is
    // one line and a pointer to --help on standard error, status 2.
    if (!parsed) {
        std::fprintf(stderr, "tessera: %s (try 'tessera --help')\n", error.c_str());
        return 2;
    }
    if (parsed->help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (parsed->version) {
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    }
    g_options = *parsed;
    const Options& o = g_options;

    if (!o.dataDir.empty()) {
        if (o.freshData && !ClearGameData(o.dataDir, error)) {
            std::fprintf(stderr, "tessera: --fresh-data: %s\n", error.c_str());
            return 2;
        }
        platform::Files::SetPersistentDataPath(o.dataDir);
    }
    engine::Resources::SetRoot(engine::Resources::Locate(argc > 0 ? argv[0] : "tessera"));
    if (o.seed) platform::Random::Seed(*o.seed);
    if (!o.clock.empty()) platform::Clock::SetFixed(o.clock);

    engine::Engine eng;
    engine::NullRenderer nullRenderer;
    engine::NullAudio nullAudio;
    engine::NullAudio* recorder = &nullAudio;
    SdlRenderer* sdl = nullptr;
    SdlWindow* window = nullptr;
#if TESSERA_HAVE_BACKENDS
    std::unique_ptr<SdlWindow> win;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<engine::backends::SdlAudio> sdlAudio;
    AppEventsBridge bridge;
    platform::SetNumberFormatter(std::make_unique<engine::backends::IcuNumberFormatter>());
    if (o.headless) {
        engine::backends::InitSdlVideo(true);
        renderer = SdlRenderer::Offscreen(static_cast<int>(engine::Engine::kDesignWidth),
                                          static_cast<int>(engine::Engine::kDesignHeight));
    } else {
        win = OpenGameWindow();
        if (!win) {
            std::fprintf(stderr, "tessera: no window could be opened (try --headless)\n");
            return 1;
        }
        renderer = SdlRenderer::ForWindow(win->handle(), true, SdlRenderer::PathFromEnvironment());
        if (!renderer) return 1;
        win->SetRenderer(renderer.get());
        win->SetListener(&bridge);
        sdlAudio = std::make_unique<engine::backends::SdlAudio>(engine::backends::SdlAudio::Deferred{});
        g_deferredAudio = sdlAudio.get();
        recorder = sdlAudio.get();
        window = win.get();
    }
    sdl = renderer.get();
    if (sdl) eng.SetRenderer(sdl);
    else eng.SetRenderer(&nullRenderer);
#else
    eng.SetRenderer(&nullRenderer);
    if (!o.headless) platform::Log::Warning("built without the SDL backends: running headless");
#endif
    eng.SetAudio(recorder);
    // Headless, nobody sees a frame: draw only when a screenshot is taken.
    if (o.headless) eng.drawOnStep = false;
    // A script's expect-log also sees what was logged while the first scene loaded.
    std::vector<std::string> early;
    int earlyListener = o.script.empty() ? 0 : platform::Log::AddListener([&early](platform::LogLevel, const std::string& m) {
        early.push_back(m);
    });
    std::string startError = LoadFirstScene(eng);
    if (earlyListener) platform::Log::RemoveListener(earlyListener);
    if (!startError.empty()) {
        std::fprintf(stderr, "tessera: %s\n", startError.c_str());
        return 2;
    }

    int status = 0;
    if (!o.script.empty()) {
        RegisterHarnessCommands();
        AppHost host(eng, sdl, recorder, window);
        Harness harness(host, o.screenshotDir);
        harness.AddLogLines(early);
        status = harness.RunFile(o.script);
    } else if (o.headless || !window) {
        for (int f = 0; f < 120; ++f) eng.Step(Harness::kFrame);
    } else {
#if TESSERA_HAVE_BACKENDS
        WindowLoop(eng, *window);
        RememberWindow(*window);
#endif
    }
    // Leaving the program is the last chance to write what must survive.
    engine::AppEvents::SaveRequested().Invoke();
    return status;
}

}  // namespace app
