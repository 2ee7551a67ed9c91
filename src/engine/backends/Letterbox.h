// Fits the portrait design canvas into an output of any size: uniform scale, centred,
// bars on the long side. Converts between design units (origin bottom-left, y up) and
// output pixels (origin top-left, y down). Free of SDL so it can be tested alone.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::backends {

struct Letterbox {
    float designW = 750, designH = 1334;
    float scale = 1;       // output pixels per design unit
    float offX = 0, offY = 0;  // top-left of the canvas in output pixels

    static Letterbox Fit(int outW, int outH, float designW = 750, float designH = 1334) {
        Letterbox l;
        l.designW = designW;
        l.designH = designH;
        if (outW <= 0 || outH <= 0) return l;  // a minimised window: keep a sane identity
        l.scale = std::min(static_cast<float>(outW) / designW, static_cast<float>(outH) / designH);
        l.offX = (static_cast<float>(outW) - designW * l.scale) * 0.5f;
        l.offY = (static_cast<float>(outH) - designH * l.scale) * 0.5f;
        return l;
    }
    Vec2 ToPixels(Vec2 design) const { return {offX + design.x * scale, offY + (designH - design.y) * scale}; }
    Vec2 ToDesign(Vec2 px) const { return {(px.x - offX) / scale, designH - (px.y - offY) / scale}; }
    // The canvas in output pixels: x, y (top-left), width, height.
    Rect Viewport() const { return {offX, offY, designW * scale, designH * scale}; }

    // The whole output pixels a design region touches, one more on each side for edges that
    // blend into their neighbours, cut to the canvas.
    struct PixelBox {
        int x = 0, y = 0, w = 0, h = 0;
    };
    PixelBox PixelsOf(const Rect& region) const {
        Rect vp = Viewport();
        Vec2 tl = ToPixels({region.xMin(), region.yMax()});
        Vec2 br = ToPixels({region.xMax(), region.yMin()});
        int x0 = std::max(static_cast<int>(std::floor(tl.x)) - 1, static_cast<int>(std::floor(vp.x)));
        int y0 = std::max(static_cast<int>(std::floor(tl.y)) - 1, static_cast<int>(std::floor(vp.y)));
        int x1 = std::min(static_cast<int>(std::ceil(br.x)) + 1, static_cast<int>(std::ceil(vp.x + vp.width)));
        int y1 = std::min(static_cast<int>(std::ceil(br.y)) + 1, static_cast<int>(std::ceil(vp.y + vp.height)));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

// Window events come in window points; on high-DPI screens the drawable has more pixels.
inline Vec2 PointsToPixels(Vec2 pt, int winW, int winH, int pixW, int pixH) {
    float sx = winW > 0 ? static_cast<float>(pixW) / static_cast<float>(winW) : 1;
    float sy = winH > 0 ? static_cast<float>(pixH) / static_cast<float>(winH) : 1;
    return {pt.x * sx, pt.y * sy};
}

}  // namespace engine::backends
