// Repainting only what changed must give exactly the picture a full repaint gives.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#include "platform/Log.h"
#include "DragBoard.h"

#if TESSERA_HAVE_BACKENDS
using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::backends::SdlRenderer;

namespace {
std::vector<uint32_t> Grab(SdlRenderer& r) {
    // Every third pixel in both directions: enough to see a stale or missing stripe.
    std::vector<uint32_t> px;
    for (int y = 0; y < r.outputHeight(); y += 3)
        for (int x = 0; x < r.outputWidth(); x += 3) {
            uint8_t p[4] = {};
            r.ReadPixel(x, y, p);
            px.push_back(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
        }
    return px;
}
}  // namespace

TEST(BackendsPartialRedraw, RepaintingTheChangedRegionMatchesAFullRepaint) {
    platform::Log::SetEchoToStderr(false);
    engine::backends::InitSdlVideo(true);
    engine::Engine eng;
    auto r = SdlRenderer::Offscreen(450, 800);  // letterboxed, scaled: rounding at the region's edges matters
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->KeepsFrame());
    eng.SetRenderer(r.get());
    auto root = std::make_unique<Node>("Canvas");
    root->StretchToParent();
    root->AddComponent<engine::Image>()->SetColor(Color::Hex(0x1B2230));
    for (int i = 0; i < 6; ++i) {
        Node* tile = root->CreateChild("tile");
        tile->SetSizeDelta({90, 90});
        tile->SetAnchoredPosition({-300.0f + i * 110, 200});
        auto* img = tile->AddComponent<engine::Image>();
        img->SetColor(Color::Hex(0x56B4E9));
        img->cornerRadius = 14;
    }
    Node* label = root->CreateChild("label");
    label->SetSizeDelta({400, 60});
    label->SetAnchoredPosition({0, -300});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("Taps: 1");
    Node* piece = root->CreateChild("piece");
    piece->SetSizeDelta({120, 120});
    auto* pimg = piece->AddComponent<engine::Image>();
    pimg->SetColor(Color::Hex(0xE69F00));
    pimg->cornerRadius = 20;
    pimg->shadow = 8;
    eng.AddRoot(std::move(root));
    ASSERT_TRUE(eng.Step(1.0f / 60));  // the first frame is whole

    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"a piece moves", [&] { piece->SetAnchoredPosition({57.3f, 111.9f}); }},
        {"it moves over the tiles", [&] { piece->SetAnchoredPosition({-180.4f, 230.2f}); }},
        {"a label changes", [&] { text->SetText("Taps: 22"); }},
        {"the piece goes on top of a tile and fades", [&] { piece->SetAsFirstSibling(); pimg->SetColor(Color::Hex(0xE69F00, 0.5f)); }},
        {"a tile hides", [&] { label->parent()->GetChild(3)->SetActive(false); }},
    };
    for (auto& c : changes) {
        c.apply();
        ASSERT_TRUE(eng.Step(1.0f / 60)) << c.what;
        engine::Rect region = eng.lastRedrawRegion();
        if (!eng.lastRebuiltLayer()) {
            EXPECT_LT(region.width * region.height, 750.0f * 1334 * 0.6f) << c.what;
        }
        auto partial = Grab(*r);
        ASSERT_TRUE(eng.Render(true));  // everything drawn again, in order, without the layer
        EXPECT_EQ(partial, Grab(*r)) << c.what;
    }
    // Dirty but unchanged on screen: no frame at all.
    piece->SetAnchoredPosition({-180.4f, 230.2f});
    engine::MarkDirty();
    EXPECT_FALSE(eng.Step(1.0f / 60));
}

