// The render backend interface. Everything is drawn as triangle meshes in screen space
// (design units, y up); text goes through the backend's own shaping and caching.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

using TextureId = uint32_t;  // 0 = none (plain colour)

class MeshBuilder;

struct Vertex {
    Vec2 pos;
    Color color;
    Vec2 uv;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextRequest {
    std::string_view text;  // UTF-8, may hold <color=#RRGGBB>..</color> when richText
    float fontSize = 36;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = false;
    bool bold = false;
    float lineSpacing = 1;
};

// Measures text for layout (the tip background follows the measured width).
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float MeasureWidth(std::string_view plainText, float fontSize, bool bold = false) = 0;
    virtual float LineHeight(float fontSize) { return fontSize * 1.25f; }
    // How many lines the text takes when wrapped at `wrapWidth` (design units). Without the
    // backend's line breaking only its own line ends count.
    virtual int WrappedLineCount(std::string_view plainText, float fontSize, bool bold, float wrapWidth);
};

// Estimates widths from code points when no font is loaded (headless tests).
class ApproxFontMetrics : public IFontMetrics {
public:
    float MeasureWidth(std::string_view plainText, float fontSize, bool bold = false) override;
};

// What a backend whose output keeps its pixels between frames may offer the redraw: frames
// that repaint only what changed, one cached layer of what does not move, and pictures of
// what moves as one. These serve the software renderer's caches; the defaults (whole frames,
// meshes drawn as they come) are all another backend needs.
class IPartialRedraw {
public:
    virtual ~IPartialRedraw() = default;
    // Partial redraw, simple form: a backend whose output keeps the last frame can start a
    // frame that clears and clips to one region (design units) and leaves the rest as it was.
    virtual bool KeepsFrame() const { return false; }
    virtual void BeginFrameRegion(Color clear, const Rect& region) = 0;  // IRenderer: BeginFrame(clear)

    // Partial redraw, full form: several rectangles and one cached layer. A backend that
    // offers it (SupportsUpdates) keeps, besides the screen, one layer of the screen's size
    // that holds what does not move (the engine decides what goes in it); a frame then
    // copies the layer back under the moving things instead of drawing everything again.
    //
    // An update frame is BeginUpdate(whole), then passes of
    //   SetTarget(screen or layer), SetClip(rect or null), then Fill(colour), CopyLayer()
    //   (screen only: the layer's pixels inside the clip) and draws, all clipped;
    // then EndUpdate(changed, n), which shows the screen; only the n rectangles of it
    // changed (n = 0: all of it). Rectangles are in design units; the backend rounds one
    // outwards to whole output pixels the same way every time, so a rectangle repainted in
    // the layer and copied to the screen covers exactly the same pixels. The layer's
    // content is kept between frames until the output size changes or it is released
    // (LayerSerial changes then, and the engine repaints the layer whole). A backend may
    // stage the layer's drawing on the screen: after a pass on the layer, the screen inside
    // the rectangles drawn holds the layer's pixels until the pass on the screen repaints it.
    // With KeepsFrame() the screen still shows the last frame when BeginUpdate() returns
    // (a software surface); without it (a swapped GPU back buffer) the engine repaints the
    // whole screen each update frame, from the layer. BeginUpdate(true) starts a frame that
    // repaints the whole screen: the backend also paints what lies outside the canvas.
    enum class Target { Screen, Layer };
    virtual bool SupportsUpdates() const { return false; }
    virtual uint64_t LayerSerial() const { return 0; }
    virtual void BeginUpdate(bool whole) {}
    virtual void SetTarget(Target) {}
    virtual void SetClip(const Rect*) {}
    virtual void Fill(Color) {}
    virtual void CopyLayer() {}
    virtual void EndUpdate(const Rect*, size_t) = 0;  // IRenderer: EndFrame()
    // The layer is not needed for now (nothing moves): its memory may go. The next SetTarget
    // of the layer makes a new one, with a new LayerSerial.
    virtual void ReleaseLayer() {}

