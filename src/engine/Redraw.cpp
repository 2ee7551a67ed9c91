// Drawing only what changed: per-node caches of what each node drew, the rectangles where a
// frame differs from the last, and the cached layer of what does not move (see Redraw.h).
#include "engine/Redraw.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/Components.h"
#include "engine/Engine.h"

namespace engine {

namespace {

constexpr float kAlphaInvisible = 0.001f;
// A node that drew something new in this many of the recent frames is moving: it and what
// comes after it are drawn over the layer rather than into it.
constexpr int kMovingFrames = 8;
constexpr uint64_t kRecentFrames = 20;
constexpr size_t kMaxRects = 8;

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
template <class... T>
uint64_t Mix(uint64_t h, T... vals) {
    ((h = (h ^ static_cast<uint64_t>(vals)) * 1099511628211ull), ...);
    return h;
}
constexpr uint64_t kSeed = 1469598103934665603ull;

bool Empty(const Rect& r) { return !(r.width > 0 && r.height > 0); }
Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
float Area(const Rect& r) { return Empty(r) ? 0 : r.width * r.height; }
Rect ClipToScreen(const Rect& r) {
    float x0 = std::max(r.xMin(), 0.0f), y0 = std::max(r.yMin(), 0.0f);
    float x1 = std::min(r.xMax(), Engine::kDesignWidth), y1 = std::min(r.yMax(), Engine::kDesignHeight);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

// Adds a rectangle to a short list, merging where that costs little more than two separate
// repaints; the list never grows past kMaxRects (the closest pair merges instead).
void AddRect(std::vector<Rect>& list, Rect r) {
    r = ClipToScreen(r);
    if (Empty(r)) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t k = 0; k < list.size(); ++k) {
            Rect u = Union(list[k], r);
            if (Overlaps(list[k], r) || Area(u) <= (Area(list[k]) + Area(r)) * 1.25f) {
                r = u;
                list.erase(list.begin() + static_cast<long>(k));
                merged = true;
                break;
            }
        }
    }
    list.push_back(r);
    while (list.size() > kMaxRects) {
        size_t bi = 0, bj = 1;
        float best = 1e30f;
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j) {
                float grow = Area(Union(list[i], list[j])) - Area(list[i]) - Area(list[j]);
                if (grow < best) best = grow, bi = i, bj = j;
            }
        Rect u = Union(list[bi], list[bj]);
        list.erase(list.begin() + static_cast<long>(bj));
        list.erase(list.begin() + static_cast<long>(bi));
        AddRect(list, u);
    }
}

