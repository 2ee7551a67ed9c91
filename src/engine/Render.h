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
};

// Estimates widths from code points when no font is loaded (headless tests).
class ApproxFontMetrics : public IFontMetrics {
public:
    float MeasureWidth(std::string_view plainText, float fontSize, bool bold = false) override;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId tex) = 0;
    // Draws text inside a rect given in local coordinates, placed by `world`.
    virtual void DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) = 0;
    virtual void EndFrame() = 0;
    virtual TextureId LoadTexture(const std::string& path) { return 0; }
    virtual Vec2 TextureSize(TextureId) { return {0, 0}; }
    virtual IFontMetrics* Metrics() { return nullptr; }
    // Partial redraw: a backend whose output keeps the last frame can start a frame that
    // clears and clips to one region (design units) and leaves the rest as it was.
    virtual bool KeepsFrame() const { return false; }
    virtual void BeginFrameRegion(Color clear, const Rect& region) { BeginFrame(clear); }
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
