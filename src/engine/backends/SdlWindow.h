// The SDL2 window: a resizable portrait window (high-DPI drawable), its events turned
// into engine pointers, and the app's focus, visibility and lifecycle reported through
// a listener. Mouse and every touch finger are pointers with ids of their own; touches
// produce no second, synthetic mouse pointer. A pointer whose release can no longer come
// (focus lost) is released at its last position, so nothing stays stuck to a lost finger.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/backends/PointerRouter.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::backends {

class SdlRenderer;

// Starts SDL's video and event subsystems; headless uses the dummy video driver, which
// needs no display. Safe to call more than once.
bool InitSdlVideo(bool headless);
// Starts SDL's video again on the named driver ("offscreen": windows without a display whose
// OpenGL is EGL's; "dummy": none). Tests use it; false and a log line when SDL refuses.
bool RestartSdlVideo(const std::string& driver);

class AppListener {
public:
    virtual ~AppListener() = default;
    virtual void OnFocusChanged(bool focused) {}
    virtual void OnVisibilityChanged(bool visible) {}
    // Called from SDL's event filter as the app goes to the background or is being ended,
    // where a phone still gives it time: write what must be saved before returning. On
    // Android this runs on the activity's thread, not the game's.
    virtual void OnSaveRequested() {}
};

// What a key press means to the window: Escape and the phone's back key are the game's Back,
// F11 and Alt+Enter switch full screen, Ctrl+Q quits.
enum class KeyAction { None, Back, ToggleFullscreen, Quit };
KeyAction ActionForKey(int32_t sym, uint16_t mod);
// The name AppEvents::KeyPressed gives a key ("ctrl+z", "return"); empty for keys it does not name.
std::string KeyName(int32_t sym, uint16_t mod);

class SdlWindow {
public:
    static constexpr int kDefaultWidth = 450, kDefaultHeight = 800;
    // The window starts hidden; the renderer shows it once it knows how it draws.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int w = kDefaultWidth, int h = kDefaultHeight);
    // The same at a position on the desktop (of the client area, as Placement reports it).
    static std::unique_ptr<SdlWindow> CreateAt(const std::string& title, int x, int y, int w, int h);
    // The screens' work areas (without panels and docks), in desktop points: x, y, w, h each.
    // Needs SDL's video (InitSdlVideo).
    static std::vector<std::array<int, 4>> UsableBounds();
    // The first screen's scale against 96 dots an inch (Xft.dpi on X11), 1 when unknown.
    static float DisplayScale();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    // The renderer whose letterbox maps window points to design units.
    void SetRenderer(SdlRenderer* r) { renderer_ = r; }
    void SetListener(AppListener* l) { listener_ = l; }

    // Hands every pending event to the engine, waiting up to timeoutMs for the first one
    // (0: do not wait). Returns false once the window was asked to close.
    bool Pump(Engine& eng, int timeoutMs);
    // One event, as Pump handles it (tests feed events through here).
    void Handle(Engine& eng, const SDL_Event& e);
    bool quitRequested() const { return quit_; }
    // Full screen on the desktop's own resolution, or back to the window as it was.
    void ToggleFullscreen();
    bool fullscreen() const;
    // Where the window is and how big, as x, y, w, h; none while full screen, maximised or
    // minimised, when it is not where the player put it.
    std::optional<std::array<int, 4>> Placement() const;
    // The window's icon from a PNG (the desktop icon's own file); false when it cannot be read.
    bool SetIconFromPng(const std::string& file);
    bool visible() const { return visible_; }
    bool focused() const { return focused_; }

    // Window points -> design units, through the letterbox of the renderer's output.
    Vec2 ToDesign(float x, float y) const;
    int pointersDown() const { return router_ ? router_->down() : 0; }

private:
    SdlWindow() = default;
    static int EventFilter(void* self, SDL_Event* e);
    PointerRouter& Router(Engine& eng);
    SDL_Window* window_ = nullptr;
    SdlRenderer* renderer_ = nullptr;
    AppListener* listener_ = nullptr;
    bool quit_ = false;
    bool focused_ = true, visible_ = true;
    int quitListener_ = 0;
    std::unique_ptr<PointerRouter> router_;
    Engine* routerEngine_ = nullptr;
};

}  // namespace engine::backends