// The item's screen positions, bounds and hash for a translation: each vertex is its linear
// part plus (tx, ty), the sum Affine::Apply makes, and rounding keeps the order of numbers,
// so the bounds are those of the vertices themselves.
void Place(detail::DrawItem& it, float tx, float ty) {
    if (!it.text) {
        it.tx = tx;
        it.ty = ty;
        it.stale = true;
    } else {
        it.world.tx = tx;
        it.world.ty = ty;
    }
    float x0 = it.linMin.x + tx, y0 = it.linMin.y + ty, x1 = it.linMax.x + tx, y1 = it.linMax.y + ty;
    float pad = it.text ? 0.0f : 2.0f;
    it.bounds = Rect{x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
    it.hash = Mix(it.localHash, Bits(tx), Bits(ty));
}

void LinearBounds(detail::DrawItem& it, const Vec2* p, size_t n) {
    Vec2 lo = p[0], hi = p[0];
    for (size_t k = 1; k < n; ++k) {
        lo.x = std::min(lo.x, p[k].x); hi.x = std::max(hi.x, p[k].x);
        lo.y = std::min(lo.y, p[k].y); hi.y = std::max(hi.y, p[k].y);
    }
    it.linMin = lo;
    it.linMax = hi;
}

// Records what a node's components draw, in screen space, with a hash of each draw.
class Recorder : public IRenderer {
public:
    Recorder(IRenderer* real, std::vector<detail::DrawItem>& out) : real_(real), out_(out) {}
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    IFontMetrics* Metrics() override { return real_->Metrics(); }
    TextureId LoadTexture(const std::string& p) override { return real_->LoadTexture(p); }
    Vec2 TextureSize(TextureId t) override { return real_->TextureSize(t); }

    void DrawMesh(MeshBuilder& mb, const Affine& w, float alpha, TextureId tex) override {
        size_t nv = mb.v.size(), ni = mb.i.size();
        if (nv == 0 || ni < 3) return;
        detail::DrawItem& it = Mesh(mb.i.data(), ni, tex);
        it.placed = true;
        it.v.resize(nv);
        it.lin.resize(nv);
        uint64_t h = Mix(kSeed, tex);
        for (size_t k = 0; k < nv; ++k) {
            const Vertex& src = mb.v[k];
            Vertex& dst = it.v[k];
            it.lin[k] = {w.a * src.pos.x + w.c * src.pos.y, w.b * src.pos.x + w.d * src.pos.y};
            dst.color = src.color;
            dst.color.a *= alpha;
            dst.uv = src.uv;
            h = Mix(h, Bits(it.lin[k].x), Bits(it.lin[k].y), Bits(dst.color.r), Bits(dst.color.g), Bits(dst.color.b),
                    Bits(dst.color.a), Bits(dst.uv.x), Bits(dst.uv.y));
        }
        for (size_t k = 0; k < ni; ++k) h = Mix(h, mb.i[k]);
        it.localHash = h;
        LinearBounds(it, it.lin.data(), nv);
        Place(it, w.tx, w.ty);
    }

    // Triangles already on the screen: kept as they are (a move draws them anew).
    void DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId tex) override {
        if (!v || nv == 0 || ni < 3) return;
        detail::DrawItem& it = Mesh(idx, ni, tex);
        it.placed = false;
        it.v.assign(v, v + nv);
        it.lin.resize(nv);
        uint64_t h = Mix(kSeed, tex);
        for (size_t k = 0; k < nv; ++k) {
            it.lin[k] = v[k].pos;
            h = Mix(h, Bits(v[k].pos.x), Bits(v[k].pos.y), Bits(v[k].color.r), Bits(v[k].color.g), Bits(v[k].color.b),
                    Bits(v[k].color.a), Bits(v[k].uv.x), Bits(v[k].uv.y));
        }
        for (size_t k = 0; k < ni; ++k) h = Mix(h, idx[k]);
        it.localHash = h;
        LinearBounds(it, it.lin.data(), nv);
        Place(it, 0, 0);
    }

    void DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) override {
        detail::DrawItem& it = Next();
        it.text = true;
        it.placed = true;
        it.tex = 0;
        it.v.clear();
        it.lin.clear();
        it.i.clear();
        it.str.assign(req.text);
        it.req = req;
        it.req.text = {};
        it.world = world;
        it.rect = localRect;
        it.alpha = alpha;
        uint64_t h = Mix(kSeed, 0x7e57);
        for (char c : it.str) h = Mix(h, static_cast<unsigned char>(c));
        h = Mix(h, Bits(req.fontSize), Bits(req.color.r), Bits(req.color.g), Bits(req.color.b), Bits(req.color.a),
                static_cast<uint32_t>(req.alignment), (req.richText ? 1u : 0u) | (req.wrap ? 2u : 0u) | (req.bold ? 4u : 0u),
                Bits(req.lineSpacing));
        h = Mix(h, Bits(world.a), Bits(world.b), Bits(world.c), Bits(world.d));
        it.localHash = Mix(h, Bits(localRect.x), Bits(localRect.y), Bits(localRect.width), Bits(localRect.height), Bits(alpha));
        // Text may run past its rect: widen by the measured width and a line either way.
        float w = real_->Metrics() ? real_->Metrics()->MeasureWidth(it.str, req.fontSize, req.bold) : localRect.width;
        float padX = std::max(0.0f, w - localRect.width) + req.fontSize;
        float padY = req.fontSize * 1.5f;
        Rect r{localRect.x - padX, localRect.y - padY, localRect.width + 2 * padX, localRect.height + 2 * padY};
        Affine lin = world;
        lin.tx = lin.ty = 0;
        Vec2 c[4] = {lin.Apply({r.xMin(), r.yMin()}), lin.Apply({r.xMax(), r.yMin()}), lin.Apply({r.xMax(), r.yMax()}),
                     lin.Apply({r.xMin(), r.yMax()})};
        LinearBounds(it, c, 4);
        Place(it, world.tx, world.ty);
    }

    // Items recorded; those past it in the list are left over from an earlier use.
    size_t used() const { return used_; }

