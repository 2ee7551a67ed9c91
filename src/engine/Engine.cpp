#include "engine/Engine.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "engine/Components.h"
#include "platform/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
bool g_dirty = true;

// The subtree's own root is always visited (it may just have been switched off);
// below it, activeOnly skips branches that are off by themselves.
void CollectComponents(Node* n, std::vector<WeakRef<Component>>& out, bool activeOnly, bool isRoot = true) {
    if (activeOnly && !isRoot && !n->activeSelf()) return;
    for (auto& c : n->components()) out.emplace_back(c.get());
    for (auto& ch : n->children()) CollectComponents(ch.get(), out, activeOnly, false);
}
}  // namespace

void MarkDirty() { g_dirty = true; }

Engine::Engine() : approxMetrics_(std::make_unique<ApproxFontMetrics>()) {
    previous_ = g_current;
    g_current = this;
    g_dirty = true;
}

Engine::~Engine() {
    // Everything loaded gets its destruction hook, then the tree goes.
    inStep_ = true;
    for (auto& r : roots_) Deactivate(r.get(), true);
    std::vector<WeakRef<Component>> all;
    for (auto& r : roots_) CollectComponents(r.get(), all, false);
    for (auto& c : all)
        if (Component* p = c.get(); p && p->awoken_ && !p->destroyed_) {
            p->destroyed_ = true;
            p->OnDestroy();
        }
    tasks_.Clear();
    tweens_.Clear();
    roots_.clear();
    g_current = previous_;
}

Engine& Engine::Get() { return *g_current; }
Engine* Engine::Current() { return g_current; }

IFontMetrics& Engine::Metrics() {
    if (renderer_)
        if (auto* m = renderer_->Metrics()) return *m;
    return *approxMetrics_;
}

// ---- Tree ----

Node* Engine::AddRoot(std::unique_ptr<Node> n) {
    Node* raw = n.get();
    n->parent_ = nullptr;
    roots_.push_back(std::move(n));
    raw->SetLiveRecursive(true);
    MarkDirty();
    if (raw->activeSelf()) Activate(raw);
    return raw;
}

Node* Engine::Instantiate(const Node& tmpl, Node* parent, bool worldPositionStays) {
    auto copy = tmpl.Clone();
    copy->SetName(tmpl.name() + "(Clone)");
    if (parent) return parent->AddChild(std::move(copy), worldPositionStays);
    return AddRoot(std::move(copy));
}

std::vector<Node*> Engine::SortedRoots() const {
    std::vector<Node*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) {
        auto* ca = a->GetComponent<Canvas>();
        auto* cb = b->GetComponent<Canvas>();
        return (ca ? ca->sortingOrder : 0) < (cb ? cb->sortingOrder : 0);
    });
    return out;
}

static bool NameMatches(const std::string& have, std::string_view want) {
    if (have == want) return true;
    constexpr std::string_view clone = "(Clone)";
    return have.size() == want.size() + clone.size() && have.compare(0, want.size(), want) == 0 &&
           have.compare(want.size(), clone.size(), clone) == 0;
}

