/*
 * Computes the screens' small pictures as filled polygons in a unit square with y upwards. The
 * circle, star, lock and check come from fixed numbers, while GeometryIcon asks the Geometry for
 * its real cell polygons, picks a patch of them and fits it into the square. No state is shared
 * between calls.
 */
#include "app/art/Icons.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Math.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

Poly P(std::vector<Vec2> pts, Color c) { return Poly{std::move(pts), c, 0}; }

// A small patch of the geometry's own cells (of the patches of 2 to 4 columns and 2 or 3
// rows the one nearest to a square, of near ties the first tried), each cell a little inset,
// the two colours alternating like a checkerboard.
std::vector<Poly> GeometryIcon(const Geometry& g) {
    const Color a = Color::White(), b{1, 1, 1, 0.7f};
    struct Patch {
        std::vector<std::pair<CellPos, std::vector<Vec2>>> cells;
        Vec2 lo, hi;
    };
    auto patch = [&](int32_t cols, int32_t rows) {
        Patch p{{}, {1e9f, 1e9f}, {-1e9f, -1e9f}};
        const Vec2 tile = g.TileSize({1, 1}, 1e9f, Vec2{1, 1});  // the regular proportions; fitted below
        for (int32_t y = 0; y < rows; ++y)
            for (int32_t x = 0; x < cols; ++x) {
                std::vector<Vec2> poly = g.TilePolygon(x, y, tile);
                for (const Vec2& v : poly) {
                    p.lo = {std::min(p.lo.x, v.x), std::min(p.lo.y, v.y)};
                    p.hi = {std::max(p.hi.x, v.x), std::max(p.hi.y, v.y)};
                }
                p.cells.push_back({CellPos(x, y), std::move(poly)});
            }
        return p;
    };
    auto squareness = [](const Patch& p) {
        const Vec2 size = p.hi - p.lo;
        // The logarithm treats wide and tall alike: 2:1 and 1:2 both give about 0.69, and a square
        // gives 0.
        return std::fabs(std::log(size.x / size.y));
    };
    Patch best = patch(3, 2);
    for (auto [cols, rows] : {std::pair{2, 2}, {4, 2}, {2, 3}, {3, 3}}) {
        Patch p = patch(cols, rows);
        // With square cells the 3 x 2 patch scores 0.41 and 2 x 2 scores 0, so 2 x 2 wins; 3 x 3
        // also scores 0 but is not better by 0.05, so it does not replace it.
        if (squareness(p) < squareness(best) - 0.05f) best = std::move(p);
    }
    const Vec2 size = best.hi - best.lo;
    // The longer side takes 0.9 of the square, leaving 0.05 on both ends: a patch 2 units wide and
    // high gets the scale 0.45.
    const float scale = 0.9f / std::max(size.x, size.y);
    const Vec2 offset = Vec2{0.5f, 0.5f} - (best.lo + size * 0.5f) * scale;
    std::vector<Poly> out;
    for (auto& [cell, poly] : best.cells) {
        Vec2 centre;
        for (const Vec2& v : poly) centre += v / static_cast<float>(poly.size());
        // Each cell shrinks towards its own centre before the patch is scaled, which opens the
        // gaps; shrinking about the patch's centre would keep neighbours touching.
        for (Vec2& v : poly) v = offset + (centre + (v - centre) * 0.86f) * scale;
        out.push_back(P(std::move(poly), cell.IsFlipped() ? b : a));
    }
    return out;
}

std::vector<engine::Vec2> CirclePoints(int n, float r) {
    std::vector<Vec2> pts;
    for (int k = 0; k < n; ++k) {
        float t = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(n);
        pts.push_back({0.5f + r * std::cos(t), 0.5f + r * std::sin(t)});
    }
    return pts;
}

std::vector<Poly> StarPolys(Color col) {
    // A five-pointed star as its inner pentagon and five point triangles (all convex).
    std::vector<Vec2> outer, inner;
    for (int k = 0; k < 5; ++k) {
        float a = engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(k) / 5;
        // Half a step of 36 degrees puts inner corner k between tips k and k + 1, which the
        // triangles below rely on.
        float b = a + engine::kPi / 5;
        outer.push_back({0.5f + 0.5f * std::cos(a), 0.48f + 0.5f * std::sin(a)});
        inner.push_back({0.5f + 0.2f * std::cos(b), 0.48f + 0.2f * std::sin(b)});
    }
    std::vector<Poly> out{P(inner, col)};
    for (int k = 0; k < 5; ++k) out.push_back(P({inner[static_cast<size_t>((k + 4) % 5)], outer[static_cast<size_t>(k)], inner[static_cast<size_t>(k)]}, col));
    return out;
}

std::vector<Poly> LockPolys(Color c) {
    std::vector<Poly> out{P({{0.2f, 0.05f}, {0.8f, 0.05f}, {0.8f, 0.55f}, {0.2f, 0.55f}}, c)};
    // The shackle as a thick arc of small quads.
    const int n = 10;
    for (int k = 0; k < n; ++k) {
        float t0 = engine::kPi * static_cast<float>(k) / n, t1 = engine::kPi * static_cast<float>(k + 1) / n;
        auto at = [](float t, float r) { return Vec2{0.5f + r * std::cos(t), 0.55f + r * std::sin(t) * 1.1f}; };
        out.push_back(P({at(t0, 0.28f), at(t0, 0.18f), at(t1, 0.18f), at(t1, 0.28f)}, c));
    }
    return out;
}

std::vector<Poly> CheckPolys(Color c) {
    // The two slanted rectangles meet along the line x - y = -0.12 without overlapping, so a
    // see-through colour shows no darker patch.
    return {P({{0.12f, 0.52f}, {0.26f, 0.38f}, {0.44f, 0.56f}, {0.30f, 0.70f}}, c),
            P({{0.30f, 0.42f}, {0.44f, 0.28f}, {0.88f, 0.72f}, {0.74f, 0.86f}}, c)};
}

}  // namespace app::screens_ui
