// Turns device input into engine pointers: the mouse is pointer 0, each touch finger gets
// the lowest free id from 1 while it is down. A press whose release is lost (focus gone,
// a finger pressed again without lifting) is released at its last position first, so the
// game never keeps a pointer that no longer exists. Free of SDL: the window feeds it.
#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace engine::backends {

class PointerRouter {
public:
    static constexpr int kMousePointer = 0;
    explicit PointerRouter(Engine& eng) : eng_(eng) {}

    void MouseDown(Vec2 design);
    void MouseMove(Vec2 design);  // ignored while the button is up
    void MouseUp(Vec2 design);
    void FingerDown(int64_t device, int64_t finger, Vec2 design);
    void FingerMove(int64_t device, int64_t finger, Vec2 design);
    void FingerUp(int64_t device, int64_t finger, Vec2 design);
    // Focus or visibility lost: every pointer down is released where it last was.
    void ReleaseAll();

    int down() const { return static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0); }

private:
    int FreeId() const;
    Engine& eng_;
    bool mouseDown_ = false;
    std::map<std::pair<int64_t, int64_t>, int> fingers_;
};

}  // namespace engine::backends
