/*
 * Draws and drives the stock components of a node: pictures, polygons, labels, press and value
 * controls, the grid, state animation, particles and sound. Draw methods turn the settings into
 * meshes or a text request for the DrawContext, and SetDrawDirty marks what was drawn before as
 * out of date. A press, click or drag changes a control only after a check that climbs the node's
 * parents, and listeners are told after that. Animators and emitters register with the current
 * Engine and move on by the time step they are given. Text measuring and sound also cope with
 * there being no engine.
 */
#include "engine/Components.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "platform/Random.h"

namespace engine {

// ---- Image ----

void Image::Draw(DrawContext& ctx) {
    Rect r = ctx.localRect;
    const bool fromRight = type == Type::Filled && fillMethod == FillMethod::Horizontal && fillFromRight;
    if (type == Type::Filled) {
        if (fillMethod == FillMethod::Horizontal) {
            // With width 100 and fill 0.3, a fill from the right moves x by 70 and keeps a width
            // of 30. A vertical fill keeps the low edge in place.
            if (fromRight) r.x += r.width * (1 - fill_);
            r.width *= fill_;
        } else {
            r.height *= fill_;
        }
    }
    if (r.width <= 0 || r.height <= 0) return;
    Color c = color_ * tint_;
    MeshBuilder mb;
    if (shadow > 0 && shadowColor.a > 0) {
        // Soft shadow: a few widening layers of falling opacity.
        for (int k = 3; k >= 1; --k) {
            // With shadow 4 the layers grow by 6, 4 and 2 and their alpha is divided by 4, 3 and
            // 2. The widest and faintest goes first, and the overlap darkens towards the middle.
            float grow = shadow * 0.5f * static_cast<float>(k);
            Rect sr{r.x - grow * 0.5f, r.y - shadow - grow * 0.5f, r.width + grow, r.height + grow};
            mb.AddRoundedRect(sr, cornerRadius + grow * 0.5f, shadowColor.WithAlpha(shadowColor.a * c.a / (k + 1)));
        }
    }
    if (outlineWidth > 0 && outlineColor.a > 0) {
        // The outline is a larger filled shape beneath the picture, not a ring, so it shows
        // through a translucent fill. Square corners stay square.
        Rect orr{r.x - outlineWidth, r.y - outlineWidth, r.width + 2 * outlineWidth, r.height + 2 * outlineWidth};
        mb.AddRoundedRect(orr, cornerRadius > 0 ? cornerRadius + outlineWidth : 0, outlineColor.WithAlpha(outlineColor.a * c.a));
    }
    if (sprite && sprite->texture) {
        Rect uv{0, 0, 1, 1};
        if (type == Type::Filled) {
            if (fillMethod == FillMethod::Horizontal) {
                // The texture is cut by the same share as the rect, so a fill uncovers the picture
                // instead of squeezing it: 0.3 from the right shows u from 0.7 to 1.
                uv.width = fill_;
                if (fromRight) uv.x = 1 - fill_;
            } else {
                uv.y = 1 - fill_;
                uv.height = fill_;
            }
        }
        // Shadow and outline carry no texture, so they go out as a mesh of their own, and first,
        // to lie under the sprite.
        ctx.Submit(mb);
        MeshBuilder tex;
        tex.AddQuad(r, c, uv);
        ctx.Submit(tex, sprite->texture);
        return;
    }
    // The gradient is drawn only with square corners; a rounded picture takes the plain colour
    // even when topColor is set.
    if (topColor.a > 0 && cornerRadius <= 0) {
        mb.AddGradientQuad(r, c, topColor * tint_);
    } else if (cornerRadius > 0) {
        mb.AddRoundedRect(r, cornerRadius, c);
    } else {
        mb.AddQuad(r, c);
    }
    ctx.Submit(mb);
}

// ---- Polygons ----

void PolygonGraphic::Draw(DrawContext& ctx) {
    if (polys.empty()) return;
    // Kept between calls: the tiles of a moving piece are drawn every frame.
    static thread_local MeshBuilder mb;
    static thread_local std::vector<Vec2> scaled;
    // The builder outlives the call, so without this the shapes of the graphic drawn before would
    // come out again.
    mb.Clear();
    Color t = color_ * tint_;
    Vec2 size = ctx.localRect.size();
    Vec2 origin = ctx.localRect.min();
    for (auto& p : polys) {
        const std::vector<Vec2>* pts = &p.points;
        if (scaleToRect) {
            scaled.clear();
            // Scaled points are shares of the rect: (0.5, 1) in a 200 x 100 rect starting at
            // (-100, -50) lands at (0, 50).
            for (auto& q : p.points) scaled.push_back(origin + Vec2::Scale(q, size));
            pts = &scaled;
        }
        if (p.outline > 0) mb.AddOutline(*pts, p.outline, p.color * t);
        else mb.AddConvex(*pts, p.color * t);
    }
    ctx.Submit(mb);
}

void PolygonGraphic::MirrorX() {
    if (!mirrorWithLayout) return;
    // A scaled shape flips inside its rect; a local one about the pivot, which flips with it.
    for (auto& p : polys) {
        for (auto& q : p.points) q.x = scaleToRect ? 1 - q.x : -q.x;
        std::reverse(p.points.begin(), p.points.end());  // keeps the winding
    }
    SetDrawDirty();
}

// A point is inside when it lies on the same side of every edge, whichever way the polygon winds.
// For the unit square, (0.5, 0.5) gives 0.5 on all four edges; (2, 0.5) gives 0.5 on the first and
// -1 on the second, so it is outside. Near-zero results are passed over, so a point on an edge
// counts as inside.
static bool InConvex(const std::vector<Vec2>& pts, Vec2 p) {
    size_t n = pts.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t k = 0; k < n; ++k) {
        Vec2 a = pts[k], b = pts[(k + 1) % n];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 1e-6f) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

bool PolygonGraphic::ContainsLocal(Vec2 p) const {
    // Scales the points as Draw does, so the touch area matches the picture. An outlined polygon
    // is hit over its whole inside, not just on its line.
    Rect r = node() ? node()->rect() : Rect{};
    for (auto& poly : polys) {
        if (!scaleToRect) {
            if (InConvex(poly.points, p)) return true;
            continue;
        }
        std::vector<Vec2> s;
        for (auto& q : poly.points) s.push_back(r.min() + Vec2::Scale(q, r.size()));
        if (InConvex(s, p)) return true;
    }
    return false;
}

// ---- Text ----

std::string Text::StripMarkup(std::string_view s) {
    // Removes only the tags listed here; any other '<' is ordinary text. "a<b>b</b> < c" becomes
    // "ab < c": the last '<' has no '>' after it, so its tag stays empty, matches nothing and is
    // copied.
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            auto close = s.find('>', i);
            std::string_view tag = close == std::string_view::npos ? std::string_view{} : s.substr(i, close - i + 1);
            if (tag.rfind("<color=", 0) == 0 || tag == "</color>" || tag == "<b>" || tag == "</b>" || tag == "<i>" ||
                tag == "</i>" || tag.rfind("<size=", 0) == 0 || tag == "</size>") {
                i = close + 1;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

float Text::preferredWidth() const {
    Engine* e = Engine::Current();
    std::string plain = richText ? StripMarkup(text_) : text_;
    float best = 0;
    size_t start = 0;
    // Measures line by line and keeps the widest. The <= lets an empty text, or an empty line
    // after a final break, be measured once as well. Wrapping is not considered.
    while (start <= plain.size()) {
        size_t nl = plain.find('\n', start);
        std::string_view line(plain.data() + start, (nl == std::string::npos ? plain.size() : nl) - start);
        float w = e ? e->Metrics().MeasureWidth(line, fontSize, bold) : ApproxFontMetrics().MeasureWidth(line, fontSize, bold);
        best = std::max(best, w);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return best;
}

int IFontMetrics::WrappedLineCount(std::string_view plainText, float, bool, float) {
    // Counts only the breaks written in the text; font size, weight and box width go unused here.
    return 1 + static_cast<int>(std::count(plainText.begin(), plainText.end(), '\n'));
}

float Text::preferredHeight() const {
    Engine* e = Engine::Current();
    // A wrapped label breaks where it is drawn: at its box's width.
    const std::string plain = richText ? StripMarkup(text_) : text_;
    int lines = 1 + static_cast<int>(std::count(plain.begin(), plain.end(), '\n'));
    if (wrap && e && node()) lines = e->Metrics().WrappedLineCount(plain, fontSize, bold, node()->RectSize().x);
    // Without an engine a line is taken as 1.25 times the font size: three lines at size 20 give
    // 75.
    float lh = e ? e->Metrics().LineHeight(fontSize) : fontSize * 1.25f;
    return lh * static_cast<float>(lines);
}

void Text::Draw(DrawContext& ctx) {
    if (text_.empty() || !ctx.renderer) return;
    TextRequest req;
    req.text = text_;
    req.fontSize = fontSize;
    req.color = color_ * tint_;
    req.alignment = alignment;
    req.richText = richText;
    req.wrap = wrap;
    req.bold = bold;
    ctx.renderer->DrawText(req, ctx.world, ctx.localRect, ctx.alpha);
}

TextAnchor MirrorAnchorX(TextAnchor a) {
    int i = static_cast<int>(a);
    // The anchors run row by row in threes, so i % 3 is the column. Index 3 becomes 5, 5 becomes 3
    // and the middle 4 stays, so mirroring twice restores the anchor.
    return static_cast<TextAnchor>(i - i % 3 + (2 - i % 3));
}

void Text::MirrorX() {
    alignment = MirrorAnchorX(alignment);
    SetDrawDirty();
}

// ---- Interaction ----

bool GroupsAllowInteraction(const Node* n) {
    // Starts at the node itself and goes up to the root: one group that is not interactable blocks
    // everything below it, whatever the groups in between say.
    for (; n; n = n->parent())
        if (auto* g = n->GetComponent<AlphaGroup>(); g && !g->interactable) return false;
    return true;
}

bool Selectable::IsInteractable() const { return interactable && enabled() && GroupsAllowInteraction(node()); }

Event<Selectable&>& Selectable::Clicked() {
    // One event shared by all controls, so a single listener hears every click along with the
    // control it came from.
    static Event<Selectable&> e;
    return e;
}

void Button::SetPressed(bool on) {
    pressed_ = on;
    if (node()) node()->SetPressScale(on ? 0.95f : 1.0f);
    // The tint is multiplied with the graphic's own colour, so releasing with white brings that
    // colour back without having stored it.
    if (auto* g = targetGraphic.get()) g->SetTint(on ? Color{0.82f, 0.82f, 0.82f, 1} : Color{1, 1, 1, 1});
    else if (node())
        if (auto* img = node()->GetComponent<Graphic>()) img->SetTint(on ? Color{0.82f, 0.82f, 0.82f, 1} : Color{1, 1, 1, 1});
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) SetPressed(true);
}
void Button::OnPointerUp(const PointerEvent&) {
    // Tests pressed_ and not IsInteractable(), so a button blocked while held still springs back.
    if (pressed_) SetPressed(false);
}
void Button::OnPointerClick(const PointerEvent&) { Click(); }
void Button::OnDisable() {
    // A button hidden while held would otherwise come back shrunk and darkened.
    if (pressed_) SetPressed(false);
}
void Button::Click() {
    // Click can also be called from code, so it checks for itself that the button is shown and
    // enabled. The shared event goes out before the button's own.
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    Clicked().Invoke(*this);
    onClick.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    Refresh();
}
void Toggle::SetIsOn(bool on) {
    // Setting the present value again tells nobody, so listeners hear real changes only.
    if (on == on_) return;
    on_ = on;
    Refresh();
    onValueChanged.Invoke(on_);
}
void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    Clicked().Invoke(*this);
    SetIsOn(!on_);
}
// Brings the mark in line with the starting value, which no setter may have touched yet.
void Toggle::Start() { Refresh(); }
void Toggle::Refresh() {
    if (auto* g = graphic.get()) g->SetActive(on_);
    SetDrawDirty(true);
}

float Slider::Clamp(float v) const {
    // std::clamp needs its lower limit first, so the two are sorted; this allows a slider that
    // runs from 10 down to 0.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}
// Equal limits give 0 instead of a division by zero. Running from 10 to 0, the value 8 gives -2 /
// -10 = 0.2.
float Slider::normalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }
void Slider::SetValue(float v) {
    float c = Clamp(v);
    // Compared after clamping and rounding, so dragging past an end, or within one whole step,
    // raises no event.
    if (c == value_) return;
    value_ = c;
    Refresh();
    onValueChanged.Invoke(value_);
}
void Slider::Refresh() {
    float t = normalizedValue();
    if (auto* f = fillRect.get()) {
        // Only the horizontal anchors move. At t = 0.25 from the right the fill spans 0.75 to 1
        // and the handle sits at 0.75.
        if (fromRight) f->SetAnchors({1 - t, f->anchorMin().y}, {1, f->anchorMax().y});
        else f->SetAnchors({0, f->anchorMin().y}, {t, f->anchorMax().y});
    }
    float at = fromRight ? 1 - t : t;
    if (auto* h = handleRect.get()) h->SetAnchors({at, h->anchorMin().y}, {at, h->anchorMax().y});
    SetDrawDirty(true);
}
void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable() || !node()) return;
    Vec2 l;
    if (!node()->ScreenPointToLocalPoint(screen, l)) return;
    Rect r = node()->rect();
    // In a rect from -100 with width 200, a touch at 50 gives 0.75, or 0.25 when the slider runs
    // from the right; limits 0 and 8 then make that 2. A rect without width gives 0.
    float t = r.width > 0 ? Clamp01((l.x - r.x) / r.width) : 0;
    if (fromRight) t = 1 - t;
    SetValue(minValue + (maxValue - minValue) * t);
}
void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }
void Slider::RemapReferences(const CloneMap& m) {
    Selectable::RemapReferences(m);
    m.Remap(fillRect);
    m.Remap(handleRect);
}

