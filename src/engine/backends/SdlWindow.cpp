#include "engine/backends/SdlWindow.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdlib>

#include <cstdlib>
#include <string>

#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "engine/backends/SdlRenderer.h"
#include "platform/Log.h"

namespace engine::backends {

namespace {
// An environment variable set for a while, then put back as it was.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    void Restore() {
        if (done_) return;
        done_ = true;
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }
    ~ScopedEnv() { Restore(); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false, done_ = false;
};
}  // namespace

bool InitSdlVideo(bool headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Touches must not come back a second time as mouse events, nor the mouse as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keep the drag going when the pointer leaves the window while pressed.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // SDL opens the X input method at start, which reads the locale's whole compose table
    // (a fifth of the start in a UTF-8 locale) and may call an input-method server; the game
    // takes no typed text, so neither is wanted, for this process only.
    ScopedEnv composeFile("XCOMPOSEFILE", "/dev/null"), modifiers("XMODIFIERS", "@im=none");
    const int started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    composeFile.Restore();
    modifiers.Restore();
    if (started != 0) {
        platform::Log::Error(std::string("[Window] SDL video did not start: ") + SDL_GetError());
        return false;
    }
    // The game takes no typed text: without text input SDL does not pass every window
    // event through the system's input method.
    SDL_StopTextInput();
    return true;
}

bool RestartSdlVideo(const std::string& driver) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::Log::Error("[Window] SDL video did not start on " + driver + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int w, int h) {
    return CreateAt(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h);
}

