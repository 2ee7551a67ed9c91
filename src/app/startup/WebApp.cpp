// The game in the browser: the page's query becomes the command line (script, fresh, clock,
// seed, play), the data folder is the browser's IndexedDB, and the page's WebGL, canvas text,
// Web Audio and pointer events are the backends. A query that changes data (fresh, script,
// clock, seed) plays on a throwaway folder in memory that never reaches IndexedDB: a link
// cannot erase or rewrite the player's progress. With a script the harness plays it at once,
// game time stepped at 1/60 s as fast as the page allows, and its closing line goes to the
// console and to the page title; then, as without one, the page plays in real time.
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/App.h"
#include "app/scenes/GameScene.h"
#include "app/harness/Harness.h"
#include "app/harness/PlayCommands.h"
#include "app/harness/PointerDriver.h"
#include "content/LevelDataManager.h"
#include "data/DataBase.h"
#include "data/Global.h"
#include "i18n/Tips.h"
#include "screens/Back.h"
#include "screens/ContinuePanel.h"
#include "screens/ScreenUtil.h"
#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/backends/web/WebAudio.h"
#include "engine/backends/web/WebPage.h"
#include "engine/backends/web/WebRenderer.h"
#include "i18n/I18N.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/SystemInfo.h"

extern "C" {
void tessera_files_mount(const char* path, void (*then)());
void tessera_files_flush();
void tessera_files_persist();
void tessera_harness_done(const char* summary, int status);
void tessera_page_language(char* out, int max);
int tessera_open_url(const char* url);
void tessera_text_want_cjk(int cjk, int japanese);
void tessera_page_first_frame();
void tessera_page_failed(const char* why);
void tessera_page_notice(const char* text);
void tessera_number_integer(double value, const char* tag, int sign, char* out, int max);
void tessera_number_percent(double value, int digits, const char* tag, char* out, int max);
}