// ---- Grid layout ----

int GridLayoutGroup::Columns(int count) const {
    if (count <= 0) return 0;
    // The early return above guarantees count >= 1, which this clamp needs for its limits to be in
    // order.
    if (constraint == Constraint::FixedColumnCount) return std::clamp(constraintCount, 1, count);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up so that the children fit in the rows: 7 children in 3 rows need (7 + 2) / 3 =
        // 3 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    float w = node() ? node()->RectSize().x - padding.left - padding.right : 0;
    // n cells need n widths but only n - 1 gaps, so one gap is added to the width before dividing:
    // (320 + 10) / (100 + 10) = 3. The 0.001 keeps float rounding from losing a column that just
    // fits.
    int fit = cellSize.x + spacing.x > 0 ? static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))) : 1;
    return std::clamp(fit, 1, count);
}

int GridLayoutGroup::Rows(int count) const {
    int cols = Columns(count);
    return cols > 0 ? (count + cols - 1) / cols : 0;
}

Vec2 GridLayoutGroup::CellPosition(int index, int count) const {
    // For single questions; Apply finds the columns and size once and calls the other overload for
    // each child.
    return CellPosition(index, count, Columns(count), node() ? node()->RectSize() : Vec2{});
}

Vec2 GridLayoutGroup::CellPosition(int index, int count, int cols, Vec2 size) const {
    if (cols <= 0) return {};
    int rows = (count + cols - 1) / cols;
    int col = index % cols, row = index / cols;
    // Three columns of 100 with gaps of 10 need 320. Centred in 400 without padding they start at
    // 40, so column 1 lies at 150. Mirrored, column 0 moves from 40 to 400 - 40 - 100 = 260.
    float needW = cols * cellSize.x + (cols - 1) * spacing.x;
    float needH = rows * cellSize.y + (rows - 1) * spacing.y;
    float availW = size.x - padding.left - padding.right;
    float availH = size.y - padding.top - padding.bottom;
    int a = static_cast<int>(childAlignment);
    const int alignCol = a % 3, alignRow = a / 3;  // the alignments form a 3 x 3 grid
    float fx = static_cast<float>(alignCol) * 0.5f, fy = static_cast<float>(alignRow) * 0.5f;
    float x = padding.left + (availW - needW) * fx + col * (cellSize.x + spacing.x);
    float y = padding.top + (availH - needH) * fy + row * (cellSize.y + spacing.y);
    if (rightToLeft) x = size.x - x - cellSize.x;  // the whole grid seen in a mirror
    return {x, y};  // from the top-left corner, y downwards
}

