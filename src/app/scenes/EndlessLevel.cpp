#include "app/scenes/EndlessLevel.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "app/scenes/GameScene.h"
#include "app/scenes/LevelFit.h"
#include "board/ArenaNodes.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "framework/GuiManager.h"
#include "i18n/Tips.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "screens/ScreenUtil.h"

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

namespace {

using Key = std::tuple<int32_t, int64_t, uint64_t>;  // bundle, index, seed

// The puzzles made this run, by bundle, index and seed.
std::map<Key, std::string>& Made() {
    static std::map<Key, std::string> made;
    return made;
}

// The puzzle in the making, a slice per frame.
struct Job {
    Key key;
    endless::EndlessMaker maker;
    double workMs = 0;
    int64_t slices = 0;
    std::function<void()> then;  // a tap that waits for it
};
std::optional<Job>& TheJob() {
    static std::optional<Job> job;
    return job;
}

// A milliseconds budget per slice keeps a frame someone sees within its time on a phone.
constexpr double kSliceMs = 4.0;
int64_t g_sliceCuts = 0;
// Which posted slice is the live one: a slice dropped with its engine (a restart) leaves the
// job free to be scheduled again.
uint64_t g_sliceTicket = 0;
bool g_sliceScheduled = false;

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

const endless::Plan* PlanOf(int32_t bundle, int64_t index, endless::Plan& plan, std::string& error) {
    const auto& basis = EndlessBasisOf(bundle);
    if (!basis) {
        error = platform::Format("bundle {0} has no level to go on from", bundle);
        return nullptr;
    }
    plan = endless::PlanFor(*basis, index);
    return &plan;
}

endless::EndlessMaker MakerFor(int32_t bundle, const endless::Plan& plan, uint64_t seed) {
    return endless::EndlessMaker(bundle, plan, seed, [](const LevelData& l) { return LevelFitFault(l); });
}

void Keep(const Key& key, const endless::EndlessLevel& level, double ms, int64_t slices) {
    const auto [bundle, index, seed] = key;
    platform::Log::Info(platform::Format("[Endless] bundle {0} puzzle {1}: ", bundle, std::to_string(index)) +
                        platform::Format("{0} pieces, difficulty {1} (asked {2}-{3})", level.plan.layout.pieces,
                                         std::to_string(level.difficulty), std::to_string(level.plan.minDifficulty),
                                         std::to_string(level.plan.maxDifficulty)) +
                        platform::Format(", seed {0}, made in {1} ms", std::to_string(seed), static_cast<int64_t>(ms + 0.5)) +
                        platform::Format(" of work over {0} frames", std::to_string(slices)));
    platform::Log::Info(platform::Format("[Endless] bundle {0} puzzle {1} level: ", bundle, std::to_string(index)) + level.text);
    if (level.builtIn)
        platform::Log::Warning("[Endless] the generator found no level; the fixed level stands in");
    else if (level.fallbacks > 0)
        platform::Log::Info(platform::Format("[Endless] {0} tries found nothing before this one", level.fallbacks));
    Made()[key] = level.text;
}

void Schedule();

void Slice() {
    auto& job = TheJob();
    if (!job) return;
    if (g_sliceCuts < 0) {  // held by a test
        Schedule();
        return;
    }
    engine::Engine* eng = engine::Engine::Current();
    const bool seen = eng && eng->drawOnStep;
    const auto t0 = std::chrono::steady_clock::now();
    int64_t cuts = 0;
    while (job->maker.Step()) {
        ++cuts;
        if (g_sliceCuts > 0 ? cuts >= g_sliceCuts : seen && MsSince(t0) >= kSliceMs) break;
    }
    job->workMs += MsSince(t0);
    ++job->slices;
    if (!job->maker.Done()) {
        Schedule();
        return;
    }
    Keep(job->key, job->maker.Level(), job->workMs, job->slices);
    auto then = std::move(job->then);
    job.reset();
    if (then) then();
}

void Schedule() {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) {
        // No frames to spread it over: made now.
        while (TheJob() && TheJob()->maker.Step()) {
        }
        if (TheJob()) Slice();
        return;
    }
    struct Ticket {
        uint64_t id;
        ~Ticket() {
            if (g_sliceTicket == id) g_sliceScheduled = false;
        }
    };
    g_sliceScheduled = true;
    eng->Post([t = std::make_shared<Ticket>(Ticket{++g_sliceTicket})] {
        // A later ticket takes over from here.
        ++g_sliceTicket;
        g_sliceScheduled = false;
        Slice();
    });
}

}  // namespace

