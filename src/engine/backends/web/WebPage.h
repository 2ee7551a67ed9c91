// The page around the game: the canvas's pointer events as engine pointers (the mouse is
// pointer 0, each finger a pointer of its own), its size, the page's lifecycle, and the frame
// loop. Frames are asked of the browser only while something changes or animates; an idle
// page sleeps until input comes or a timed task is due, and draws nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/backends/PointerRouter.h"

namespace engine {
class Engine;
}

namespace engine::backends {

class WebRenderer;

class WebPage {
public:
    static WebPage& Get();
    // Hooks the page's events to the engine; the renderer maps canvas pixels to design units.
    void Attach(Engine& eng, WebRenderer* renderer);
    // Runs the frame loop from now on (returns at once; the browser calls back).
    void Start();
    // Something happened: make sure a frame comes.
    void Wake();

    // Called for the page's events (from the exported tessera_* functions).
    void OnPointer(int kind, int id, float x, float y);
    void OnResize(int w, int h);
    void OnLifecycle(int state);  // 0 hidden, 1 shown again, 2 the page is being left

    // After every frame that drew (the first one hides the loading bar).
    std::function<void()> onFrameDrawn;
    // The page goes to the background or away: what must survive is written and flushed.
    std::function<void()> onSaveNow;

    bool visible() const { return visible_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    uint64_t steps() const { return steps_; }

private:
    static int FrameCallback(double now, void* self);
    static void TimerCallback(void* self);
    void Frame(double nowMs);
    void Schedule();
    Engine* eng_ = nullptr;
    WebRenderer* renderer_ = nullptr;
    std::unique_ptr<PointerRouter> router_;
    bool running_ = false;
    bool frameAsked_ = false;
    long timer_ = 0;
    double last_ = 0;
    bool visible_ = true;
    uint64_t framesDrawn_ = 0, steps_ = 0;
};

}  // namespace engine::backends
