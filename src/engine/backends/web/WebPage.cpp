/*
 * Turns the browser's callbacks into engine input and engine steps. The page calls the exported
 * functions, which reach the one WebPage; it passes the event on and usually calls Wake. A frame
 * steps the engine, and Schedule then asks for another frame or sets a timer that will. Attach
 * comes before Start, because a frame without an engine returns without scheduling another.
 */
#if defined(__EMSCRIPTEN__)
#include "engine/backends/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "engine/backends/web/WebRenderer.h"

extern "C" {
void tessera_page_install();

EMSCRIPTEN_KEEPALIVE void tessera_pointer(int kind, int id, float x, float y) {
    engine::backends::WebPage::Get().OnPointer(kind, id, x, y);
}
EMSCRIPTEN_KEEPALIVE void tessera_resize(int w, int h) { engine::backends::WebPage::Get().OnResize(w, h); }
EMSCRIPTEN_KEEPALIVE void tessera_lifecycle(int state) { engine::backends::WebPage::Get().OnLifecycle(state); }
}

namespace engine::backends {

namespace {
constexpr double kMaxIdleSeconds = 5.0;  // a slow heartbeat for logic that polls in Update, as on the desktop
}

WebPage& WebPage::Get() {
    static WebPage page;
    return page;
}

void WebPage::Attach(Engine& eng, WebRenderer* renderer) {
    eng_ = &eng;
    renderer_ = renderer;
    router_ = std::make_unique<PointerRouter>(eng);
    tessera_page_install();
}

void WebPage::Start() {
    running_ = true;
    Wake();
}

void WebPage::Wake() {
    // Wakes before Start are dropped, and several before the next frame fold into one request.
    if (!running_ || frameAsked_) return;
    frameAsked_ = true;
    emscripten_request_animation_frame(&WebPage::FrameCallback, this);
}

int WebPage::FrameCallback(double now, void* self) {
    static_cast<WebPage*>(self)->Frame(now);
    return 0;  // one frame per request
}

void WebPage::TimerCallback(void* self) {
    auto* p = static_cast<WebPage*>(self);
    p->timer_ = 0;
    p->Wake();
}

void WebPage::Frame(double nowMs) {
    // Cleared before the step, so a Wake made during it can ask for the next frame.
    frameAsked_ = false;
    if (!eng_) return;
    // With no earlier time the step counts as 1/60 s. A gap of 3000 ms gives 3, which the clamp
    // below cuts to 0.1.
    double dt = last_ > 0 ? (nowMs - last_) / 1000 : 1.0 / 60;
    last_ = nowMs;
    ++steps_;
    bool drew = eng_->Step(static_cast<float>(std::clamp(dt, 0.0, 0.1)));
    if (drew) {
        ++framesDrawn_;
        if (onFrameDrawn) onFrameDrawn();
    }
    Schedule();
}

void WebPage::Schedule() {
    // A frame may have come from input while the timer was still running; dropping it keeps one
    // timer at most.
    if (timer_) {
        emscripten_clear_timeout(timer_);
        timer_ = 0;
    }
    double wake = eng_->SecondsUntilNextFrame(visible_, kMaxIdleSeconds);
    if (wake <= 0) {
        Wake();
        return;
    }
    // Asleep until input wakes us, or a timed task is due (or the heartbeat).
    timer_ = emscripten_set_timeout(&WebPage::TimerCallback, wake * 1000, this);
}

void WebPage::OnPointer(int kind, int id, float x, float y) {
    if (!eng_ || !renderer_) return;
    Vec2 design = renderer_->letterbox().ToDesign({x, y});
    // The mouse comes as id -1; fingers and pens by the page's pointer id.
    if (id < 0) {
        if (kind == 0) router_->MouseDown(design);
        else if (kind == 1) router_->MouseMove(design);
        else router_->MouseUp(design);
    } else {
        if (kind == 0) router_->FingerDown(0, id, design);
        else if (kind == 1) router_->FingerMove(0, id, design);
        else router_->FingerUp(0, id, design);
    }
    Wake();
}

void WebPage::OnResize(int w, int h) {
    if (!renderer_ || !eng_) return;
    if (w == renderer_->outputWidth() && h == renderer_->outputHeight()) return;
    renderer_->SetOutputSize(w, h);
    // 44 CSS pixels for a finger, in design units at this size.
    const float cssPerUnit = renderer_->letterbox().scale / static_cast<float>(std::max(0.5, emscripten_get_device_pixel_ratio()));
    eng_->minTouchSize = cssPerUnit > 0 ? 44.0f / cssPerUnit : 0;
    eng_->RequestFullRedraw();
    Wake();
}

void WebPage::OnLifecycle(int state) {
    if (!eng_) return;
    if (state == 1) {
        if (visible_) return;
        visible_ = true;
        AppEvents::FocusChanged().Invoke(true);
        AppEvents::VisibilityChanged().Invoke(true);
        // Forgets the time before hiding, so the next step does not count the time away.
        last_ = 0;
        eng_->RequestFullRedraw();
        Wake();
        return;
    }
    // Hidden, or being left: nothing stays held, the game pauses and writes what it must.
    if (router_) router_->ReleaseAll();
    if (visible_) {
        visible_ = false;
        AppEvents::FocusChanged().Invoke(false);
        AppEvents::VisibilityChanged().Invoke(false);
    }
    // Outside the test above: a page hidden and then left saves both times, but announces the
    // change once.
    AppEvents::SaveRequested().Invoke();
    if (onSaveNow) onSaveNow();
}

}  // namespace engine::backends
#endif