private:
    // The next item, reusing a left-over one and its buffers where there is one: a moving
    // node records the same meshes every frame.
    detail::DrawItem& Next() { return used_ < out_.size() ? out_[used_++] : (++used_, out_.emplace_back()); }
    detail::DrawItem& Mesh(const uint32_t* idx, size_t ni, TextureId tex) {
        detail::DrawItem& it = Next();
        it.text = false;
        it.str.clear();
        it.i.assign(idx, idx + ni);
        it.tex = tex;
        return it;
    }
    IRenderer* real_;
    std::vector<detail::DrawItem>& out_;
    size_t used_ = 0;
};

// Where the item's vertex k lies on the screen: the sum a fresh transform makes.
Vec2 PlacedAt(const detail::DrawItem& it, size_t k) { return {it.lin[k].x + it.tx, it.lin[k].y + it.ty}; }

void ReplayItem(IRenderer& r, const detail::DrawItem& it) {
    if (!it.text && it.stale) {
        for (size_t k = 0; k < it.v.size(); ++k) it.v[k].pos = PlacedAt(it, k);
        it.stale = false;
    }
    if (it.text) {
        TextRequest req = it.req;
        req.text = it.str;
        r.DrawText(req, it.world, it.rect, it.alpha);
    } else {
        r.DrawTriangles(it.v.data(), it.v.size(), it.i.data(), it.i.size(), it.tex);
    }
}

Affine LocalWithPress(const Node* n) {
    Affine local = n->LocalMatrix();
    if (n->pressScale() != 1) {
        Vec2 c = n->rect().center();
        float s = n->pressScale();
        local = local * Affine{s, 0, 0, s, c.x * (1 - s), c.y * (1 - s)};
    }
    return local;
}

int Depth(const Node* n) {
    int d = 0;
    for (; n->parent(); n = n->parent()) ++d;
    return d;
}

// Whether a comes before b in drawing order (pre-order, roots in their drawing order): from
// the two chains of ancestors, without building either.
bool DrawnBefore(const Node* a, const Node* b, const std::vector<Node*>& roots) {
    if (a == b) return false;
    int da = Depth(a), db = Depth(b);
    bool aDeeper = da > db;
    for (; da > db; --da) a = a->parent();
    for (; db > da; --db) b = b->parent();
    if (a == b) return !aDeeper;  // one holds the other: the holder draws first
    while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
    if (const Node* p = a->parent()) {
        for (auto& ch : p->children()) {
            if (ch.get() == a) return true;
            if (ch.get() == b) return false;
        }
        return false;
    }
    auto ia = std::find(roots.begin(), roots.end(), a), ib = std::find(roots.begin(), roots.end(), b);
    return ia < ib;
}

// Whether the trees in both lists come in the same order (those in only one are left out).
// The old list may name trees that are gone: only their addresses are compared.
bool SameOrder(const std::vector<Node*>& was, const std::vector<Node*>& now) {
    auto in = [](const std::vector<Node*>& l, const Node* n) { return std::find(l.begin(), l.end(), n) != l.end(); };
    size_t i = 0, j = 0;
    for (;;) {
        while (i < was.size() && !in(now, was[i])) ++i;
        while (j < now.size() && !in(was, now[j])) ++j;
        if (i == was.size() || j == now.size()) return i == was.size() && j == now.size();
        if (was[i++] != now[j++]) return false;
    }
}

}  // namespace

// A change made without an engine at hand goes to the engine that runs now: each engine keeps
// its own flags, so two engines (tests make their own) never redraw for each other.
void MarkDirty() {
    if (Engine* e = Engine::Current()) e->MarkDirty();
}

void Redraw::NoteChange() {
    if (Engine* e = Engine::Current(); e && e->redraw_) e->redraw_->marked_ = true;
}

void Redraw::ResetSubtree(Node* n) {
    if (auto* c = n->drawCache_.get()) {
        c->drawn = false;
        c->items.clear();
        c->own = c->subtree = {};
    }
    n->drawFlags_ |= Node::kDrawSubtree;
    for (auto& ch : n->children_) ResetSubtree(ch.get());
}

void Redraw::Removed(Node* n) {
    auto* c = n->drawCache_.get();
    if (!c || !c->drawn) return;
    Engine* e = Engine::Current();
    if (!e || !e->redraw_) return;
    AddRect(e->redraw_->below_, c->subtree);  // under the split or above it: repaint the layer too
    e->redraw_->ResetSubtree(n);
    if (Node* p = n->parent()) p->MarkDrawDirty(Node::kDrawChildren);  // its bounds shrink
    e->redraw_->marked_ = true;
}

bool Redraw::HasWork() const { return all_ || marked_ || !below_.empty() || !above_.empty(); }

