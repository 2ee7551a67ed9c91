// Level content and board building: parsing a large level text, and building the grid and the
// pieces of a 20 × 20 board of each geometry on a fresh board (pools of one node each, as a
// board starts every level).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "rules/LevelData.h"
#include "engine/Engine.h"

namespace {

// A level of rows × cols Normal cells cut into horizontal pieces of four cells.
std::string LevelText(int type, bool flag, int rows, int cols) {
    std::string s = "0," + std::to_string(type) + (flag ? ",True," : ",False,") + std::to_string(rows) + "," + std::to_string(cols);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) s += "," + std::to_string(2 + (y * cols + x) / 4);
    return s;
}

void BM_ParseLevel40x40(benchmark::State& state) {
    const std::string text = LevelText(0, false, 40, 40);
    for (auto _ : state) {
        LevelData level(text, "bench", 0);
        level.ParseLevelFile();
        benchmark::DoNotOptimize(level.Shapes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLevel40x40)->Unit(benchmark::kMicrosecond);

void BM_BuildBoard20x20(benchmark::State& state, int type, bool flag) {
    const LevelData level(LevelText(type, flag, 20, 20), "bench", 0);
    level.ParseLevelFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = std::make_unique<engine::Engine>();
        Arena& arena = *tile_art::BuildStandaloneBoard({});
        state.ResumeTiming();
        arena.nodes.CreateGrid(level);
        arena.nodes.SetupShapesContainer(static_cast<int32_t>(level.Shapes().size()));
        arena.nodes.CreateShapes(level);
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_BuildBoard20x20, square, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildBoard20x20, triangle, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildBoard20x20, hexagonVertical, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildBoard20x20, hexagonHorizontal, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildBoard20x20, isosceles, 3, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildBoard20x20, diamond, 4, false)->Unit(benchmark::kMillisecond);

}  // namespace

// The whole set-up of an n × n square level cut into one piece per row, as the game screen
// runs it before its first frame, on a fresh board. Linear in the cells: the pools hand out
// their first resting node without scanning the ones in use.
void BM_SetupLevel(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string text = "0,0,False," + std::to_string(n) + "," + std::to_string(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) text += "," + std::to_string(2 + y);
    const LevelData level(text, "bench", 0);
    level.ParseLevelFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = std::make_unique<engine::Engine>();
        tile_art::StandaloneBoardOptions o;
        o.level = &level;
        Arena& arena = *tile_art::BuildStandaloneBoard(o);
        state.ResumeTiming();
        arena.SetupLevel(level);
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(static_cast<int64_t>(n) * n);
    state.counters["cells"] = static_cast<double>(n) * n;
}
BENCHMARK(BM_SetupLevel)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
