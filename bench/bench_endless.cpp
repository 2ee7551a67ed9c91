// An endless puzzle is made ahead, a slice of work per frame: one per bundle at the start of
// the sequence and at the top of the plan (where it rises no more), each with the game's fit
// check, over a run of seeds of the bundle's own sequence. worst_ms is the slowest whole
// puzzle (what a tap waited for when it was made at the tap); worst_cut_ms the slowest single
// cut, the most a frame can take beyond its slice budget now; slices_4ms how many frames the
// slowest puzzle takes at the game's 4 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/scenes/LevelFit.h"
#include "content/PackInfo.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "platform/Files.h"
#include "rules/EndlessPuzzle.h"

namespace {

const auto kFit = [](const LevelData& l) { return app::LevelFitFault(l); };

std::optional<endless::Basis> ShippedBasis(const char* bundle) {
    auto text = platform::Files::ReadAllText(engine::Resources::Locate("") + "/levels/" + bundle + ".json");
    if (!text) return std::nullopt;
    std::vector<PackInfo> packs;
    ReadPackFile(*text, packs);
    std::vector<const LevelData*> levels;
    for (const PackInfo& p : packs)
        for (const LevelData& l : p.LevelDatas()) levels.push_back(&l);
    return endless::BasisOf(levels);
}

void MakeEndless(benchmark::State& state, const char* bundle, int64_t index) {
    auto eng = std::make_unique<engine::Engine>();
    const auto basis = ShippedBasis(bundle);
    if (!basis) {
        state.SkipWithError("no shipped pack found (build the assets first)");
        return;
    }
    const endless::Plan plan = endless::PlanFor(*basis, index);
    uint64_t seed = endless::StartSeed(0);
    double worst = 0;
    int64_t fallbacks = 0, builtIn = 0, made = 0, difficulty = 0;
    double worstCut = 0;
    int64_t cuts = 0, worstSlices = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // As the game steps it: cut by cut, a slice ending once 4 ms have passed.
        endless::EndlessMaker maker(0, plan, seed, kFit);
        int64_t slices = 1;
        auto sliceStart = t0;
        for (;;) {
            const auto c0 = std::chrono::steady_clock::now();
            const bool more = maker.Step();
            const auto c1 = std::chrono::steady_clock::now();
            worstCut = std::max(worstCut, std::chrono::duration<double, std::milli>(c1 - c0).count());
            ++cuts;
            if (!more) break;
            if (std::chrono::duration<double, std::milli>(c1 - sliceStart).count() >= 4.0) {
                ++slices;
                sliceStart = c1;
            }
        }
        const endless::EndlessLevel& l = maker.Level();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms > worst) worstSlices = slices;
        worst = std::max(worst, ms);
        fallbacks += l.fallbacks > 0;
        builtIn += l.builtIn;
        difficulty += l.difficulty;
        ++made;
        seed = endless::NextSeed(seed);
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_cut_ms"] = worstCut;
    state.counters["slices_4ms"] = static_cast<double>(worstSlices);
    state.counters["mean_cuts"] = made ? static_cast<double>(cuts) / static_cast<double>(made) : 0;
    state.counters["with_fallback"] = static_cast<double>(fallbacks);
    state.counters["built_in"] = static_cast<double>(builtIn);
    state.counters["mean_difficulty"] = made ? static_cast<double>(difficulty) / static_cast<double>(made) : 0;
    state.SetLabel(std::to_string(plan.layout.pieces) + " pieces, difficulty " + std::to_string(plan.minDifficulty) + "-" +
                   std::to_string(plan.maxDifficulty));
}

#define ENDLESS(name)                                                                                              \
    BENCHMARK_CAPTURE(MakeEndless, name##_first, #name, 0)->Unit(benchmark::kMillisecond)->Iterations(20);         \
    BENCHMARK_CAPTURE(MakeEndless, name##_top, #name, endless::kTopIndex)->Unit(benchmark::kMillisecond)->Iterations(20)
ENDLESS(square);
ENDLESS(triangle);
ENDLESS(hexagon);
ENDLESS(isosceles);
ENDLESS(diamond);

}  // namespace