bool Redraw::OnSplitPath(const Node* n) const {
    return std::find(splitPath_.begin(), splitPath_.end(), n) != splitPath_.end();
}

void Redraw::AddDamage(const Rect& r, bool above) { AddRect(above ? above_ : below_, r); }

void Redraw::Record(Node* n, detail::DrawCache& c) {
    Recorder rec(eng_.renderer(), scratch_);
    DrawContext ctx;
    ctx.renderer = &rec;
    ctx.localRect = n->rect();
    c.rect = ctx.localRect;
    for (size_t i = 0; i < n->components().size(); ++i) {
        Component* comp = n->components()[i].get();
        if (comp->enabled() && !comp->destroyed_) {
            ctx.world = c.world;
            ctx.alpha = c.alpha;
            comp->Draw(ctx);
        }
    }
    scratch_.resize(rec.used());
    bool same = c.drawn && scratch_.size() == c.items.size();
    for (size_t k = 0; same && k < scratch_.size(); ++k) same = scratch_[k].hash == c.items[k].hash;
    if (same) return;
    Rect now{};
    for (auto& it : scratch_) now = Union(now, it.bounds);
    c.items.swap(scratch_);
    Redrawn(n, c, now);
}

// The node's items changed, from c.own to now: both places are repainted.
void Redraw::Redrawn(Node* n, detail::DrawCache& c, const Rect& now) {
    if (c.drawn) AddDamage(c.own, passed_);
    AddDamage(now, passed_);
    c.own = now;
    // Remember what keeps changing (not what just appeared): it decides what the layer holds.
    if (c.drawn) {
        auto it = std::find_if(recent_.begin(), recent_.end(), [n](const Recent& r) { return r.node.get() == n; });
        if (it == recent_.end()) recent_.push_back({WeakRef<Node>(n), eng_.frameCount(), 1});
        else if (it->lastFrame != eng_.frameCount()) it->lastFrame = eng_.frameCount(), ++it->frames;
    }
}

// A node whose components did not change and whose transform changed only by a translation
// keeps what it drew, shifted; anything else (a turn, a scale, a new size or opacity, a
// component that draws in screen space) draws again.
void Redraw::Move(Node* n, detail::DrawCache& c, const Affine& world) {
    const Affine& was = c.world;
    bool shifted = c.drawn && world.a == was.a && world.b == was.b && world.c == was.c && world.d == was.d && c.rect == n->rect();
    for (size_t i = 0; shifted && i < c.items.size(); ++i) shifted = c.items[i].placed;
    for (size_t i = 0; shifted && i < n->components().size(); ++i) {
        const Component* comp = n->components()[i].get();
        shifted = !comp->enabled() || comp->destroyed_ || comp->DrawsOnlyThroughTransform();
    }
    if (!shifted) {
        c.world = world;
        Record(n, c);
        return;
    }
    if (world.tx == was.tx && world.ty == was.ty) return;
    c.world = world;
    if (c.items.empty()) return;
    Rect now{};
    for (auto& it : c.items) {
        Place(it, world.tx, world.ty);
        now = Union(now, it.bounds);
    }
    Redrawn(n, c, now);
}

void Redraw::Walk(Node* n, const Affine& parentWorld, float parentAlpha, Force forced) {
    if (!n->activeSelf()) {
        // A hidden split still divides the layer from what is drawn over it.
        if (splitHidden_ && !passed_ && OnSplitPath(n)) passed_ = true;
        return;
    }
    if (!n->drawCache_) n->drawCache_ = std::make_unique<detail::DrawCache>();
    detail::DrawCache& c = *n->drawCache_;
    uint8_t f = n->drawFlags_;
    bool sub = forced == Force::All || (f & Node::kDrawSubtree) || !c.drawn;
    bool moved = !sub && (forced == Force::Moved || (f & Node::kDrawMoved));
    bool self = sub || (f & Node::kDrawSelf);
    if (n == split_.get()) passed_ = true;
    if (!self && !moved && !(f & Node::kDrawChildren)) {
        if (!passed_ && OnSplitPath(n)) passed_ = true;
        return;
    }
    n->drawFlags_ = 0;
    if (sub) {
        c.moved = eng_.frameCount();
        c.world = parentWorld * LocalWithPress(n);
        float a = parentAlpha;
        if (auto* g = n->GetComponent<AlphaGroup>()) a *= g->alpha();
        c.alpha = a;
    }
    if (c.alpha <= kAlphaInvisible) {
        // Faded out: nothing of the subtree is drawn; it is built again when it fades in.
        if (c.drawn) AddDamage(c.subtree, false);
        for (auto& ch : n->children_) ResetSubtree(ch.get());
        c.items.clear();
        c.own = c.subtree = {};
        c.drawn = true;
        if (!passed_ && OnSplitPath(n)) passed_ = true;
        return;
    }
    if (moved) {
        // The opacity stays (a change of it marks the subtree); only the place is new.
        c.moved = eng_.frameCount();
        Affine world = parentWorld * LocalWithPress(n);
        if (self) {
            c.world = world;
            Record(n, c);
        } else {
            Move(n, c, world);
        }
    } else if (self) {
        Record(n, c);
    }
    c.drawn = true;
    Force down = sub ? Force::All : moved ? Force::Moved : Force::None;
    Rect sb = c.own;
    for (size_t i = 0; i < n->children_.size(); ++i) {
        Node* ch = n->children_[i].get();
        Walk(ch, c.world, c.alpha, down);
        if (ch->activeSelf() && ch->drawCache_ && ch->drawCache_->drawn) sb = Union(sb, ch->drawCache_->subtree);
    }
    c.subtree = sb;
}