Node* Engine::FindNode(const std::string& path, bool shownOnly) const {
    std::vector<std::string_view> parts;
    std::string_view p = path;
    while (!p.empty()) {
        auto s = p.find('/');
        parts.push_back(p.substr(0, s));
        p = s == std::string_view::npos ? std::string_view{} : p.substr(s + 1);
    }
    if (parts.empty()) return nullptr;
    auto roots = SortedRoots();
    if (parts.size() == 1) {
        // Breadth first over all roots, the topmost-drawn roots last (first shown match wins).
        std::deque<Node*> q(roots.begin(), roots.end());
        while (!q.empty()) {
            Node* n = q.front();
            q.pop_front();
            if (shownOnly && !n->activeSelf()) continue;
            if (NameMatches(n->name(), parts[0])) return n;
            for (auto& c : n->children()) q.push_back(c.get());
        }
        return nullptr;
    }
    for (Node* r : roots) {
        if (!NameMatches(r->name(), parts[0])) continue;
        Node* cur = r;
        for (size_t i = 1; i < parts.size() && cur; ++i) {
            Node* next = nullptr;
            for (auto& c : cur->children())
                if (NameMatches(c->name(), parts[i])) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (cur && (!shownOnly || cur->activeInHierarchy())) return cur;
    }
    return nullptr;
}

// ---- Lifecycle ----

Engine::Scratch::Scratch(Engine& e) : eng(e) {
    if (e.scratch_.size() <= static_cast<size_t>(e.scratchDepth_)) e.scratch_.emplace_back();
    list = &e.scratch_[static_cast<size_t>(e.scratchDepth_++)];
    list->clear();
}
Engine::Scratch::~Scratch() {
    list->clear();
    --eng.scratchDepth_;
}

void Engine::Activate(Node* subtree) {
    if (!subtree || !subtree->live() || !subtree->activeInHierarchy()) return;
    // Re-used lists: moving pooled nodes in and out of view must not allocate.
    Scratch scratch(*this);
    auto& list = *scratch.list;
    CollectComponents(subtree, list, true);
    for (auto& w : list) {
        Component* c = w.get();
        if (!c || c->destroyed_) continue;
        Node* n = c->node();
        if (!n || !n->live() || n->pendingDestroy() || !n->activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            pendingStarts_.emplace_back(c);
            frameHooks_.emplace_back(c);
            c->Awake();
            if (!w.get() || c->destroyed_ || n->pendingDestroy()) continue;
        }
        if (c->enabled() && !c->enabledCalled_ && n->activeInHierarchy()) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
    MarkDirty();
}

void Engine::Deactivate(Node* subtree, bool destroying) {
    Scratch scratch(*this);
    auto& list = *scratch.list;
    CollectComponents(subtree, list, !destroying);
    for (auto& w : list) {
        Component* c = w.get();
        if (!c) continue;
        if (c->taskCount_ > 0) tasks_.StopAll(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    // A pointer held by a node that went away is released.
    for (auto& p : pointers_) {
        Node* h = p.hit.get();
        if (h && h->IsChildOf(subtree)) p.hit.reset();
    }
    MarkDirty();
}

void Engine::QueueDestroy(Node* n) {
    destroyNodes_.emplace_back(n);
    if (!inStep_) FlushDestroy();
}

void Engine::QueueDestroy(Component* c) {
    destroyComponents_.emplace_back(c);
    if (!inStep_) FlushDestroy();
}

void Engine::DestroyNow(Node* n) {
    if (!n) return;
    WeakRef<Node> alive(n);
    n->MarkPendingDestroy();
    Deactivate(n, true);
    std::vector<WeakRef<Component>> list;
    CollectComponents(n, list, false);
    for (auto& w : list)
        if (Component* c = w.get(); c && !c->destroyed_) {
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    tweens_.Kill(n);
    if (!alive) return;
    std::unique_ptr<Node> owned = n->Detach();
    owned.reset();
    MarkDirty();
}

void Engine::FlushDestroy() {
    // Destroying may queue more destruction (hooks destroying other nodes): loop until empty.
    for (int guard = 0; guard < 16 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++guard) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& w : comps) {
            Component* c = w.get();
            if (!c || c->destroyed_) continue;
            if (c->taskCount_ > 0) tasks_.StopAll(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            if (Node* n = c->node()) n->RemoveComponentNow(c);
        }
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& w : nodes)
            if (Node* n = w.get()) DestroyNow(n);
    }
}

// ---- Scenes ----

bool Engine::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        platform::Log::Error("[Engine] no scene named " + name);
        return false;
    }
    if (inStep_) pendingScene_ = name;
    else DoLoadScene(name);
    return true;
}

void Engine::DoLoadScene(const std::string& name) {
    bool wasInStep = inStep_;
    inStep_ = true;
    CancelAllPointers();
    input_.clear();
    pointers_.clear();
    // Unload: every top-level tree that is not marked to survive.
    std::vector<Node*> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad()) doomed.push_back(r.get());
    for (Node* n : doomed) DestroyNow(n);
    FlushDestroy();
    // Build the whole scene, then wake it: every node exists before any creation hook runs.
    std::vector<std::unique_ptr<Node>> built;
    try {
        scenes_[name](built);
    } catch (const std::exception& e) {
        platform::Log::Error("[Engine] building scene " + name + " failed: " + e.what());
    }
    std::vector<Node*> added;
    for (auto& b : built) {
        Node* raw = b.get();
        raw->parent_ = nullptr;
        roots_.push_back(std::move(b));
        raw->SetLiveRecursive(true);
        added.push_back(raw);
    }
    activeScene_ = name;
    ++sceneLoads_;
    for (Node* n : added)
        if (WeakRef<Node> w(n); w && n->activeSelf()) Activate(n);
    inStep_ = wasInStep;
    if (!inStep_) FlushDestroy();
    MarkDirty();
}

// ---- Input ----

