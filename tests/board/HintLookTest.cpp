// A hint looks unlike the preview of a piece being dragged onto the same cells: the preview
// covers its cells with a translucent fill, the hint only marks them (an outline and stripes
// in the piece's colour), so much of each cell still shows the empty board through it.
#include <gtest/gtest.h>

#if TESSERA_HAVE_BACKENDS
#include <cstdlib>

#include "app/harness/PointerDriver.h"
#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "engine/Engine.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#include "platform/Log.h"

namespace {

using engine::Vec2;

class HintLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        ASSERT_TRUE(engine::backends::InitSdlVideo(true));
        renderer = engine::backends::SdlRenderer::Offscreen(750, 1334);
        ASSERT_TRUE(renderer);
        eng.SetRenderer(renderer.get());
    }
    void TearDown() override { eng.SetRenderer(nullptr); }
    void Step() { eng.Step(1.0f / 60); }
    std::vector<uint32_t> Pixels() {
        eng.Render(true);
        std::vector<uint32_t> px;
        EXPECT_TRUE(renderer->ReadPixels(px));
        return px;
    }
    // The share of pixels in the middle of the piece's cells that differ from `base`.
    double Changed(const std::vector<uint32_t>& base, const std::vector<uint32_t>& now, Arena& arena,
                   const LevelData::Shape& shape) {
        const Vec2 tile = arena.nodes.GetTileSize(*arena.activeLevelData);
        int changed = 0, all = 0;
        for (const CellPos& c : shape.cellPositions) {
            const Vec2 centre = app::play::CellScreenPoint(arena, c);
            for (int dy = -15; dy <= 15; ++dy)
                for (int dx = -15; dx <= 15; ++dx) {
                    const int x = static_cast<int>(centre.x + tile.x * static_cast<float>(dx) / 100);
                    const int y = 1334 - 1 - static_cast<int>(centre.y + tile.y * static_cast<float>(dy) / 100);
                    const size_t i = static_cast<size_t>(y) * 750 + static_cast<size_t>(x);
                    int diff = 0;
                    for (int s = 0; s < 24; s += 8)
                        diff = std::max(diff, std::abs(static_cast<int>((base[i] >> s) & 0xFF) -
                                                       static_cast<int>((now[i] >> s) & 0xFF)));
                    changed += diff > 6;
                    ++all;
                }
        }
        return static_cast<double>(changed) / all;
    }

    engine::Engine eng;
    std::unique_ptr<engine::backends::SdlRenderer> renderer;
};

TEST_F(HintLookTest, AHintMarksItsCellsWhereThePreviewFillsThem) {
    // One level of each kind of tile the hint must mark: squares, and the half-square tiles.
    for (const char* text : {"t,0,False,2,3,2,2,2,3,3,3", "t,3,False,2,2,2,2,3,3", "t,4,False,2,3,2,2,2,3,3,3"}) {
        SCOPED_TRACE(text);
        LevelData level(text, "p", 0);
        tile_art::StandaloneBoardOptions o;
        o.level = &level;
        Arena& arena = *tile_art::BuildStandaloneBoard(o);
        arena.hintMinAlpha = arena.hintMaxAlpha = 0.6f;
        Step();
        const LevelData::Shape& shape = level.Shapes().at(0);
        const auto empty = Pixels();

        // The preview of the same piece held over the same cells; the held piece itself is set
        // aside so that only the preview is seen there.
        Arena::ShapeObject& piece = *arena.nodes.shapeObjects.at(0);
        Vec2 finger = app::play::SlotScreenPoint(piece);
        eng.PointerDown(0, finger);
        Step();
        for (int i = 1; i <= 4; ++i) {
            eng.PointerMove(0, finger + Vec2(0, 10.0f * static_cast<float>(i)));
            Step();
        }
        finger = finger + Vec2(0, 40);
        const Vec2 drop = app::play::FingerPointToDrop(arena, piece, finger, shape.Anchor());
        eng.PointerMove(0, drop);
        Step();
        ASSERT_TRUE(arena.drag.activeShapeObjectPlacement);
        ASSERT_TRUE(arena.drag.activeShapeObjectPlacement->tileContainer->activeSelf());
        piece.tileContainer->SetActive(false);
        Step();
        const double preview = Changed(empty, Pixels(), arena, shape);
        piece.tileContainer->SetActive(true);
        // Let go far below the board: the piece goes back to the tray.
        eng.PointerMove(0, {drop.x, -2000});
        Step();
        eng.PointerUp(0, {drop.x, -2000});
        for (int i = 0; i < 40; ++i) Step();

        arena.DisplayHint(0);
        Step();
        const double hint = Changed(empty, Pixels(), arena, shape);


        if (const char* d = std::getenv("TESSERA_SHOT_DIR")) {
            renderer->RequestScreenshot(std::string(d) + "/hint-" + std::to_string(static_cast<int>(level.Type())) + ".png");
            eng.Render(true);
        }
        EXPECT_GT(preview, 0.95) << "the preview fills its cells";
        EXPECT_GT(hint, 0.15) << "the hint shows on its cells";
        EXPECT_LT(hint, 0.75) << "the hint leaves much of its cells as they were";
        engine::Node::DestroyImmediate(arena.RectT());
        Step();
    }
}

}  // namespace
#endif
