// Device input to engine pointers: own ids per finger, the mouse apart, and presses whose
// release can no longer arrive released where they were.
#include <gtest/gtest.h>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/backends/PointerRouter.h"

using engine::Vec2;
using engine::backends::PointerRouter;

namespace {

struct Recorder : engine::ComponentT<Recorder>, engine::IPointerDownHandler, engine::IPointerUpHandler,
                  engine::IDragHandler {
    struct Ev {
        char kind;
        int id;
        Vec2 pos;
    };
    std::vector<Ev> events;
    void OnPointerDown(const engine::PointerEvent& e) override { events.push_back({'d', e.pointerId, e.position}); }
    void OnPointerUp(const engine::PointerEvent& e) override { events.push_back({'u', e.pointerId, e.position}); }
    void OnDrag(const engine::PointerEvent& e) override { events.push_back({'m', e.pointerId, e.position}); }
    bool IsRaycastTarget() const override { return true; }
};

class BackendsPointers : public ::testing::Test {
protected:
    void SetUp() override {
        auto n = std::make_unique<engine::Node>("Pad");
        n->StretchToParent();
        rec = n->AddComponent<Recorder>();
        eng.AddRoot(std::move(n));
        eng.Step(0.016f);
    }
    std::string Trace() {
        std::string s;
        for (auto& e : rec->events) s += std::string(1, e.kind) + std::to_string(e.id) + " ";
        return s;
    }
    engine::Engine eng;
    Recorder* rec = nullptr;
};

}  // namespace

TEST_F(BackendsPointers, FingersGetOwnIdsAndTheMouseStaysApart) {
    PointerRouter r(eng);
    r.FingerDown(7, 100, {100, 100});
    r.FingerDown(7, 200, {300, 300});
    r.MouseDown({500, 500});
    eng.Step(0.016f);
    EXPECT_EQ(Trace(), "d1 d2 d0 ");
    r.FingerUp(7, 100, {110, 110});
    eng.Step(0.016f);
    // A new finger takes the lowest free id again.
    r.FingerDown(9, 300, {50, 50});
    eng.Step(0.016f);
    EXPECT_EQ(Trace(), "d1 d2 d0 u1 d1 ");
    EXPECT_EQ(r.down(), 3);
    // Moves of unknown fingers and of an unpressed mouse are nothing.
    rec->events.clear();
    r.FingerMove(7, 999, {1, 1});
    r.FingerUp(7, 999, {1, 1});
    r.MouseUp({1, 1});
    r.MouseUp({1, 1});
    eng.Step(0.016f);
    EXPECT_EQ(Trace(), "u0 ");
}

TEST_F(BackendsPointers, LostPointersAreReleasedAtTheirLastPosition) {
    PointerRouter r(eng);
    r.FingerDown(1, 1, {100, 100});
    r.FingerMove(1, 1, {200, 250});
    r.MouseDown({400, 400});
    r.MouseMove({420, 430});
    eng.Step(0.016f);
    rec->events.clear();
    r.ReleaseAll();  // focus lost
    eng.Step(0.016f);
    ASSERT_EQ(rec->events.size(), 2u);
    for (auto& e : rec->events) {
        EXPECT_EQ(e.kind, 'u');
        Vec2 want = e.id == 0 ? Vec2{420, 430} : Vec2{200, 250};
        EXPECT_EQ(e.pos, want) << e.id;
    }
    EXPECT_EQ(r.down(), 0);
    EXPECT_FALSE(eng.HasPointerDown());
    // A finger pressed again without its release first ends the old press.
    r.FingerDown(1, 1, {10, 10});
    r.FingerDown(1, 1, {20, 20});
    eng.Step(0.016f);
    EXPECT_EQ(Trace(), "u0 u1 d1 u1 d1 ");
}