void Engine::PointerDown(int id, Vec2 pos) { input_.push_back({InputEvent::Down, id, pos}); }
void Engine::PointerMove(int id, Vec2 pos) { input_.push_back({InputEvent::Move, id, pos}); }
void Engine::PointerUp(int id, Vec2 pos) { input_.push_back({InputEvent::Up, id, pos}); }
void Engine::PointerCancel(int id) { input_.push_back({InputEvent::Cancel, id, {}}); }
void Engine::CancelAllPointers() {
    for (auto& p : pointers_) input_.push_back({InputEvent::Cancel, p.id, {}});
}

static bool SubtreeTakesHits(const Node* n) {
    if (!n->activeSelf()) return false;
    if (auto* g = n->GetComponent<AlphaGroup>(); g && !g->blocksRaycasts) return false;
    return true;
}

static Node* HitNode(Node* n, Vec2 p) {
    if (!SubtreeTakesHits(n)) return nullptr;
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
    for (; n; n = n->parent())
        for (auto& c : n->components())
            if (c->enabled() && !c->destroyed_ && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

void Engine::HandleDown(int id, Vec2 pos) {
    for (auto& p : pointers_)
        if (p.id == id) return;  // already down: ignore the duplicate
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
        pointers_.erase(pointers_.begin() + static_cast<long>(i));
        Node* hit = HitTest(pos);
        PointerEvent e{id, pos, p.pressPos, pos - p.lastPos, hit};
        if (auto* u = dynamic_cast<IPointerUpHandler*>(p.down.get())) u->OnPointerUp(e);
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
                        break;
                    }
                break;
        }
    }
}

// ---- Frame ----

void Engine::RunStarts() {
    // Only components woken since they last got the chance wait here; the rest of the tree is not walked.
    if (pendingStarts_.empty()) return;
    auto list = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& w : list) {
        Component* c = w.get();
        if (!c || c->started_ || c->destroyed_) continue;
        if (!c->enabled() || !c->node()->activeInHierarchy()) {
            pendingStarts_.push_back(w);  // starts once it is shown and enabled
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

// The per-frame hooks run over a flat list of woken components, in the order they woke
// (tree order for a loaded scene). Components whose class keeps the base hook drop out of
// the list after their first frame, so an idle tree costs next to nothing.
void Engine::RunHooks(uint8_t bit, float dt) {
    size_t n = frameHooks_.size();  // components woken during this pass wait for the next frame
    for (size_t i = 0; i < n && i < frameHooks_.size(); ++i) {
        Component* c = frameHooks_[i].get();
        if (!c || !(c->hooks_ & bit) || !c->started_ || c->destroyed_ || !c->enabled()) continue;
        Node* node = c->node();
        if (!node || node->pendingDestroy() || !node->activeInHierarchy()) continue;
        if (bit == Component::kHookUpdate) c->Update(dt);
        else if (bit == Component::kHookFixed) c->FixedUpdate(dt);
        else c->OnLayout();
    }
}

void Engine::CompactHooks() {
    constexpr uint8_t all = Component::kHookUpdate | Component::kHookFixed | Component::kHookLayout;
    frameHooks_.erase(std::remove_if(frameHooks_.begin(), frameHooks_.end(),
                                     [](const WeakRef<Component>& w) {
                                         Component* c = w.get();
                                         return !c || c->destroyed_ || !(c->hooks_ & all);
                                     }),
                      frameHooks_.end());
}

void Engine::RunUpdates(float dt) { RunHooks(Component::kHookUpdate, dt); }

void Engine::RunFixed(float dt) {
    fixedTime_ += dt;
    int steps = 0;
    while (fixedTime_ >= fixedDeltaTime && steps < 8) {
        fixedTime_ -= fixedDeltaTime;
        ++steps;
        RunHooks(Component::kHookFixed, fixedDeltaTime);
    }
    if (steps == 8) fixedTime_ = 0;  // a long stall: drop the backlog rather than spiral
}

void Engine::RunLayout() {
    RunHooks(Component::kHookLayout, 0);
    CompactHooks();
}

bool Engine::Step(float dt) {
    if (dt < 0) dt = 0;
    inStep_ = true;
    ++frame_;
    udt_ = dt;
    dt_ = dt * timeScale_;
    unscaledTime_ += udt_;
    time_ += dt_;

    ProcessInput();
    RunStarts();
    RunUpdates(dt_);
    RunFixed(dt_);
    tasks_.Step(time_, unscaledTime_, frame_);
    tweens_.Step(dt_, udt_, frame_);
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& fn : posted) fn();
    FlushDestroy();
    if (!pendingScene_.empty()) {
        std::string s = std::move(pendingScene_);
        pendingScene_.clear();
        DoLoadScene(s);
    }
    inStep_ = false;
    RunLayout();
    return drawOnStep ? Render() : false;
}

bool Engine::IsAnimating() const {
    if (tweens_.Count() > 0) return true;
    std::vector<Node*> stack;
    for (auto& r : roots_) stack.push_back(r.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->activeSelf()) continue;
        for (auto& c : n->components()) {
            if (!c->enabled()) continue;
            if (auto* p = dynamic_cast<ParticleEmitter*>(c.get()); p && p->IsAlive()) return true;
            if (auto* a = dynamic_cast<Animator*>(c.get()); a && a->IsPlaying()) return true;
        }
        for (auto& ch : n->children()) stack.push_back(ch.get());
    }
    return false;
}

