// Dragging on a 20 × 20 board of each geometry, larger than any shipped level: one drag event
// (the piece follows the finger, the candidate cells are searched, the preview is placed),
// and a whole frame while dragging (input, update, layout and drawing in the off-screen
// software renderer when the backends are built, else without drawing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameScene.h"
#include "app/TileArt.h"
#include "board/Arena.h"
#include "rules/LevelData.h"
#include "engine/Engine.h"
#include "platform/Log.h"

#if TESSERA_HAVE_BACKENDS
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#endif

namespace {

// rows × cols Normal cells cut into pieces of four cells in row order.
std::string LevelText(int type, bool flag, int rows, int cols) {
    std::string s = "0," + std::to_string(type) + (flag ? ",True," : ",False,") + std::to_string(rows) + "," + std::to_string(cols);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) s += "," + std::to_string(2 + (y * cols + x) / 4);
    return s;
}

// A board with the level set up (played outside the packs, so nothing is written) and piece 0
// held by pointer 0, with two finger points that put its anchor over two board cells.
struct HeldPiece {
    engine::Engine eng;
    std::unique_ptr<LevelData> level;
    Arena* arena = nullptr;
    engine::Vec2 fingers[2];
#if TESSERA_HAVE_BACKENDS
    std::unique_ptr<engine::backends::SdlRenderer> renderer;
#endif
    engine::NullRenderer nullRenderer;

    HeldPiece(int type, bool flag, bool draw) {
        platform::Log::SetEchoToStderr(false);
#if TESSERA_HAVE_BACKENDS
        if (draw) {
            engine::backends::InitSdlVideo(true);
            renderer = engine::backends::SdlRenderer::Offscreen(750, 1334);
        }
        if (renderer) eng.SetRenderer(renderer.get());
        else eng.SetRenderer(&nullRenderer);
#else
        (void)draw;
        eng.SetRenderer(&nullRenderer);
#endif
        level = std::make_unique<LevelData>(LevelText(type, flag, 20, 20), "bench", 0);
        arena = tile_art::BuildStandaloneBoard({});
        arena->levelOverride = level.get();
        for (int k = 0; k < 3; ++k) eng.Step(1.0f / 60);
        engine::Vec2 finger = app::play::SlotScreenPoint(*arena->shapeObjects[0]);
        eng.PointerDown(0, finger);
        for (int k = 0; k < 10; ++k) eng.Step(1.0f / 60);
        finger = finger + engine::Vec2{0, 40};
        eng.PointerMove(0, finger);
        eng.Step(1.0f / 60);
        fingers[0] = app::play::FingerPointToDrop(*arena, *arena->shapeObjects[0], finger, {8, 10});
        fingers[1] = app::play::FingerPointToDrop(*arena, *arena->shapeObjects[0], finger, {12, 10});
    }
};

void BM_DragEvent(benchmark::State& state, int type, bool flag) {
    HeldPiece h(type, flag, false);
    if (!h.arena->activeShapeObject) {
        state.SkipWithError("the piece was not picked up");
        return;
    }
    engine::PointerEvent e;
    int k = 0;
    for (auto _ : state) {
        e.position = h.fingers[k ^= 1];
        h.arena->OnDrag(e);
        benchmark::DoNotOptimize(h.arena->activeShapeObjectPlacement.get());
    }
    if (!h.arena->activeShapeObjectPlacement->tileContainer->activeSelf()) state.SkipWithError("no landing cell: the preview is hidden");
}
BENCHMARK_CAPTURE(BM_DragEvent, square, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, triangle, 1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, hexagonVertical, 2, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, hexagonHorizontal, 2, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, isosceles, 3, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, diamond, 4, false)->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state, int type, bool flag, bool draw) {
    HeldPiece h(type, flag, draw);
    int k = 0;
    for (auto _ : state) {
        h.eng.PointerMove(0, h.fingers[k ^= 1]);
        benchmark::DoNotOptimize(h.eng.Step(1.0f / 60));
    }
#if TESSERA_HAVE_BACKENDS
    state.SetLabel(h.renderer ? "software renderer" : "no renderer");
#else
    state.SetLabel("no renderer");
#endif
}
BENCHMARK_CAPTURE(BM_DragFrame, square, 0, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragFrame, triangle, 1, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragFrame, hexagonVertical, 2, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragFrame, hexagonHorizontal, 2, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragFrame, isosceles, 3, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragFrame, diamond, 4, false, true)->Unit(benchmark::kMillisecond);
// The same frame without drawing: what the game's own work costs.
BENCHMARK_CAPTURE(BM_DragFrame, squareNoDraw, 0, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragFrame, hexagonVerticalNoDraw, 2, false, false)->Unit(benchmark::kMillisecond);

}  // namespace
