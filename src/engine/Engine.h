// The engine: the loaded tree, the frame loop, scenes, input, timed tasks, tweens and
// the render and audio backends. One engine is current at a time (tests make their own).
//
// One Step(dt): input, creation hooks, before-the-first-frame hooks, updates, fixed steps,
// timed tasks, tweens, deferred destruction, scene change, layout, then rendering.
#pragma once
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/Task.h"
#include "engine/Tween.h"

namespace engine {

class IAudio;
class Redraw;

class TaskScheduler {
public:
    ~TaskScheduler();
    TaskId Start(Component* owner, Task task);
    void Step(double time, double realTime, uint64_t frame);
    void Stop(TaskId id);
    void StopAll(const Component* owner);
    size_t Count() const { return entries_.size(); }
    void Clear();
    // Real seconds until some task wants to run: 0 for the next frame, infinity when every
    // task waits on game time that does not pass (time scale 0) or there is none. Lets an
    // idle window sleep instead of stepping empty frames.
    double SecondsUntilNextWake(double time, double realTime, float timeScale) const;

private:
    struct Entry {
        TaskId id;
        WeakRef<Component> owner;
        Task::Handle root;
        detail::WaitState wait;
        bool running = false;
        bool killed = false;
    };
    bool Resume(Entry& e);  // false when the task has ended
    void Destroy(Entry& e);
    std::vector<std::unique_ptr<Entry>> entries_;
    TaskId next_ = 1;
};

using SceneBuilder = std::function<void(std::vector<std::unique_ptr<Node>>& roots)>;
// What a scene is loaded with (the level to play, say): a value its builder knows, or empty.
using SceneArgs = std::any;
using SceneBuilderWithArgs = std::function<void(std::vector<std::unique_ptr<Node>>& roots, const SceneArgs& args)>;

class Engine {
public:
    static constexpr float kDesignWidth = 750;
    static constexpr float kDesignHeight = 1334;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Get();
    static Engine* Current();

    // Backends (not owned). Without a renderer nothing is drawn; without metrics, estimates.
    void SetRenderer(IRenderer* r) { renderer_ = r; RequestFullRedraw(); }
    IRenderer* renderer() const { return renderer_; }
    void SetAudio(IAudio* a) { audio_ = a; }
    IAudio* audio() const { return audio_; }
    IFontMetrics& Metrics();
    Vec2 ScreenSize() const { return {kDesignWidth, kDesignHeight}; }
    Rect ScreenRect() const { return {0, 0, kDesignWidth, kDesignHeight}; }
    Color clearColor{0.09f, 0.11f, 0.15f, 1};

