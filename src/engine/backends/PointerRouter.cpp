/*
 * Forwards a move or release to the engine only when the matching press was forwarded before, so
 * stray events go no further. The state for this is mouseDown_ for the mouse and fingers_, which
 * maps a device and finger pair to its pointer id. A repeated press cancels the old one before the
 * new press is sent.
 */
#include "engine/backends/PointerRouter.h"

#include "engine/Engine.h"

namespace engine::backends {

void PointerRouter::MouseDown(Vec2 p) {
    if (mouseDown_) eng_.PointerCancel(kMousePointer);
    mouseDown_ = true;
    eng_.PointerDown(kMousePointer, p);
}

void PointerRouter::MouseMove(Vec2 p) {
    if (mouseDown_) eng_.PointerMove(kMousePointer, p);
}

void PointerRouter::MouseUp(Vec2 p) {
    if (!mouseDown_) return;
    mouseDown_ = false;
    eng_.PointerUp(kMousePointer, p);
}

// Tries ids upward until no finger holds one: with 1 and 3 taken it returns 2.
int PointerRouter::FreeId() const {
    for (int id = kMousePointer + 1;; ++id) {
        bool used = false;
        for (auto& [k, v] : fingers_) used |= v == id;
        if (!used) return id;
    }
}

void PointerRouter::FingerDown(int64_t device, int64_t finger, Vec2 p) {
    auto key = std::make_pair(device, finger);
    int id;
    if (auto it = fingers_.find(key); it != fingers_.end()) {
        id = it->second;
        // The finger keeps its id and its map entry, so the cancel must come before the new press.
        eng_.PointerCancel(id);
    } else {
        id = FreeId();
        fingers_[key] = id;
    }
    eng_.PointerDown(id, p);
}

void PointerRouter::FingerMove(int64_t device, int64_t finger, Vec2 p) {
    if (auto it = fingers_.find({device, finger}); it != fingers_.end()) eng_.PointerMove(it->second, p);
}

void PointerRouter::FingerUp(int64_t device, int64_t finger, Vec2 p) {
    auto it = fingers_.find({device, finger});
    if (it == fingers_.end()) return;
    eng_.PointerUp(it->second, p);
    fingers_.erase(it);
}

void PointerRouter::ReleaseAll() {
    if (mouseDown_) eng_.PointerCancel(kMousePointer);
    for (auto& [k, id] : fingers_) eng_.PointerCancel(id);
    mouseDown_ = false;
    fingers_.clear();
}

}  // namespace engine::backends
