// A full frame of the demo scene: update, layout and drawing through the off-screen
// software renderer that headless runs and screenshots use.
#include <benchmark/benchmark.h>

#if TESSERA_HAVE_BACKENDS
#include "app/scenes/Demo.h"
#include "engine/Engine.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#include "platform/Log.h"

namespace {

struct DemoFrame {
    engine::Engine eng;
    std::unique_ptr<engine::backends::SdlRenderer> renderer;
    DemoFrame() {
        platform::Log::SetEchoToStderr(false);
        engine::backends::InitSdlVideo(true);
        renderer = engine::backends::SdlRenderer::Offscreen(750, 1334);
        eng.SetRenderer(renderer.get());
        app::RegisterDemoScene(eng);
        eng.LoadScene(app::kDemoScene);
        for (int k = 0; k < 120; ++k) eng.Step(1.0f / 60);  // wake everything, fill the text cache, end the clips
    }
};

void BM_DemoFrameSoftware(benchmark::State& state) {
    DemoFrame f;
    if (!f.renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    for (auto _ : state) {
        f.eng.MarkDirty();
        benchmark::DoNotOptimize(f.eng.Step(1.0f / 60));
    }
}
BENCHMARK(BM_DemoFrameSoftware)->Unit(benchmark::kMillisecond);


// The same frame with nothing changed: what an idle screen costs per step.
void BM_DemoIdleStep(benchmark::State& state) {
    DemoFrame f;
    for (auto _ : state) benchmark::DoNotOptimize(f.eng.Step(1.0f / 60));
}
BENCHMARK(BM_DemoIdleStep)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