// No layout is done here: rightToLeft is among the values SameAsLaidOut compares, so the next
// Apply places the children anew.
void GridLayoutGroup::MirrorX() { rightToLeft = !rightToLeft; }

bool GridLayoutGroup::SameAsLaidOut() const {
    const Laid& l = laid_;
    // Compares every setting the placement depends on, and the grid's own size. node() must be
    // set, which Apply checks before calling.
    if (!laidValid_ || l.padding.left != padding.left || l.padding.right != padding.right || l.padding.top != padding.top ||
        l.padding.bottom != padding.bottom || !(l.cellSize == cellSize) || !(l.spacing == spacing) || l.constraint != constraint ||
        l.constraintCount != constraintCount || l.childAlignment != childAlignment || l.rightToLeft != rightToLeft ||
        !(l.size == node()->RectSize()))
        return false;
    size_t i = 0;
    for (auto& c : node()->children()) {
        if (!c->activeSelf()) continue;
        // Only active children count, in order, so hiding, reordering or changing one is noticed.
        // The stored pointers are compared and never followed, as a child may be gone by now.
        if (i >= laidKids_.size() || laidKids_[i].first != c.get() || laidKids_[i].second != c->changeStamp()) return false;
        ++i;
    }
    // Fewer active children than last time would pass the loop, so the counts must match too.
    return i == laidKids_.size();
}

