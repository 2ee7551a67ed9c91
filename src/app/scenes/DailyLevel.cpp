/*
 * Turns a day number into a level and opens it in the game scene. DailyLevelOf makes the level
 * with LevelFitFault as the generator's check and logs how it came out. StartDaily parses and
 * checks that level's text, then passes the result on as a GamePlay. A failure there ends in the
 * error text before any scene is touched.
 */
#include "app/scenes/DailyLevel.h"

#include <chrono>
#include <map>

#include "app/scenes/GameScene.h"
#include "app/scenes/LevelFit.h"
#include "board/ArenaNodes.h"
#include "framework/GuiManager.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace app {

const daily::DailyLevel& DailyLevelOf(int64_t day) {
    // A map keeps its entries in place as others are added, and none is erased here, so the
    // returned references stay valid for the run.
    static std::map<int64_t, daily::DailyLevel> made;
    if (auto it = made.find(day); it != made.end()) return it->second;
    const auto start = std::chrono::steady_clock::now();
    daily::DailyLevel level = daily::MakeDailyLevel(day, [](const LevelData& l) { return LevelFitFault(l); });
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::string date = daily::DateText(daily::DateOfDay(day));
    // Adding 0.5 before the cast rounds to the nearest millisecond: 12.6 becomes 13.1 and logs as
    // 13.
    platform::Log::Info(platform::Format("[Daily] {0}: {1}", date,
                                         platform::Format("{0} {1}x{2}, {3} pieces, difficulty {4}", level.plan.geometryName,
                                                          level.plan.width, level.plan.height, level.plan.pieces,
                                                          level.difficulty)) +
                        platform::Format(", made in {0} ms", static_cast<int64_t>(ms + 0.5)));
    platform::Log::Info("[Daily] " + date + " level: " + level.text);
    // Tested first, so a fixed level logs the warning alone, whatever its count of fallbacks.
    if (level.builtIn)
        platform::Log::Warning("[Daily] " + date + ": the generator found no level; the fixed level stands in");
    else if (level.fallbacks > 0)
        platform::Log::Info(platform::Format("[Daily] {0}: {1} seeds found nothing before seed {2}", date, level.fallbacks,
                                             std::to_string(level.seed)));
    return made.emplace(day, std::move(level)).first->second;
}

bool StartDaily(engine::Engine& eng, int64_t day, std::string& error) {
    // Both end days are allowed. The test comes before DailyLevelOf, so a day out of range neither
    // runs the generator nor takes a place in its map.
    if (day < daily::kFirstDay || day > daily::LastDay()) {
        error = "no daily puzzle for day " + std::to_string(day);
        return false;
    }
    const daily::DailyLevel& level = DailyLevelOf(day);
    auto data = std::make_shared<LevelData>(level.text, "daily", 0);
    try {
        data->ParseLevelFile();
        ArenaNodes::CheckLevelPlayable(*data);
    } catch (const std::exception& e) {
        error = std::string("the daily puzzle cannot be played: ") + e.what();
        return false;
    }
    // The date marks the level as a daily one: with an empty date and no endless mark, the scene
    // would show its plain card instead of the result panel.
    GamePlay play{std::move(data), daily::DateText(daily::DateOfDay(day)), std::nullopt, {}, {}};
    if (!eng.HasScene(kGameScene)) RegisterGameScene(eng);
    if (Tovrel::GuiManager::Exists()) Tovrel::GuiManager::Instance()->SwitchScene(kGameScene, std::move(play));
    else eng.LoadScene(kGameScene, std::move(play));
    return true;
}

}  // namespace app
