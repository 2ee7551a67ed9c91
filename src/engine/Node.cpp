/*
 * Keeps a tree of UI rectangles: who owns whom, which branches are switched on, and where each
 * rectangle lies on screen. Ownership moves as unique_ptr through InsertChild and ReleaseChild,
 * while AddChild, Detach and SetParent keep the live flag and the engine's Activate and Deactivate
 * calls in step with it. Sizes and positions are not cached but worked out on demand by walking up
 * the parents. A setter that finds a real change calls MarkDrawDirty, which tells Redraw about it
 * and gives the node a new stamp from a counter shared by all nodes.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/Redraw.h"
#include "platform/Log.h"

namespace engine {

namespace {
uint32_t g_changeStamp = 0;
}

Node::Node(std::string name) : name_(std::move(name)), changeStamp_(++g_changeStamp) {}

// The explicit order matters: members die in reverse order of declaration, which would destroy
// components_ before children_.
Node::~Node() {
    // Children first, then components; no hooks run here (the engine ran them when it destroyed).
    children_.clear();
    components_.clear();
}

// One switched-off ancestor is enough to make the node inactive. The live flag plays no part, so a
// detached tree can be active too.
bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::MarkDrawDirty(uint8_t what) {
    drawFlags_ |= what;
    changeStamp_ = ++g_changeStamp;
    // The climb stops at the first ancestor already flagged, relying on the rule that everything
    // above a flagged node is flagged as well. Code that clears kDrawChildren on a node but leaves
    // it on a descendant's path would make later changes stop short of the root.
    for (Node* p = parent_; p && !(p->drawFlags_ & kDrawChildren); p = p->parent_) p->drawFlags_ |= kDrawChildren;
    Redraw::NoteChange();
}

void Node::SetActive(bool on) {
    if (active_ == on) return;
    // Taken before the flag flips, to compare with the state afterwards. Under an inactive parent
    // both values are false, so switching the node on changes its own flag but calls neither
    // Activate nor Deactivate.
    bool wasActive = activeInHierarchy();
    // Redraw hears of the removal while the node still counts as active; the flag is cleared on
    // the next line.
    if (!on) Redraw::Removed(this);
    active_ = on;
    if (on) MarkDrawDirty(kDrawSubtree);
    if (!live_) return;
    Engine* e = Engine::Current();
    if (!e) return;
    bool isActive = activeInHierarchy();
    if (isActive && !wasActive) e->Activate(this);
    if (!isActive && wasActive) e->Deactivate(this, false);
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// Sets flags only and runs no hooks; callers activate or deactivate separately.
void Node::SetLiveRecursive(bool on) {
    live_ = on;
    for (auto& c : children_) c->SetLiveRecursive(on);
}

// Only links the child in. Marking it for drawing, setting the live flag and activating it are
// left to the caller. An index past the end appends.
void Node::InsertChild(std::unique_ptr<Node> child, size_t index) {
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), std::move(child));
}

// Unlinks without hooks and leaves the live flag as it was, so callers must settle both. Returns
// null if the node is not a direct child.
std::unique_ptr<Node> Node::ReleaseChild(Node* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == child) {
            Redraw::Removed(child);
            // Ownership is moved out first, so the erase destroys an empty pointer and not the
            // node.
            std::unique_ptr<Node> out = std::move(*it);
            children_.erase(it);
            out->parent_ = nullptr;
            return out;
        }
    return nullptr;
}

// Takes a top-level node out of the engine's list of roots; the caller owns it.
static std::unique_ptr<Node> TakeRoot(Engine& e, Node* n) {
    auto& roots = const_cast<std::vector<std::unique_ptr<Node>>&>(e.roots());
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == n) {
            Redraw::Removed(n);
            std::unique_ptr<Node> out = std::move(*it);
            roots.erase(it);
            return out;
        }
    return nullptr;
}

// Returns null for a top-level node that is not live: it is in no list here, so someone else
// already owns it.
std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node> self;
    if (parent_) {
        bool wasLive = live_, wasActive = activeInHierarchy();
        // Deactivation comes before the unlinking, so it happens while the node still has its
        // parent and its live flag.
        if (wasLive && wasActive && Engine::Current()) Engine::Current()->Deactivate(this, false);
        self = parent_->ReleaseChild(this);
    } else if (live_ && Engine::Current()) {
        Engine* e = Engine::Current();
        if (activeInHierarchy()) e->Deactivate(this, false);
        self = TakeRoot(*e, this);
    }
    if (self) self->SetLiveRecursive(false);
    return self;
}

// Appends the child and takes ownership; null is ignored. With worldPositionStays only the
// position is kept, whereas SetParent also carries over rotation and scale.
Node* Node::AddChild(std::unique_ptr<Node> child, bool worldPositionStays) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // Must be read before the insertion, because position() depends on the parent chain and the
    // parent's rectangle.
    Vec3 wpos = worldPositionStays ? raw->position() : Vec3{};
    bool wasActive = raw->activeInHierarchy();
    InsertChild(std::move(child), children_.size());
    if (worldPositionStays) raw->SetPosition(wpos);
    raw->MarkDrawDirty(kDrawSubtree);
    if (live_) {
        // The whole branch becomes live before Activate is called on it.
        raw->SetLiveRecursive(true);
        if (Engine* e = Engine::Current(); e && raw->activeInHierarchy()) e->Activate(raw);
    }
    (void)wasActive;
    return raw;
}

Node* Node::CreateChild(std::string childName) { return AddChild(std::make_unique<Node>(std::move(childName))); }

// Works by detaching and reinserting without hooks, then comparing activity before and after. A
// move between two active live parents therefore triggers neither Activate nor Deactivate.
void Node::SetParent(Node* p, bool worldPositionStays) {
    // Nothing to do under the same parent, or for a live root asked to become a root. A detached
    // top-level node with null p passes this test and ends at the error below, since its owner is
    // elsewhere.
    if (p == parent_ && (p || live_)) return;
    // IsChildOf is true for the node itself, so this also refuses making a node its own parent,
    // which would close a loop in the tree.
    if (p && p->IsChildOf(this)) {
        platform::Log::Error("[Node] cannot parent " + name_ + " under its own descendant");
        return;
    }
    // World pose before the move, restored afterwards when asked.
    Affine w = WorldMatrix();
    float wrot = 0;
    Vec2 wscale{1, 1};
    if (worldPositionStays) {
        wrot = std::atan2(w.b, w.a) / kDeg2Rad;
        // The x scale is the length of the first column and the y scale is the determinant divided
        // by it, which keeps a mirror sign: a=2, b=c=0, d=-3 gives 2 and -6/2 = -3. A negative x
        // scale comes out as a half turn with the y sign flipped, which is the same matrix.
        float sx = std::sqrt(w.a * w.a + w.b * w.b);
        float sy = sx != 0 ? (w.a * w.d - w.b * w.c) / sx : 0;
        wscale = {sx, sy};
    }
    bool wasLive = live_;
    bool wasActive = wasLive && activeInHierarchy();
    Engine* e = Engine::Current();

    // Take this node out of where it is, without hooks (it stays in the loaded tree if it was).
    std::unique_ptr<Node> self;
    if (parent_) {
        self = parent_->ReleaseChild(this);
    } else if (wasLive && e) {
        self = TakeRoot(*e, this);
    }
    if (!self) {
        platform::Log::Error("[Node] SetParent on a detached top-level node " + name_ + ": use AddChild or AddRoot");
        return;
    }

    bool nowLive;
    if (p) {
        p->InsertChild(std::move(self), p->children_.size());
        nowLive = p->live_;
    } else {
        if (!e) return;
        auto& roots = const_cast<std::vector<std::unique_ptr<Node>>&>(e->roots());
        self->parent_ = nullptr;
        roots.push_back(std::move(self));
        nowLive = true;
    }
    // The node is already linked in, so parent_ is the new parent here. World values are turned
    // into local ones: a world angle of 90 under a parent at 30 becomes 60, and a world scale of 2
    // under a parent scale of 4 becomes 0.5. Where the parent's scale is zero the old local scale
    // stays. Depth is kept as the local value, not the world one.
    if (worldPositionStays) {
        Affine pw = parent_ ? parent_->WorldMatrix() : Affine{};
        float prot = std::atan2(pw.b, pw.a) / kDeg2Rad;
        float psx = std::sqrt(pw.a * pw.a + pw.b * pw.b);
        float psy = psx != 0 ? (pw.a * pw.d - pw.b * pw.c) / psx : 0;
        euler_.z = wrot - prot;
        if (psx != 0) scale_.x = wscale.x / psx;
        if (psy != 0) scale_.y = wscale.y / psy;
        // Goes through SetLocalPosition because the stored value is an offset from the anchors,
        // which must be measured against the new parent's rectangle.
        Vec2 local = pw.Inverse().Apply({w.tx, w.ty});
        SetLocalPosition({local.x, local.y, posZ_});
    }
    SetLiveRecursive(nowLive);
    MarkDrawDirty(kDrawSubtree);
    if (!e) return;
    // Needs the new parent link and live flag, so it comes after both are set.
    bool nowActive = nowLive && activeInHierarchy();
    if (wasActive && !nowActive) e->Deactivate(this, false);
    if (nowActive && !wasActive) e->Activate(this);
}

// Roots are looked up in the engine's list. A top-level node found in no list gives 0, and -1
// means that the parent does not hold this node.
int Node::GetSiblingIndex() const {
    if (!parent_) {
        if (Engine* e = Engine::Current())
            for (size_t i = 0; i < e->roots().size(); ++i)
                if (e->roots()[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<Node>>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (Engine* e = Engine::Current(); e && live_) list = &const_cast<std::vector<std::unique_ptr<Node>>&>(e->roots());
    if (!list) return;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    int n = static_cast<int>(list->size());
    // The list holds at least this node, because cur was found in it, so the upper bound is never
    // negative.
    index = std::clamp(index, 0, n - 1);
    if (index == cur) return;
    Redraw::Removed(this);  // the order of drawing changed where it overlaps the others
    auto item = std::move((*list)[static_cast<size_t>(cur)]);
    // The index is the final position, counted after the removal. Moving A to 2 in A B C D first
    // leaves B C D, then gives B C A D.
    list->erase(list->begin() + cur);
    list->insert(list->begin() + index, std::move(item));
    MarkDrawDirty(kDrawSubtree);
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives the node itself. At each step the first child with the name is taken, with
// no going back: if two children are called "a" and only the second holds "b", "a/b" finds
// nothing. A trailing slash is ignored.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

// The shallowest match wins, and siblings are tried in order. With includeInactive off, a
// switched-off node hides its whole subtree, but ancestors above the start are not checked.
Node* Node::FindDeep(std::string_view n, bool includeInactive) {
    std::deque<Node*> q{this};
    while (!q.empty()) {
        Node* c = q.front();
        q.pop_front();
        if (!includeInactive && !c->active_) continue;
        if (c->name_ == n) return c;
        for (auto& ch : c->children_) q.push_back(ch.get());
    }
    return nullptr;
}

// ---- Transform and rect ----

Rect Node::ParentRect() const {
    if (parent_) return parent_->rect();
    return {0, 0, Engine::kDesignWidth, Engine::kDesignHeight};
}

Vec2 Node::ParentRectSize() const { return parent_ ? parent_->RectSize() : Vec2{Engine::kDesignWidth, Engine::kDesignHeight}; }

// The anchors take a share of the parent's size and the size delta is added. With a parent 800
// wide, anchors 0 to 1 and a delta of -40 the width is 760; with equal anchors the delta is the
// size itself.
Vec2 Node::RectSize() const {
    Vec2 ps = ParentRectSize();
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The pivot is the local origin: 200 by 100 with the pivot at 0.5, 0.5 gives a rectangle starting
// at -100, -50.
Rect Node::rect() const {
    Vec2 s = RectSize();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point in the parent's coordinates from which anchoredPos_ is measured. With anchors 0.25 to
// 0.75, pivot 0.5 gives 0.5 of the parent's width, and pivot 0 gives 0.25.
Vec2 Node::AnchorReference() const {
    Rect pr = ParentRect();
    Vec2 a{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// Derived, not stored, so it changes when the parent is resized although nothing in this node did.
Vec3 Node::localPosition() const {
    Vec2 p = AnchorReference() + anchoredPos_;
    return {p.x, p.y, posZ_};
}

void Node::SetLocalPosition(Vec3 p) {
    Vec2 ap = Vec2{p.x, p.y} - AnchorReference();
    if (ap == anchoredPos_ && p.z == posZ_) return;
    anchoredPos_ = ap;
    posZ_ = p.z;
    MarkDrawDirty(kDrawMoved);
}

void Node::SetLocalScale(Vec3 s) {
    if (s == scale_) return;
    scale_ = s;
    MarkDrawDirty(kDrawMoved);
}

void Node::SetLocalEulerAngles(Vec3 e) {
    if (e == euler_) return;
    euler_ = e;
    MarkDrawDirty(kDrawMoved);
}

// Only the z angle and the x and y scale count. The press scale is left out, so a pressed node
// keeps its full area for hit tests.
Affine Node::LocalMatrix() const {
    Vec3 p = localPosition();
    return Affine::TRS({p.x, p.y}, euler_.z, {scale_.x, scale_.y});
}

Affine Node::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each parent multiplies from the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* n = parent_; n; n = n->parent_) m = n->LocalMatrix() * m;
    return m;
}

Vec3 Node::position() const {
    Affine m = WorldMatrix();
    float z = posZ_;
    // Depth is a plain sum up the chain, untouched by scale or rotation; SetPosition subtracts the
    // same sum.
    for (const Node* n = parent_; n; n = n->parent_) z += n->posZ_;
    return {m.tx, m.ty, z};
}

void Node::SetPosition(Vec3 world) {
    Affine pw = parent_ ? parent_->WorldMatrix() : Affine{};
    Vec2 l = pw.Inverse().Apply({world.x, world.y});
    float pz = 0;
    for (const Node* n = parent_; n; n = n->parent_) pz += n->posZ_;
    SetLocalPosition({l.x, l.y, world.z - pz});
}

// Anchors, pivot and size delta affect the rectangle that children are laid out against, so they
// mark the subtree. The anchored position only shifts the node and marks it as moved.
void Node::SetAnchorMin(Vec2 v) { if (!(v == anchorMin_)) { anchorMin_ = v; MarkDrawDirty(kDrawSubtree); } }
void Node::SetAnchorMax(Vec2 v) { if (!(v == anchorMax_)) { anchorMax_ = v; MarkDrawDirty(kDrawSubtree); } }
void Node::SetPivot(Vec2 v) { if (!(v == pivot_)) { pivot_ = v; MarkDrawDirty(kDrawSubtree); } }
void Node::SetAnchoredPosition(Vec2 v) { if (!(v == anchoredPos_)) { anchoredPos_ = v; MarkDrawDirty(kDrawMoved); } }
void Node::SetSizeDelta(Vec2 v) { if (!(v == sizeDelta_)) { sizeDelta_ = v; MarkDrawDirty(kDrawSubtree); } }

void Node::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

// Solves RectSize for the delta: in a parent 800 wide with anchors 0 to 1, a width of 300 needs
// 300 - 800 = -500. Axis 0 is x and any other value is y. Changing the anchors or the parent's
// size later changes the result.
void Node::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 ps = ParentRectSize();
    Vec2 sd = sizeDelta_;
    if (axis == 0) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void Node::StretchToParent(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    // Offsets: min = (left, bottom), max = (-right, -top).
    Vec2 offMin{left, bottom}, offMax{-right, -top};
    SetSizeDelta(offMax - offMin);
    // With left 10, right 30 and pivot 0.5 the width delta is -40 and the position is 10 - 20 =
    // -10. In a parent 800 wide that puts a 760 wide node from 10 to 770.
    SetAnchoredPosition({offMin.x + (offMax.x - offMin.x) * pivot_.x, offMin.y + (offMax.y - offMin.y) * pivot_.y});
}

bool Node::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    Affine m = WorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A node scaled to zero on an axis has no inverse; local is then left unwritten.
    if (std::fabs(det) < 1e-12f) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

bool Node::ContainsScreenPoint(Vec2 screen) const {
    Vec2 l;
    return ScreenPointToLocalPoint(screen, l) && rect().Contains(l);
}

// The order follows the local rectangle, so entries 0 and 2 stay opposite corners under any
// rotation.
void Node::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine m = WorldMatrix();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

void Node::SetPressScale(float s) {
    if (s != pressScale_) {
        pressScale_ = s;
        MarkDrawDirty(kDrawMoved);
    }
}

// ---- Components ----

Component* Node::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner link is set before Activate can run hooks on the component.
    raw->node_ = this;
    components_.push_back(std::move(c));
    MarkDrawDirty(kDrawSubtree);
    if (live_ && activeInHierarchy())
        if (Engine* e = Engine::Current()) e->Activate(this);
    return raw;
}

// Deletes the component on the spot without calling the engine; c must not be used afterwards.
void Node::RemoveComponentNow(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == c) {
            components_.erase(it);
            MarkDrawDirty(kDrawSubtree);
            return;
        }
}


// ---- Lifecycle ----

void Node::Destroy(Node* n) {
    // The pending flag makes a second call on a queued node do nothing.
    if (!n || n->pendingDestroy_) return;
    if (Engine* e = Engine::Current(); e && n->live_) {
        n->pendingDestroy_ = true;
        e->QueueDestroy(n);
        return;
    }
    // A detached node has no hooks to run; it must be owned by someone to be freed.
    if (n->parent_) n->parent_->ReleaseChild(n).reset();
}

// Frees the node before returning, so pointers to it are dead afterwards. A detached node without
// a parent is left to its owner.
void Node::DestroyImmediate(Node* n) {
    if (!n) return;
    if (Engine* e = Engine::Current(); e && n->live_) {
        e->DestroyNow(n);
        return;
    }
    if (n->parent_) n->parent_->ReleaseChild(n).reset();
}

// Copies depth first and records each source with its copy. The target is not live, so attaching
// components and children here activates nothing.
static void CloneInto(const Node& src, Node& dst, CloneMap& map, std::vector<std::pair<const Node*, Node*>>& pairs) {
    map.Add(&src, &dst);
    pairs.emplace_back(&src, &dst);
    dst.SetActive(src.activeSelf());
    dst.SetAnchors(src.anchorMin(), src.anchorMax());
    dst.SetPivot(src.pivot());
    dst.SetAnchoredPosition(src.anchoredPosition());
    dst.SetSizeDelta(src.sizeDelta());
    dst.SetLocalScale(src.localScale());
    dst.SetLocalEulerAngles(src.localEulerAngles());
    for (auto& c : src.components()) {
        if (Node::IsComponentDestroyed(c.get())) continue;
        auto copy = c->Clone();
        // The copied flags would claim that the hooks had already run for the new component.
        copy->awoken_ = copy->started_ = copy->enabledCalled_ = false;
        map.Add(c.get(), copy.get());
        dst.AttachComponent(std::move(copy));
    }
    for (auto& ch : src.children()) {
        auto child = std::make_unique<Node>(ch->name());
        Node* raw = dst.AddChild(std::move(child));
        CloneInto(*ch, *raw, map, pairs);
    }
}

std::unique_ptr<Node> Node::Clone() const {
    auto root = std::make_unique<Node>(name_);
    CloneMap map;
    std::vector<std::pair<const Node*, Node*>> pairs;
    CloneInto(*this, *root, map, pairs);
    root->posZ_ = posZ_;
    // References are remapped in a second pass, once the map is complete, because a component may
    // point to a node or component that is copied after it.
    for (auto& [src, dst] : pairs)
        for (auto& c : dst->components()) c->RemapReferences(map);
    return root;
}

}  // namespace engine
