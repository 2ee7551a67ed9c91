// Dragging on boards of each geometry, 10 × 10 and 20 × 20 (larger than any shipped level):
// one drag event (the piece follows the finger, the candidate cells are searched, the preview
// is placed), and a whole frame while dragging (input, update, layout and drawing in the
// off-screen software renderer when the backends are built, else through a screen that sets
// no pixels), with the output pixels each frame repaints. The cost of a frame should not grow
// with the board.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/scenes/GameScene.h"
#include "app/harness/PointerDriver.h"
#include "app/art/TileArt.h"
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

// A screen that keeps its pixels and a layer, as the software renderer does, but sets none:
// a frame through it costs what the engine does around the rasteriser (which nodes changed,
// where, what to replay into which rectangle), and nothing of the rasteriser itself.
class NoPixels : public engine::NullRenderer {
public:
    bool KeepsFrame() const override { return true; }
    bool SupportsUpdates() const override { return true; }
    uint64_t LayerSerial() const override { return 1; }
    void EndUpdate(const engine::Rect*, size_t) override {}
};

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
    NoPixels nullRenderer;

    HeldPiece(int type, bool flag, bool draw, int size = 20) {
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
        level = std::make_unique<LevelData>(LevelText(type, flag, size, size), "bench", 0);
        arena = tile_art::BuildStandaloneBoard({});
        arena->levelOverride = level.get();
        for (int k = 0; k < 3; ++k) eng.Step(1.0f / 60);
        engine::Vec2 finger = app::play::SlotScreenPoint(*arena->nodes.shapeObjects[0]);
        eng.PointerDown(0, finger);
        for (int k = 0; k < 10; ++k) eng.Step(1.0f / 60);
        finger = finger + engine::Vec2{0, 40};
        eng.PointerMove(0, finger);
        eng.Step(1.0f / 60);
        int mid = size / 2;
        fingers[0] = app::play::FingerPointToDrop(*arena, *arena->nodes.shapeObjects[0], finger, {mid - 2, mid});
        fingers[1] = app::play::FingerPointToDrop(*arena, *arena->nodes.shapeObjects[0], finger, {mid + 2, mid});
    }
};

void BM_DragEvent(benchmark::State& state, int type, bool flag) {
    HeldPiece h(type, flag, false, static_cast<int>(state.range(0)));
    if (!h.arena->drag.activeShapeObject) {
        state.SkipWithError("the piece was not picked up");
        return;
    }
    engine::PointerEvent e;
    int k = 0;
    for (auto _ : state) {
        e.position = h.fingers[k ^= 1];
        h.arena->OnDrag(e);
        benchmark::DoNotOptimize(h.arena->drag.activeShapeObjectPlacement.get());
    }
    if (!h.arena->drag.activeShapeObjectPlacement->tileContainer->activeSelf()) state.SkipWithError("no landing cell: the preview is hidden");
}
BENCHMARK_CAPTURE(BM_DragEvent, square, 0, false)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, triangle, 1, false)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, hexagonVertical, 2, false)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, hexagonHorizontal, 2, true)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, isosceles, 3, false)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragEvent, diamond, 4, false)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state, int type, bool flag, bool draw) {
    HeldPiece h(type, flag, draw, static_cast<int>(state.range(0)));
    int k = 0;
#if TESSERA_HAVE_BACKENDS
    uint64_t pixels0 = h.renderer ? h.renderer->pixelsPresented() : 0;
#endif
    for (auto _ : state) {
        h.eng.PointerMove(0, h.fingers[k ^= 1]);
        benchmark::DoNotOptimize(h.eng.Step(1.0f / 60));
    }
#if TESSERA_HAVE_BACKENDS
    state.SetLabel(h.renderer ? "software renderer" : "no pixels");
    if (h.renderer)
        state.counters["pixels/frame"] =
            static_cast<double>(h.renderer->pixelsPresented() - pixels0) / static_cast<double>(state.iterations());
#else
    state.SetLabel("no pixels");
#endif
}
#define DRAG_FRAME(NAME, TYPE, FLAG, DRAW) \
    BENCHMARK_CAPTURE(BM_DragFrame, NAME, TYPE, FLAG, DRAW)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)
DRAG_FRAME(square, 0, false, true);
DRAG_FRAME(triangle, 1, false, true);
DRAG_FRAME(hexagonVertical, 2, false, true);
DRAG_FRAME(hexagonHorizontal, 2, true, true);
DRAG_FRAME(isosceles, 3, false, true);
DRAG_FRAME(diamond, 4, false, true);
// The same frame without setting pixels: what the game's and the engine's own work costs.
DRAG_FRAME(squareNoDraw, 0, false, false);
DRAG_FRAME(hexagonVerticalNoDraw, 2, false, false);

}  // namespace
