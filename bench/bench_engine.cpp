// Engine core: an idle frame over a large tree, and the pool's warm take/return pair.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "framework/ObjectPool.h"

// Counts heap allocations so the pool benchmark can show it allocates nothing when warm.
static std::atomic<long> g_allocs{0};
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

static void BM_IdleFrame5000Nodes(benchmark::State& state) {
    Engine eng;
    NullRenderer r;
    eng.SetRenderer(&r);
    auto root = std::make_unique<Node>("Canvas");
    root->StretchToParent();
    // 50 panels of 100 tiles: a realistic breadth and depth.
    for (int p = 0; p < 50; ++p) {
        Node* panel = root->CreateChild("panel");
        panel->AddComponent<Image>();
        for (int t = 0; t < 99; ++t) panel->CreateChild("tile")->AddComponent<Image>();
    }
    eng.AddRoot(std::move(root));
    eng.Step(1.0f / 60);
    for (auto _ : state) benchmark::DoNotOptimize(eng.Step(1.0f / 60));
    state.counters["drawn"] = r.frames;
}
BENCHMARK(BM_IdleFrame5000Nodes)->Unit(benchmark::kMicrosecond);

static void BM_PoolWarmGetReturn(benchmark::State& state) {
    Engine eng;
    Node* board = eng.AddRoot(std::make_unique<Node>("Board"));
    Node* holder = board->CreateChild("holder");
    Node* container = Tovrel::ObjectPool::CreatePoolContainer(board, "pool_container");
    auto tmpl = std::make_shared<Node>("Tile");
    tmpl->AddComponent<Image>();
    Tovrel::ObjectPool pool(tmpl, 1, container, Tovrel::ObjectPool::PoolBehaviour::AlphaGroup);
    // Warm up: every list reaches its working size.
    for (int i = 0; i < 4; ++i) Tovrel::ObjectPool::ReturnObjectToPool(pool.GetObject(holder));
    long before = g_allocs.load();
    for (auto _ : state) {
        Node* n = pool.GetObject(holder);
        Tovrel::ObjectPool::ReturnObjectToPool(n);
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(g_allocs.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolWarmGetReturn);
