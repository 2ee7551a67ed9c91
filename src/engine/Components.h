// The engine's interface components: canvas, image, polygon mesh, text label, button, toggle,
// slider, alpha group, grid layout group, animator, particle emitter, audio source.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Render.h"

namespace engine {

// The same anchor seen in a mirror: left and right swap, the centre and the row stay.
TextAnchor MirrorAnchorX(TextAnchor a);

void MarkDirty();  // something visible changed, not saying what: the next frame looks at every node

// Orders top-level trees: a higher sorting order draws later and takes hits first.
class Canvas : public ComponentT<Canvas> {
public:
    using RoleClass = Canvas;
    static constexpr uint8_t kRole = kRoleCanvas;
    Canvas() { roles_ |= kRole; }
    int sortingOrder = 0;
};

// Anything drawn that can take pointer hits.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { if (!(c == color_)) { color_ = c; SetDrawDirty(); } }
    bool raycastTarget = true;
    bool IsRaycastTarget() const override { return raycastTarget; }
    // Multiplied into the colour while drawing (a pressed button darkens its graphic).
    Color tint() const { return tint_; }
    void SetTint(Color c) { if (!(c == tint_)) { tint_ = c; SetDrawDirty(); } }

protected:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
};

struct Sprite {
    std::string path;
    TextureId texture = 0;
    Vec2 size;
};
using SpritePtr = std::shared_ptr<Sprite>;

class Image : public ComponentT<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { f = Clamp01(f); if (f != fill_) { fill_ = f; SetDrawDirty(); } }
    // Card and pill look: rounded corners and a soft drop shadow, drawn as meshes.
    float cornerRadius = 0;
    float shadow = 0;            // shadow offset and blur, in units
    Color shadowColor{0, 0, 0, 0.25f};
    Color topColor{0, 0, 0, 0};  // when alpha > 0: vertical gradient from color (bottom) to this
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0};
    bool fillFromRight = false;  // a horizontal fill grows from the right edge
    void Draw(DrawContext& ctx) override;
    void MirrorX() override { fillFromRight = !fillFromRight; SetDrawDirty(); }

private:
    float fill_ = 1;
};

// Convex polygons in local coordinates: tiles, icons, pieces.
class PolygonGraphic : public ComponentT<PolygonGraphic, Graphic> {
public:
    struct Poly {
        std::vector<Vec2> points;
        Color color;
        float outline = 0;  // > 0: only an outline of this width
    };
    std::vector<Poly> polys;
    // Local points are multiplied by the node's rect size when true (shapes in 0..1 units).
    bool scaleToRect = false;
    // A picture that points somewhere (an arrow): a right-to-left layout draws it flipped.
    // Others (a star, a coin, a play sign) keep their drawing and only move.
    bool mirrorWithLayout = false;
    void MirrorX() override;
    void SetPolys(std::vector<Poly> p) { polys = std::move(p); SetDrawDirty(); }
    void Draw(DrawContext& ctx) override;
    bool ContainsLocal(Vec2 p) const;
};

class Text : public ComponentT<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    const std::string& text() const { return text_; }
    void SetText(std::string t) { if (t != text_) { text_ = std::move(t); SetDrawDirty(); } }
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = false;
    bool bold = false;
    // Width of the text as drawn (markup removed), from the font metrics.
    float preferredWidth() const;
    float preferredHeight() const;
    void Draw(DrawContext& ctx) override;
    void MirrorX() override;
    static std::string StripMarkup(std::string_view s);

private:
    std::string text_;
};

// One opacity over a subtree; also switches off interaction and hits below it.
class AlphaGroup : public ComponentT<AlphaGroup> {
public:
    using RoleClass = AlphaGroup;
    static constexpr uint8_t kRole = kRoleAlphaGroup;
    AlphaGroup() { roles_ |= kRole; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { if (a != alpha_) { alpha_ = a; SetDrawDirty(true); } }
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float alpha_ = 1;
};

// True when no alpha group above (or on) n switches interaction off.
bool GroupsAllowInteraction(const Node* n);

class Selectable : public Component {
public:
    bool interactable = true;
    bool IsInteractable() const;
    // Raised for every press of a button or toggle that takes effect, before its own handlers
    // run: the one place where the game gives all its controls a click sound.
    static Event<Selectable&>& Clicked();
    WeakRef<Graphic> targetGraphic;
    void RemapReferences(const CloneMap& m) override { m.Remap(targetGraphic); }
};

class Button : public ComponentT<Button, Selectable>, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnDisable() override;
    // Programmatic click (the harness and keyboard use it); honours interactable.
    void Click();

private:
    void SetPressed(bool on);
    bool pressed_ = false;
};

class Toggle : public ComponentT<Toggle, Selectable>, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    WeakRef<Node> graphic;  // shown while on
    bool isOn() const { return on_; }
    void SetIsOn(bool on);                   // notifies when the value changes
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEvent& e) override;
    void Start() override;
    void RemapReferences(const CloneMap& m) override { Selectable::RemapReferences(m); m.Remap(graphic); }

