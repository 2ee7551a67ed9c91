// Tweens on game time: a value animated over a duration with an ease. A tween belongs to a
// target object and ends quietly, without its completion callback, when the target goes.
// Tweens created during a frame start advancing in the next frame.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Node;
class AlphaGroup;
class Graphic;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, InOutBack };
constexpr float kBackOvershoot = 1.70158f;
float EaseValue(Ease e, float t, float overshoot = kBackOvershoot);

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween& SetEase(Ease e, float overshoot = kBackOvershoot) { ease_ = e; overshoot_ = overshoot; return *this; }
    Tween& SetDelay(float s) { delay_ = s; return *this; }
    Tween& SetLoops(int loops, LoopType t = LoopType::Restart) { loops_ = loops; loopType_ = t; return *this; }
    Tween& SetUnscaled(bool on = true) { unscaled_ = on; return *this; }
    Tween& OnComplete(std::function<void()> cb) { onComplete_ = std::move(cb); return *this; }
    Tween& OnStart(std::function<void()> cb) { onStart_ = std::move(cb); return *this; }
    // Ends the tween; with complete=true it jumps to the end and calls its completion first.
    void Kill(bool complete = false);
    bool IsActive() const { return !dead_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }

    // Internal: the manager advances it.
    Tween(WeakRef<Object> target, float duration, std::function<void(float)> apply);
    bool Advance(float dt, float udt);  // false when finished
    WeakRef<Object> target;
    uint64_t bornFrame = 0;

private:
    std::function<void(float)> apply_;
    std::function<void()> onComplete_, onStart_;
    float duration_, elapsed_ = 0, delay_ = 0, overshoot_ = kBackOvershoot;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1, loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false, started_ = false, dead_ = false;
};
using TweenPtr = std::shared_ptr<Tween>;

class TweenManager {
public:
    TweenPtr Add(WeakRef<Object> target, float duration, std::function<void(float)> apply);
    void Step(float dt, float unscaledDt, uint64_t frame);
    // Ends every tween of that target (no completion callbacks unless complete).
    int Kill(const Object* target, bool complete = false);
    size_t Count() const { return tweens_.size(); }
    void Clear() { tweens_.clear(); }

private:
    std::vector<TweenPtr> tweens_;
};

// The tween helpers the game uses. The start value is read when the tween starts
// (after its delay), the way the game's code expects.
namespace tween {
TweenPtr Float(Object* target, float from, float to, float duration, std::function<void(float)> set);
TweenPtr Value(Object* target, float duration, std::function<void(float t)> apply);  // t eased 0..1
TweenPtr Vector2(Object* target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);
TweenPtr Vector3(Object* target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
TweenPtr LocalMove(Node* n, Vec3 to, float duration);
TweenPtr LocalMoveX(Node* n, float to, float duration);
TweenPtr LocalMoveY(Node* n, float to, float duration);
TweenPtr Move(Node* n, Vec3 worldTo, float duration);
TweenPtr AnchorPos(Node* n, Vec2 to, float duration);
TweenPtr Scale(Node* n, Vec3 to, float duration);
TweenPtr Scale(Node* n, float to, float duration);
// fullAngle: rotate through the whole difference (720 turns twice) instead of the shortest way.
TweenPtr LocalRotate(Node* n, Vec3 to, float duration, bool fullAngle = false);
// Catmull-Rom path from the current local position through the points, at even speed.
TweenPtr LocalPath(Node* n, std::vector<Vec3> points, float duration);
TweenPtr Fade(AlphaGroup* g, float to, float duration);
int Kill(Object* target, bool complete = false);
}  // namespace tween

// A point on the Catmull-Rom spline through p0..pn at u in [0, 1] (by segment).
Vec3 CatmullRom(const std::vector<Vec3>& pts, float u);

}  // namespace engine
