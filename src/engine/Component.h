// Behaviour attached to a node. The engine calls the hooks: Awake (creation), OnEnable,
// Start (before the first frame), Update, FixedUpdate, OnLayout, OnDisable, OnDestroy.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {

class Node;
class DrawContext;

// Old object -> its copy, for remapping references inside a cloned template.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    Object* Lookup(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    // A reference into the copied tree is moved to the copy; others stay as they are.
    template <class T>
    void Remap(WeakRef<T>& ref) const {
        if (T* t = ref.get())
            if (Object* o = Lookup(t)) ref = WeakRef<T>(dynamic_cast<T*>(o));
    }
    template <class T>
    void Remap(T*& ptr) const {
        if (ptr)
            if (Object* o = Lookup(ptr)) ptr = dynamic_cast<T*>(o);
    }

private:
    std::map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), roles_(o.roles_), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks. The per-frame ones of this base class mark themselves as not
    // overridden the first time they run, so the frame loop stops calling them: an idle
    // tree of thousands of nodes then costs next to nothing. (Overrides need not, and
    // should not, call these base versions.)
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) { hooks_ &= ~kHookUpdate; }
    virtual void FixedUpdate(float dt) { hooks_ &= ~kHookFixed; }
    virtual void OnLayout() { hooks_ &= ~kHookLayout; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Drawing and hit testing.
    virtual void Draw(DrawContext& ctx) {}
    // True when what Draw gives depends only on this component and the context's opacity,
    // rect and the linear part of its transform, never on where the node lies on the screen:
    // a node that only moves is then shifted instead of drawn again. A component that draws
    // in screen space (world-space particles) says false.
    virtual bool DrawsOnlyThroughTransform() const { return true; }
    virtual bool IsRaycastTarget() const { return false; }
    // The layout turns between left-to-right and right-to-left: flip what this component
    // keeps by side (an alignment, a fill direction, a grid's first column). The node's own
    // rect is flipped by the caller; calling this twice restores the component.
    virtual void MirrorX() {}

    // Which of the per-frame hooks this class overrides; the others are never called. Classes
    // made with ComponentT answer from their type; others are asked the first time each runs.
    virtual uint8_t OverriddenHooks() const { return kHookUpdate | kHookFixed | kHookLayout; }

    // Copying for node templates.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap& map) {}

    // Timed tasks owned by this component: they end quietly when its node is destroyed or hidden.
    TaskId StartCoroutine(Task task);
    void StopCoroutine(TaskId id);
    void StopAllCoroutines();

    static void Destroy(Component* c);  // deferred to the end of the frame

    // What this component draws changed (subtree: so did what its node's children draw, an
    // opacity over them); the next frame redraws that node.
    void SetDrawDirty(bool subtree = false);

    // Engine bookkeeping.
    static constexpr uint8_t kHookUpdate = 1, kHookFixed = 2, kHookLayout = 4;
    uint8_t hooks_ = kHookUpdate | kHookFixed | kHookLayout;
    // Classes the engine looks up every frame name themselves by a bit (their kRole), so
    // GetComponent finds them without a dynamic_cast.
    static constexpr uint8_t kRoleAlphaGroup = 1, kRoleCanvas = 2;
    uint8_t roles_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool parked_ = false;  // woken while hidden or disabled: waits for its Start off the frame's list
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;  // queued by Destroy: gone at the end of the frame
    int taskCount_ = 0;

private:
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
};

namespace detail {
// A hook member seen from D has the type of the class that last declared it: Component's own
// when no class on the way to D overrides it. (A name D cannot take the address of, being
// private or overloaded there, counts as overridden.)
template <class D>
constexpr uint8_t HooksOverriddenBy() {
    uint8_t h = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&D::Update), void (Component::*)(float)>; }) h |= Component::kHookUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&D::FixedUpdate), void (Component::*)(float)>; }) h |= Component::kHookFixed;
    if constexpr (!requires { requires std::is_same_v<decltype(&D::OnLayout), void (Component::*)()>; }) h |= Component::kHookLayout;
    return h;
}
}  // namespace detail

// Gives a component its copy operation, and tells the frame loop which hooks it has.
template <class D, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<D>(static_cast<const D&>(*this)); }
    uint8_t OverriddenHooks() const override { return detail::HooksOverriddenBy<D>(); }
};

}  // namespace engine