// A piece held and dragged over a board of every geometry, frame after frame: each frame
// repaints a few small rectangles from the cached layer, and its pixels are exactly those
// of drawing everything again.
TEST(BackendsPartialRedraw, ADragOverEveryGeometryRepaintsFromTheLayerAsAFullRepaintWould) {
    platform::Log::SetEchoToStderr(false);
    engine::backends::InitSdlVideo(true);
    for (auto& g : drag_board::kGeometries) {
        SCOPED_TRACE(g.name);
        engine::Engine eng;
        auto r = SdlRenderer::Offscreen(450, 800);
        ASSERT_TRUE(r);
        eng.SetRenderer(r.get());
        drag_board::HeldPiece held(eng, g, 8, 8);
        ASSERT_TRUE(held.holding());
        Vec2 finger = held.finger;
        std::vector<uint32_t> partial, full;
        int small = 0, frames = 0;
        // Over the board towards a cell, then the next one: the preview follows the cells.
        // Then a few small moves (the held piece is laid down from its picture), and the
        // finger held still until nothing counts as moving any more.
        for (int k = 0; k < 14 + 6 + 30; ++k) {
            Vec2 to = k < 14 ? held.Over({1 + k % 6, 1 + (k / 6) * 2}) : k < 20 ? finger + Vec2{5, -5} : finger;
            for (int s = 1; s <= 3; ++s) eng.PointerMove(0, finger + (to - finger) * (static_cast<float>(s) / 3));
            finger = to;
            if (!eng.Step(1.0f / 60)) continue;
            ++frames;
            if (!eng.lastRebuiltLayer()) {
                float area = 0;
                for (auto& rect : eng.lastRedrawRects()) area += rect.width * rect.height;
                if (area < 750.0f * 1334 * 0.25f) ++small;
            }
            ASSERT_TRUE(r->ReadPixels(partial));
            ASSERT_TRUE(eng.Render(true));
            ASSERT_TRUE(r->ReadPixels(full));
            ASSERT_EQ(partial.size(), full.size());
            size_t differ = 0;
            for (size_t i = 0; i < full.size(); ++i) differ += partial[i] != full[i];
            EXPECT_EQ(differ, 0u) << "frame " << k;
        }
        EXPECT_GE(frames, 12);
        EXPECT_GE(small, frames / 2) << "most frames repaint a small part of the screen";
        EXPECT_GT(r->groupHits() + r->groupMisses(), 0u) << "the held piece was never drawn as a group";
        // Come to rest, the screen is still what drawing everything gives.
        ASSERT_TRUE(r->ReadPixels(partial));
        ASSERT_TRUE(eng.Render(true));
        ASSERT_TRUE(r->ReadPixels(full));
        EXPECT_EQ(partial, full) << "at rest";
        eng.PointerUp(0, finger);
        eng.Step(1.0f / 60);
    }
}

// The preview moves only while the finger crosses cells, and hides off the board: each time
// it starts or stops moving the layer must not be drawn anew (a whole screen of pixels), and
// every frame still shows what drawing everything shows.
TEST(BackendsPartialRedraw, APreviewThatStopsAndStartsKeepsTheLayer) {
    platform::Log::SetEchoToStderr(false);
    engine::backends::InitSdlVideo(true);
    engine::Engine eng;
    auto r = SdlRenderer::Offscreen(450, 800);
    ASSERT_TRUE(r);
    eng.SetRenderer(r.get());
    drag_board::HeldPiece held(eng, drag_board::kGeometries[0], 8, 8);
    ASSERT_TRUE(held.holding());
    Vec2 finger = held.finger;
    int rebuilds = 0;
    std::vector<uint32_t> partial, full;
    auto frame = [&](Vec2 to, const char* what, int k) {
        eng.PointerMove(0, to);
        finger = to;
        if (!eng.Step(1.0f / 60)) return;
        rebuilds += eng.lastRebuiltLayer();
        ASSERT_TRUE(r->ReadPixels(partial));
        ASSERT_TRUE(eng.Render(true));
        ASSERT_TRUE(r->ReadPixels(full));
        EXPECT_EQ(partial, full) << what << ", frame " << k;
    };
    auto over = [&](CellPos cell) { return app::play::FingerPointToDrop(*held.arena, *held.arena->nodes.shapeObjects[0], finger, cell); };
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 12; ++k) frame(over({k % 4, (k / 4) * 2 + round}), "over the cells", k);
        Vec2 at = over({2, 2});
        for (int k = 0; k < 25; ++k) frame(at + Vec2{static_cast<float>(k % 2) * 3, 0}, "still within a cell", k);
        for (int k = 0; k < 25; ++k) frame(held.finger + Vec2{static_cast<float>(k % 5) * 4, 0}, "off the board", k);
    }
    // The held piece becomes what moves: one layer, and no new one as the preview (drawn
    // before it) moves, stops, hides and comes back.
    EXPECT_LE(rebuilds, 1);
    eng.PointerUp(0, finger);
    eng.Step(1.0f / 60);
}
#endif