void GridLayoutGroup::Apply() {
    if (!node()) return;
    // Runs every frame: nothing is done while nothing changed since the last time, and the
    // grid's size and columns are found once.
    if (SameAsLaidOut()) return;
    int n = 0;
    for (auto& c : node()->children()) n += c->activeSelf() ? 1 : 0;
    if (n == 0) return;
    const int cols = Columns(n);
    const Vec2 size = node()->RectSize();
    int i = 0;
    for (auto& c : node()->children()) {
        if (!c->activeSelf()) continue;
        Node* k = c.get();
        Vec2 p = CellPosition(i++, n, cols, size);
        k->SetAnchors({0, 1}, {0, 1});
        k->SetSizeDelta(cellSize);
        Vec2 pv = k->pivot();
        // The cell's y counts downwards from the top edge while the node's y points up, hence the
        // minus. A 100 x 100 cell at (0, 0) with its pivot in the middle goes to (50, -50).
        k->SetAnchoredPosition({p.x + cellSize.x * pv.x, -(p.y + cellSize.y * (1 - pv.y))});
    }
    // The stamps are taken after the children were placed; taken earlier, the grid's own moves
    // would look like a change in the next frame.
    laidKids_.clear();
    for (auto& c : node()->children())
        if (c->activeSelf()) laidKids_.emplace_back(c.get(), c->changeStamp());
    laid_ = {padding, cellSize, spacing, size, constraint, constraintCount, childAlignment, rightToLeft};
    laidValid_ = true;
}