namespace app {
namespace {

using engine::backends::WebAudio;
using engine::backends::WebPage;
using engine::backends::WebRenderer;

constexpr const char* kDataDir = "/tessera-data";
constexpr const char* kScratchDir = "/tessera-scratch";

// Options that make a run repeatable or empty its data are for tests and links to a moment
// of play, never for the player's own save.
bool ThrowawayData(const Options& o) { return o.freshData || !o.script.empty() || !o.clock.empty() || o.seed.has_value(); }
bool g_storageFailed = false;  // IndexedDB refused to read or to keep the data this run
bool g_storageTold = false;

struct WebApp {
    engine::Engine eng;
    std::unique_ptr<WebRenderer> renderer;
    WebAudio audio;
    engine::NullRenderer nullRenderer;
};
WebApp* g_app = nullptr;

class PageHost : public HarnessHost {
public:
    explicit PageHost(WebApp& a) : app_(a) {}
    engine::Engine& engine() override { return app_.eng; }
    void StepFrame() override { app_.eng.Step(Harness::kFrame); }
    bool Screenshot(const std::string& file, std::string& error) override {
        if (!app_.renderer) {
            error = "no renderer that can take screenshots";
            return false;
        }
        app_.renderer->RequestScreenshot(file);
        app_.eng.Render(true);
        if (app_.renderer->lastScreenshotOk()) return true;
        error = "cannot take " + file;
        return false;
    }
    engine::NullAudio* audio() override { return &app_.audio; }
    bool ScreenshotsAreFiles() const override { return false; }  // the page keeps them by name

private:
    WebApp& app_;
};

// Digits, grouping and percent signs of the player's language, from the browser.
class PageNumbers : public platform::NumberFormatter {
public:
    std::string Integer(int64_t value, const std::string& tag, bool sign) override {
        char buf[128] = {};
        tessera_number_integer(static_cast<double>(value), tag.c_str(), sign ? 1 : 0, buf, sizeof buf);
        return buf;
    }
    std::string Percent(double percent, int fractionDigits, const std::string& tag) override {
        char buf[128] = {};
        tessera_number_percent(percent, fractionDigits, tag.c_str(), buf, sizeof buf);
        return buf;
    }
};

bool IsCjk(const std::string& lang) { return lang == "CN" || lang == "TW" || lang == "JA" || lang == "KO"; }

void UseBrowserServices() {
    char lang[64] = {};
    tessera_page_language(lang, sizeof lang);
    if (*lang) platform::SystemInfo::OverrideLanguage(platform::SystemInfo::FromLocale(lang));
    platform::SetNumberFormatter(std::make_unique<PageNumbers>());
    platform::SystemInfo::SetUrlOpener([](const std::string& url) { return tessera_open_url(url.c_str()) != 0; });
    // Every change to the data folder goes on to IndexedDB at once; the first one also asks
    // the browser to keep the data when space runs short.
    if (!ThrowawayData(CurrentOptions()))
        platform::Files::SetOnChanged([] {
            static bool asked = false;
            if (!asked) tessera_files_persist();
            asked = true;
            tessera_files_flush();
        });
    // The shipped CJK font is fetched only for a player who reads CJK; Japanese gets its forms.
    Tovrel::I18N::OnLanguageChanged().AddListener([](const std::string& lang) {
        tessera_text_want_cjk(IsCjk(lang), lang == "JA");
    });
}

int RunScript(WebApp& a, const std::vector<std::string>& early) {
    RegisterHarnessCommands();
    PageHost host(a);
    Harness harness(host);
    harness.out = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    harness.AddLogLines(early);
    int status = harness.RunFile(CurrentOptions().script);
    std::fflush(stdout);
    tessera_harness_done(harness.Summary().c_str(), status);
    return status;
}

// A ?play=B/P/L link on the player's own data: it opens only a level the player has unlocked,
// and an unfinished level is not dropped without asking (the continue offer comes first, and
// discarding there opens the linked level). Runs once the menu has started.
void OpenLink(const std::string& link) {
    int b = -1, p = -1, l = -1, end = 0;
    const bool parsed = std::sscanf(link.c_str(), "%d/%d/%d%n", &b, &p, &l, &end) == 3 &&
                        static_cast<size_t>(end) == link.size() && b >= 0 && p >= 0 && l >= 0;
    bool exists = false;
    if (parsed) {
        try {
            if (LevelDataManager* cat = LevelDataManager::Instance()) {
                cat->GetLevelInfo(b, p, l);
                exists = true;
            }
        } catch (const std::exception&) {
        }
    }
    Global& g = Global::Instance();
    std::string why;
    if (!parsed) why = "The link's level \"" + link + "\" is not BUNDLE/PACK/LEVEL (three numbers from 0).";
    else if (!exists) why = "The link's level " + link + " does not exist.";
    else if (l > g.GetPackUnlockLevelCnt(b, p)) why = "The link's level " + link + " is not unlocked yet.";
    if (!why.empty()) {
        platform::Log::Warning("[Page] " + why);
        tessera_page_notice(why.c_str());
        Tovrel::DataBase::ShowTip(Tovrel::tips::Text(Tovrel::tips::kLevelUnavailable));
        return;
    }
    auto play = [b, p, l] {
        Global& s = Global::Instance();
        s.SetSelBundle(b);
        s.SetSelPack(p);
        s.SetSelLevel(l);
        screens::SwitchScene(kGameScene);
    };
    if (auto data = g.GetLastLevelSaveData()) {
        using platform::json::Get;
        using platform::json::ToInt;
        const bool same = g.LastLevelDailyDate().empty() && ToInt(Get(*data, "bundle")).value_or(-1) == b &&
                          ToInt(Get(*data, "pack")).value_or(-1) == p && ToInt(Get(*data, "level")).value_or(-1) == l;
        if (!same) {
            // The menu has opened the continue offer for the unfinished level.
            ContinuePanel::AfterDiscard() = play;
            tessera_page_notice("You have an unfinished level: continue it, or discard it to play the linked level.");
            return;
        }
    }
    play();
}

// The desktop's tip for a save that cannot be written, once a run, as soon as a tip can show.
void TellStorageFailed(int triesLeft = 600) {
    g_storageFailed = true;
    if (g_storageTold || !g_app) return;
    if (Tovrel::DataBase::ShowTip(Tovrel::tips::Text("SaveFailed", "Progress can't be saved. Free up some storage space."))) {
        g_storageTold = true;
        WebPage::Get().Wake();
    } else if (triesLeft > 0) {
        g_app->eng.Post([triesLeft] { TellStorageFailed(triesLeft - 1); });
        WebPage::Get().Wake();
    }
}

void StartGame() {
    const Options& o = CurrentOptions();
    platform::Files::SetPersistentDataPath(ThrowawayData(o) ? kScratchDir : kDataDir);
    engine::Resources::SetRoot("/assets");
    if (o.seed) platform::Random::Seed(*o.seed);
    if (!o.clock.empty()) platform::Clock::SetFixed(o.clock);
    UseBrowserServices();

    g_app = new WebApp();
    WebApp& a = *g_app;
    a.renderer = WebRenderer::Create();
    if (!a.renderer) {
        tessera_page_failed("This browser cannot draw the game (it has no WebGL 2).");
        a.eng.SetRenderer(&a.nullRenderer);
    } else {
        a.eng.SetRenderer(a.renderer.get());
        a.renderer->barColor = a.eng.clearColor;  // the bars beside the canvas in the game's own navy
        a.renderer->onUnavailable = [] { tessera_page_failed("This browser cannot draw the game (it has no WebGL 2)."); };
    }
    a.eng.SetAudio(&a.audio);
    WebPage& page = WebPage::Get();
    page.Attach(a.eng, a.renderer.get());
    page.onFrameDrawn = [] {
        static bool first = true;
        if (first) tessera_page_first_frame();
        first = false;
    };
    if (!ThrowawayData(o)) page.onSaveNow = [] { tessera_files_flush(); };

    // A link to a level on the player's own data opens through the menu (see OpenLink).
    std::string link;
    if (!ThrowawayData(o) && !o.play.empty()) {
        link = o.play;
        Options withoutLink = o;
        withoutLink.play.clear();
        SetCurrentOptions(withoutLink);
    }
    std::vector<std::string> early;
    int listener = o.script.empty() ? 0 : platform::Log::AddListener([&early](platform::LogLevel, const std::string& m) {
        early.push_back(m);
    });
    // A script draws only for its screenshots, as a headless run does.
    if (!o.script.empty()) a.eng.drawOnStep = false;
    LoadFirstScene(a.eng);
    if (listener) platform::Log::RemoveListener(listener);
    if (!o.script.empty()) {
        RunScript(a, early);
        a.eng.drawOnStep = true;
        a.eng.RequestFullRedraw();
    }
    if (!link.empty()) a.eng.Post([link] { OpenLink(link); });
    page.Start();
    if (g_storageFailed) TellStorageFailed();
}

std::string Point(engine::Vec2 p) { return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]"; }

// Facts a test driver asks for while it plays through real pointer events.
std::string Query(const std::string& what) {
    if (!g_app) return "null";
    engine::Engine& eng = g_app->eng;
    std::string w = what;
    if (w == "stats") {
        WebPage& p = WebPage::Get();
        std::string s = "{\"frames\":" + std::to_string(p.framesDrawn()) + ",\"steps\":" + std::to_string(p.steps()) +
                        ",\"scene\":\"" + eng.activeScene() + "\",\"pending\":" + (eng.HasPendingWork() ? "true" : "false");
        if (g_app->renderer) {
            auto& lb = g_app->renderer->letterbox();
            s += ",\"letterbox\":{\"scale\":" + std::to_string(lb.scale) + ",\"offX\":" + std::to_string(lb.offX) +
                 ",\"offY\":" + std::to_string(lb.offY) + "}";
        }
        return s + "}";
    }
    // "node PATH": the centre and size of a shown node in design units, for a tap by touch.
    if (w.rfind("node ", 0) == 0) {
        engine::Node* n = eng.FindNode(w.substr(5), true);
        if (!n || !n->activeInHierarchy()) return "null";
        engine::Vec2 c[4];
        n->GetWorldCorners(c);
        float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
        for (auto& q : c) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
        return "{\"x\":" + std::to_string((x0 + x1) / 2) + ",\"y\":" + std::to_string((y0 + y1) / 2) +
               ",\"w\":" + std::to_string(x1 - x0) + ",\"h\":" + std::to_string(y1 - y0) + "}";
    }
    // The save file as it is in the data folder (what the next page load reads back).
    if (w == "save") {
        auto text = platform::Files::ReadAllText(Tovrel::DataBase::SavePath());
        return text ? *text : "null";
    }
    Arena* arena = play::FindArena(eng);
    if (!arena || !arena->activeLevelData) return "null";
    if (w == "pieces") {
        std::string s = "{\"completed\":" + std::string(arena->IsLevelCompleted() ? "true" : "false") + ",\"pieces\":[";
        const auto& shapes = arena->activeLevelData->Shapes();
        for (size_t k = 0; k < arena->nodes.shapeObjects.size() && k < shapes.size(); ++k) {
            const Arena::ShapeObject& piece = *arena->nodes.shapeObjects[k];
            CellPos anchor = shapes[k].Anchor();
            if (k) s += ",";
            s += "{\"index\":" + std::to_string(k) + ",\"onGrid\":" + (piece.isOnGrid ? "true" : "false") +
                 ",\"slot\":" + Point(play::SlotScreenPoint(piece)) + ",\"anchor\":[" + std::to_string(anchor.x) + "," +
                 std::to_string(anchor.y) + "],\"cell\":" + Point(play::CellScreenPoint(*arena, anchor)) + "}";
        }
        return s + "]}";
    }
    // "drop K X Y": where the finger holding piece K at (X, Y) must go for it to land on its
    // solution cell.
    if (w.rfind("drop ", 0) == 0) {
        int k = -1;
        float x = 0, y = 0;
        if (std::sscanf(w.c_str() + 5, "%d %f %f", &k, &x, &y) != 3 || k < 0 ||
            static_cast<size_t>(k) >= arena->nodes.shapeObjects.size())
            return "null";
        const auto& shapes = arena->activeLevelData->Shapes();
        return Point(play::FingerPointToDrop(*arena, *arena->nodes.shapeObjects[size_t(k)], {x, y}, shapes[size_t(k)].Anchor()));
    }
    return "null";
}

}  // namespace
}  // namespace app