// Draws the cached items of a subtree in order: all of them, those under the split (into
// the layer) or those from the split on (over it); only subtrees that meet the clip.
void Redraw::Replay(Node* n, Range range, const Rect* clip, bool& passed) {
    if (!n->activeSelf()) {
        if (splitHidden_ && !passed && OnSplitPath(n)) passed = true;
        return;
    }
    const detail::DrawCache* c = n->drawCache_.get();
    if (!c || !c->drawn) return;
    bool onPath = range != Range::All && OnSplitPath(n);
    if (range == Range::Below && passed) return;
    if (n == group_.get()) {
        // What moves goes as one group, whole whatever the clip: the backend may keep its
        // picture and only lay it down at the new place. Nothing of it is in the layer.
        passed = true;
        if (range == Range::Below || (clip && !Overlaps(c->subtree, *clip))) return;
        IRenderer& r = *eng_.renderer();
        // Named by its meshes in its own frame: the same name and place within a pixel, and
        // the backend lays down what it kept without being handed a vertex.
        Vec2 at;
        uint64_t signature = SignGroup(n, at);
        if (signature && r.DrawKeptGroup(signature, at)) return;
        r.BeginGroup(signature);
        ReplayGroup(n);
        r.EndGroup();
        return;
    }
    if (n == split_.get()) {
        passed = true;
        if (range == Range::Below) return;
    }
    if (clip && !Overlaps(c->subtree, *clip)) {
        if (onPath) passed = true;  // the split lies inside, and nothing here meets the clip
        return;
    }
    if (range == Range::Above && !passed && !onPath) return;  // wholly under the split
    IRenderer& r = *eng_.renderer();
    if (range != Range::Above || passed)
        for (auto& it : c->items)
            if (!clip || Overlaps(it.bounds, *clip)) ReplayItem(r, it);
    for (auto& ch : n->children_) {
        if (range == Range::Below && passed) return;
        Replay(ch.get(), range, clip, passed);
    }
}

// Each shown, drawn node of a subtree in drawing order, while f(cache) says go on; false
// when it was told to stop.
template <class F>
bool Redraw::VisitDrawn(const Node* n, F&& f) {
    if (!n->activeSelf()) return true;
    const detail::DrawCache* c = n->drawCache_.get();
    if (!c || !c->drawn) return true;
    if (!f(*c)) return false;
    for (auto& ch : n->children_)
        if (!VisitDrawn(ch.get(), f)) return false;
    return true;
}

// A group's signature: each mesh as drawn but for its translation, and its translation
// from the first mesh's; 0 when it draws no mesh. `at` is where the first mesh's first
// vertex is.
uint64_t Redraw::SignGroup(const Node* n, Vec2& at) {
    uint64_t h = kSeed;
    bool any = false;
    Vec2 t0;
    VisitDrawn(n, [&](const detail::DrawCache& c) {
        for (auto& it : c.items) {
            if (it.text || it.v.empty() || it.lin.size() != it.v.size()) continue;
            const Vec2 p0 = PlacedAt(it, 0);
            Vec2 t{p0.x - it.lin[0].x, p0.y - it.lin[0].y};
            if (!any) {
                any = true;
                at = p0;
                t0 = t;
            }
            // To 1/4096 of a unit: the difference of two translations carries the rounding of
            // where the group is, which would rename the same group at every other place.
            h = Mix(h, it.localHash, Bits(std::round((t.x - t0.x) * 4096) / 4096), Bits(std::round((t.y - t0.y) * 4096) / 4096));
        }
        return true;
    });
    return any ? h : 0;
}