// ---- Animator ----

const Animator::State* Animator::Find(const std::string& n) const {
    for (auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

void Animator::Awake() {
    if (Engine* e = Engine::Current()) e->RegisterAnimating(this);
    // A state already chosen is kept, for example by a Play before waking.
    if (current_.empty()) {
        current_ = !defaultState.empty() ? defaultState : (states.empty() ? "" : states[0].name);
        time_ = 0;
    }
}

void Animator::SetBool(const std::string& p, bool v) {
    params_[p] = v;
    if (current_.empty()) Awake();  // states given after the animator woke
    // Transitions are tried at once, so the new state shows without waiting for the next Update.
    Evaluate();
}

bool Animator::GetBool(const std::string& p) const {
    auto it = params_.find(p);
    // A parameter never set reads as false, so a transition that waits for false can be taken
    // before any SetBool.
    return it != params_.end() && it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const State* s = Find(state);
    // An unknown name leaves the current state running.
    if (!s) return;
    current_ = state;
    time_ = normalizedTime * s->length;
    // Sampled right away, so the node takes the new pose before the next Update.
    if (s->sample && node()) s->sample(*node(), normalizedTime);
    SetDrawDirty(true);
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    const State* s = Find(current_);
    float nt = s && s->length > 0 ? time_ / s->length : 0;
    return {current_, nt};
}

void Animator::Evaluate() {
    // The first transition that fits wins and at most one is taken per call, so their order is
    // their priority. An empty `from` means any state, but only for transitions on a parameter.
    // Those leading to the current state are passed over; otherwise a parameter that stays true
    // would restart its state every frame.
    for (auto& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.to == current_) continue;
        bool take;
        if (t.param.empty()) {
            take = !t.from.empty() && GetCurrentAnimatorStateInfo().normalizedTime >= t.exitTime;
        } else {
            take = GetBool(t.param) == t.value;
        }
        if (take) {
            Play(t.to, 0);
            return;
        }
    }
}

bool Animator::IsPlaying() const {
    const State* s = Find(current_);
    if (!s) return false;
    if (s->loop || time_ < s->length) return true;
    // A finished state still animates when an exit-time transition will take it on; transitions
    // on parameters wait for SetBool, which redraws by itself.
    for (auto& t : transitions)
        if (t.param.empty() && t.from == current_ && t.to != current_) return true;
    return false;
}

void Animator::Update(float dt) {
    if (current_.empty()) Awake();
    const State* s = Find(current_);
    if (!s) return;
    float before = time_;
    time_ += dt * speed;
    // Not capped at 1: time_ runs on after the end, so an exitTime of 1.5 holds the last pose for
    // half a length more.
    float nt = s->length > 0 ? time_ / s->length : 1;
    // Testing the time before the step lets the frame that crosses the end still sample: with
    // length 0.5, going from 0.49 to 0.51 gives 1.02, capped to 1. After that a state that does
    // not loop is left alone. A loop at 1.25 samples 0.25.
    if (s->sample && node() && (before < s->length || s->loop))
        s->sample(*node(), s->loop ? std::fmod(nt, 1.0f) : std::min(nt, 1.0f));
    if (before < s->length || s->loop) SetDrawDirty(true);
    Evaluate();
}

// ---- Particles ----

void ParticleEmitter::Awake() {
    if (Engine* e = Engine::Current()) e->RegisterAnimating(this);
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    // Restarts the clock and the bursts; particles still in flight stay.
    playing_ = true;
    stopped_ = false;
    playTime_ = 0;
    emitAccum_ = 0;
    nextBurst_ = 0;
    SetDrawDirty();
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    // Set only here, not when the duration runs out, so the two endings can be told apart. Without
    // `clear` the live particles fly on until their time is up.
    stopped_ = true;
    if (clear) particles_.clear();
    SetDrawDirty();
}

void ParticleEmitter::Clear() {
    particles_.clear();
    SetDrawDirty();
}

void ParticleEmitter::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float ang = platform::Random::Range(0.0f, 2 * kPi);
    // The square root spreads the particles evenly over the disc: a value of 0.25 gives half the
    // radius, and that inner disc holds a quarter of the area.
    float rad = shapeRadius * std::sqrt(platform::Random::Value());
    Vec2 dir{std::cos(ang), std::sin(ang)};
    Vec2 local = dir * rad;
    // In world space the particle starts at the node's present place and does not follow the node
    // afterwards.
    Vec2 origin = simulationSpace == Space::World && node() ? node()->TransformPoint(local) : local;
    p.position = {origin.x, origin.y, 0};
    float sp = platform::Random::Range(startSpeedMin, startSpeedMax);
    p.velocity = {dir.x * sp, dir.y * sp, 0};
    p.startLifetime = p.remainingLifetime = platform::Random::Range(startLifetimeMin, startLifetimeMax);
    p.startSize = platform::Random::Range(startSizeMin, startSizeMax);
    p.startColor = startColor;
    p.rotation = platform::Random::Range(0.0f, 360.0f);
    p.randomSeed = static_cast<uint32_t>(platform::Random::Range(0, 1 << 30));
    particles_.push_back(p);
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    SetDrawDirty();
}