std::unique_ptr<SdlWindow> SdlWindow::CreateAt(const std::string& title, int x, int y, int w, int h) {
    if (!InitSdlVideo(false)) return nullptr;
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    win->window_ = SDL_CreateWindow(title.c_str(), x, y, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!win->window_) {
        platform::Log::Error(std::string("[Window] cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(win->window_, 150, 200);
    SDL_SetEventFilter(&SdlWindow::EventFilter, win.get());
    SdlWindow* self = win.get();
    win->quitListener_ = AppEvents::QuitRequested().AddListener([self] { self->quit_ = true; });
    return win;
}

SdlWindow::~SdlWindow() {
    if (quitListener_) AppEvents::QuitRequested().RemoveListener(quitListener_);
    SDL_SetEventFilter(nullptr, nullptr);
    if (window_) SDL_DestroyWindow(window_);
}

KeyAction ActionForKey(int32_t sym, uint16_t mod) {
    const bool alt = (mod & KMOD_ALT) != 0, ctrl = (mod & KMOD_CTRL) != 0;
    if ((sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) && !alt && !ctrl) return KeyAction::Back;
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) return KeyAction::ToggleFullscreen;
    if (ctrl && sym == SDLK_q) return KeyAction::Quit;
    return KeyAction::None;
}

std::string KeyName(int32_t sym, uint16_t mod) {
    std::string name;
    if (sym >= SDLK_a && sym <= SDLK_z) name = std::string(1, static_cast<char>('a' + (sym - SDLK_a)));
    else if (sym >= SDLK_0 && sym <= SDLK_9) name = std::string(1, static_cast<char>('0' + (sym - SDLK_0)));
    else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) name = "return";
    else if (sym == SDLK_BACKSPACE) name = "backspace";
    else if (sym == SDLK_LEFT) name = "left";
    else if (sym == SDLK_RIGHT) name = "right";
    else if (sym == SDLK_UP) name = "up";
    else if (sym == SDLK_DOWN) name = "down";
    else if (sym == SDLK_SPACE) name = "space";
    else return {};
    if (mod & KMOD_SHIFT) name = "shift+" + name;
    if (mod & (KMOD_CTRL | KMOD_GUI)) name = "ctrl+" + name;
    return name;
}

std::vector<std::array<int, 4>> SdlWindow::UsableBounds() {
    std::vector<std::array<int, 4>> out;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

namespace {

// The desktop's own setting on X11: "Xft.dpi" in the resource database of the root window,
// which desktops set for their scale (SDL reads the monitor's size instead). 0 when unknown.
float XftDpi() {
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!x11) return 0;
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    using Resources = char* (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
    auto resources = reinterpret_cast<Resources>(dlsym(x11, "XResourceManagerString"));
    float dpi = 0;
    if (open && close && resources)
        if (void* dpy = open(nullptr)) {
            if (const char* db = resources(dpy)) {
                const std::string text(db);
                const size_t at = text.find("Xft.dpi:");
                if (at != std::string::npos) dpi = std::strtof(text.c_str() + at + 8, nullptr);
            }
            close(dpy);
        }
    dlclose(x11);
    return std::isfinite(dpi) && dpi > 0 ? dpi : 0;
}

}  // namespace

float SdlWindow::DisplayScale() {
    float ddpi = 0;
    if (std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11") ddpi = XftDpi();
    if (!(ddpi > 0) && (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0))) return 1;
    // A physical size read from the monitor gives odd values near 96: only whole steps of
    // scaling (and halves) are a scale the desktop asked for.
    const float s = std::round(ddpi / 96.0f * 2.0f) / 2.0f;
    return s >= 1 ? s : 1;
}

std::optional<std::array<int, 4>> SdlWindow::Placement() const {
    if (!window_) return std::nullopt;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return std::nullopt;
    std::array<int, 4> r{};
    SDL_GetWindowPosition(window_, &r[0], &r[1]);
    SDL_GetWindowSize(window_, &r[2], &r[3]);
    return r;
}

bool SdlWindow::SetIconFromPng(const std::string& file) {
    if (!window_) return false;
    // SDL_image is opened only here, as the renderer opens it for its pictures.
    using Load = SDL_Surface* (*)(const char*);
    static Load load = [] {
        void* h = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        return h ? reinterpret_cast<Load>(dlsym(h, "IMG_Load")) : nullptr;
    }();
    SDL_Surface* icon = load ? load(file.c_str()) : nullptr;
    if (!icon) return false;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

bool SdlWindow::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        platform::Log::Warning(std::string("[Window] cannot switch full screen: ") + SDL_GetError());
}

int SdlWindow::EventFilter(void* self, SDL_Event* e) {
    auto* w = static_cast<SdlWindow*>(self);
    switch (e->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
        case SDL_APP_LOWMEMORY:
            // The OS may freeze or kill the process right after this returns. On desktops the
            // filter runs on the main thread; on Android SDL calls it from the activity's thread.
            if (w && w->listener_) w->listener_->OnSaveRequested();
            break;
        default: break;
    }
    return 1;  // keep every event for the loop
}

Vec2 SdlWindow::ToDesign(float x, float y) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Letterbox lb;
    if (renderer_) {
        pw = renderer_->outputWidth();
        ph = renderer_->outputHeight();
        lb = renderer_->letterbox();
    } else {
        SDL_GL_GetDrawableSize(window_, &pw, &ph);
        lb = Letterbox::Fit(pw, ph);
    }
    return lb.ToDesign(PointsToPixels({x, y}, ww, wh, pw, ph));
}

PointerRouter& SdlWindow::Router(Engine& eng) {
    if (!router_ || routerEngine_ != &eng) {
        router_ = std::make_unique<PointerRouter>(eng);
        routerEngine_ = &eng;
    }
    return *router_;
}

void SdlWindow::Handle(Engine& eng, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;  // a held key acts once
            switch (ActionForKey(e.key.keysym.sym, e.key.keysym.mod)) {
                case KeyAction::Back: AppEvents::BackRequested().Invoke(); break;
                case KeyAction::ToggleFullscreen: ToggleFullscreen(); break;
                case KeyAction::Quit: quit_ = true; break;
                case KeyAction::None:
                    if (std::string name = KeyName(e.key.keysym.sym, e.key.keysym.mod); !name.empty())
                        AppEvents::KeyPressed().Invoke(name);
                    break;
            }
            break;
        case SDL_TEXTINPUT: AppEvents::TextTyped().Invoke(std::string(e.text.text)); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Router(eng).ReleaseAll();
                    if (focused_ && listener_) listener_->OnFocusChanged(false);
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!focused_ && listener_) listener_->OnFocusChanged(true);
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    Router(eng).ReleaseAll();
                    if (visible_ && listener_) listener_->OnVisibilityChanged(false);
                    visible_ = false;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_EXPOSED:
                    if (!visible_ && listener_) listener_->OnVisibilityChanged(true);
                    visible_ = true;
                    // What the window showed may be damaged: repaint all of it, not a region.
                    eng.RequestFullRedraw();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    if (renderer_) renderer_->UpdateOutputSize();
                    eng.RequestFullRedraw();
                    break;
                default: break;
            }
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            Router(eng).ReleaseAll();
            if (visible_ && listener_) listener_->OnVisibilityChanged(false);
            visible_ = false;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (!visible_ && listener_) listener_->OnVisibilityChanged(true);
            visible_ = true;
            eng.RequestFullRedraw();
            break;
        // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID: those are skipped.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Router(eng).MouseDown(ToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Router(eng).MouseMove(ToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Router(eng).MouseUp(ToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            Vec2 pos = ToDesign(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            auto dev = static_cast<int64_t>(e.tfinger.touchId);
            auto finger = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) Router(eng).FingerDown(dev, finger, pos);
            else if (e.type == SDL_FINGERMOTION) Router(eng).FingerMove(dev, finger, pos);
            else Router(eng).FingerUp(dev, finger, pos);
            break;
        }
        default: break;
    }
}

bool SdlWindow::Pump(Engine& eng, int timeoutMs) {
    SDL_Event e;
    bool have = timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) != 0 : SDL_PollEvent(&e) != 0;
    // The window system was asked once for what is pending; what arrives while this frame's
    // events are handled waits for the next frame rather than costing a round trip each.
    while (have) {
        Handle(eng, e);
        have = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    }
    return !quit_;
}

}  // namespace engine::backends
