/*
 * Runs coroutine tasks for components and holds the component calls that start, stop, enable and
 * destroy. The scheduler resumes a task at once when it is started, and again from Step when its
 * wait is over. Both sides share g_wait: Resume points it at the entry's wait state, and the
 * awaitable that suspends the coroutine writes its condition and handle there. A task that comes
 * back without such a handle counts as ended.
 */
#include "engine/Task.h"

#include <algorithm>
#include <limits>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "platform/Log.h"

namespace engine {

namespace detail {
// Null except while Resume is inside a coroutine, so an await outside the scheduler records no
// wait.
static WaitState* g_wait = nullptr;
WaitState* CurrentWait() { return g_wait; }
}  // namespace detail

void Task::promise_type::unhandled_exception() {
    // A task that throws ends; the game goes on.
    try {
        // Rethrows the exception in flight to get at its type. Once it is logged the coroutine
        // goes on to its final suspend, so a parent awaiting it continues as if the child had
        // ended normally.
        throw;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Task] a timed task failed: ") + e.what());
    } catch (...) {
        platform::Log::Error("[Task] a timed task failed");
    }
}

void NextFrame::await_suspend(std::coroutine_handle<> h) noexcept {
    if (auto* w = detail::CurrentWait()) {
        w->kind = detail::WaitState::Kind::Frame;
        w->frame = Engine::Current() ? Engine::Current()->frameCount() : 0;
        w->resume = h;
    }
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) noexcept {
    if (auto* w = detail::CurrentWait()) {
        w->kind = detail::WaitState::Kind::Seconds;
        // The deadline is absolute on the scaled clock: 0.5 seconds asked for at time 2.0 gives
        // 2.5.
        w->until = (Engine::Current() ? Engine::Current()->time() : 0) + static_cast<double>(seconds);
        w->frame = Engine::Current() ? Engine::Current()->frameCount() : 0;
        w->resume = h;
    }
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) noexcept {
    if (auto* w = detail::CurrentWait()) {
        w->kind = detail::WaitState::Kind::RealSeconds;
        w->until = (Engine::Current() ? Engine::Current()->unscaledTime() : 0) + static_cast<double>(seconds);
        w->frame = Engine::Current() ? Engine::Current()->frameCount() : 0;
        w->resume = h;
    }
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) noexcept {
    if (auto* w = detail::CurrentWait()) {
        w->kind = detail::WaitState::Kind::Until;
        w->pred = pred;
        w->frame = Engine::Current() ? Engine::Current()->frameCount() : 0;
        w->resume = h;
    }
}

// ---- Scheduler ----

TaskScheduler::~TaskScheduler() { Clear(); }

void TaskScheduler::Clear() {
    for (auto& e : entries_) Destroy(*e);
    entries_.clear();
}

void TaskScheduler::Destroy(Entry& e) {
    if (e.root) {
        e.root.destroy();
        e.root = {};
    }
    // The owner may be gone already. If not, this balances the increment in Start;
    // StopAllCoroutines relies on the count to skip its search.
    if (Component* c = e.owner.get()) --c->taskCount_;
}

// Runs the task to its next wait or its end; true means it waits again. The stored handle may
// belong to a nested task instead of the root: the innermost one continues, and its end passes
// control to its parent within the same call.
bool TaskScheduler::Resume(Entry& e) {
    // A running task may start another, which nests this call, so the outer wait state is put back
    // afterwards.
    auto* prev = detail::g_wait;
    detail::g_wait = &e.wait;
    auto h = e.wait.resume ? e.wait.resume : std::coroutine_handle<>(e.root);
    // Cleared before resuming, so a handle found afterwards can only come from a new wait.
    e.wait = {};
    e.running = true;
    h.resume();
    e.running = false;
    detail::g_wait = prev;
    return !e.root.done() && e.wait.resume;
}

TaskId TaskScheduler::Start(Component* owner, Task task) {
    if (!task.valid()) return 0;
    if (!owner || !owner->node() || !owner->node()->activeInHierarchy()) {
        platform::Log::Warning("[Task] cannot start a timed task on an inactive node");
        return 0;
    }
    auto e = std::make_unique<Entry>();
    e->id = next_++;
    e->owner = owner;
    e->root = task.release();
    ++owner->taskCount_;
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    // Runs at once up to its first wait, like a direct call.
    bool alive = Resume(*raw);
    // The entry may have moved in the vector but the unique_ptr keeps raw valid.
    if (!alive || raw->killed) {
        TaskId id = raw->id;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->get() == raw) {
                Destroy(**it);
                entries_.erase(it);
                break;
            }
        // A task that ended in its first run still gives its id; 0 here means it was stopped in
        // that run while it had a wait.
        return alive ? 0 : id;
    }
    return raw->id;
}