void Redraw::ReplayGroup(Node* n) {
    IRenderer& r = *eng_.renderer();
    VisitDrawn(n, [&r](const detail::DrawCache& c) {
        for (auto& it : c.items) ReplayItem(r, it);
        return true;
    });
}

// A subtree can go as a group when it draws only meshes (texts are drawn apart).
bool Redraw::OnlyMeshes(const Node* n) {
    return VisitDrawn(n, [](const detail::DrawCache& c) {
        return std::none_of(c.items.begin(), c.items.end(), [](const detail::DrawItem& it) { return it.text; });
    });
}

// The subtree drawn as one group: the split's own, or that of the highest ancestor that
// moves with it, draws nothing itself and draws nothing before it (a held piece's node).
Node* Redraw::ChooseGroup(Node* split) const {
    if (!split || !OnlyMeshes(split)) return nullptr;
    Node* g = split;
    for (Node* p = g->parent(); p; p = p->parent()) {
        const detail::DrawCache* c = p->drawCache_.get();
        if (!c || !c->items.empty() || eng_.frameCount() - c->moved > kRecentFrames) break;
        bool first = true;
        for (auto& ch : p->children_) {
            if (ch.get() == g) break;
            const detail::DrawCache* cc = ch->drawCache_.get();
            if (ch->activeSelf() && cc && cc->drawn && !Empty(cc->subtree)) first = false;
        }
        if (!first || !OnlyMeshes(p)) break;
        g = p;
    }
    return g;
}

void Redraw::ReplayRoots(Range range, const Rect* clip) {
    bool passed = false;
    for (Node* root : roots_) {
        if (range == Range::Below && passed) return;
        Replay(root, range, clip, passed);
    }
}

Node* Redraw::ChooseSplit() {
    uint64_t frame = eng_.frameCount();
    recent_.erase(std::remove_if(recent_.begin(), recent_.end(),
                                 [&](const Recent& r) {
                                     Node* n = r.node.get();
                                     return !n || frame - r.lastFrame > kRecentFrames || !n->drawCache_ ||
                                            !n->drawCache_->drawn || !n->activeInHierarchy();
                                 }),
                  recent_.end());
    Node* best = nullptr;
    bool splitMoves = false;
    for (auto& r : recent_) {
        if (r.frames < kMovingFrames) continue;
        splitMoves |= r.node.get() == split_.get();
        if (!best || DrawnBefore(r.node.get(), best, roots_)) best = r.node.get();
    }
    // While the split keeps moving it stays the split. Something drawn before it that moves
    // now and then (a preview that follows the cells, hidden off the board) would otherwise
    // take the split and give it back, each time a whole new layer, and over the layer it
    // would bring what lies between the two (the tray) into every frame; under the split it
    // repaints the layer in its own rectangles when it changes.
    if (splitMoves && layerValid_) return split_.get();
    return best;
}

// The layer's damaged rectangles: cleared, and what lies under the split drawn again.
void Redraw::RepaintLayer() {
    if (below_.empty()) return;
    IRenderer& r = *eng_.renderer();
    r.SetTarget(IRenderer::Target::Layer);
    for (auto& d : below_) {
        r.SetClip(&d);
        r.Fill(eng_.clearColor);
        ReplayRoots(Range::Below, &d);
    }
    r.SetTarget(IRenderer::Target::Screen);
}

void Redraw::PlainFrame() {
    IRenderer& r = *eng_.renderer();
    r.BeginFrame(eng_.clearColor);
    ReplayRoots(Range::All, nullptr);
    r.EndFrame();
}

bool Redraw::Render(bool force) {
    const bool drew = Frame(force);
    assert(CheckInvariants().empty());
    return drew;
}

namespace {
// Inner within outer, give or take the rounding of a union of floats.
bool Covers(const Rect& outer, const Rect& inner) {
    if (Empty(inner)) return true;
    constexpr float e = 0.01f;
    return inner.xMin() >= outer.xMin() - e && inner.yMin() >= outer.yMin() - e && inner.xMax() <= outer.xMax() + e &&
           inner.yMax() <= outer.yMax() + e;
}
std::string Describe(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " + std::to_string(r.height) + "]";
}
}  // namespace

