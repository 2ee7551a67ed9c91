/*
 * Animates values over time and offers ready-made tweens for node transforms and group alpha. A
 * helper wraps a setter in a function of the eased fraction and registers it with the engine's
 * manager through Value. Each manager step advances the tweens made in earlier frames: delay
 * first, then the start callback, then the eased value, then loops and completion. Many helpers
 * use the start callback to read their start value into storage shared with the setter, so that
 * callback must run before the first value is applied.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Redraw.h"

namespace engine {

// Each curve gives 0 at t = 0 and 1 at t = 1, but the Back ones leave that range in between: with
// the default overshoot InBack gives about -0.09 at t = 0.5 and OutBack about 1.09. Only the Back
// curves use s.
float EaseValue(Ease e, float t, float s) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
        case Ease::InOutBack: {
            float s2 = s * 1.525f, u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
    }
    return t;
}

Tween::Tween(WeakRef<Object> tgt, float duration, std::function<void(float)> apply)
    : target(std::move(tgt)), apply_(std::move(apply)), duration_(duration < 0 ? 0 : duration) {}

void Tween::Kill(bool complete) {
    if (dead_) return;
    if (complete) {
        // The start callback has to run even when the tween is cut short: LocalPath, for one, has
        // no points to apply before it.
        if (!started_) {
            started_ = true;
            if (onStart_) onStart_();
        }
        if (target && apply_) apply_(EaseValue(ease_, 1, overshoot_));
        // Set before the completion callback, so a Kill from inside it returns at once.
        dead_ = true;
        if (onComplete_) onComplete_();
        return;
    }
    dead_ = true;
}

bool Tween::Advance(float dt, float udt) {
    if (dead_) return false;
    if (!target) {  // the target went: end quietly
        dead_ = true;
        return false;
    }
    float step = unscaled_ ? udt : dt;
    if (delay_ > 0) {
        delay_ -= step;
        if (delay_ > 0) return true;
        // The part of the step beyond the delay counts as running time: a delay of 0.1 and a step
        // of 0.25 start the tween at 0.15.
        step = -delay_;
        delay_ = 0;
    }
    if (!started_) {
        started_ = true;
        if (onStart_) onStart_();
        // The start callback may have killed the tween or ended its target.
        if (dead_ || !target) return false;
    }
    elapsed_ += step;
    float t = duration_ <= 0 ? 1 : std::min(1.0f, elapsed_ / duration_);
    // Odd passes of a Yoyo run back. Time is mirrored before easing, so the way back retraces the
    // same curve.
    bool backwards = loopType_ == LoopType::Yoyo && (loopsDone_ % 2 == 1);
    float pt = backwards ? 1 - t : t;
    if (apply_) apply_(EaseValue(ease_, pt, overshoot_));
    // Setters mark what they change; a value written some other way still shows when it
    // belongs to the target's subtree.
    if (auto* n = dynamic_cast<Node*>(target.get())) n->MarkDrawDirty(Node::kDrawSubtree);
    else if (auto* c = dynamic_cast<Component*>(target.get())) c->SetDrawDirty(true);
    else MarkDirty();
    if (t < 1) return true;
    ++loopsDone_;
    if (loops_ < 0 || loopsDone_ < loops_) {
        // Carries the excess into the next pass: 1.1 elapsed of 1.0 shows the end value now and
        // goes on from 0.1. One call counts one pass at most, however long the step.
        elapsed_ = duration_ > 0 ? std::fmod(elapsed_, duration_) : 0;
        return true;
    }
    dead_ = true;
    if (onComplete_ && target) onComplete_();
    return false;
}

TweenPtr TweenManager::Add(WeakRef<Object> target, float duration, std::function<void(float)> apply) {
    auto t = std::make_shared<Tween>(std::move(target), duration, std::move(apply));
    t->bornFrame = Engine::Current() ? Engine::Current()->frameCount() : 0;
    tweens_.push_back(t);
    Redraw::NoteChange();
    return t;
}

void TweenManager::Step(float dt, float udt, uint64_t frame) {
    size_t n = tweens_.size();
    // Tweens added by callbacks lie beyond n, and the second test covers a callback that clears
    // the list. Finished ones are erased only after the loop, so the indices hold.
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        TweenPtr t = tweens_[i];  // keep alive through callbacks
        if (t->bornFrame >= frame) continue;  // made during this frame: starts next frame
        t->Advance(dt, udt);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->IsActive(); }),
                  tweens_.end());
}

int TweenManager::Kill(const Object* target, bool complete) {
    int n = 0;
    // Callbacks may add tweens and so reallocate the list, hence the copy. Killed tweens stay in
    // the list until the next Step.
    auto copy = tweens_;
    for (auto& t : copy)
        if (t->IsActive() && t->target.get() == target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

Vec3 CatmullRom(const std::vector<Vec3>& pts, float u) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return pts[0];
    int segs = static_cast<int>(pts.size()) - 1;
    // The whole part picks the segment, the rest the place in it: with 4 points u = 0.5 gives f =
    // 1.5, halfway between points 1 and 2. At u = 1 the cap on i keeps the last segment, with t =
    // 1.
    float f = Clamp01(u) * static_cast<float>(segs);
    int i = std::min(static_cast<int>(f), segs - 1);
    float t = f - static_cast<float>(i);
    auto at = [&](int k) { return pts[static_cast<size_t>(std::clamp(k, 0, segs))]; };
    // End points are mirrored so the curve starts and ends on the path's own direction.
    Vec3 p1 = at(i), p2 = at(i + 1);
    Vec3 p0 = i == 0 ? p1 * 2 - p2 : at(i - 1);
    Vec3 p3 = i + 1 == segs ? p2 * 2 - p1 : at(i + 2);
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

namespace tween {

static TweenManager* M() { return Engine::Current() ? &Engine::Current()->tweens() : nullptr; }

// Stands in when there is no engine or target: callers can chain setters without a null check, and
// no manager advances it.
static TweenPtr Dead() { return std::make_shared<Tween>(WeakRef<Object>(), 0, nullptr); }

TweenPtr Value(Object* target, float duration, std::function<void(float)> apply) {
    auto* m = M();
    if (!m || !target) return Dead();
    return m->Add(WeakRef<Object>(target), duration, std::move(apply));
}

TweenPtr Float(Object* target, float from, float to, float duration, std::function<void(float)> set) {
    // The fraction may leave 0..1 with a Back ease, so set can receive values outside from..to.
    return Value(target, duration, [=](float t) { set(from + (to - from) * t); });
}

TweenPtr Vector2(Object* target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set) {
    return Value(target, duration, [=](float t) { set(from + (to - from) * t); });
}

TweenPtr Vector3(Object* target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
    return Value(target, duration, [=](float t) { set(from + (to - from) * t); });
}

// Start values are read when the tween starts, so a delayed tween begins where the node is then.
template <class V, class Get, class Set>
static TweenPtr FromCurrent(Node* n, V to, float duration, Get get, Set set) {
    // Shared by both lambdas: the start callback writes it, the setter reads it. A tween holds a
    // single start callback, so calling OnStart on the returned tween would replace this read.
    auto from = std::make_shared<V>();
    auto t = Value(n, duration, [=](float e) { set(*from + (to - *from) * e); });
    t->OnStart([=] { *from = get(); });
    return t;
}

TweenPtr LocalMove(Node* n, Vec3 to, float d) {
    return FromCurrent(n, to, d, [n] { return n->localPosition(); }, [n](Vec3 v) { n->SetLocalPosition(v); });
}
TweenPtr LocalMoveX(Node* n, float to, float d) {
    return FromCurrent(n, to, d, [n] { return n->localPosition().x; }, [n](float x) {
        // Reads the position afresh on each step, so a LocalMoveY running on the same node keeps
        // its effect.
        Vec3 p = n->localPosition();
        n->SetLocalPosition({x, p.y, p.z});
    });
}
TweenPtr LocalMoveY(Node* n, float to, float d) {
    return FromCurrent(n, to, d, [n] { return n->localPosition().y; }, [n](float y) {
        Vec3 p = n->localPosition();
        n->SetLocalPosition({p.x, y, p.z});
    });
}
TweenPtr Move(Node* n, Vec3 to, float d) {
    return FromCurrent(n, to, d, [n] { return n->position(); }, [n](Vec3 v) { n->SetPosition(v); });
}
TweenPtr AnchorPos(Node* n, Vec2 to, float d) {
    return FromCurrent(n, to, d, [n] { return n->anchoredPosition(); }, [n](Vec2 v) { n->SetAnchoredPosition(v); });
}
TweenPtr Scale(Node* n, Vec3 to, float d) {
    return FromCurrent(n, to, d, [n] { return n->localScale(); }, [n](Vec3 v) { n->SetLocalScale(v); });
}
TweenPtr Scale(Node* n, float to, float d) { return Scale(n, Vec3{to, to, to}, d); }

TweenPtr LocalRotate(Node* n, Vec3 to, float d, bool fullAngle) {
    auto from = std::make_shared<Vec3>();
    auto target = std::make_shared<Vec3>(to);
    auto t = Value(n, d, [=](float e) { n->SetLocalEulerAngles(*from + (*target - *from) * e); });
    t->OnStart([=] {
        *from = n->localEulerAngles();
        if (!fullAngle) {
            // The shortest way round on each axis.
            auto shortest = [](float a, float b) {
                // From 350 to 10 the remainder is -340, which becomes 20, so the tween runs up to
                // 370 instead of turning back through 340 degrees.
                float diff = std::fmod(b - a, 360.0f);
                if (diff > 180) diff -= 360;
                if (diff < -180) diff += 360;
                return a + diff;
            };
            *target = {shortest(from->x, to.x), shortest(from->y, to.y), shortest(from->z, to.z)};
        }
    });
    return t;
}

TweenPtr LocalPath(Node* n, std::vector<Vec3> points, float d) {
    auto pts = std::make_shared<std::vector<Vec3>>();
    auto lengths = std::make_shared<std::vector<float>>();  // arc length at each sample
    constexpr int kSamples = 64;
    auto t = Value(n, d, [=](float e) {
        if (pts->empty()) return;
        // Even speed: map the eased fraction of the length back to the curve parameter.
        float total = lengths->back();
        float want = e * total;
        if (e <= 0 || total <= 0) { n->SetLocalPosition(CatmullRom(*pts, std::max(0.0f, e))); return; }
        if (e >= 1) { n->SetLocalPosition(CatmullRom(*pts, e)); return; }
        // Finds the first sample at or past the wanted length and interpolates from the one
        // before. If samples 16 and 17 lie at lengths 2 and 3, a wanted 2.5 gives k = 17, f = 0.5
        // and u = 16.5 / 64.
        auto it = std::lower_bound(lengths->begin(), lengths->end(), want);
        size_t k = static_cast<size_t>(std::max<long>(1, it - lengths->begin()));
        float l0 = (*lengths)[k - 1], l1 = (*lengths)[k];
        float f = l1 > l0 ? (want - l0) / (l1 - l0) : 0;
        float u = (static_cast<float>(k - 1) + f) / kSamples;
        n->SetLocalPosition(CatmullRom(*pts, u));
    });
    t->OnStart([=] {
        pts->clear();
        pts->push_back(n->localPosition());
        for (auto& p : points) pts->push_back(p);
        lengths->assign(kSamples + 1, 0);
        Vec3 prev = CatmullRom(*pts, 0);
        // Sums straight distances between neighbouring samples, so the even speed is a close
        // approximation.
        for (int i = 1; i <= kSamples; ++i) {
            Vec3 cur = CatmullRom(*pts, static_cast<float>(i) / kSamples);
            (*lengths)[static_cast<size_t>(i)] = (*lengths)[static_cast<size_t>(i - 1)] + Vec3::Distance(prev, cur);
            prev = cur;
        }
    });
    return t;
}

// The target is the group itself, so Kill finds this fade by the group and not by its node.
TweenPtr Fade(AlphaGroup* g, float to, float d) {
    auto from = std::make_shared<float>();
    auto t = Value(g, d, [=](float e) { g->SetAlpha(*from + (to - *from) * e); });
    t->OnStart([=] { *from = g->alpha(); });
    return t;
}


int Kill(Object* target, bool complete) {
    auto* m = M();
    return m ? m->Kill(target, complete) : 0;
}

}  // namespace tween
}  // namespace engine
