#include "app/scenes/EndlessLevel.h"

#include <chrono>
#include <map>
#include <tuple>

#include "app/scenes/GameScene.h"
#include "app/scenes/LevelFit.h"
#include "board/ArenaNodes.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "framework/GuiManager.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace app {

namespace {

// A level text the board can set up and show; the reason otherwise.
std::string PlayableFault(const std::string& text) {
    try {
        LevelData level(text, "endless", 0);
        level.ParseLevelFile();
        ArenaNodes::CheckLevelPlayable(level);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

const std::optional<endless::Basis>& EndlessBasisOf(int32_t bundle) {
    static std::map<int32_t, std::optional<endless::Basis>> made;
    // Nothing is kept while there is no catalogue yet: a later call tries again.
    static const std::optional<endless::Basis> none;
    LevelDataManager* cat = LevelDataManager::Instance();
    if (!cat) return none;
    if (auto it = made.find(bundle); it != made.end()) return it->second;
    std::optional<endless::Basis> basis;
    try {
        std::vector<const LevelData*> levels;
        const int32_t packs = static_cast<int32_t>(cat->GetPackInfos(bundle).size());
        for (int32_t p = 0; p < packs; ++p)
            for (const LevelData& l : cat->GetLevelInfos(bundle, p)) levels.push_back(&l);
        basis = endless::BasisOf(levels);
    } catch (const std::exception& e) {
        platform::Log::Error(platform::Format("[Endless] bundle {0} cannot be read: {1}", bundle, std::string(e.what())));
    }
    return made.emplace(bundle, std::move(basis)).first->second;
}

bool NextEndless(int32_t bundle, endless::Mark& out, std::string& error) {
    const Global& g = Global::Instance();
    const int64_t index = g.EndlessSolved(bundle);
    const uint64_t seed = g.EndlessSeed(bundle);
    // The puzzle in progress is played as it was saved, whatever the generator makes now.
    if (auto saved = g.LastLevelEndless(); saved && saved->bundle == bundle && saved->index == index) {
        const std::string fault = PlayableFault(saved->text);
        if (fault.empty()) {
            out = *saved;
            return true;
        }
        platform::Log::Warning("[Endless] the saved endless puzzle cannot be played (" + fault + "); it is made again");
    }
    static std::map<std::tuple<int32_t, int64_t, uint64_t>, std::string> made;
    const auto key = std::make_tuple(bundle, index, seed);
    if (auto it = made.find(key); it == made.end()) {
        const auto& basis = EndlessBasisOf(bundle);
        if (!basis) {
            error = platform::Format("bundle {0} has no level to go on from", bundle);
            return false;
        }
        const endless::Plan plan = endless::PlanFor(*basis, index);
        const auto start = std::chrono::steady_clock::now();
        const endless::EndlessLevel level =
            endless::MakeEndlessLevel(bundle, plan, seed, [](const LevelData& l) { return LevelFitFault(l); });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        platform::Log::Info(platform::Format("[Endless] bundle {0} puzzle {1}: ", bundle, std::to_string(index)) +
                            platform::Format("{0} pieces, difficulty {1} (asked {2}-{3})", level.plan.layout.pieces,
                                             std::to_string(level.difficulty), std::to_string(plan.minDifficulty),
                                             std::to_string(plan.maxDifficulty)) +
                            platform::Format(", seed {0}, made in {1} ms", std::to_string(seed), static_cast<int64_t>(ms + 0.5)));
        platform::Log::Info(platform::Format("[Endless] bundle {0} puzzle {1} level: ", bundle, std::to_string(index)) + level.text);
        if (level.builtIn)
            platform::Log::Warning("[Endless] the generator found no level; the fixed level stands in");
        else if (level.fallbacks > 0)
            platform::Log::Info(platform::Format("[Endless] {0} tries found nothing before this one", level.fallbacks));
        it = made.emplace(key, level.text).first;
    }
    out = endless::Mark{bundle, index, made.at(key)};
    return true;
}

bool StartEndless(engine::Engine& eng, int32_t bundle, std::string& error) {
    if (!Global::Instance().EndlessUnlocked(bundle)) {
        error = platform::Format("the endless puzzles of bundle {0} are locked", bundle);
        return false;
    }
    endless::Mark mark;
    if (!NextEndless(bundle, mark, error)) return false;
    auto data = std::make_shared<LevelData>(mark.text, "endless", 0);
    if (const std::string fault = PlayableFault(mark.text); !fault.empty()) {
        error = "the endless puzzle cannot be played: " + fault;
        return false;
    }
    GamePlay play{std::move(data), {}, mark, {}, {}};
    if (!eng.HasScene(kGameScene)) RegisterGameScene(eng);
    if (Tovrel::GuiManager::Exists()) Tovrel::GuiManager::Instance()->SwitchScene(kGameScene, std::move(play));
    else eng.LoadScene(kGameScene, std::move(play));
    return true;
}

}  // namespace app