    // Time.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return dt_; }
    float unscaledDeltaTime() const { return udt_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Game time stands still while anyone holds it (a full-screen advert covers the game),
    // whatever the time scale; unscaled time runs on. Holds nest: each hold is released once.
    void HoldGameTime() { ++timeHolds_; }
    void ReleaseGameTime() { if (timeHolds_ > 0) --timeHolds_; }
    bool gameTimeHeld() const { return timeHolds_ > 0; }
    // The app went out of sight (minimised, hidden, a hidden tab) or came back: game time
    // and sound hold while unseen. A repeated state changes nothing.
    void SetAppShown(bool shown);
    bool appShown() const { return appShown_; }
    // The scale game time runs at this frame: 0 while held, else the time scale.
    float effectiveTimeScale() const { return timeHolds_ > 0 ? 0.0f : timeScale_; }
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount() const { return frame_; }

    // Runs one frame of dt seconds of unscaled time. Returns true when it drew.
    bool Step(float dt);
    // Off: Step never draws (headless runs draw only when a screenshot asks, by Render(true)).
    bool drawOnStep = true;
    // Draws now when something changed (or always with force).
    bool Render(bool force = false);
    bool NeedsRedraw() const;
    // Something changed without saying what: the next frame looks at every node.
    void MarkDirty();
    // The next frame repaints everything (the window was exposed or resized).
    void RequestFullRedraw();
    // The region the last frame repainted (design units); the whole screen for a full frame.
    Rect lastRedrawRegion() const;
    // What the last frame repainted, rectangle by rectangle, and whether it had to paint the
    // cached layer whole (see Redraw.h).
    const std::vector<Rect>& lastRedrawRects() const;
    bool lastRebuiltLayer() const;
    // The first broken rule of drawing only the changes after the last frame, or "" (Redraw.h).
    std::string CheckRedrawInvariants() const;
    // Something animates on its own (particles, animators, tweens, tasks waiting on time).
    bool IsAnimating() const;
    // Animators and particle emitters sign in when they wake, so IsAnimating need not walk the tree.
    void RegisterAnimating(Component* c);
    // Work queued for the next frame that nothing else wakes the loop for: components woken
    // but not started (a scene just loaded builds its labels and board in Start), posted
    // actions, a scene change, queued input, deferred destruction.
    bool HasPendingWork() const;
    // How long a frame loop may sleep before the next Step (real seconds): 0 while anything
    // must be drawn, animates or waits in the queue; else until the next timed task, at most
    // maxIdle. The desktop window and the page both ask this, so they wake alike.
    double SecondsUntilNextFrame(bool visible, double maxIdle) const;

    // The loaded tree.
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    Node* AddRoot(std::unique_ptr<Node> n);
    // Copies a template into the loaded tree (under parent, or at the top level) and wakes it.
    Node* Instantiate(const Node& tmpl, Node* parent = nullptr, bool worldPositionStays = false);
    // Never a component that is destroyed or about to be: not one queued for destruction, not
    // one under a node queued for it, not one of a scene whose unload is pending. A caller
    // holds what it finds across a frame at most; a pointer into a doomed tree would dangle.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : SortedRoots()) {
            if (!pendingScene_.empty() && !r->dontDestroyOnLoad()) continue;
            if (auto* t = FindLiveIn<T>(*r, includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto* r : SortedRoots())
            if (pendingScene_.empty() || r->dontDestroyOnLoad()) FindAllLiveIn<T>(*r, out, includeInactive);
    }
    // A scene load asked for and not yet made (it happens at the end of the frame).
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // A path of names from a root joined by "/", or one bare name (first shown match,
    // breadth first); a trailing "(Clone)" may be left out.
    Node* FindNode(const std::string& path, bool shownOnly = true) const;
    std::vector<Node*> SortedRoots() const;  // by canvas sorting order, stable
    void SortRoots(std::vector<Node*>& out) const;  // the same into a list kept by the caller

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder b);
    void RegisterScene(const std::string& name, SceneBuilderWithArgs b) { scenes_[name] = std::move(b); }
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    // Deferred to the end of the current frame (at once when no frame runs). The builder gets
    // `args`; without them, a reload of the active scene (a replay, the next level) gets the
    // arguments it was loaded with, and another scene none.
    bool LoadScene(const std::string& name);
    bool LoadScene(const std::string& name, SceneArgs args);
    const std::string& activeScene() const { return activeScene_; }
    int sceneLoadCount() const { return sceneLoads_; }

    // Input (queued, handled at the start of the next Step).
    void PointerDown(int id, Vec2 pos);
    void PointerMove(int id, Vec2 pos);
    void PointerUp(int id, Vec2 pos);
    void PointerCancel(int id);  // released at its last position
    void CancelAllPointers();
    Node* HitTest(Vec2 screen) const;
    // Every press, before it is dispatched: lets a component watch an area without taking
    // the press away from what lies below (the console's reveal corner).
    Event<int, Vec2> onPointerPressed;
    float dragThreshold = 8;
    // A press that lands beside a small button, within this square (design units) around its
    // centre, and on nothing that takes presses itself, reaches that button: fingers need about
    // 44 CSS pixels whatever the drawing. 0 (the desktop's mouse) leaves hits as drawn.
    float minTouchSize = 0;
    bool HasPointerDown() const { return !pointers_.empty(); }

