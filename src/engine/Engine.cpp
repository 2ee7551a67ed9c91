// The engine's loaded tree, node lifecycle, scenes and the frame loop. Pointer dispatch is
// in PointerDispatch.cpp, drawing in Redraw.cpp.
#include "engine/Engine.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/Components.h"
#include "engine/Redraw.h"
#include "platform/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// The subtree's own root is always visited (it may just have been switched off);
// below it, activeOnly skips branches that are off by themselves.
void CollectComponents(Node* n, std::vector<WeakRef<Component>>& out, bool activeOnly, bool isRoot = true) {
    if (activeOnly && !isRoot && !n->activeSelf()) return;
    for (auto& c : n->components()) out.emplace_back(c.get());
    for (auto& ch : n->children()) CollectComponents(ch.get(), out, activeOnly, false);
}
}  // namespace

Engine::Engine() : approxMetrics_(std::make_unique<ApproxFontMetrics>()), redraw_(std::make_unique<Redraw>(*this)) {
    previous_ = g_current;
    g_current = this;
    MarkDirty();
}

void Engine::SetAppShown(bool shown) {
    if (shown == appShown_) return;
    appShown_ = shown;
    if (shown) ReleaseGameTime();
    else HoldGameTime();
    if (audio_) audio_->SetPaused(!shown);
    if (shown) MarkDirty();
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
    raw->MarkDrawDirty(Node::kDrawSubtree);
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
    SortRoots(out);
    return out;
}

void Engine::SortRoots(std::vector<Node*>& out) const {
    out.clear();
    for (auto& r : roots_) out.push_back(r.get());
    // Few trees, sorted every frame: an insertion sort on each one's order, looked up once.
    auto order = [](const Node* n) {
        const Canvas* c = n->GetComponent<Canvas>();
        return c ? c->sortingOrder : 0;
    };
    sortKeys_.clear();
    for (Node* n : out) sortKeys_.push_back(order(n));
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && sortKeys_[j - 1] > sortKeys_[j]; --j) {
            std::swap(sortKeys_[j - 1], sortKeys_[j]);
            std::swap(out[j - 1], out[j]);
        }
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
            // A component with no per-frame hook of its own never joins the frame's list.
            c->hooks_ &= c->OverriddenHooks();
            if (c->hooks_) frameHooks_.emplace_back(c);
            c->Awake();
            if (!w.get() || c->destroyed_ || n->pendingDestroy()) continue;
        }
        if (c->enabled() && !c->enabledCalled_ && n->activeInHierarchy()) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
        if (c->parked_ && c->enabled()) parkedReady_ = true;
    }
}

void Engine::ComponentEnabled(Component* c) {
    if (c->parked_) parkedReady_ = true;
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

void Engine::RegisterScene(const std::string& name, SceneBuilder b) {
    scenes_[name] = [b = std::move(b)](std::vector<std::unique_ptr<Node>>& roots, const SceneArgs&) { b(roots); };
}

bool Engine::LoadScene(const std::string& name) { return LoadScene(name, name == activeScene_ ? sceneArgs_ : SceneArgs{}); }

bool Engine::LoadScene(const std::string& name, SceneArgs args) {
    if (!scenes_.count(name)) {
        platform::Log::Error("[Engine] no scene named " + name);
        return false;
    }
    if (inStep_) {
        pendingScene_ = name;
        pendingArgs_ = std::move(args);
        return true;
    }
    DoLoadScene(name, std::move(args));
    RunPendingSceneLoads();
    return true;
}

void Engine::RunPendingSceneLoads() {
    // A scene whose creation hooks ask for another scene (a level that cannot be set up goes
    // back to the menu) is replaced before anyone gets hold of its components. The guard ends
    // two scenes that keep asking for each other.
    for (int guard = 0; guard < 8 && !pendingScene_.empty(); ++guard) {
        std::string s = std::move(pendingScene_);
        pendingScene_.clear();
        DoLoadScene(s, std::exchange(pendingArgs_, SceneArgs{}));
    }
    if (!pendingScene_.empty()) {
        platform::Log::Error("[Engine] scenes keep asking for one another; staying on " + activeScene_);
        pendingScene_.clear();
        pendingArgs_ = SceneArgs{};
    }
}

void Engine::DoLoadScene(const std::string& name, SceneArgs args) {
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
        scenes_[name](built, args);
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
    sceneArgs_ = std::move(args);
    ++sceneLoads_;
    for (Node* n : added)
        if (WeakRef<Node> w(n); w && n->activeSelf()) Activate(n);
    inStep_ = wasInStep;
    if (!inStep_) FlushDestroy();
    MarkDirty();
}

// ---- Frame ----

void Engine::RunStarts() {
    // Components woken since the last frame start now. One that woke and was hidden or
    // disabled before its turn (a pooled node) is parked: it is looked at again only after
    // something was shown or enabled that it waits for, not every frame. The parked ones
    // woke first, so they start first, as they would have in one list.
    if (parkedReady_) {
        parkedReady_ = false;
        size_t keep = 0;
        for (size_t i = 0; i < parked_.size(); ++i) {
            Component* c = parked_[i].get();
            if (!c || c->started_ || c->destroyed_) continue;
            if (!c->enabled() || !c->node()->activeInHierarchy()) {
                if (keep != i) parked_[keep] = std::move(parked_[i]);
                ++keep;
                continue;
            }
            c->parked_ = false;
            c->started_ = true;
            c->Start();
        }
        parked_.resize(keep);
    }
    if (pendingStarts_.empty()) return;
    startScratch_.swap(pendingStarts_);
    for (auto& w : startScratch_) {
        Component* c = w.get();
        if (!c || c->started_ || c->destroyed_) continue;
        if (!c->enabled() || !c->node()->activeInHierarchy()) {
            c->parked_ = true;  // starts once it is shown and enabled
            parked_.push_back(std::move(w));
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    startScratch_.clear();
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
    dt_ = dt * effectiveTimeScale();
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
    RunPendingSceneLoads();
    inStep_ = false;
    RunLayout();
    return drawOnStep ? Render() : false;
}

bool Engine::IsAnimating() const {
    if (tweens_.Count() > 0) return true;
    // Only animators and emitters can move on their own; they sign in when they wake.
    for (auto& w : animating_) {
        Component* c = w.get();
        if (!c || c->destroyed_ || !c->enabled() || !c->node() || !c->node()->activeInHierarchy()) continue;
        if (auto* p = dynamic_cast<ParticleEmitter*>(c); p && p->IsAlive()) return true;
        if (auto* a = dynamic_cast<Animator*>(c); a && a->IsPlaying()) return true;
    }
    return false;
}

bool Engine::HasPendingWork() const {
    return !pendingStarts_.empty() || parkedReady_ || !posted_.empty() || !pendingScene_.empty() || !input_.empty() ||
           !destroyNodes_.empty() || !destroyComponents_.empty();
}

double Engine::SecondsUntilNextFrame(bool visible, double maxIdle) const {
    if (HasPendingWork() || (visible && (NeedsRedraw() || IsAnimating()))) return 0;
    double wake = tasks_.SecondsUntilNextWake(time_, unscaledTime_, effectiveTimeScale());
    return std::clamp(wake, 0.0, maxIdle);
}

void Engine::RegisterAnimating(Component* c) {
    animating_.erase(std::remove_if(animating_.begin(), animating_.end(), [](const WeakRef<Component>& w) { return !w.get(); }),
                     animating_.end());
    for (auto& w : animating_)
        if (w.get() == c) return;
    animating_.emplace_back(c);
}

}  // namespace engine
