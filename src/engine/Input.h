// Pointer events. A component receives them by implementing the handler interfaces; the
// event goes to the first handler on the hit node or its ancestors.
#pragma once
#include "engine/Math.h"

namespace engine {

class Node;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // screen point, design units
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since the previous event of this pointer
    Node* hitNode = nullptr;  // topmost node under the pointer that takes hits
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace engine