int ParticleEmitter::GetParticles(std::vector<Particle>& out) const {
    // Hands out a copy; edits take effect only when given back through SetParticles.
    out = particles_;
    return static_cast<int>(particles_.size());
}

void ParticleEmitter::SetParticles(const std::vector<Particle>& in, int count) {
    count = std::clamp(count, 0, static_cast<int>(in.size()));
    // Replaces the whole list, so particles beyond `count` are gone.
    particles_.assign(in.begin(), in.begin() + count);
    SetDrawDirty();
}

void ParticleEmitter::FixedUpdate(float dt) {
    bool hadParticles = !particles_.empty();
    // Live particles move first, then the dead are removed and new ones made, so a new particle
    // stays at its origin until the next step.
    for (auto& p : particles_) {
        p.velocity += Vec3{gravity.x * dt, gravity.y * dt, 0};
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());
    if (playing_) {
        float before = playTime_;
        playTime_ += dt;
        float t0 = before - startDelay, t1 = playTime_ - startDelay;
        if (t1 >= 0) {
            // Stops at the first burst still to come, so the bursts must be sorted by time.
            // nextBurst_ keeps each from firing twice in one round.
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= t1) {
                if (bursts[nextBurst_].time >= t0 || t0 < 0) Emit(bursts[nextBurst_].count);
                ++nextBurst_;
            }
            if (emissionRate > 0 && t1 <= duration) {
                // Time before the end of the delay is left out, and the fraction is carried over:
                // at 30 per second a step of 0.02 adds 0.6, so the second step reaches 1.2, emits
                // one and keeps 0.2.
                emitAccum_ += emissionRate * (t1 - std::max(0.0f, t0));
                while (emitAccum_ >= 1) {
                    EmitOne();
                    emitAccum_ -= 1;
                }
            }
            if (t1 >= duration) {
                if (looping) {
                    // Later rounds start just after the delay, which is therefore waited for only
                    // once.
                    playTime_ = startDelay;
                    nextBurst_ = 0;
                } else {
                    playing_ = false;
                }
            }
        }
    }
    // The step in which the last particle dies must be redrawn too, or it would stay on the
    // screen.
    if (hadParticles || !particles_.empty()) SetDrawDirty();
    // Called once emission is over and this step removed the last particle, not when the duration
    // ends.
    if (!playing_ && hadParticles && particles_.empty() && onStopped) onStopped();
}

