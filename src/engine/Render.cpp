#include "engine/Render.h"

#include <algorithm>
#include <cmath>

namespace engine {

static int Utf8Decode(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    int cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

float ApproxFontMetrics::MeasureWidth(std::string_view text, float size, bool bold) {
    float w = 0;
    for (size_t i = 0; i < text.size();) {
        int cp = Utf8Decode(text, i);
        // Wide scripts take a full em; combining marks none; Latin about half.
        if (cp >= 0x0300 && cp < 0x0370) continue;
        if (cp >= 0x0E31 && cp <= 0x0E3A) continue;
        w += (cp >= 0x2E80) ? size : (cp == ' ' ? size * 0.28f : size * 0.55f);
    }
    return bold ? w * 1.05f : w;
}

void MeshBuilder::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    uint32_t base = static_cast<uint32_t>(v.size());
    v.push_back({a, col, {0, 0}});
    v.push_back({b, col, {0, 0}});
    v.push_back({c, col, {0, 0}});
    i.insert(i.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddQuad(const Rect& r, Color col, Rect uv) {
    uint32_t base = static_cast<uint32_t>(v.size());
    // uv y grows downwards in textures; local y grows upwards.
    v.push_back({{r.xMin(), r.yMin()}, col, {uv.xMin(), uv.yMax()}});
    v.push_back({{r.xMax(), r.yMin()}, col, {uv.xMax(), uv.yMax()}});
    v.push_back({{r.xMax(), r.yMax()}, col, {uv.xMax(), uv.yMin()}});
    v.push_back({{r.xMin(), r.yMax()}, col, {uv.xMin(), uv.yMin()}});
    i.insert(i.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::AddGradientQuad(const Rect& r, Color bottom, Color top) {
    uint32_t base = static_cast<uint32_t>(v.size());
    v.push_back({{r.xMin(), r.yMin()}, bottom, {0, 1}});
    v.push_back({{r.xMax(), r.yMin()}, bottom, {1, 1}});
    v.push_back({{r.xMax(), r.yMax()}, top, {1, 0}});
    v.push_back({{r.xMin(), r.yMax()}, top, {0, 0}});
    i.insert(i.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::AddConvex(const Vec2* pts, size_t n, Color col) {
    if (n < 3) return;
    uint32_t base = static_cast<uint32_t>(v.size());
    for (size_t k = 0; k < n; ++k) v.push_back({pts[k], col, {0, 0}});
    for (size_t k = 1; k + 1 < n; ++k)
        i.insert(i.end(), {base, base + static_cast<uint32_t>(k), base + static_cast<uint32_t>(k + 1)});
}

void MeshBuilder::AddConvex(const std::vector<Vec2>& pts, Color col) { AddConvex(pts.data(), pts.size(), col); }

void MeshBuilder::AddOutline(const std::vector<Vec2>& pts, float width, Color col) {
    size_t n = pts.size();
    if (n < 3) return;
    Vec2 c{0, 0};
    for (auto& p : pts) c += p;
    c = c / static_cast<float>(n);
    // Inner ring: every edge moved inwards by exactly the width, so a line is as wide along
    // each edge of every shape (two cells sharing an edge draw the same band on both sides).
    // The inward side is the centre's; an edge through the centre, or a width that reaches
    // it, fills the shape instead of turning the ring inside out.
    std::vector<Vec2> normal(n);
    float reach = 1e30f;  // how far the centre lies inside the nearest edge
    for (size_t k = 0; k < n; ++k) {
        Vec2 e = pts[(k + 1) % n] - pts[k];
        float len = e.Length();
        Vec2 nk = len > 1e-6f ? Vec2(-e.y, e.x) / len : Vec2(0, 0);
        float dist = nk.x * (c.x - pts[k].x) + nk.y * (c.y - pts[k].y);
        if (dist < 0) {
            nk = nk * -1.0f;
            dist = -dist;
        }
        normal[k] = nk;
        if (len > 1e-6f) reach = std::min(reach, dist);
    }
    std::vector<Vec2> inner(n, c);
    if (width < reach) {
        for (size_t k = 0; k < n; ++k) {
            // Vertex k joins edge k - 1 and edge k: the point width inside both.
            const Vec2 &a = normal[(k + n - 1) % n], &b = normal[k];
            float det = a.x * b.y - a.y * b.x;
            if (std::fabs(det) < 1e-6f) {
                inner[k] = pts[k] + b * width;  // a straight run: one normal serves both
                continue;
            }
            float ca = a.x * pts[k].x + a.y * pts[k].y + width, cb = b.x * pts[k].x + b.y * pts[k].y + width;
            inner[k] = Vec2((ca * b.y - cb * a.y) / det, (a.x * cb - b.x * ca) / det);
        }
    }
    uint32_t base = static_cast<uint32_t>(v.size());
    for (size_t k = 0; k < n; ++k) {
        v.push_back({pts[k], col, {0, 0}});
        v.push_back({inner[k], col, {0, 0}});
    }
    for (size_t k = 0; k < n; ++k) {
        uint32_t a = base + static_cast<uint32_t>(2 * k), b = a + 1;
        uint32_t a2 = base + static_cast<uint32_t>(2 * ((k + 1) % n)), b2 = a2 + 1;
        i.insert(i.end(), {a, a2, b2, a, b2, b});
    }
}

std::vector<Vec2> RoundPolygon(const std::vector<Vec2>& pts, float radius, int segments) {
    size_t n = pts.size();
    if (radius <= 0 || n < 3) return pts;
    std::vector<Vec2> out;
    out.reserve(n * static_cast<size_t>(segments + 1));
    for (size_t k = 0; k < n; ++k) {
        Vec2 p = pts[k], a = pts[(k + n - 1) % n], b = pts[(k + 1) % n];
        Vec2 da = a - p, db = b - p;
        float la = da.Length(), lb = db.Length();
        if (la < 1e-4f || lb < 1e-4f) {
            out.push_back(p);
            continue;
        }
        float r = std::min({radius, la * 0.45f, lb * 0.45f});
        Vec2 s = p + da * (r / la), e = p + db * (r / lb);
        // A quadratic curve with the corner as control point approximates the arc.
        for (int j = 0; j <= segments; ++j) {
            float t = static_cast<float>(j) / static_cast<float>(segments);
            float u = 1 - t;
            out.push_back(s * (u * u) + p * (2 * u * t) + e * (t * t));
        }
    }
    return out;
}

void MeshBuilder::AddRoundedRect(const Rect& r, float radius, Color col, int segments) {
    std::vector<Vec2> pts{{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    AddConvex(RoundPolygon(pts, radius, segments), col);
}

void IRenderer::DrawMesh(MeshBuilder& mb, const Affine& world, float alpha, TextureId tex) {
    for (auto& vert : mb.v) {
        vert.pos = world.Apply(vert.pos);
        vert.color.a *= alpha;
    }
    DrawTriangles(mb.v.data(), mb.v.size(), mb.i.data(), mb.i.size(), tex);
}

void DrawContext::Submit(MeshBuilder& mb, TextureId tex) {
    if (!renderer || mb.i.empty()) return;
    renderer->DrawMesh(mb, world, alpha, tex);
}

}  // namespace engine
