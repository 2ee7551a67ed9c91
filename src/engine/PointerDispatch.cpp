// Pointer input: events queued as they come, handled at the start of the next frame;
// hit testing (topmost node that takes hits, honouring alpha groups) and dispatch of press,
// drag and release to the handlers found from the hit node upwards.
#include <algorithm>

#include "engine/Components.h"
#include "engine/Engine.h"

namespace engine {

// Turns raw pointer calls into handler calls in two stages. The public entry points only append to
// input_, and ProcessInput later drains that queue in order, so handlers run from there and not
// from inside the platform's call. A Down finds its target with HitTest and FindHandler and stores
// the result in pointers_; the Moves and the Up of the same id work from that entry, and the Up
// removes it. A Move or Up without an entry does nothing.
void Engine::PointerDown(int id, Vec2 pos) { input_.push_back({InputEvent::Down, id, pos}); }
void Engine::PointerMove(int id, Vec2 pos) {
    // Moves of one pointer that come faster than frames are one move to where it got to:
    // a frame handles what is pending, never a backlog of stale positions.
    if (!input_.empty() && input_.back().kind == InputEvent::Move && input_.back().id == id) {
        // Only the newest queued event may be overwritten, so a Down or Up in between keeps its
        // place. The delta stays right because HandleMove measures it from lastPos.
        input_.back().pos = pos;
        return;
    }
    input_.push_back({InputEvent::Move, id, pos});
}
void Engine::PointerUp(int id, Vec2 pos) { input_.push_back({InputEvent::Up, id, pos}); }
void Engine::PointerCancel(int id) { input_.push_back({InputEvent::Cancel, id, {}}); }
void Engine::CancelAllPointers() {
    for (auto& p : pointers_) input_.push_back({InputEvent::Cancel, p.id, {}});
}

// A false here prunes the whole subtree, so a nested group cannot turn hits back on.
static bool SubtreeTakesHits(const Node* n) {
    if (!n->activeSelf()) return false;
    if (auto* g = n->GetComponent<AlphaGroup>(); g && !g->blocksRaycasts) return false;
    return true;
}

static Node* HitNode(Node* n, Vec2 p) {
    if (!SubtreeTakesHits(n)) return nullptr;
    // Later children draw on top, so they are asked first, and all of them before the node's own
    // components. A child may be hit outside its parent's rect.
    for (size_t i = n->childCount(); i-- > 0;)
        if (Node* h = HitNode(n->GetChild(i), p)) return h;
    for (auto& c : n->components())
        if (c->enabled() && c->IsRaycastTarget()) {
            Vec2 local;
            if (!n->ScreenPointToLocalPoint(p, local)) continue;
            if (auto* poly = dynamic_cast<PolygonGraphic*>(c.get())) {
                if (poly->ContainsLocal(local)) return n;
            } else if (n->rect().Contains(local)) {
                return n;
            }
        }
    return nullptr;
}

Node* Engine::HitTest(Vec2 screen) const {
    auto roots = SortedRoots();
    for (size_t i = roots.size(); i-- > 0;)
        if (Node* h = HitNode(roots[i], screen)) return h;
    return nullptr;
}

template <class H>
static Component* FindHandler(Node* n) {
    // The nearest node wins, separately for each interface: a press may find its click handler on
    // a button and its drag handler on a list above it.
    for (; n; n = n->parent())
        for (auto& c : n->components())
            if (c->enabled() && !c->destroyed_ && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

void Engine::HandleDown(int id, Vec2 pos) {
    for (auto& p : pointers_)
        if (p.id == id) return;  // already down: ignore the duplicate
    // Listeners run before the hit test, which therefore sees whatever they changed in the tree.
    onPointerPressed.Invoke(id, pos);
    PointerState st;
    st.id = id;
    st.pressPos = st.lastPos = pos;
    Node* hit = HitTest(pos);
    st.hit = hit;
    st.down = FindHandler<IPointerDownHandler>(hit);
    st.click = FindHandler<IPointerClickHandler>(hit);
    st.drag = FindHandler<IDragHandler>(hit);
    pointers_.push_back(st);
    PointerEvent e{id, pos, pos, {0, 0}, hit};
    if (auto* d = dynamic_cast<IPointerDownHandler*>(st.down.get())) d->OnPointerDown(e);
}

void Engine::HandleMove(int id, Vec2 pos) {
    for (auto& p : pointers_) {
        if (p.id != id) continue;
        PointerEvent e{id, pos, p.pressPos, pos - p.lastPos, p.hit.get()};
        p.lastPos = pos;
        Component* drag = p.drag.get();
        if (!drag) return;
        // Distance counts from the press point, not the last move. With a threshold of 10, steps
        // of 4 along a line give 4, 8, 12: the third begins the drag, and its OnDrag carries a
        // delta of 4, not 12.
        if (!p.dragging && (pos - p.pressPos).Length() >= dragThreshold) {
            p.dragging = true;
            if (auto* b = dynamic_cast<IBeginDragHandler*>(drag)) b->OnBeginDrag(e);
        }
        if (p.dragging)
            if (auto* d = dynamic_cast<IDragHandler*>(p.drag.get())) d->OnDrag(e);
        return;
    }
}

void Engine::HandleUp(int id, Vec2 pos) {
    for (size_t i = 0; i < pointers_.size(); ++i) {
        if (pointers_[i].id != id) continue;
        // Copied and erased first, so the handlers below run with the pointer already released.
        PointerState p = pointers_[i];
        pointers_.erase(pointers_.begin() + static_cast<long>(i));
        Node* hit = HitTest(pos);
        PointerEvent e{id, pos, p.pressPos, pos - p.lastPos, hit};
        if (auto* u = dynamic_cast<IPointerUpHandler*>(p.down.get())) u->OnPointerUp(e);
        // A click needs the release to lead to the same component as the press, though the hit
        // node may differ; a component that was itself dragged gets none.
        if (Component* c = p.click.get(); c && FindHandler<IPointerClickHandler>(hit) == c &&
                                          !(p.dragging && p.drag.get() == c))
            if (auto* k = dynamic_cast<IPointerClickHandler*>(c)) k->OnPointerClick(e);
        if (p.dragging)
            if (auto* d = dynamic_cast<IEndDragHandler*>(p.drag.get())) d->OnEndDrag(e);
        return;
    }
}

void Engine::ProcessInput() {
    while (!input_.empty()) {
        InputEvent ev = input_.front();
        // Popped before dispatch; events that handlers queue meanwhile are handled in this same
        // loop.
        input_.pop_front();
        switch (ev.kind) {
            case InputEvent::Down: HandleDown(ev.id, ev.pos); break;
            case InputEvent::Move: HandleMove(ev.id, ev.pos); break;
            case InputEvent::Up: HandleUp(ev.id, ev.pos); break;
            case InputEvent::Cancel:
                for (auto& p : pointers_)
                    if (p.id == ev.id) {
                        Vec2 last = p.lastPos;
                        HandleUp(ev.id, last);
                        // HandleUp has erased from pointers_, so this iteration must not go on.
                        break;
                    }
                break;
        }
    }
}

}  // namespace engine