void TaskScheduler::Step(double time, double realTime, uint64_t frame) {
    // Only tasks present at the start of the step run in it.
    size_t n = entries_.size();
    std::vector<Entry*> snapshot;
    snapshot.reserve(n);
    for (size_t i = 0; i < n; ++i) snapshot.push_back(entries_[i].get());
    for (Entry* e : snapshot) {
        if (e->killed) continue;
        Component* owner = e->owner.get();
        if (!owner || !owner->node() || owner->node()->pendingDestroy() || !owner->node()->activeInHierarchy()) {
            e->killed = true;
            continue;
        }
        auto& w = e->wait;
        bool ready = false;
        switch (w.kind) {
            case detail::WaitState::Kind::None:
            case detail::WaitState::Kind::Frame: ready = frame > w.frame; break;
            // The frame test makes even a wait of 0 seconds last until a later frame; the 1e-9
            // absorbs rounding in the doubles.
            case detail::WaitState::Kind::Seconds: ready = frame > w.frame && time >= w.until - 1e-9; break;
            case detail::WaitState::Kind::RealSeconds: ready = frame > w.frame && realTime >= w.until - 1e-9; break;
            case detail::WaitState::Kind::Until: ready = frame > w.frame && (!w.pred || w.pred()); break;
        }
        if (!ready) continue;
        if (!Resume(*e)) e->killed = true;
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if ((*it)->killed && !(*it)->running) {
            Destroy(**it);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Real seconds until the next timed wait is due, or infinity if there is none. With time 10, a
// deadline of 12 and time scale 0.5 the answer is 2 / 0.5 = 4. At scale 0 game-time waits are left
// out, since their clock stands still.
double TaskScheduler::SecondsUntilNextWake(double time, double realTime, float timeScale) const {
    double best = std::numeric_limits<double>::infinity();
    for (auto& e : entries_) {
        if (e->killed) continue;
        const auto& w = e->wait;
        switch (w.kind) {
            case detail::WaitState::Kind::Seconds:
                if (timeScale > 0) best = std::min(best, std::max(0.0, (w.until - time) / timeScale));
                break;
            case detail::WaitState::Kind::RealSeconds: best = std::min(best, std::max(0.0, w.until - realTime)); break;
            default: return 0;  // frame waits and predicates are checked every frame
        }
    }
    return best;
}

void TaskScheduler::Stop(TaskId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if ((*it)->id == id) {
            // A running task's frame is on the call stack, so it is only marked; Start or Step
            // destroys it after Resume returns.
            if ((*it)->running) {
                (*it)->killed = true;
            } else {
                Destroy(**it);
                entries_.erase(it);
            }
            return;
        }
}

void TaskScheduler::StopAll(const Component* owner) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = **it;
        if (e.owner.get() == owner || !e.owner) {
            if (e.running) {
                e.killed = true;
                ++it;
            } else {
                Destroy(e);
                it = entries_.erase(it);
            }
        } else {
            ++it;
        }
    }
}

// ---- Component ----

Component::~Component() = default;

void Component::SetDrawDirty(bool subtree) {
    if (node_) node_->MarkDrawDirty(subtree ? Node::kDrawSubtree : Node::kDrawSelf);
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    SetDrawDirty(true);
    // Until the component is awake in a live, active node, only the flag and the redraw mark
    // change.
    if (!node_ || !node_->live() || !node_->activeInHierarchy() || !awoken_) return;
    if (on)
        if (Engine* e = Engine::Current()) e->ComponentEnabled(this);
    // enabledCalled_ keeps the callbacks in pairs. It is set before the call, so an OnEnable that
    // disables its own component still gets its OnDisable.
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

TaskId Component::StartCoroutine(Task task) {
    Engine* e = Engine::Current();
    if (!e) return 0;
    return e->tasks().Start(this, std::move(task));
}

void Component::StopCoroutine(TaskId id) {
    if (Engine* e = Engine::Current()) e->tasks().Stop(id);
}

void Component::StopAllCoroutines() {
    if (taskCount_ <= 0) return;
    if (Engine* e = Engine::Current()) e->tasks().StopAll(this);
}

void Component::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    // Only a component in a live node goes through the engine's queue; otherwise the node removes
    // it at once.
    if (Engine* e = Engine::Current(); e && c->node_ && c->node_->live()) {
        c->pendingDestroy_ = true;
        e->QueueDestroy(c);
        return;
    }
    if (c->node_) c->node_->RemoveComponentNow(c);
}

}  // namespace engine
