// The solver on the shipped levels: every level of one layout solved whole, from its text
// (parse, places, exact cover, every solution counted), as bench/solver.sh compares with
// dancing links; and a board of each size the generator is asked for, cut and checked.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "content/PackInfo.h"
#include "rules/Generator.h"
#include "rules/Geometry.h"
#include "rules/Solver.h"

namespace {

// The shipped level texts by layout ("square", "hex-h", ...).
const std::map<std::string, std::vector<std::string>>& ShippedByLayout() {
    static const auto texts = [] {
        std::map<std::string, std::vector<std::string>> out;
        const std::filesystem::path dir = std::filesystem::path(TESSERA_BENCH_SOURCE_DIR) / "assets/levels";
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            std::vector<PackInfo> packs;
            ReadPackFile(ss.str(), packs);
            for (const PackInfo& pack : packs)
                for (const LevelData& level : pack.LevelDatas()) {
                    const LevelTypeInfo& t = *LevelTypeInfoOf(level.Type());
                    const auto& variant = level.IsVertHexagons() ? t.plain : t.horizontal;
                    out[variant.name ? variant.name : t.plain.name].push_back(level.LevelText());
                }
        }
        return out;
    }();
    return texts;
}

void BM_SolveShipped(benchmark::State& state, const char* layout) {
    const std::vector<std::string>& texts = ShippedByLayout().at(layout);
    SolveOptions o;
    o.limit = 0;  // every solution, as dancing links' findAll
    int64_t solutions = 0;
    for (auto _ : state) {
        solutions = 0;
        for (const std::string& text : texts) {
            const LevelData level(text, "bench", 0);
            solutions += SolveLevel(level, o).solutions;
        }
    }
    state.counters["levels"] = static_cast<double>(texts.size());
    state.counters["solutions"] = static_cast<double>(solutions);
}
BENCHMARK_CAPTURE(BM_SolveShipped, square, "square")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShipped, triangle, "triangle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShipped, hex_v, "hex-v")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShipped, hex_h, "hex-h")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShipped, isosceles, "isosceles")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShipped, diamond, "diamond")->Unit(benchmark::kMillisecond);

// One unique level on an n x n square board with the given cells a piece, as the tool's
// generate makes it (no fit check, 20 s as the tool gives it): how the generator's cost grows
// with the board, and where it gives up.
void BM_GenerateSquare(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    GeneratorOptions o;
    o.width = o.height = n;
    o.minPieces = o.maxPieces = std::max(2, n * n / static_cast<int32_t>(state.range(1)));
    o.count = 1;
    o.unique = true;
    o.seconds = 20;
    uint64_t seed = 1;
    for (auto _ : state) {
        o.seed = seed++;
        try {
            benchmark::DoNotOptimize(GenerateLevels(o).front().text.data());
        } catch (const GeneratorError& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}
BENCHMARK(BM_GenerateSquare)
    ->Args({9, 7})
    ->Args({15, 12})
    ->Args({20, 16})
    ->Args({30, 30})
    ->Args({30, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
