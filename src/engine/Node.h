// A node of the scene tree: name, parent, ordered children, active flag, transform and rect.
// Every node is a UI rect: its local rectangle follows from anchors, pivot, anchored position
// and size delta relative to the parent's rectangle (top-level nodes: the screen).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Component;
class Engine;
class Redraw;
namespace detail {
struct DrawCache;
}

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity.
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Hierarchy. A node owns its children.
    Node* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Node* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* AddChild(std::unique_ptr<Node> child, bool worldPositionStays = false);
    Node* CreateChild(std::string childName);
    // Moves this node under p (null: the top level of the loaded scene).
    void SetParent(Node* p, bool worldPositionStays = true);
    // Takes this node out of the tree; the caller owns it (used for templates and tests).
    std::unique_ptr<Node> Detach();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself too
    Node* Root();
    // Finds a descendant by a relative path "a/b/c" of child names.
    Node* Find(std::string_view path) const;
    // Breadth-first search of the subtree for a node named n (the node itself included).
    Node* FindDeep(std::string_view n, bool includeInactive = true);

    // Active flag.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // Transform.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 position() const;  // world (= screen, in design units)
    void SetPosition(Vec3 world);
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;  // local coordinates -> screen
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Rect.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPos_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 mn, Vec2 mx) { SetAnchorMin(mn); SetAnchorMax(mx); }
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets the size along both axes keeping the anchors (size delta adjusted).
    void SetSize(Vec2 size);
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretch to fill the parent with the given insets.
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);
    Vec2 RectSize() const;
    Rect rect() const;  // local rectangle, relative to the pivot
    // Screen point -> this node's local coordinates (no camera: screen-space UI).
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // The four corners of the rect on screen: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;

    // Render-only scale around the pivot (a pressed button looks smaller without moving its layout).
    float pressScale() const { return pressScale_; }
    void SetPressScale(float s);

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    template <class T>
    T* GetComponent() const {
        if constexpr (requires { requires std::is_same_v<typename T::RoleClass, T>; }) {
            for (auto& c : components_)
                if ((ComponentRoles(c.get()) & T::kRole) && !IsComponentDestroyed(c.get())) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes and deletes a component at once (the engine defers this for Destroy()).
    void RemoveComponentNow(Component* c);

    // Lifecycle.
    static void Destroy(Node* n);        // deferred to the end of the frame
    static void DestroyImmediate(Node* n);
    bool pendingDestroy() const { return pendingDestroy_; }
    bool live() const { return live_; }  // part of the engine's loaded tree
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void SetDontDestroyOnLoad(bool on) { dontDestroyOnLoad_ = on; }

    // Drawing: each change marks what it touches, so a frame redraws only that. Self: this
    // node's own components drew something else; subtree: the node and everything under it
    // (it resized, faded or came into view, or changed in a way not said); children:
    // something below it changed; moved: its transform changed (position, scale, turn,
    // press scale), so the subtree is placed again, and drawn again only where a translation
    // does not say it.
    static constexpr uint8_t kDrawSelf = 1, kDrawSubtree = 2, kDrawChildren = 4, kDrawMoved = 8;
    void MarkDrawDirty(uint8_t what);
    // Changes with every change marked on this node (never the same for two nodes): lets a
    // layout that runs every frame see that nothing it placed was touched since.
    uint32_t changeStamp() const { return changeStamp_; }

    // Deep copy: children and components; the copy is detached and has not woken up.
    std::unique_ptr<Node> Clone() const;

    // Internal, for the engine.
    void SetLiveRecursive(bool on);
    void MarkPendingDestroy() { pendingDestroy_ = true; }
    static bool IsComponentDestroyed(const Component* c);
    static uint8_t ComponentRoles(const Component* c);
    Vec2 ParentRectSize() const;
    Rect ParentRect() const;

private:
    friend class Engine;
    friend class Redraw;
    void InsertChild(std::unique_ptr<Node> child, size_t index);
    std::unique_ptr<Node> ReleaseChild(Node* child);
    Vec2 AnchorReference() const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool live_ = false;
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
    float posZ_ = 0;
    Vec3 scale_{1, 1, 1};
    Vec3 euler_{0, 0, 0};
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPos_{0, 0}, sizeDelta_{100, 100};
    float pressScale_ = 1;
    uint8_t drawFlags_ = kDrawSelf | kDrawSubtree;
    uint32_t changeStamp_;
    std::unique_ptr<detail::DrawCache> drawCache_;  // what this node drew last (Redraw.cpp)
};

// A node template: a detached node tree that is copied to make nodes.
using NodeTemplate = std::shared_ptr<const Node>;

}  // namespace engine

#include "engine/Component.h"

namespace engine {
inline bool Node::IsComponentDestroyed(const Component* c) { return c->destroyed_; }
inline uint8_t Node::ComponentRoles(const Component* c) { return c->roles_; }
template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
        if (!includeInactive && !ch->activeSelf()) continue;
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}
template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf()) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
}
}  // namespace engine