bool Engine::NeedsRedraw() const { return g_dirty || dirty_; }

void Engine::DrawNode(Node* n, const Affine& parentWorld, float alpha, DrawContext& ctx) {
    if (!n->activeSelf()) return;
    Affine local = n->LocalMatrix();
    if (n->pressScale() != 1) {
        Rect r = n->rect();
        Vec2 c = r.center();
        float s = n->pressScale();
        local = local * Affine{s, 0, 0, s, c.x * (1 - s), c.y * (1 - s)};
    }
    Affine world = parentWorld * local;
    if (auto* g = n->GetComponent<AlphaGroup>()) alpha *= g->alpha();
    if (alpha <= 0.001f) return;
    ctx.world = world;
    ctx.alpha = alpha;
    ctx.localRect = n->rect();
    for (size_t i = 0; i < n->components().size(); ++i) {
        Component* c = n->components()[i].get();
        if (c->enabled() && !c->destroyed_) {
            ctx.world = world;
            ctx.alpha = alpha;
            c->Draw(ctx);
        }
    }
    for (size_t i = 0; i < n->childCount(); ++i) DrawNode(n->GetChild(i), world, alpha, ctx);
}

namespace {
// Records a frame's draws so that only the part of the screen that changed is repainted.
class FrameRecorder : public IRenderer {
public:
    struct Item {
        bool text = false;
        std::vector<Vertex> v;
        std::vector<uint32_t> i;
        TextureId tex = 0;
        std::string str;
        TextRequest req;
        Affine world;
        Rect rect;
        float alpha = 1;
        uint64_t hash = 0;
        Rect bounds;
    };
    explicit FrameRecorder(IRenderer* real) : real_(real) {}
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    IFontMetrics* Metrics() override { return real_->Metrics(); }
    TextureId LoadTexture(const std::string& p) override { return real_->LoadTexture(p); }
    Vec2 TextureSize(TextureId t) override { return real_->TextureSize(t); }

    void DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId tex) override {
        if (!v || nv == 0 || ni < 3) return;
        Item it;
        it.v.assign(v, v + nv);
        it.i.assign(idx, idx + ni);
        it.tex = tex;
        float x0 = v[0].pos.x, x1 = x0, y0 = v[0].pos.y, y1 = y0;
        uint64_t h = Mix(kSeed, tex);
        for (size_t k = 0; k < nv; ++k) {
            x0 = std::min(x0, v[k].pos.x); x1 = std::max(x1, v[k].pos.x);
            y0 = std::min(y0, v[k].pos.y); y1 = std::max(y1, v[k].pos.y);
            h = Mix(h, Bits(v[k].pos.x), Bits(v[k].pos.y), Bits(v[k].color.r), Bits(v[k].color.g), Bits(v[k].color.b),
                    Bits(v[k].color.a), Bits(v[k].uv.x), Bits(v[k].uv.y));
        }
        for (size_t k = 0; k < ni; ++k) h = Mix(h, idx[k]);
        it.bounds = Rect{x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4};
        Add(std::move(it), h);
    }

