// A small value animation that lives on a node: one property (a position, scale, rotation or
// size component, a colour or an opacity) from a start to an end value, eased, once, repeated
// or back and forth. It runs on the frame loop with game time, apart from the tween facility;
// the board's pulsing hint piece is one. The static operations find or add the component on a
// node and fill it in one call.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Components.h"

// A curve of keyframes with tangents (cubic Hermite between neighbours), held flat before the
// first and after the last key. With no keys it is 0 everywhere.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow out, slow in.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
};

class UIAnimation : public engine::ComponentT<UIAnimation> {
public:
    enum class Type : int32_t {
        PositionX = 0,
        PositionY = 1,
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,
        Width = 5,
        Height = 6,
        Color = 7,
        Alpha = 8,
    };
    enum class LoopType : int32_t { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
    using FinishedCallback = std::function<void(engine::Node*)>;

    // Editor values.
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    AnimationCurve animationCurve;
    float elapsedTime = 0;  // not editable
    float fromValue = 0, toValue = 0;
    engine::Color fromColor = engine::Color::White(), toColor = engine::Color::White();
    bool destroyOnFinish = false;
    bool isDestroyed = false;  // not editable

    void Start() override;
    void Update(float dt) override;

    void Play();
    // The property keeps its value; a start still waiting for its delay is called off too.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    const FinishedCallback& OnAnimationFinished() const { return m_onFinished; }
    void SetOnAnimationFinished(FinishedCallback cb) { m_onFinished = std::move(cb); }
    // Adds a callback after the ones already set.
    void AddOnAnimationFinished(FinishedCallback cb);
    // Marks the component as leaving and has the engine remove it at the end of the frame.
    void DestroyAnimation();

    // The value the animation shows at `time` seconds of a run.
    float ValueAt(float time) const;
    engine::Color ColorAt(float time) const;

    // Static operations on a node.
    static void PlayAllById(engine::Node* node, const std::string& id);
    static void StopAllById(engine::Node* node, const std::string& id);
    static UIAnimation* GetAnimation(engine::Node* node, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(engine::Node* node, const std::string& id);
    static void DestroyAllAnimations(engine::Node* node);
    // The first live component of that type on the node, or a new one.
    static UIAnimation* GetUIAnimation(engine::Node* node, Type type);

    // Preparing operations: the form without a start value starts from the property's value
    // at Play. They do not start the animation; the caller calls Play.
    static UIAnimation* PositionX(engine::Node* rect, float to, float duration);
    static UIAnimation* PositionX(engine::Node* rect, float from, float to, float duration);
    static UIAnimation* PositionY(engine::Node* rect, float to, float duration);
    static UIAnimation* PositionY(engine::Node* rect, float from, float to, float duration);
    static UIAnimation* ScaleX(engine::Node* rect, float to, float duration);
    static UIAnimation* ScaleX(engine::Node* rect, float from, float to, float duration);
    static UIAnimation* ScaleY(engine::Node* rect, float to, float duration);
    static UIAnimation* ScaleY(engine::Node* rect, float from, float to, float duration);
    static UIAnimation* RotationZ(engine::Node* rect, float to, float duration);
    static UIAnimation* RotationZ(engine::Node* rect, float from, float to, float duration);
    static UIAnimation* Width(engine::Node* rect, float to, float duration);
    static UIAnimation* Width(engine::Node* rect, float from, float to, float duration);
    static UIAnimation* Height(engine::Node* rect, float to, float duration);
    static UIAnimation* Height(engine::Node* rect, float from, float to, float duration);
    static UIAnimation* Alpha(engine::AlphaGroup* group, float to, float duration);
    static UIAnimation* Alpha(engine::AlphaGroup* group, float from, float to, float duration);
    static UIAnimation* Color(engine::Graphic* graphic, engine::Color to, float duration);
    static UIAnimation* Color(engine::Graphic* graphic, engine::Color from, engine::Color to, float duration);
    // Fades the label out, changes its text and fades it in; starts at once.
    static UIAnimation* SwapText(engine::Text* label, const std::string& text, float duration);

private:
    static UIAnimation* Prepare(engine::Node* node, Type type, float duration, const float* from, float to);
    static UIAnimation* PrepareColor(engine::Graphic* graphic, float duration, const engine::Color* from, engine::Color to);
    bool LookUpTarget();
    float CurrentValue() const;
    void Apply(float time);
    float Eased(float time) const;
    void EndRun();

    bool isPlaying = false;
    engine::WeakRef<engine::Graphic> graphic;
    engine::WeakRef<engine::AlphaGroup> alphaGroup;
    engine::TaskId m_delayTask = 0;
    FinishedCallback m_onFinished;
};
