// Pointer input: events queued as they come, handled at the start of the next frame;
// hit testing (topmost node that takes hits, honouring alpha groups) and dispatch of press,
// drag and release to the handlers found from the hit node upwards.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Components.h"
#include "engine/Engine.h"

namespace engine {

// Only queues the event; no handler runs until ProcessInput.
void Engine::PointerDown(int id, Vec2 pos) { input_.push_back({InputEvent::Down, id, pos}); }
void Engine::PointerMove(int id, Vec2 pos) {
    // Moves of one pointer that come faster than frames are one move to where it got to:
    // a frame handles what is pending, never a backlog of stale positions.
    if (!input_.empty() && input_.back().kind == InputEvent::Move && input_.back().id == id) {
        // Only the newest event is looked at, so a press or another pointer's move in between
        // keeps its place in the order. No distance is lost, as HandleMove measures from the last
        // handled position.
        input_.back().pos = pos;
        return;
    }
    input_.push_back({InputEvent::Move, id, pos});
}
void Engine::PointerUp(int id, Vec2 pos) { input_.push_back({InputEvent::Up, id, pos}); }
void Engine::PointerCancel(int id) { input_.push_back({InputEvent::Cancel, id, {}}); }
// Queues the cancels and leaves pointers_ unchanged while it is being walked.
void Engine::CancelAllPointers() {
    for (auto& p : pointers_) input_.push_back({InputEvent::Cancel, p.id, {}});
}

// Answers for the whole branch: HitNode and NearControls turn back here without visiting the
// children.
static bool SubtreeTakesHits(const Node* n) {
    if (!n->activeSelf()) return false;
    if (auto* g = n->GetComponent<AlphaGroup>(); g && !g->blocksRaycasts) return false;
    return true;
}

static Node* HitNode(Node* n, Vec2 p) {
    if (!SubtreeTakesHits(n)) return nullptr;
    // Last sibling first, and children before the node's own components, so what lies on top wins.
    // Children are tried even when the point is outside this node's rectangle.
    for (size_t i = n->childCount(); i-- > 0;)
        if (Node* h = HitNode(n->GetChild(i), p)) return h;
    for (auto& c : n->components())
        if (c->enabled() && c->IsRaycastTarget()) {
            Vec2 local;
            if (!n->ScreenPointToLocalPoint(p, local)) continue;
            // A polygon is tested by its own shape, so a point inside its rectangle but off the
            // shape falls through to what is behind.
            if (auto* poly = dynamic_cast<PolygonGraphic*>(c.get())) {
                if (poly->ContainsLocal(local)) return n;
            } else if (n->rect().Contains(local)) {
                return n;
            }
        }
    return nullptr;
}

// Returns the nearest component of kind H on the node or its ancestors, skipping disabled and
// destroyed ones. A null node gives null, so a miss in the hit test needs no check by the caller.
template <class H>
static Component* FindHandler(Node* n) {
    for (; n; n = n->parent())
        for (auto& c : n->components())
            if (c->enabled() && !c->destroyed_ && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

// The interactable buttons and toggles under `n` whose square of at least `size` around their
// centre holds `p`, with their squared distance from it.
static void NearControls(Node* n, Vec2 p, float size, std::vector<std::pair<float, Node*>>& out) {
    if (!SubtreeTakesHits(n)) return;
    for (auto& c : n->components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (!s || !s->enabled() || !s->IsInteractable()) continue;
        Vec2 k[4];
        n->GetWorldCorners(k);
        // The upright box around the corners, since a rotated control has no corner that is surely
        // the lowest or leftmost.
        float x0 = k[0].x, y0 = k[0].y, x1 = k[0].x, y1 = k[0].y;
        for (auto& q : k) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        // The size only ever widens the area: with a minimum of 88, a control 40 wide reaches 44
        // to each side of its centre, and one 120 wide keeps its 60.
        const float hw = std::max(x1 - x0, size) / 2, hh = std::max(y1 - y0, size) / 2;
        if (std::abs(p.x - cx) <= hw && std::abs(p.y - cy) <= hh)
            out.push_back({(p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy), n});
        // One usable control is enough to judge the node; going on could list it twice.
        break;
    }
    for (size_t i = 0; i < n->childCount(); ++i) NearControls(n->GetChild(i), p, size, out);
}

Node* Engine::HitTest(Vec2 screen) const {
    auto roots = SortedRoots();
    auto drawnHit = [&roots](Vec2 p) -> Node* {
        for (size_t i = roots.size(); i-- > 0;)
            if (Node* h = HitNode(roots[i], p)) return h;
        return nullptr;
    };
    Node* h = drawnHit(screen);
    // A direct hit on something that reacts to press, click or drag stands as it is. An empty hit
    // also returns at once, so the wider search is made only over a node that takes none of these.
    if (!h || minTouchSize <= 0 || FindHandler<IPointerDownHandler>(h) || FindHandler<IPointerClickHandler>(h) ||
        FindHandler<IDragHandler>(h))
        return h;
    // Beside a small control, on something that takes no press: the nearest control whose own
    // centre is not covered (a control under a panel's mask is not reached).
    std::vector<std::pair<float, Node*>> near;
    for (Node* r : roots) NearControls(r, screen, minTouchSize, near);
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [dist, n] : near) {
        Vec2 k[4];
        n->GetWorldCorners(k);
        const Vec2 centre{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
        Node* at = drawnHit(centre);
        // Click handlers are compared, not nodes, so a label lying over the centre of its own
        // button still counts as the button.
        if (at && FindHandler<IPointerClickHandler>(at) == FindHandler<IPointerClickHandler>(n)) return n;
    }
    return h;
}

void Engine::HandleDown(int id, Vec2 pos) {
    for (auto& p : pointers_)
        if (p.id == id) return;  // already down: ignore the duplicate
    // Runs before the hit test, so changes that listeners make to the tree are seen by it.
    onPointerPressed.Invoke(id, pos);
    PointerState st;
    st.id = id;
    st.pressPos = st.lastPos = pos;
    Node* hit = HitTest(pos);
    st.hit = hit;
    // The three handlers are looked up separately and may sit on different nodes, such as a button
    // inside a list that drags.
    st.down = FindHandler<IPointerDownHandler>(hit);
    st.click = FindHandler<IPointerClickHandler>(hit);
    st.drag = FindHandler<IDragHandler>(hit);
    // Stored before the handler runs, so a CancelAllPointers call from OnPointerDown includes this
    // pointer.
    pointers_.push_back(st);
    PointerEvent e{id, pos, pos, {0, 0}, hit};
    if (auto* d = dynamic_cast<IPointerDownHandler*>(st.down.get())) d->OnPointerDown(e);
}

void Engine::HandleMove(int id, Vec2 pos) {
    for (auto& p : pointers_) {
        if (p.id != id) continue;
        // The delta must be taken before lastPos is overwritten on the next line. lastPos is
        // updated even without a drag handler, because release and cancel use it.
        PointerEvent e{id, pos, p.pressPos, pos - p.lastPos, p.hit.get()};
        p.lastPos = pos;
        Component* drag = p.drag.get();
        if (!drag) return;
        // Once the threshold is passed the drag stays on, even if the pointer returns to where it
        // was pressed. The move that starts it is sent to both OnBeginDrag and OnDrag.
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
        PointerState p = pointers_[i];
        // The state is copied and removed before any handler runs, so the pointer already counts
        // as up when they are called.
        pointers_.erase(pointers_.begin() + static_cast<long>(i));
        Node* hit = HitTest(pos);
        PointerEvent e{id, pos, p.pressPos, pos - p.lastPos, hit};
        if (auto* u = dynamic_cast<IPointerUpHandler*>(p.down.get())) u->OnPointerUp(e);
        // A click needs the release to lead to the same handler as the press. It is dropped if
        // that very component was dragged, but a button inside a dragged list still gets its click
        // when released over it.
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
        // Copied and popped before handling, so events that handlers add are taken in this same
        // loop.
        InputEvent ev = input_.front();
        input_.pop_front();
        switch (ev.kind) {
            case InputEvent::Down: HandleDown(ev.id, ev.pos); break;
            case InputEvent::Move: HandleMove(ev.id, ev.pos); break;
            case InputEvent::Up: HandleUp(ev.id, ev.pos); break;
            case InputEvent::Cancel:
                for (auto& p : pointers_)
                    if (p.id == ev.id) {
                        Vec2 last = p.lastPos;
                        // A cancel ends as a release at the last known position; an unknown
                        // pointer is ignored.
                        HandleUp(ev.id, last);
                        // Leaving the loop is required: HandleUp has erased an entry of pointers_,
                        // which invalidates the iteration.
                        break;
                    }
                break;
        }
    }
}

}  // namespace engine
