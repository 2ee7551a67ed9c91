/*
 * Animates one property of a node from a start value to an end value, and offers static helpers
 * that find or create such animations on a node. Play looks up the target, settles the start value
 * and begins the run, at once or after a delay. While it runs, Update adds the frame time and
 * Apply turns it into an eased value on the node; at the end EndRun finishes, repeats or reverses.
 * The factory functions only fill in the settings, so a caller adjusts the returned animation and
 * then calls Play. A node's animations are looked up by type or id, and those already marked
 * destroyed are passed over.
 */
#include "board/UIAnimation.h"

#include <algorithm>

#include "platform/Log.h"
#include "framework/MathTool.h"

using engine::Node;

// ---- curve ----

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both tangents equal the slope of the line, which makes the cubic in Evaluate a straight
    // line: from (0, 0) to (1, 1), time 0.5 gives 0.125 + 0.5 - 0.125 = 0.5. Two equal times give
    // slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents at both ends make the value start and stop gently: from (0, 0) to (1, 1), time
    // 0.25 gives only 0.15625.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// The keys must be in ascending order of time, since the segment is found by binary search.
// Outside the keys the first or last value holds, and a curve without keys gives 0.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The first key later than t ends the segment. As t lies strictly between the first and last
    // times here, that key has a predecessor and is not past the end.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float u = (t - a.time) / span, u2 = u * u, u3 = u2 * u;
    // Cubic Hermite with tangents in value per unit of time.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * span * b.inTangent;
}

// ---- component ----

namespace {
const char* TypeName(UIAnimation::Type t) {
    switch (t) {
        case UIAnimation::Type::PositionX: return "PositionX";
        case UIAnimation::Type::PositionY: return "PositionY";
        case UIAnimation::Type::ScaleX: return "ScaleX";
        case UIAnimation::Type::ScaleY: return "ScaleY";
        case UIAnimation::Type::RotationZ: return "RotationZ";
        case UIAnimation::Type::Width: return "Width";
        case UIAnimation::Type::Height: return "Height";
        case UIAnimation::Type::Color: return "Color";
        case UIAnimation::Type::Alpha: return "Alpha";
    }
    return "?";
}

// Waits out the start delay and then sets the run going. Both pointers lead into the component
// that ref watches, so ref must be tested after the wait and before either is written: the
// component may have been destroyed meanwhile.
engine::Task StartAfter(float delay, engine::WeakRef<UIAnimation> ref, bool* playing, float* elapsed) {
    co_await engine::WaitForSeconds(delay);
    if (!ref) co_return;
    *playing = true;
    *elapsed = 0;
}
}  // namespace

void UIAnimation::Start() {
    if (playOnStart) Play();
}

void UIAnimation::AddOnAnimationFinished(FinishedCallback cb) {
    if (!m_onFinished) {
        m_onFinished = std::move(cb);
        return;
    }
    // The earlier callback moves into a new one that calls both, so callbacks run in the order
    // they were added. Only the second needs a test, as the first is known to be set.
    m_onFinished = [first = std::move(m_onFinished), second = std::move(cb)](Node* n) {
        first(n);
        if (second) second(n);
    };
}

bool UIAnimation::LookUpTarget() {
    // Both references are cleared first, so a component found for an earlier run can't stand in
    // for one the node no longer has.
    graphic = nullptr;
    alphaGroup = nullptr;
    const char* missing = nullptr;
    switch (type) {
        case Type::Color:
            graphic = node()->GetComponent<engine::Graphic>();
            if (!graphic) missing = "graphic";
            break;
        case Type::Alpha:
            alphaGroup = node()->GetComponent<engine::AlphaGroup>();
            if (!alphaGroup) missing = "alpha group";
            break;
        default: break;  // every node is a rect and has a transform
    }
    if (missing) {
        platform::Log::Error(std::string("[UIAnimation] ") + TypeName(type) + " animation on node " + node()->name() +
                             ": the node has no " + missing);
        return false;
    }
    return true;
}