void ParticleEmitter::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    MeshBuilder mb;
    // The mesh is drawn through the node's transform, so world positions are first taken back into
    // the node's space.
    Affine inv = simulationSpace == Space::World ? ctx.world.Inverse() : Affine{};
    for (auto& p : particles_) {
        float life = p.startLifetime > 0 ? Clamp01(1 - p.remainingLifetime / p.startLifetime) : 1;
        Color c = p.startColor;
        // Fades evenly over the lifetime: with endAlpha 0 a particle halfway through has half its
        // alpha.
        c.a *= Lerp(1, endAlpha, life);
        Vec2 center = inv.Apply(p.position.xy());
        float h = p.startSize * 0.5f;
        if (look == Look::Square) {
            mb.AddQuad({center.x - h, center.y - h, 2 * h, 2 * h}, c);
        } else {
            std::vector<Vec2> pts;
            // The circle is a polygon of 12 corners. A coin is a darker disc with a lighter one at
            // 72 percent of its size on top, which leaves a rim.
            for (int k = 0; k < 12; ++k) {
                float a = static_cast<float>(k) * kPi / 6;
                pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * h);
            }
            mb.AddConvex(pts, look == Look::Coin ? c.Darken(0.25f) : c);
            if (look == Look::Coin) {
                for (auto& q : pts) q = center + (q - center) * 0.72f;
                mb.AddConvex(pts, c.Lighten(0.15f));
            }
        }
    }
    ctx.Submit(mb, sprite ? sprite->texture : 0);
}

// ---- Audio ----

static int g_nextChannel = 0;

AudioSource::AudioSource() : channel_(g_nextChannel++) {}
// A copy takes a channel of its own; sharing one would let the copy cut off the sound of the
// original.
AudioSource::AudioSource(const AudioSource& o) : ComponentT<AudioSource>(o), clip(o.clip), loop(o.loop), volume(o.volume), channel_(g_nextChannel++), mute_(o.mute_) {}

void AudioSource::Play() {
    Engine* e = Engine::Current();
    if (!clip || !e || !e->audio()) return;
    // A muted source still plays, at volume 0, so its clip takes up the channel as usual.
    e->audio()->Play(channel_, *clip, loop, mute_ ? 0 : volume);
}

void AudioSource::Stop() {
    if (Engine* e = Engine::Current(); e && e->audio()) e->audio()->Stop(channel_);
}

bool AudioSource::isPlaying() const {
    Engine* e = Engine::Current();
    return e && e->audio() && e->audio()->IsPlaying(channel_);
}

}  // namespace engine