private:
    void Refresh();
    bool on_ = false;
};

class Slider : public ComponentT<Slider, Selectable>, public IPointerDownHandler, public IDragHandler {
public:
    Event<float> onValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    WeakRef<Node> fillRect;    // anchorMax.x follows the value (anchorMin.x from the right)
    WeakRef<Node> handleRect;  // anchors follow the value
    bool fromRight = false;    // the value grows leftwards, from the right end
    float value() const { return value_; }
    void SetValue(float v);
    float normalizedValue() const;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Start() override { Refresh(); }
    void RemapReferences(const CloneMap& m) override;
    void MirrorX() override { fromRight = !fromRight; Refresh(); }

private:
    void SetFromPointer(Vec2 screen);
    void Refresh();
    float Clamp(float v) const;
    float value_ = 0;
};

// Places the active children in a grid; the columns are fixed or as many as fit.
class GridLayoutGroup : public ComponentT<GridLayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool rightToLeft = false;  // the first column is the rightmost: the whole grid mirrored
    void OnLayout() override { Apply(); }
    void MirrorX() override;
    void Apply();
    // Where the i-th of n laid-out children goes, as an anchored position from the top-left.
    Vec2 CellPosition(int index, int count) const;
    int Columns(int count) const;
    int Rows(int count) const;

private:
    Vec2 CellPosition(int index, int count, int cols, Vec2 size) const;
    bool SameAsLaidOut() const;
    // What the last Apply left: the children it placed (each with its change stamp after),
    // the grid's size and settings. While all of it holds, Apply has nothing to do.
    struct Laid {
        Padding padding;
        Vec2 cellSize, spacing, size;
        Constraint constraint;
        int constraintCount;
        TextAnchor childAlignment;
        bool rightToLeft;
    };
    std::vector<std::pair<const Node*, uint32_t>> laidKids_;
    Laid laid_{};
    bool laidValid_ = false;
};

// Named states played by time, bool parameters that switch between them.
class Animator : public ComponentT<Animator> {
public:
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::function<void(Node&, float normalizedTime)> sample;  // poses the node
    };
    struct Transition {
        std::string from;     // empty: from any state
        std::string to;
        std::string param;    // empty: taken when the source state has played past exitTime
        bool value = true;
        float exitTime = 1;   // normalized, for transitions without a parameter
    };
    struct StateInfo {
        std::string name;
        float normalizedTime = 0;
        bool IsName(const std::string& n) const { return n == name; }
    };
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;
    float speed = 1;

    void SetBool(const std::string& param, bool v);
    bool GetBool(const std::string& param) const;
    void Play(const std::string& state, float normalizedTime = 0);
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    void Awake() override;
    void Update(float dt) override;
    bool IsPlaying() const;

private:
    const State* Find(const std::string& n) const;
    void Evaluate();
    std::map<std::string, bool> params_;
    std::string current_;
    float time_ = 0;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 10;
    Color startColor;
    float rotation = 0;
    uint32_t randomSeed = 0;
};

class ParticleEmitter : public ComponentT<ParticleEmitter> {
public:
    enum class Space { Local, World };
    // Shape of one particle.
    enum class Look { Square, Circle, Coin };
    float duration = 1;
    bool looping = false;
    bool playOnAwake = false;
    float startDelay = 0;
    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeedMin = 0, startSpeedMax = 100;
    float startSizeMin = 20, startSizeMax = 20;
    Color startColor{1, 1, 1, 1};
    Vec2 gravity{0, 0};
    float emissionRate = 0;  // per second while playing
    struct Burst {
        float time;
        int count;
    };
    std::vector<Burst> bursts;
    float shapeRadius = 0;   // particles start on a disc of this radius
    int maxParticles = 1000;
    Space simulationSpace = Space::World;
    float endAlpha = 1;      // alpha at the end of life
    Look look = Look::Circle;
    SpritePtr sprite;

    void Play();
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // True before the first Play and after Stop. An emission that ends by itself leaves it
    // false, so the particles still in flight count as playing.
    bool isStopped() const { return stopped_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& in, int count);
    float playTime() const { return playTime_; }

    void Awake() override;
    void FixedUpdate(float dt) override;
    void Draw(DrawContext& ctx) override;
    bool DrawsOnlyThroughTransform() const override { return simulationSpace != Space::World; }
    std::function<void()> onStopped;  // all particles gone after Stop or the end of duration

private:
    void EmitOne();
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool stopped_ = true;
    float playTime_ = 0;
    float emitAccum_ = 0;
    size_t nextBurst_ = 0;
};

class AudioSource : public ComponentT<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& o);
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool mute() const { return mute_; }
    void Play();
    void Stop();
    bool isPlaying() const;
    int channel() const { return channel_; }

private:
    int channel_;
    bool mute_ = false;
};

}  // namespace engine