float UIAnimation::CurrentValue() const {
    Node* n = node();
    switch (type) {
        case Type::PositionX: return n->anchoredPosition().x;
        case Type::PositionY: return n->anchoredPosition().y;
        case Type::ScaleX: return n->localScale().x;
        case Type::ScaleY: return n->localScale().y;
        case Type::RotationZ: return n->localEulerAngles().z;
        case Type::Width: return n->sizeDelta().x;
        case Type::Height: return n->sizeDelta().y;
        case Type::Alpha: return alphaGroup ? alphaGroup->alpha() : 0;
        // A colour doesn't fit in a float; Play reads it from the graphic itself.
        case Type::Color: return 0;
    }
    return 0;
}

void UIAnimation::Play() {
    if (!node() || !LookUpTarget()) return;
    // The start value is read when Play is called, not when a delay ends, and before Apply(0) can
    // overwrite it.
    if (useCurrentFrom) {
        if (type == Type::Color) fromColor = graphic->color();
        else fromValue = CurrentValue();
    }
    // With a start delay this shows the start value during the wait.
    if (startOnFirstFrame) Apply(0);
    // A delay still pending from an earlier Play is cancelled, or it would reset the time in the
    // middle of the new run.
    if (m_delayTask) {
        StopCoroutine(m_delayTask);
        m_delayTask = 0;
    }
    if (startDelay > 0) {
        isPlaying = false;
        m_delayTask = StartCoroutine(StartAfter(startDelay, engine::WeakRef<UIAnimation>(this), &isPlaying, &elapsedTime));
    } else {
        isPlaying = true;
        elapsedTime = 0;
    }
}

// The property stays at the value it has reached; a later Play starts its time from zero again.
void UIAnimation::Stop() {
    isPlaying = false;
    if (m_delayTask) {
        StopCoroutine(m_delayTask);
        m_delayTask = 0;
    }
}

float UIAnimation::Eased(float time) const {
    // Time past the end counts as the end, so a last frame at 1.02 s of a 1 s run gives exactly 1.
    // A duration of zero or less also gives 1, so the first Apply already shows the end.
    float t = duration > 0 ? std::min(time, duration) / duration : 1;
    switch (style) {
        // At half the time, Linear gives 0.5, EaseIn 0.125 and EaseOut 0.875. A custom curve may
        // leave the range 0 to 1.
        case Style::Linear: return t;
        case Style::EaseIn: return t * t * t;
        case Style::EaseOut: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Style::Custom: return animationCurve.Evaluate(t);
    }
    return t;
}

float UIAnimation::ValueAt(float time) const { return fromValue + (toValue - fromValue) * Eased(time); }

engine::Color UIAnimation::ColorAt(float time) const {
    float e = Eased(time);
    // Each channel is clamped because a custom curve can overshoot: from 0.2 to 0.8 with an eased
    // value of 1.5 would give 1.1, and becomes 1.
    auto ch = [e](float a, float b) { return engine::Clamp01(a + (b - a) * e); };
    return {ch(fromColor.r, toColor.r), ch(fromColor.g, toColor.g), ch(fromColor.b, toColor.b), ch(fromColor.a, toColor.a)};
}

