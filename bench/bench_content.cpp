// Content tools: solving the largest shipped level of each geometry, and how many levels a
// second the generator makes for a 10 x 10 square board of 12 pieces.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "rules/Generator.h"
#include "content/PackInfo.h"
#include "rules/Solver.h"
#include "engine/Resources.h"
#include "platform/Files.h"

namespace {

// The shipped level with the most Normal cells of one geometry (hexagons by orientation).
std::unique_ptr<LevelData> LargestShipped(const char* bundle, int32_t type, int vertical) {
    const std::string dir = engine::Resources::Locate("");
    auto text = platform::Files::ReadAllText(dir + "/levels/" + bundle + ".json");
    if (!text) return nullptr;
    std::vector<PackInfo> packs;
    ReadPackFile(*text, packs);
    std::unique_ptr<LevelData> best;
    size_t bestCells = 0;
    for (const PackInfo& p : packs)
        for (const LevelData& l : p.LevelDatas()) {
            if (static_cast<int32_t>(l.Type()) != type || (vertical >= 0 && l.IsVertHexagons() != (vertical == 1)))
                continue;
            size_t cells = 0;
            for (const auto& s : l.Shapes()) cells += s.cellPositions.size();
            if (cells > bestCells) {
                bestCells = cells;
                best = std::make_unique<LevelData>(l.LevelText(), l.PackId(), l.LevelIndex());
            }
        }
    return best;
}

void SolveLargest(benchmark::State& state, const char* bundle, int32_t type, int vertical) {
    auto level = LargestShipped(bundle, type, vertical);
    if (!level) {
        state.SkipWithError("no shipped level found (build the assets first)");
        return;
    }
    SolveResult r;
    for (auto _ : state) {
        // A fresh copy each time, so the parse is part of the cost, as in the tool.
        LevelData copy(level->LevelText(), level->PackId(), level->LevelIndex());
        r = SolveLevel(copy);
        benchmark::DoNotOptimize(r.solutions);
    }
    state.SetLabel(level->Id() + ": " + std::to_string(r.solutions) + " solution(s), " + std::to_string(r.nodes) +
                   " steps");
}
BENCHMARK_CAPTURE(SolveLargest, square, "square", 0, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveLargest, triangle, "triangle", 1, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveLargest, hexagonVertical, "hexagon", 2, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveLargest, hexagonHorizontal, "hexagon", 2, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveLargest, isosceles, "isosceles", 3, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveLargest, diamond, "diamond", 4, -1)->Unit(benchmark::kMicrosecond);

void Generate10x10(benchmark::State& state) {
    GeneratorOptions o;
    o.width = o.height = 10;
    o.minPieces = o.maxPieces = 12;
    o.count = 10;
    o.unique = state.range(0) != 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        o.seed = seed++;
        auto levels = GenerateLevels(o);
        benchmark::DoNotOptimize(levels.data());
    }
    state.SetItemsProcessed(state.iterations() * o.count);  // items/s = levels per second
}
BENCHMARK(Generate10x10)->Arg(0)->Arg(1)->ArgName("unique")->Unit(benchmark::kMillisecond);

}  // namespace
