// Kept spans and group pictures must never show: a mesh or a group drawn from what was kept
// is pixel for pixel the one drawn afresh, wherever it was first drawn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#include "platform/Log.h"

#if TESSERA_HAVE_BACKENDS
using engine::Color;
using engine::Vec2;
using engine::backends::SdlRenderer;

namespace {

constexpr int kSize = 96;

// A shape with what a piece tile has: a plain face, a vertical gradient, a half-transparent
// bevel over it, at a position with a fractional part.
void Shape(SdlRenderer& r, Vec2 at) {
    auto mesh = [&](std::vector<Vec2> pts, Color top, Color bottom) {
        std::vector<engine::Vertex> v;
        for (auto& p : pts) v.push_back({p + at, p.y > 10 ? top : bottom, {}});
        std::vector<uint32_t> idx;
        for (uint32_t k = 1; k + 1 < v.size(); ++k) idx.insert(idx.end(), {0, k, k + 1});
        r.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), 0);
    };
    mesh({{0, 0}, {30, 0}, {30, 22}, {0, 22}}, Color::Hex(0x56B4E9), Color::Hex(0x56B4E9));
    mesh({{3, 3}, {27, 3}, {24, 19}, {6, 19}}, Color::Hex(0xF0E442), Color::Hex(0xD55E00));
    mesh({{0, 18.5f}, {30, 18.5f}, {27.25f, 22}, {2.75f, 22}}, Color::Hex(0xFFFFFF, 0.45f), Color::Hex(0xFFFFFF, 0.45f));
    mesh({{4.4f, 1}, {20, 11.7f}, {1, 14}}, Color::Hex(0x000000, 0.3f), Color::Hex(0x000000, 0.3f));
}

std::unique_ptr<SdlRenderer> Canvas() {
    auto r = SdlRenderer::OffscreenPicture(kSize, kSize, {kSize, kSize}, 1);
    if (r) {
        r->BeginUpdate(true);
        r->SetClip(nullptr);
        r->Fill(Color::Hex(0x1B2230));
    }
    return r;
}

std::vector<uint32_t> Pixels(SdlRenderer& r) {
    std::vector<uint32_t> px;
    EXPECT_TRUE(r.ReadPixels(px));
    return px;
}

// The kSize x kSize output's pixels from (x, y) on, w x h of them.
std::vector<uint32_t> Block(const std::vector<uint32_t>& px, int x, int y, int w, int h) {
    std::vector<uint32_t> b;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) b.push_back(px[static_cast<size_t>(j * kSize + i)]);
    return b;
}

}  // namespace

TEST(BackendsSpanRaster, KeptSpansAndGroupPicturesGiveThePixelsOfDrawingAfresh) {
    platform::Log::SetEchoToStderr(false);
    engine::backends::InitSdlVideo(true);
    const Vec2 first{10.3f, 12.7f}, moved = first + Vec2{41, 37};  // moved by whole pixels
    for (bool group : {false, true}) {
        SCOPED_TRACE(group ? "as a group" : "mesh by mesh");
        auto draw = [group](SdlRenderer& r, Vec2 at) {
            if (group) r.BeginGroup();
            Shape(r, at);
            if (group) r.EndGroup();
        };
        // Drawn at the first place (a mesh is kept when it comes a second time), then at
        // the second from what was kept.
        auto warm = Canvas();
        ASSERT_TRUE(warm);
        draw(*warm, first);
        draw(*warm, first);
        uint64_t hitsBefore = warm->spanCache().hits() + warm->groupHits();
        draw(*warm, moved);
        EXPECT_GT(warm->spanCache().hits() + warm->groupHits(), hitsBefore) << "nothing was drawn from what was kept";
        // The same at the second place only, on a renderer that has kept nothing.
        auto cold = Canvas();
        ASSERT_TRUE(cold);
        draw(*cold, moved);
        auto w = Pixels(*warm), c = Pixels(*cold);
        // Output rows run downwards, the canvas upwards.
        int x = 51, y = kSize - 1 - 50 - 24;
        EXPECT_EQ(Block(w, x, y, 32, 26), Block(c, x, y, 32, 26));
        // The first copy and the moved one are the same picture, whole pixels apart.
        EXPECT_EQ(Block(w, 10, kSize - 1 - 12 - 24 + 0, 32, 26), Block(w, 10 + 41, kSize - 1 - 12 - 24 - 37, 32, 26));
        if (group) {
            EXPECT_EQ(warm->groupHits(), 2u);
            EXPECT_EQ(warm->groupMisses(), 1u);
        }
    }
    // A group's picture and its meshes drawn one by one differ at most by rounding where
    // half-transparent colour lies over colour of the same group.
    auto a = Canvas(), b = Canvas();
    ASSERT_TRUE(a && b);
    a->BeginGroup();
    Shape(*a, first);
    a->EndGroup();
    Shape(*b, first);
    auto pa = Pixels(*a), pb = Pixels(*b);
    int worst = 0;
    for (size_t i = 0; i < pa.size(); ++i)
        for (int sh = 0; sh < 32; sh += 8)
            worst = std::max(worst, std::abs(static_cast<int>((pa[i] >> sh) & 255) - static_cast<int>((pb[i] >> sh) & 255)));
    EXPECT_LE(worst, 1);
}
#endif
