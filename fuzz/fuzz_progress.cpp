// The game's own keys of the save file: the progress (selection, pack counters, experience),
// the daily puzzle's day and streak, and the level in progress. Whatever lies on disk loads
// without a crash, every answer the store then gives is in range, a pass and a daily solve
// save, and loading that save again and saving it reads back the same document.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/Global.h"
#include "data/ProgressCatalogue.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {
// Two bundles: packs of 3, 1 and 2 levels, then one of 4.
class SmallCatalogue : public IProgressCatalogue {
public:
    int BundleCnt() override { return 2; }
    int PackCnt(int b) override { return b == 0 ? 3 : b == 1 ? 1 : 0; }
    int LevelCnt(int b, int p) override {
        static const int levels[2][3] = {{3, 1, 2}, {4, 0, 0}};
        return b >= 0 && b < 2 && p >= 0 && p < PackCnt(b) ? levels[b][p] : 0;
    }
};

const std::string& Dir() {
    static std::string d = [] {
        auto p = std::filesystem::temp_directory_path() / ("tessera-fuzz-progress-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        platform::Files::SetPersistentDataPath(p.string());
        return p.string();
    }();
    return d;
}

void Check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        platform::Log::SetEchoToStderr(false);
        Global::SetCatalogue(std::make_shared<SmallCatalogue>());
        Global::SetSceneSwitcher([](const std::string&) {});
        platform::Clock::SetFixed("2026-12-23T10:00:00");
        return true;
    }();
    (void)once;
    Dir();
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directories(Dir());
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!platform::Files::WriteAllTextAtomic(Tovrel::DataBase::SavePath(), text)) return 0;

    Global::Reset();
    Global& g = Global::Instance();
    g.Init();
    SmallCatalogue cat;
    for (int b = 0; b < cat.BundleCnt(); ++b)
        for (int p = 0; p < cat.PackCnt(b); ++p) {
            const int c = g.GetPackUnlockLevelCnt(b, p);
            Check(c >= 0 && c <= cat.LevelCnt(b, p));
        }
    Check(g.GetCompleteLevelsCnt() >= 0 && g.Experience() >= 0 && g.GetUserLevelInfo().Level >= 1);
    const int64_t today = Global::Today();
    const int streak = g.DailyStreak(today);
    Check(streak >= 0 && (g.DailyLastDay() < 0 ? streak == 0 : streak <= g.DailyLastDay() + 1));
    if (g.HasLastLevelSaveData()) Check(g.GetLastLevelSaveData().has_value());
    (void)g.GetLastLevelSaveData(0, 0, 0);
    (void)g.GetDailyLevelSaveData("2026-12-23");
    (void)g.LastLevelDailyDate();
    (void)g.GetSelLevelState(0);
    g.DropLastLevelNotInCatalogue();
    g.DropLastDailyOfAnotherDay(today);

    // A pass of the current level of the first pack, and today's daily puzzle.
    g.m_selBundle = 0;
    g.m_selPack = 0;
    g.m_selLevel = g.GetPackUnlockLevelCnt(0, 0);
    if (g.m_selLevel < cat.LevelCnt(0, 0)) Check(g.UnlockNextLevel());
    g.CompleteDaily(today, 20);
    Check(g.DailyDone(today));
    if (!g.SaveData()) return 0;
    const auto written = platform::Files::ReadAllText(Tovrel::DataBase::SavePath());

    Global::Reset();
    Global& again = Global::Instance();
    again.Init();
    Check(again.DailyDone(today));
    if (!again.SaveData()) return 0;
    Check(written == platform::Files::ReadAllText(Tovrel::DataBase::SavePath()));  // a round trip changed nothing
    Global::Reset();
    return 0;
}