std::string Redraw::CheckSubtree(const Node* n) {
    if (!n->activeSelf()) return {};
    const detail::DrawCache* c = n->drawCache_.get();
    if (!c || !c->drawn || n->drawFlags_ != 0) return {};
    for (const detail::DrawItem& it : c->items)
        if (!Covers(c->own, it.bounds))
            return "node " + n->name() + " drew " + Describe(it.bounds) + " outside its bounds " + Describe(c->own);
    if (!Covers(c->subtree, c->own))
        return "node " + n->name() + ": its bounds " + Describe(c->own) + " lie outside its subtree's " + Describe(c->subtree);
    for (const auto& ch : n->children_) {
        const detail::DrawCache* cc = ch->drawCache_.get();
        if (ch->activeSelf() && cc && cc->drawn && !Covers(c->subtree, cc->subtree))
            return "node " + n->name() + ": the subtree of its child " + ch->name() + " " + Describe(cc->subtree) +
                   " lies outside its own " + Describe(c->subtree);
        if (std::string fault = CheckSubtree(ch.get()); !fault.empty()) return fault;
    }
    return {};
}

std::string Redraw::CheckInvariants() const {
    for (const Node* root : roots_)
        if (std::string fault = CheckSubtree(root); !fault.empty()) return fault;
    if (const Node* g = group_.get(); g && (!g->activeInHierarchy() || !OnlyMeshes(g)))
        return "node " + g->name() + " is drawn as one group but is hidden or draws text";
    return {};
}