extern "C" {
EMSCRIPTEN_KEEPALIVE void tessera_fonts_changed() {
    if (app::g_app && app::g_app->renderer) {
        app::g_app->renderer->DropTextCache();
        app::g_app->eng.RequestFullRedraw();
        engine::backends::WebPage::Get().Wake();
    }
}

// The browser's Back (a history entry taken): true when the game went back a step itself.
EMSCRIPTEN_KEEPALIVE int tessera_back() {
    if (!app::g_app) return 0;
    const bool handled = screens::GoBack();
    engine::backends::WebPage::Get().Wake();
    return handled ? 1 : 0;
}

// A key of the page: its name as the window backends give them (AppEvents::KeyPressed; empty
// for none) and the text it types (empty for none).
EMSCRIPTEN_KEEPALIVE void tessera_key(const char* name, const char* text) {
    if (!app::g_app) return;
    if (name && *name) engine::AppEvents::KeyPressed().Invoke(std::string(name));
    if (text && *text) engine::AppEvents::TextTyped().Invoke(std::string(text));
    engine::backends::WebPage::Get().Wake();
}

// IndexedDB refused the data (storage blocked, or over its quota).
EMSCRIPTEN_KEEPALIVE void tessera_storage_failed() {
    platform::Log::Error("[Files] the browser does not keep the saved data");
    app::TellStorageFailed();
}

EMSCRIPTEN_KEEPALIVE const char* tessera_query(const char* what) {
    static std::string result;
    result = app::Query(what ? what : "");
    return result.c_str();
}
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = app::ParseOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "tessera: %s\n", error.c_str());
        // A value from the address may be any length: the page shows its start.
        if (error.size() > 200) error = error.substr(0, 200) + "…";
        tessera_page_failed(("The page's parameters are not understood: " + error).c_str());
        return 2;
    }
    app::SetCurrentOptions(*parsed);
    if (app::ThrowawayData(*parsed)) {
        platform::Files::CreateDirectories(app::kScratchDir);
        app::StartGame();
        return 0;
    }
    // The saved data comes in from IndexedDB before anything reads it.
    tessera_files_mount(app::kDataDir, [] { app::StartGame(); });
    return 0;
}
#endif