    void DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) override {
        Item it;
        it.text = true;
        it.str.assign(req.text);
        it.req = req;
        it.world = world;
        it.rect = localRect;
        it.alpha = alpha;
        uint64_t h = Mix(kSeed, 0x7e57);
        for (char c : it.str) h = Mix(h, static_cast<unsigned char>(c));
        h = Mix(h, Bits(req.fontSize), Bits(req.color.r), Bits(req.color.g), Bits(req.color.b), Bits(req.color.a),
                static_cast<uint32_t>(req.alignment), (req.richText ? 1u : 0u) | (req.wrap ? 2u : 0u) | (req.bold ? 4u : 0u),
                Bits(req.lineSpacing));
        h = Mix(h, Bits(world.a), Bits(world.b), Bits(world.c), Bits(world.d), Bits(world.tx), Bits(world.ty));
        h = Mix(h, Bits(localRect.x), Bits(localRect.y), Bits(localRect.width), Bits(localRect.height), Bits(alpha));
        // Text may run past its rect: widen by the measured width and a line either way.
        float w = real_->Metrics() ? real_->Metrics()->MeasureWidth(it.str, req.fontSize, req.bold) : localRect.width;
        float padX = std::max(0.0f, w - localRect.width) + req.fontSize;
        float padY = req.fontSize * 1.5f;
        Rect r{localRect.x - padX, localRect.y - padY, localRect.width + 2 * padX, localRect.height + 2 * padY};
        Vec2 c[4] = {world.Apply({r.xMin(), r.yMin()}), world.Apply({r.xMax(), r.yMin()}), world.Apply({r.xMax(), r.yMax()}),
                     world.Apply({r.xMin(), r.yMax()})};
        float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
        for (auto& p : c) {
            x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
        }
        it.bounds = Rect{x0, y0, x1 - x0, y1 - y0};
        Add(std::move(it), h);
    }

    void Replay(const Item& it) {
        if (it.text) {
            TextRequest req = it.req;
            req.text = it.str;
            real_->DrawText(req, it.world, it.rect, it.alpha);
        } else {
            real_->DrawTriangles(it.v.data(), it.v.size(), it.i.data(), it.i.size(), it.tex);
        }
    }

    std::vector<Item> items;

private:
    static constexpr uint64_t kSeed = 1469598103934665603ull;
    static uint32_t Bits(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    }
    template <class... T>
    static uint64_t Mix(uint64_t h, T... vals) {
        ((h = (h ^ static_cast<uint64_t>(vals)) * 1099511628211ull), ...);
        return h;
    }
    void Add(Item it, uint64_t h) {
        // The position in draw order is part of an item's identity: a change of order repaints.
        it.hash = Mix(h, static_cast<uint64_t>(items.size()));
        items.push_back(std::move(it));
    }
    IRenderer* real_;
};

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
}  // namespace

bool Engine::Render(bool force) {
    if (!renderer_) {
        g_dirty = dirty_ = false;
        return false;
    }
    if (!force && !NeedsRedraw()) return false;
    g_dirty = dirty_ = false;
    FrameRecorder rec(renderer_);
    DrawContext ctx;
    ctx.renderer = &rec;
    for (Node* r : SortedRoots()) DrawNode(r, Affine{}, 1, ctx);

    // Whatever differs from the last frame (added, removed, moved, recoloured, reordered)
    // marks its old and new bounds; only that region is cleared and drawn again.
    Rect screen = ScreenRect();
    bool partial = !force && !fullRedraw_ && renderer_->KeepsFrame();
    Rect region = screen;
    if (partial) {
        std::unordered_map<uint64_t, int> before;
        for (auto& [h, b] : lastItems_) ++before[h];
        Rect dirty{};
        for (auto& it : rec.items) {
            auto f = before.find(it.hash);
            if (f != before.end() && f->second > 0) --f->second;
            else dirty = Union(dirty, it.bounds);
        }
        std::unordered_map<uint64_t, int> now;
        for (auto& it : rec.items) ++now[it.hash];
        for (auto& [h, b] : lastItems_) {
            auto f = now.find(h);
            if (f != now.end() && f->second > 0) --f->second;
            else dirty = Union(dirty, b);
        }
        region = {std::max(dirty.xMin(), 0.0f), std::max(dirty.yMin(), 0.0f), 0, 0};
        region.width = std::min(dirty.xMax(), screen.xMax()) - region.x;
        region.height = std::min(dirty.yMax(), screen.yMax()) - region.y;
    }
    lastItems_.clear();
    lastItems_.reserve(rec.items.size());
    for (auto& it : rec.items) lastItems_.emplace_back(it.hash, it.bounds);
    bool animating = IsAnimating();
    if (partial && (region.width <= 0 || region.height <= 0)) {
        // Marked dirty, but nothing on screen changed: no frame at all.
        if (animating) dirty_ = true;
        lastRegion_ = {};
        return false;
    }
    if (partial) renderer_->BeginFrameRegion(clearColor, region);
    else renderer_->BeginFrame(clearColor);
    for (auto& it : rec.items)
        if (!partial || Overlaps(it.bounds, region)) rec.Replay(it);
    renderer_->EndFrame();
    fullRedraw_ = false;
    lastRegion_ = region;
    // Whatever animates keeps the next frame dirty.
    if (animating) dirty_ = true;
    return true;
}

}  // namespace engine