    TaskScheduler& tasks() { return tasks_; }
    TweenManager& tweens() { return tweens_; }

    // Node bookkeeping (called by Node and Component).
    void Activate(Node* subtree);                 // pending Awake and OnEnable
    void Deactivate(Node* subtree, bool destroying);  // OnDisable, tasks end
    void ComponentEnabled(Component* c);          // a woken component was switched on
    void QueueDestroy(Node* n);
    void QueueDestroy(Component* c);
    void DestroyNow(Node* n);
    // Actions run after the current frame's updates (used for "later this frame" work).
    void Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

private:
    friend class Redraw;
    void RunPendingSceneLoads();
    static bool Doomed(const Component* c) { return c->destroyed_ || c->pendingDestroy_; }
    template <class T>
    static T* FindLiveIn(const Node& n, bool includeInactive) {
        if (n.pendingDestroy() || (!includeInactive && !n.activeSelf())) return nullptr;
        for (auto& c : n.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !Doomed(c.get())) return t;
        for (size_t i = 0; i < n.childCount(); ++i)
            if (auto* t = FindLiveIn<T>(*n.GetChild(i), includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    static void FindAllLiveIn(const Node& n, std::vector<T*>& out, bool includeInactive) {
        if (n.pendingDestroy() || (!includeInactive && !n.activeSelf())) return;
        for (auto& c : n.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !Doomed(c.get())) out.push_back(t);
        for (size_t i = 0; i < n.childCount(); ++i) FindAllLiveIn<T>(*n.GetChild(i), out, includeInactive);
    }
    struct PointerState {
        int id;
        Vec2 pressPos, lastPos;
        WeakRef<Node> hit;
        WeakRef<Component> down, click, drag;
        bool dragging = false;
    };
    struct InputEvent {
        enum Kind { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 pos;
    };
    void ProcessInput();
    void HandleDown(int id, Vec2 pos);
    void HandleMove(int id, Vec2 pos);
    void HandleUp(int id, Vec2 pos);
    void RunStarts();
    void RunUpdates(float dt);
    void RunFixed(float dt);
    void RunLayout();
    void RunHooks(uint8_t bit, float dt);
    void CompactHooks();
    void FlushDestroy();
    void DoLoadScene(const std::string& name, SceneArgs args);

    struct Scratch {
        explicit Scratch(Engine& e);
        ~Scratch();
        Engine& eng;
        std::vector<WeakRef<Component>>* list;
    };
    std::deque<std::vector<WeakRef<Component>>> scratch_;
    int scratchDepth_ = 0;
    IRenderer* renderer_ = nullptr;
    IAudio* audio_ = nullptr;
    std::unique_ptr<IFontMetrics> approxMetrics_;
    std::vector<std::unique_ptr<Node>> roots_;
    mutable std::vector<int> sortKeys_;  // SortRoots' scratch
    std::map<std::string, SceneBuilderWithArgs> scenes_;
    std::string activeScene_, pendingScene_;
    SceneArgs sceneArgs_, pendingArgs_;  // the active scene's, and the pending load's
    int sceneLoads_ = 0;
    std::vector<WeakRef<Node>> destroyNodes_;
    std::vector<WeakRef<Component>> destroyComponents_;
    std::deque<InputEvent> input_;
    std::vector<PointerState> pointers_;
    std::vector<std::function<void()>> posted_;
    std::vector<WeakRef<Component>> pendingStarts_, startScratch_;
    std::vector<WeakRef<Component>> parked_;  // woken, not yet started: hidden or disabled
    bool parkedReady_ = false;                // something parked may start now
    std::vector<WeakRef<Component>> frameHooks_;
    TaskScheduler tasks_;
    TweenManager tweens_;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    float dt_ = 0, udt_ = 0, timeScale_ = 1;
    bool appShown_ = true;
    int timeHolds_ = 0;
    uint64_t frame_ = 0;
    bool inStep_ = false;
    std::vector<WeakRef<Component>> animating_;
    std::unique_ptr<Redraw> redraw_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