bool Redraw::Frame(bool force) {
    IRenderer* r = eng_.renderer();
    if (!r) {
        all_ = marked_ = false;
        return false;
    }
    bool all = all_;
    if (!force && !all && !marked_ && below_.empty() && above_.empty()) return false;
    bool whole = whole_;
    all_ = whole_ = marked_ = false;

    // A top-level tree that comes or goes draws or clears its own rectangles (a new one is
    // new to the caches; Removed noted where a gone one was); only trees that stay but change
    // their order repaint everything.
    eng_.SortRoots(rootsScratch_);
    if (rootsScratch_ != roots_) {
        if (!SameOrder(roots_, rootsScratch_)) whole = true;
        roots_.swap(rootsScratch_);
    }

    // Which nodes changed, and where the picture differs from the last frame's.
    splitPath_.clear();
    for (const Node* s = split_.get(); s; s = s->parent()) splitPath_.push_back(s);
    splitHidden_ = split_.get() && !split_.get()->activeInHierarchy();
    passed_ = false;
    for (Node* root : roots_) Walk(root, Affine{}, 1, all ? Force::All : Force::None);
    // A group that can no longer be one (gone, hidden, drawing text) is drawn as itself.
    if (Node* g = group_.get(); g && (!g->activeInHierarchy() || !OnlyMeshes(g))) group_ = WeakRef<Node>(nullptr);

    lastRects_.clear();
    lastRebuilt_ = false;
    Rect screen = eng_.ScreenRect();
    if (force && r->SupportsUpdates() && layerValid_ && !whole && r->LayerSerial() == layerSerial_) {
        // A whole frame on request (a screenshot): the layer takes its changes first, so it
        // stays good for the frames after.
        r->BeginUpdate(true);
        RepaintLayer();
        below_.clear();
        above_.clear();
        r->SetClip(nullptr);
        r->Fill(eng_.clearColor);
        ReplayRoots(Range::All, nullptr);
        r->EndUpdate(nullptr, 0);
        lastRects_.push_back(screen);
        lastRegion_ = screen;
        return true;
    }
    if (force || !r->SupportsUpdates()) {
        // Without the layer: repaint the damaged region as one box, or the whole screen.
        Rect box{};
        for (auto& d : below_) box = Union(box, d);
        for (auto& d : above_) box = Union(box, d);
        below_.clear();
        above_.clear();
        layerValid_ = false;  // what went to the screen did not go into the layer
        if (!force && !whole && r->KeepsFrame()) {
            if (Empty(box)) return false;  // marked, but nothing on screen changed
            r->BeginFrameRegion(eng_.clearColor, box);
            ReplayRoots(Range::All, &box);
            r->EndFrame();
            lastRects_.push_back(box);
            lastRegion_ = box;
            return true;
        }
        if (!force && !whole && Empty(box)) return false;
        PlainFrame();
        lastRects_.push_back(screen);
        lastRegion_ = screen;
        return true;
    }

    // The layer holds everything drawn before the split: what moves is drawn over it.
    Node* split = ChooseSplit();
    if (!split && r->KeepsFrame()) {
        // Nothing moves: the screen keeps its pixels, so the changed rectangles are repainted
        // there and no layer is kept (it is the size of the window).
        if (layerValid_ || split_.get()) r->ReleaseLayer();
        layerValid_ = false;
        Node* was = group_.get();
        split_ = WeakRef<Node>(nullptr);
        group_ = WeakRef<Node>(nullptr);
        splitPath_.clear();
        splitHidden_ = false;
        std::vector<Rect> rects;
        if (whole) rects.push_back(screen);
        else {
            rects = below_;
            for (auto& d : above_) AddRect(rects, d);
            // What moved was laid down as a picture: drawn again as itself, so that the
            // screen is what a full repaint gives.
            if (was && was->drawCache_ && was->drawCache_->drawn) AddRect(rects, was->drawCache_->subtree);
        }
        below_.clear();
        above_.clear();
        lastRegion_ = {};
        if (rects.empty()) return false;  // marked, but nothing on screen changed
        r->BeginUpdate(whole);
        for (auto& d : rects) {
            r->SetClip(whole ? nullptr : &d);
            r->Fill(eng_.clearColor);
            ReplayRoots(Range::All, whole ? nullptr : &d);
        }
        r->EndUpdate(whole ? nullptr : rects.data(), whole ? 0 : rects.size());
        for (auto& d : rects) lastRegion_ = Union(lastRegion_, d);
        lastRects_ = std::move(rects);
        return true;
    }
    bool rebuild = whole || !layerValid_ || r->LayerSerial() != layerSerial_ || split != split_.get();
    split_ = WeakRef<Node>(split);
    splitPath_.clear();
    for (const Node* s = split; s; s = s->parent()) splitPath_.push_back(s);
    splitHidden_ = split && !split->activeInHierarchy();
    // A group that went with its node's hiding comes back when the node shows again.
    if (rebuild || (!group_.get() && split && !splitHidden_)) group_ = WeakRef<Node>(ChooseGroup(split));
    if (rebuild) {
        below_.clear();
        above_.clear();
        r->BeginUpdate(true);
        r->SetTarget(IRenderer::Target::Layer);
        r->SetClip(nullptr);
        r->Fill(eng_.clearColor);
        ReplayRoots(Range::Below, nullptr);
        r->SetTarget(IRenderer::Target::Screen);
        r->SetClip(nullptr);
        r->CopyLayer();
        ReplayRoots(Range::Above, nullptr);
        r->EndUpdate(nullptr, 0);
        layerSerial_ = r->LayerSerial();
        layerValid_ = true;
        lastRebuilt_ = true;
        lastRects_.push_back(screen);
        lastRegion_ = screen;
        return true;
    }
    if (below_.empty() && above_.empty()) {
        lastRegion_ = {};
        return false;  // marked, but nothing on screen changed
    }
    std::vector<Rect> rects = below_;
    for (auto& d : above_) AddRect(rects, d);
    r->BeginUpdate(false);
    RepaintLayer();
    if (r->KeepsFrame()) {
        for (auto& d : rects) {
            r->SetClip(&d);
            r->CopyLayer();
            ReplayRoots(Range::Above, &d);
        }
        r->EndUpdate(rects.data(), rects.size());
    } else {
        r->SetClip(nullptr);
        r->CopyLayer();
        ReplayRoots(Range::Above, nullptr);
        r->EndUpdate(nullptr, 0);
    }
    below_.clear();
    above_.clear();
    lastRegion_ = {};
    for (auto& d : rects) lastRegion_ = Union(lastRegion_, d);
    lastRects_ = std::move(rects);
    return true;
}

// ---- The engine's side ----

bool Engine::Render(bool force) { return redraw_->Render(force); }
bool Engine::NeedsRedraw() const { return redraw_->HasWork(); }
void Engine::MarkDirty() { redraw_->RevalidateAll(); }
void Engine::RequestFullRedraw() { redraw_->RepaintAll(); }
Rect Engine::lastRedrawRegion() const { return redraw_->lastRegion(); }
const std::vector<Rect>& Engine::lastRedrawRects() const { return redraw_->lastRects(); }
std::string Engine::CheckRedrawInvariants() const { return redraw_->CheckInvariants(); }
bool Engine::lastRebuiltLayer() const { return redraw_->lastRebuiltLayer(); }

}  // namespace engine
