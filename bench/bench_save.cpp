// One save of a realistic store: five bundles of six packs (30 pack counters), the general
// keys and a level in progress, serialised and written atomically (temporary file, fsync,
// rename over the save, fsync of the directory) with the previous file kept as the backup.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "board/LevelSaveData.h"
#include "content/PackInfo.h"
#include "data/Global.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace {

std::string PackFile(int packs, int levels) {
    platform::Json j = platform::Json::object();
    for (int p = 0; p < packs; ++p) {
        platform::Json list = platform::Json::array();
        for (int l = 0; l < levels; ++l) list.push_back("0,0,False,1,1,1");
        j["pack" + std::to_string(p)] = list;
    }
    return j.dump();
}

void BM_SaveData(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("tessera-bench-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    platform::Files::SetPersistentDataPath(dir.string());
    std::vector<BundleInfo> bundles;
    for (int b = 0; b < 5; ++b) bundles.emplace_back("bundle" + std::to_string(b), PackFile(6, 21));
    Global::Reset();
    Global::SetCatalogue(std::make_shared<BundleListCatalogue>(bundles));
    Global& g = Global::Instance();
    g.Init();
    g.m_selBundle = 2;
    g.m_selPack = 3;
    g.m_selLevel = 7;
    for (int i = 0; i < 40; ++i) {
        g.m_selPack = i % 6;
        g.m_selLevel = i / 6;
        g.UnlockNextLevel();
    }
    LevelSaveData level;
    // Recorded unbound, as a save read from the file is: no level checks them here.
    level.writesThrough = false;
    for (int k = 0; k < 12; ++k) level.AddPos(k, CellPos(k % 7, k / 7));
    for (int h : {1, 4}) level.AddHint(h);
    level.SaveData();

    for (auto _ : state) benchmark::DoNotOptimize(g.SaveData());

    Global::Reset();
    Global::SetCatalogue(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
