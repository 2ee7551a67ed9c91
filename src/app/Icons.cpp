/*
 * Builds the small screen pictures as lists of filled polygons in a unit square, with y growing
 * upwards. The functions keep no state: each works out its corner points from constants and angles
 * and, except for the bare circle points, wraps them with a colour through P. Shapes that are not
 * convex, such as the star and the lock's shackle, are put together from convex pieces.
 */
#include "app/Icons.h"

#include <cmath>

#include "engine/Math.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

Poly P(std::vector<Vec2> pts, Color c) { return Poly{std::move(pts), c, 0}; }

// The icon of a board geometry, in unit-square coordinates.
std::vector<Poly> GeometryIcon(const std::string& name) {
    const Color a = Color::White(), b{1, 1, 1, 0.7f};
    const float s = std::sqrt(3.0f) / 2;
    // The tests run in order and the first hit decides, so a name holding both "triangle" and
    // "isosceles" gets the two triangles of this branch.
    if (name.find("triangle") != std::string::npos)
        return {P({{0.0f, 0.15f}, {0.33f, 0.15f + 0.66f * s}, {0.66f, 0.15f}}, a),
                P({{0.36f, 0.15f + 0.66f * s}, {0.69f, 0.15f}, {1.0f, 0.15f + 0.66f * s}}, b)};
    if (name.find("hexagon") != std::string::npos) {
        std::vector<Vec2> h;
        for (int k = 0; k < 6; ++k) {
            float t = engine::kPi / 3 * static_cast<float>(k) + engine::kPi / 6;
            h.push_back({0.5f + 0.48f * std::cos(t), 0.5f + 0.48f * std::sin(t)});
        }
        return {P(h, a)};
    }
    if (name.find("isosceles") != std::string::npos)
        return {P({{0.05f, 0.05f}, {0.05f, 0.95f}, {0.92f, 0.05f}}, a), P({{0.13f, 0.95f}, {0.95f, 0.95f}, {0.95f, 0.13f}}, b)};
    if (name.find("diamond") != std::string::npos)
        return {P({{0.5f, 0.0f}, {0.95f, 0.5f}, {0.5f, 1.0f}, {0.05f, 0.5f}}, a)};
    // Any other name, an empty one too, ends here with a 2 x 2 checkerboard.
    return {P({{0.05f, 0.05f}, {0.47f, 0.05f}, {0.47f, 0.47f}, {0.05f, 0.47f}}, a),
            P({{0.53f, 0.05f}, {0.95f, 0.05f}, {0.95f, 0.47f}, {0.53f, 0.47f}}, b),
            P({{0.05f, 0.53f}, {0.47f, 0.53f}, {0.47f, 0.95f}, {0.05f, 0.95f}}, b),
            P({{0.53f, 0.53f}, {0.95f, 0.53f}, {0.95f, 0.95f}, {0.53f, 0.95f}}, a)};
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
        float b = a + engine::kPi / 5;
        outer.push_back({0.5f + 0.5f * std::cos(a), 0.48f + 0.5f * std::sin(a)});
        inner.push_back({0.5f + 0.2f * std::cos(b), 0.48f + 0.2f * std::sin(b)});
    }
    std::vector<Poly> out{P(inner, col)};
    // Tip k sits between inner corners k - 1 and k; adding 4 instead of taking 1 away keeps the
    // index from going negative, so tip 0 uses corners 4 and 0.
    for (int k = 0; k < 5; ++k) out.push_back(P({inner[static_cast<size_t>((k + 4) % 5)], outer[static_cast<size_t>(k)], inner[static_cast<size_t>(k)]}, col));
    return out;
}

std::vector<Poly> LockPolys(Color c) {
    std::vector<Poly> out{P({{0.2f, 0.05f}, {0.8f, 0.05f}, {0.8f, 0.55f}, {0.2f, 0.55f}}, c)};
    // The shackle as a thick arc of small quads.
    const int n = 10;
    for (int k = 0; k < n; ++k) {
        // The end angle of one quad is the start angle of the next, so the ten pieces join without
        // gaps.
        float t0 = engine::kPi * static_cast<float>(k) / n, t1 = engine::kPi * static_cast<float>(k + 1) / n;
        auto at = [](float t, float r) { return Vec2{0.5f + r * std::cos(t), 0.55f + r * std::sin(t) * 1.1f}; };
        out.push_back(P({at(t0, 0.28f), at(t0, 0.18f), at(t1, 0.18f), at(t1, 0.28f)}, c));
    }
    return out;
}

std::vector<Poly> CheckPolys(Color c) {
    return {P({{0.12f, 0.52f}, {0.26f, 0.38f}, {0.44f, 0.56f}, {0.30f, 0.70f}}, c),
            P({{0.30f, 0.42f}, {0.44f, 0.28f}, {0.88f, 0.72f}, {0.74f, 0.86f}}, c)};
}

}  // namespace app::screens_ui