// Writes one component of the property and reads the others back from the node, so animations of X
// and Y on the same node can run side by side without undoing each other.
void UIAnimation::Apply(float time) {
    Node* n = node();
    if (type == Type::Color) {
        // The graphic may have gone since Play looked it up; then the frame changes nothing.
        if (engine::Graphic* g = graphic.get()) g->SetColor(ColorAt(time));
        return;
    }
    const float v = ValueAt(time);
    switch (type) {
        case Type::PositionX: n->SetAnchoredPosition({v, n->anchoredPosition().y}); break;
        case Type::PositionY: n->SetAnchoredPosition({n->anchoredPosition().x, v}); break;
        case Type::ScaleX: {
            engine::Vec3 s = n->localScale();
            n->SetLocalScale({v, s.y, s.z});
            break;
        }
        case Type::ScaleY: {
            engine::Vec3 s = n->localScale();
            n->SetLocalScale({s.x, v, s.z});
            break;
        }
        case Type::RotationZ: {
            engine::Vec3 e = n->localEulerAngles();
            n->SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case Type::Width: n->SetSizeDelta({v, n->sizeDelta().y}); break;
        case Type::Height: n->SetSizeDelta({n->sizeDelta().x, v}); break;
        case Type::Alpha:
            if (engine::AlphaGroup* g = alphaGroup.get()) g->SetAlpha(v);
            break;
        case Type::Color: break;
    }
}

void UIAnimation::Update(float dt) {
    if (!isPlaying) return;
    elapsedTime += dt;
    // The value is applied before the end is handled, so the final value is on the node when the
    // finished callback runs.
    Apply(elapsedTime);
    if (elapsedTime >= duration) EndRun();
}

// Only a run without a loop destroys the component or calls the finished callback; a looping one
// goes back through Play, and so waits out any start delay again before each turn.
void UIAnimation::EndRun() {
    isPlaying = false;
    switch (loopType) {
        case LoopType::None: {
            // The component is marked destroyed before the callback runs, so a callback that asks
            // for the same type on this node gets a new animation. SwapText relies on this for its
            // second half.
            if (destroyOnFinish) DestroyAnimation();
            // The callback may replace this component's own settings; keep a copy to call.
            FinishedCallback cb = m_onFinished;
            if (cb) cb(node());
            break;
        }
        case LoopType::Repeat: Play(); break;
        case LoopType::Reverse:
            // Play would otherwise read the start from the node again and overwrite the swapped
            // one. A run from 0 to 10 is followed by one from 10 to 0, then from 0 to 10 again.
            useCurrentFrom = false;
            Tovrel::MathTool::SwapValue(fromValue, toValue);
            Tovrel::MathTool::SwapValue(fromColor, toColor);
            Play();
            break;
    }
}

void UIAnimation::DestroyAnimation() {
    // The flag takes effect at once: from here on GetUIAnimation no longer hands this component
    // out for reuse.
    isDestroyed = true;
    isPlaying = false;
    engine::Component::Destroy(this);
}

// ---- static operations ----

void UIAnimation::PlayAllById(Node* node, const std::string& id) {
    for (UIAnimation* a : GetAnimationsById(node, id)) a->Play();
}

void UIAnimation::StopAllById(Node* node, const std::string& id) {
    for (UIAnimation* a : GetAnimationsById(node, id)) a->Stop();
}

UIAnimation* UIAnimation::GetAnimation(Node* node, Type type) {
    if (!node) return nullptr;
    for (auto& c : node->components())
        if (auto* a = dynamic_cast<UIAnimation*>(c.get()); a && !Node::IsComponentDestroyed(a) && a->type == type) return a;
    return nullptr;
}

// A null node gives an empty list, so playing or stopping by id does nothing for it.
std::vector<UIAnimation*> UIAnimation::GetAnimationsById(Node* node, const std::string& id) {
    std::vector<UIAnimation*> out;
    if (!node) return out;
    for (auto& c : node->components())
        if (auto* a = dynamic_cast<UIAnimation*>(c.get()); a && !Node::IsComponentDestroyed(a) && a->id == id) out.push_back(a);
    return out;
}

void UIAnimation::DestroyAllAnimations(Node* node) {
    if (!node) return;
    // The animations are gathered first, so none is destroyed while the node's component list is
    // being walked.
    std::vector<UIAnimation*> all;
    for (auto& c : node->components())
        if (auto* a = dynamic_cast<UIAnimation*>(c.get()); a && !a->isDestroyed) all.push_back(a);
    for (UIAnimation* a : all) a->DestroyAnimation();
}

// Reuses the node's live animation of this type, so that two don't write the same property. The
// node must not be null; both prepare functions check that first.
UIAnimation* UIAnimation::GetUIAnimation(Node* node, Type type) {
    for (auto& c : node->components())
        if (auto* a = dynamic_cast<UIAnimation*>(c.get()); a && !a->isDestroyed && a->type == type) return a;
    auto* a = node->AddComponent<UIAnimation>();
    a->type = type;
    return a;
}

// A null from means starting at whatever value the node has when Play is called. A reused
// component keeps its style, delay, loop and callbacks, since only the values below are set.
// Returns null for a null node.
UIAnimation* UIAnimation::Prepare(Node* node, Type type, float duration, const float* from, float to) {
    if (!node) return nullptr;
    UIAnimation* a = GetUIAnimation(node, type);
    a->duration = duration;
    a->useCurrentFrom = from == nullptr;
    a->destroyOnFinish = true;
    a->toValue = to;
    if (from) a->fromValue = *from;
    return a;
}

UIAnimation* UIAnimation::PrepareColor(engine::Graphic* graphic, float duration, const engine::Color* from, engine::Color to) {
    if (!graphic || !graphic->node()) return nullptr;
    UIAnimation* a = GetUIAnimation(graphic->node(), Type::Color);
    a->duration = duration;
    a->useCurrentFrom = from == nullptr;
    a->destroyOnFinish = true;
    a->toColor = to;
    if (from) a->fromColor = *from;
    return a;
}

// Defines two overloads for each type: one starts at the current value, the other at a given one.
// PositionX(node, 100, 0.3f) moves from where the node is, PositionX(node, 0, 100, 0.3f) from 0.
// NAME is also the enumerator, so the two must be spelled alike.
#define TESSERA_UIANIMATION_PREPARE(NAME)                                                  \
    UIAnimation* UIAnimation::NAME(Node* rect, float to, float duration) {                 \
        return Prepare(rect, Type::NAME, duration, nullptr, to);                           \
    }                                                                                      \
    UIAnimation* UIAnimation::NAME(Node* rect, float from, float to, float duration) {     \
        return Prepare(rect, Type::NAME, duration, &from, to);                             \
    }
TESSERA_UIANIMATION_PREPARE(PositionX)
TESSERA_UIANIMATION_PREPARE(PositionY)
TESSERA_UIANIMATION_PREPARE(ScaleX)
TESSERA_UIANIMATION_PREPARE(ScaleY)
TESSERA_UIANIMATION_PREPARE(RotationZ)
TESSERA_UIANIMATION_PREPARE(Width)
TESSERA_UIANIMATION_PREPARE(Height)
#undef TESSERA_UIANIMATION_PREPARE

UIAnimation* UIAnimation::Alpha(engine::AlphaGroup* group, float to, float duration) {
    // A null group is passed on as a null node, for which Prepare returns null.
    return Prepare(group ? group->node() : nullptr, Type::Alpha, duration, nullptr, to);
}
UIAnimation* UIAnimation::Alpha(engine::AlphaGroup* group, float from, float to, float duration) {
    return Prepare(group ? group->node() : nullptr, Type::Alpha, duration, &from, to);
}
UIAnimation* UIAnimation::Color(engine::Graphic* graphic, engine::Color to, float duration) {
    return PrepareColor(graphic, duration, nullptr, to);
}
UIAnimation* UIAnimation::Color(engine::Graphic* graphic, engine::Color from, engine::Color to, float duration) {
    return PrepareColor(graphic, duration, &from, to);
}

// Fades the label out, changes its text while it is invisible and fades it in again, each in half
// the duration: 0.4 s gives 0.2 s and 0.2 s. The returned animation is the fade-out only.
UIAnimation* UIAnimation::SwapText(engine::Text* label, const std::string& text, float duration) {
    if (!label) return nullptr;
    engine::Color c = label->color();
    engine::Color shown = c, hidden = c;
    // The fade starts and ends at full opacity whatever alpha the label had; its other channels
    // stay as they are.
    shown.a = 1;
    hidden.a = 0;
    UIAnimation* out = Color(label, shown, hidden, duration * 0.5f);
    out->style = Style::EaseOut;
    // The callback runs after this function has returned, so it holds copies and a weak reference;
    // if the label is gone by then, nothing more happens.
    engine::WeakRef<engine::Text> ref(label);
    out->AddOnAnimationFinished([ref, text, shown, hidden, duration](Node*) {
        engine::Text* l = ref.get();
        if (!l) return;
        l->SetText(text);
        UIAnimation* in = Color(l, hidden, shown, duration * 0.5f);
        in->style = Style::EaseOut;
        in->Play();
    });
    out->Play();
    return out;
}
