// Window pixels <-> design units: the canvas keeps its shape, sits centred, and a point
// maps back to where it was drawn, on any window shape and pixel density.
#include <gtest/gtest.h>

#include "engine/backends/Letterbox.h"

using engine::Vec2;
using engine::backends::Letterbox;
using engine::backends::PointsToPixels;

TEST(BackendsLetterbox, FitsCanvasCentredWithBarsOnTheLongSide) {
    struct Case {
        int w, h;
        float scale, offX, offY;
    } cases[] = {
        {750, 1334, 1, 0, 0},          // exact
        {450, 800, 0.6f, 0, 0.8f},     // default window: 800 - 1334 * 0.6 = -0.4 -> width limits
        {1500, 1334, 1, 375, 0},       // wide: bars left and right
        {750, 2000, 1, 0, 333},        // tall: bars above and below
        {375, 667, 0.5f, 0, 0},        // half size
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox lb = Letterbox::Fit(c.w, c.h);
        float s = std::min(c.w / 750.0f, c.h / 1334.0f);
        EXPECT_FLOAT_EQ(lb.scale, s);
        EXPECT_NEAR(lb.offX, (c.w - 750 * s) / 2, 1e-3);
        EXPECT_NEAR(lb.offY, (c.h - 1334 * s) / 2, 1e-3);
        // Design corners land on the viewport's corners; y flips.
        Vec2 bl = lb.ToPixels({0, 0}), tr = lb.ToPixels({750, 1334});
        EXPECT_NEAR(bl.x, lb.offX, 1e-3);
        EXPECT_NEAR(bl.y, lb.offY + 1334 * s, 1e-3);
        EXPECT_NEAR(tr.x, lb.offX + 750 * s, 1e-3);
        EXPECT_NEAR(tr.y, lb.offY, 1e-3);
        Vec2 p{123.5f, 987.25f};
        Vec2 back = lb.ToDesign(lb.ToPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

TEST(BackendsLetterbox, HighDpiPointsBecomePixelsBeforeMapping) {
    // A 450x1000-point window with a 900x2000-pixel drawable: a click at the centre in
    // points is the centre of the canvas.
    Letterbox lb = Letterbox::Fit(900, 2000);
    Vec2 px = PointsToPixels({225, 500}, 450, 1000, 900, 2000);
    EXPECT_FLOAT_EQ(px.x, 450);
    EXPECT_FLOAT_EQ(px.y, 1000);
    Vec2 d = lb.ToDesign(px);
    EXPECT_NEAR(d.x, 375, 1e-3);
    EXPECT_NEAR(d.y, 667, 1e-3);
    // A click on the bar above lies outside the canvas, not clamped onto its edge.
    Vec2 bar = lb.ToDesign(PointsToPixels({225, 1}, 450, 1000, 900, 2000));
    EXPECT_GT(bar.y, 1334);
}

TEST(BackendsLetterbox, MinimisedWindowKeepsFiniteMapping) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 800}, std::pair{-5, 10}}) {
        Letterbox lb = Letterbox::Fit(w, h);
        Vec2 d = lb.ToDesign({10, 10});
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
        Vec2 p = PointsToPixels({10, 10}, w, h, 0, 0);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}