void SetEndlessSliceCuts(int64_t cuts) { g_sliceCuts = std::max<int64_t>(cuts, -1); }

bool EndlessReady(int32_t bundle, int64_t index, uint64_t seed) { return Made().count({bundle, index, seed}) > 0; }

void PrepareEndless(int32_t bundle, int64_t index, uint64_t seed) {
    const Key key{bundle, index, seed};
    if (Made().count(key)) return;
    auto& job = TheJob();
    if (!job || job->key != key) {
        endless::Plan plan;
        std::string error;
        if (!PlanOf(bundle, index, plan, error)) return;
        job.emplace(Job{key, MakerFor(bundle, plan, seed), 0, 0, {}});
    }
    if (!g_sliceScheduled) Schedule();
}

void PrepareNextEndless(int32_t bundle) {
    const Global& g = Global::Instance();
    if (!g.EndlessUnlocked(bundle)) return;
    const int64_t index = g.EndlessSolved(bundle);
    if (auto saved = g.LastLevelEndless(); saved && saved->bundle == bundle && saved->index == index) return;
    PrepareEndless(bundle, index, g.EndlessSeed(bundle));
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
    const Key key{bundle, index, seed};
    if (!Made().count(key)) {
        // What was made of it ahead goes on, then the rest at once.
        auto& job = TheJob();
        if (!job || job->key != key) {
            endless::Plan plan;
            if (!PlanOf(bundle, index, plan, error)) return false;
            job.emplace(Job{key, MakerFor(bundle, plan, seed), 0, 0, {}});
        }
        const auto t0 = std::chrono::steady_clock::now();
        while (job->maker.Step()) {
        }
        Keep(key, job->maker.Level(), job->workMs + MsSince(t0), job->slices + 1);
        // A tap waiting for it is answered by this caller, who opens it.
        job.reset();
    }
    out = endless::Mark{bundle, index, Made().at(key)};
    return true;
}

bool StartEndless(engine::Engine& eng, int32_t bundle, std::string& error) {
    if (!Global::Instance().EndlessUnlocked(bundle)) {
        error = platform::Format("the endless puzzles of bundle {0} are locked", bundle);
        return false;
    }
    const Global& g = Global::Instance();
    const int64_t index = g.EndlessSolved(bundle);
    const uint64_t seed = g.EndlessSeed(bundle);
    const auto saved = g.LastLevelEndless();
    const bool resumes = saved && saved->bundle == bundle && saved->index == index;
    if (!resumes && !EndlessReady(bundle, index, seed)) {
        // Still in the making: the player is told, and the puzzle opens once it is made,
        // unless the player has gone on to another scene or asked for another puzzle.
        PrepareEndless(bundle, index, seed);
        auto& job = TheJob();
        if (job && job->key == Key{bundle, index, seed}) {
            screens::ShowTip(Tovrel::tips::Text(Tovrel::tips::kMakingPuzzle));
            job->then = [bundle, scene = eng.activeScene()] {
                engine::Engine* e = engine::Engine::Current();
                if (!e || e->activeScene() != scene) return;
                std::string why;
                if (!StartEndless(*e, bundle, why)) platform::Log::Error("[Endless] " + why);
            };
            return true;
        }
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