    // A group of meshes that moves as one (a held piece): a backend may draw the group into
    // a picture of its own and, while the group comes again unchanged or moved by whole
    // output pixels, only lay that picture down. Between BeginGroup and EndGroup come only
    // DrawTriangles; the group is on the screen, clipped, once EndGroup returns. Backends
    // without it draw each mesh as it comes. The signature, when not 0, names the group's
    // meshes in its own frame (the same signature: the same meshes, only moved).
    virtual void BeginGroup(uint64_t signature = 0) {}
    virtual void EndGroup() {}
    // Lays down the picture of the group of that signature, its first vertex at `at`
    // (design units), when the backend holds one drawn at that place within a pixel; false:
    // the group is to be drawn (BeginGroup...EndGroup).
    virtual bool DrawKeptGroup(uint64_t signature, Vec2 at) { return false; }
};

// What every backend draws with: meshes, text and pictures, a frame at a time.
class IRenderer : public IPartialRedraw {
public:
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId tex) = 0;
    // A mesh in local coordinates, placed by `world` and faded by `alpha` (its vertices may be
    // changed in place). By default transformed to the screen and drawn as triangles; the
    // engine's recorder keeps the local side too, so a node that only moves is placed again
    // without drawing its components anew.
    virtual void DrawMesh(MeshBuilder& mb, const Affine& world, float alpha, TextureId tex);
    // Draws text inside a rect given in local coordinates, placed by `world`.
    virtual void DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) = 0;
    virtual void EndFrame() = 0;
    virtual TextureId LoadTexture(const std::string& path) { return 0; }
    virtual Vec2 TextureSize(TextureId) { return {0, 0}; }
    virtual IFontMetrics* Metrics() { return nullptr; }

    void BeginFrameRegion(Color clear, const Rect&) override { BeginFrame(clear); }
    void EndUpdate(const Rect*, size_t) override { EndFrame(); }
};

// Counts what would be drawn; the headless test backend.
class NullRenderer : public IRenderer {
public:
    void BeginFrame(Color) override { ++frames; triangles = 0; texts.clear(); }
    void DrawTriangles(const Vertex*, size_t, const uint32_t*, size_t ni, TextureId) override { triangles += ni / 3; }
    void DrawText(const TextRequest& req, const Affine&, const Rect&, float) override { texts.emplace_back(req.text); }
    void EndFrame() override {}
    int frames = 0;
    size_t triangles = 0;
    std::vector<std::string> texts;
};

// Collects geometry for one draw call; components append shapes in local coordinates.
class MeshBuilder {
public:
    void Clear() { v.clear(); i.clear(); }
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color col);
    void AddQuad(const Rect& r, Color col, Rect uv = {0, 0, 1, 1});
    // A convex polygon, triangulated as a fan.
    void AddConvex(const std::vector<Vec2>& pts, Color col);
    void AddConvex(const Vec2* pts, size_t n, Color col);
    // A closed outline of the given width along a convex polygon (inwards).
    void AddOutline(const std::vector<Vec2>& pts, float width, Color col);
    void AddRoundedRect(const Rect& r, float radius, Color col, int segments = 6);
    // Vertical gradient from bottom colour to top colour.
    void AddGradientQuad(const Rect& r, Color bottom, Color top);
    std::vector<Vertex> v;
    std::vector<uint32_t> i;
};

// Rounded convex polygon points (corners cut with arcs).
std::vector<Vec2> RoundPolygon(const std::vector<Vec2>& pts, float radius, int segments = 4);

// What a drawing component gets: where it is, how opaque, where to draw.
class DrawContext {
public:
    IRenderer* renderer = nullptr;
    Affine world;       // local -> screen
    float alpha = 1;    // product of the alpha groups above
    Rect localRect;     // the node's rect
    // Transforms a builder's local geometry to the screen and submits it.
    void Submit(MeshBuilder& mb, TextureId tex = 0);
};

}  // namespace engine
