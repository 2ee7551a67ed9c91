// The daily puzzle is made when the player taps its entry: a week of them (Monday's smallest
// board to Sunday's largest, one per layout in turn), each with the game's fit check, and
// the slowest single day of a year.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/scenes/LevelFit.h"
#include "engine/Engine.h"
#include "rules/DailyPuzzle.h"

namespace {

const auto kFit = [](const LevelData& l) { return app::LevelFitFault(l); };

void BM_DailyWeek(benchmark::State& state) {
    auto eng = std::make_unique<engine::Engine>();
    const int64_t monday = daily::DayNumber({2026, 12, 21});
    for (auto _ : state)
        for (int64_t d = monday; d < monday + 7; ++d) benchmark::DoNotOptimize(daily::MakeDailyLevel(d, kFit).text.data());
}
BENCHMARK(BM_DailyWeek)->Unit(benchmark::kMillisecond);

// Each weekday alone, over four weeks (so each layout comes up): the tap's cost by weekday.
void BM_DailyWeekday(benchmark::State& state) {
    auto eng = std::make_unique<engine::Engine>();
    const int64_t monday = daily::DayNumber({2026, 12, 21}) + state.range(0);
    int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(daily::MakeDailyLevel(monday + 7 * (i++ % 4), kFit).text.data());
}
BENCHMARK(BM_DailyWeekday)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The slowest day of 2027 (the days whose first seeds find nothing try more), once per run.
void BM_DailySlowestOf2027(benchmark::State& state) {
    auto eng = std::make_unique<engine::Engine>();
    double worst = 0;
    int64_t fallbacks = 0;
    for (auto _ : state) {
        worst = 0;
        fallbacks = 0;
        for (int64_t d = daily::DayNumber({2027, 1, 1}); d <= daily::DayNumber({2027, 12, 31}); ++d) {
            const auto t0 = std::chrono::steady_clock::now();
            const daily::DailyLevel l = daily::MakeDailyLevel(d, kFit);
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            fallbacks += l.fallbacks > 0;
        }
    }
    state.counters["worst_ms"] = worst;
    state.counters["days_with_fallback"] = static_cast<double>(fallbacks);
}
BENCHMARK(BM_DailySlowestOf2027)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
