/*
 * Holds the player's progress on top of the DataBase document: the selected level, the pack
 * counters, the daily puzzle, the endless sequences, the coins on display and the level in
 * progress. SyncJsonData turns members of the document into fields, and SyncValData merges the
 * fields back each time SaveData runs, keeping stored entries the current catalogue does not
 * cover. The counters take their shape from a catalogue that may arrive after the load, so readers
 * go through EnsureShaped first. CompleteLevel ties the parts together: one batch clears the level
 * in progress, advances the right sequence and pays the rewards. The level in progress has no
 * field of its own and lives in the document under "lastLevelSave".
 */
#include "data/Global.h"

#include <algorithm>
#include <limits>

#include "content/LevelDataManager.h"
#include "engine/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "rules/DailyPuzzle.h"

namespace json = platform::json;
using platform::Json;
using platform::Log;

namespace {
std::unique_ptr<Global>& InstanceSlot() {
    static std::unique_ptr<Global> g;
    return g;
}
// Held outside the instance, so the catalogue stays in place when Reset throws the Global away.
std::shared_ptr<IProgressCatalogue>& CatalogueSlot() {
    static std::shared_ptr<IProgressCatalogue> c;
    return c;
}
std::function<void(const std::string&)>& SceneSwitcher() {
    static std::function<void(const std::string&)> s;
    return s;
}

class EmptyCatalogue : public IProgressCatalogue {
public:
    int BundleCnt() override { return 0; }
    int PackCnt(int) override { return 0; }
    int LevelCnt(int, int) override { return 0; }
};

// A null counts as absent, which is how a cleared member such as "lastLevelSave" reads as none.
bool Usable(const Json& v) { return json::IsValid(v) && !v.is_null(); }

// A stored level in progress the continue offer can use: an object naming its level.
bool IsLevelSave(const Json& v) {
    return v.is_object() && json::ToInt(json::Get(v, "bundle")) && json::ToInt(json::Get(v, "pack")) &&
           json::ToInt(json::Get(v, "level"));
}

// The date a saved daily puzzle in progress names; empty for a catalogue level.
std::string DailyDateOf(const Json& v) {
    if (!v.is_object()) return "";
    return json::ToString(json::Get(v, "daily")).value_or("");
}

// The endless puzzle a saved level in progress names, when it names one whole.
std::optional<endless::Mark> EndlessMarkOf(const Json& v) {
    // The mark is all or nothing: a missing part, a negative number or an empty text gives no
    // mark. IsEndlessSave still recognises such a broken save, so it is not mistaken for a
    // catalogue level.
    const Json& e = json::Get(v, "endless");
    if (!e.is_object()) return std::nullopt;
    const auto bundle = json::ToInt(json::Get(e, "bundle"));
    const auto index = json::ToInt64(json::Get(e, "index"));
    const auto text = json::ToString(json::Get(e, "text"));
    if (!bundle || *bundle < 0 || !index || *index < 0 || !text || text->empty()) return std::nullopt;
    return endless::Mark{*bundle, *index, *text};
}

// A saved level in progress of an endless puzzle (whole or not): never a catalogue level's.
bool IsEndlessSave(const Json& v) { return v.is_object() && Usable(json::Get(v, "endless")); }

// The seed of a bundle's sequence after `solved` puzzles, for a stored seed that cannot be
// used (bounded: a count that large has no better answer).
uint64_t SeedAfter(int bundle, int solved) {
    // Replays the sequence from its start: with 3 puzzles solved the start seed is advanced three
    // times, which is the seed CompleteEndless would have reached by then.
    uint64_t seed = endless::StartSeed(bundle);
    for (int i = 0; i < std::min(solved, 10000); ++i) seed = endless::NextSeed(seed);
    return seed;
}

// A day this far after the clock's today is taken for a clock that was wrong when it was
// stored, not for a day already played: it neither blocks the reward nor keeps the streak.
constexpr int64_t kClockErrorDays = 366;
}  // namespace

// Creating the instance loads nothing; the saved values appear once Init or LoadData has run.
Global& Global::Instance() {
    auto& g = InstanceSlot();
    if (!g) g = std::make_unique<Global>();
    return *g;
}

// The next call of Instance makes a new, unloaded object, so references taken before this are
// dangling.
void Global::Reset() { InstanceSlot().reset(); }

Global::Global() {
    static uint64_t made = 0;
    // Each instance gets its own number, so one made after a Reset can be told from the one before
    // it.
    m_generation = ++made;
    // The catalogue reads the selection from here without depending on the store.
    LevelDataManager::SetSelectionSource([] {
        // Looks the instance up at each call instead of capturing this, so the source keeps
        // working after a Reset has replaced the object.
        const Global& g = Global::Instance();
        return LevelDataManager::Selection{g.m_selBundle, g.m_selPack, g.m_selLevel};
    });
}
Global::~Global() = default;

void Global::SetCatalogue(std::shared_ptr<IProgressCatalogue> catalogue) { CatalogueSlot() = std::move(catalogue); }

void Global::SetSceneSwitcher(std::function<void(const std::string&)> switcher) { SceneSwitcher() = std::move(switcher); }

// Picks the first source there is: the catalogue that was set, then the bundles of a
// LevelDataManager when an engine is running, then an empty catalogue. The result is not null, so
// callers use it unchecked and test BundleCnt where an absent catalogue matters.
IProgressCatalogue* Global::Catalogue() const {
    if (auto& c = CatalogueSlot()) return c.get();
    if (engine::Engine* e = engine::Engine::Current())
        if (LevelDataManager* m = LevelDataManager::Exists() ? LevelDataManager::Instance() : e->FindObjectOfType<LevelDataManager>()) {
            // Rebuilt at every call to follow the manager's present bundles. The pointer returned
            // by the call before dies here, so a caller must not use one across anything that may
            // call Catalogue again.
            static std::unique_ptr<BundleListCatalogue> loaded;
            loaded = std::make_unique<BundleListCatalogue>(m->BundleInfos());
            return loaded.get();
        }
    static EmptyCatalogue empty;
    static bool warned = false;
    if (!warned) Log::Warning("[Global] no level catalogue: the pack counters stay empty");
    warned = true;
    return &empty;
}

void Global::SetSelBundle(int v) {
    m_selBundle = v;
    SaveData();
}

void Global::SetSelPack(int v) {
    m_selPack = v;
    SaveData();
}

void Global::SetSelLevel(int v) {
    m_selLevel = v;
    SaveData();
}

void Global::SetExperience(int v) {
    m_experience = v;
    SaveData();
}

void Global::SetTutorialDone(bool v) {
    m_tutorialDone = v;
    SaveData();
}

// The base goes first because the shown balance starts from the coins it reads. Values that had to
// be corrected are noted as bad, which makes LoadData keep a copy of the file before a later save
// overwrites them.
void Global::SyncJsonData() {
    DataBase::SyncJsonData();
    m_coinShown = m_coin;
    constexpr int kMax = std::numeric_limits<int>::max();
    // -1 stands for nothing selected; Counter answers null for it.
    m_selBundle = GetJsonIntInRange("buddle", -1, -1, kMax);
    m_selPack = GetJsonIntInRange("pack", -1, -1, kMax);
    m_selLevel = GetJsonIntInRange("level", -1, -1, kMax);
    m_experience = GetJsonIntInRange("experience", 0, 0, kMax);
    m_tutorialDone = GetJsonBoolDefault("tutorialDone", false);
    // Set back first, so that loading again does not keep the day of the previous load when the
    // file names none.
    m_dailyDay = -1;
    const std::string date = GetJsonStringDefault("dailyDate", "");
    if (!date.empty()) {
        if (auto d = daily::ParseDate(date)) m_dailyDay = daily::DayNumber(*d);
        else NoteBadValue("dailyDate");
    }
    m_dailyStreak = GetJsonIntInRange("dailyStreak", 0, 0, kMax);
    // A streak counts days up to the last solved one, so it is never longer than the days so far.
    // A value beyond that is brought into range and, like any unusable value, keeps the file aside.
    if (m_dailyDay < 0) {
        if (m_dailyStreak != 0) NoteBadValue("dailyStreak");
        m_dailyStreak = 0;
    } else if (m_dailyStreak > m_dailyDay + 1) {
        // With a last day numbered 9, days 0 to 9 allow a streak of at most 10. The minimum is
        // taken in 64 bits so the result fits the int.
        m_dailyStreak = static_cast<int>(std::min<int64_t>(m_dailyDay + 1, kMax));
        NoteBadValue("dailyStreak");
    }

    m_endless.clear();
    const Json& en = Member("endless");
    // The stored array is kept beside the parsed progress because SyncValData builds on it, and so
    // carries over members this code does not read.
    m_storedEndless = en.is_array() ? en : Json::array();
    if (Usable(en) && !en.is_array()) NoteBadValue("endless");
    for (size_t b = 0; b < m_storedEndless.size(); ++b) {
        const Json& e = m_storedEndless[b];
        // An empty slot is added even for a null entry, so that the position in m_endless remains
        // the bundle's number.
        auto& progress = m_endless.emplace_back();
        if (!Usable(e)) continue;
        const auto solved = json::ToInt(json::Get(e, "solved"));
        const auto seed = json::ToInt64(json::Get(e, "seed"));
        EndlessProgress p;
        p.solved = std::max(0, solved.value_or(0));
        const bool seedOk = seed && *seed >= 1 && static_cast<uint64_t>(*seed) <= endless::kSeedMask;
        // What can be read stays; what cannot starts the bundle's sequence again at its count.
        p.seed = seedOk ? static_cast<uint64_t>(*seed) : SeedAfter(static_cast<int>(b), p.solved);
        if (!e.is_object() || !solved || *solved < 0 || !seedOk) NoteBadValue("endless");
        progress = p;
    }

    const Json& draft = Member("makeDraft");
    // A null draft means there is none.
    m_makeDraft = draft.is_object() ? draft : Json();
    if (Usable(draft) && !draft.is_object()) NoteBadValue("makeDraft");
    const Json& mine = Member("myPuzzles");
    m_myPuzzles = mine.is_array() ? mine : Json::array();
    if (Usable(mine) && !mine.is_array()) NoteBadValue("myPuzzles");

    const Json& lv = Member("lvDatas");
    // The counters are kept as loaded: EnsureShaped may need them later, and SyncValData writes
    // back those the catalogue has no place for.
    m_storedLvDatas = lv.is_array() ? lv : Json::array();
    if (Usable(lv) && !lv.is_array()) NoteBadValue("lvDatas");
    m_listLevelComplete.clear();
    // With no bundles in the catalogue yet, nothing is judged here and the list stays empty for
    // EnsureShaped to fill.
    if (!ShapeCounters()) NoteBadValue("lvDatas");
}

// Rebuilds one counter per pack of the catalogue from the stored array and returns false when a
// stored value had to be corrected. For a pack of 20 levels a stored 23 becomes 20 and a stored -1
// becomes 0, both reported; an absent or null counter becomes 0 without a report.
bool Global::ShapeCounters() const {
    bool clean = true;
    m_listLevelComplete.clear();
    IProgressCatalogue* cat = Catalogue();
    const int bundles = cat->BundleCnt();
    for (int b = 0; b < bundles; ++b) {
        auto& counters = m_listLevelComplete.emplace_back();
        const Json& stored = json::Get(m_storedLvDatas, static_cast<size_t>(b));
        if (Usable(stored) && !stored.is_array()) clean = false;
        const int packs = cat->PackCnt(b);
        for (int p = 0; p < packs; ++p) {
            int c = 0;
            const Json& v = json::Get(stored, static_cast<size_t>(p));
            if (Usable(v)) {
                if (auto i = json::ToInt(v)) {
                    // A pack has no fewer than none and no more than all of its levels passed.
                    const int levels = std::max(0, cat->LevelCnt(b, p));
                    c = std::clamp(*i, 0, levels);
                    if (c != *i) clean = false;
                } else {
                    clean = false;
                }
            }
            counters.push_back(c);
        }
    }
    return clean;
}

// Shapes the counters once after a load. A list that is already filled ends the test before
// Catalogue is called, so once shaped, this leaves a caller's catalogue pointer valid.
void Global::EnsureShaped() const {
    // Loaded before the catalogue was there (a level started from the command line): the
    // counters take their shape as soon as it is, from the counters as they were loaded.
    if (m_listLevelComplete.empty() && m_isInit && Catalogue()->BundleCnt() > 0) ShapeCounters();
}

// Called by SaveData. EnsureShaped has to come before the counters are written, so that counts
// loaded without a catalogue are taken over first.
void Global::SyncValData() {
    DataBase::SyncValData();
    EnsureShaped();
    SetMember("buddle") = m_selBundle;
    SetMember("pack") = m_selPack;
    SetMember("level") = m_selLevel;
    SetMember("experience") = m_experience;
    Json all = Json::array();
    // Runs to the longer of the two lists. With 2 bundles in the catalogue and 3 in the save, the
    // third is copied as stored, so its progress is there again if the bundle returns.
    const size_t bundles = std::max(m_listLevelComplete.size(), m_storedLvDatas.size());
    for (size_t b = 0; b < bundles; ++b) {
        const Json& stored = json::Get(m_storedLvDatas, b);
        if (b >= m_listLevelComplete.size()) {
            all.push_back(stored);
            continue;
        }
        Json packs = Json::array();
        for (int c : m_listLevelComplete[b]) packs.push_back(c);
        // The same holds within a bundle: stored counters past the catalogue's last pack are
        // appended unchanged.
        if (stored.is_array())
            for (size_t p = m_listLevelComplete[b].size(); p < stored.size(); ++p) packs.push_back(stored[p]);
        all.push_back(std::move(packs));
    }
    SetMember("lvDatas") = std::move(all);
    SetMember("dailyDate") = m_dailyDay < 0 ? std::string() : daily::DateText(daily::DateOfDay(m_dailyDay));
    SetMember("dailyStreak") = m_dailyStreak;
    SetMember("tutorialDone") = m_tutorialDone;
    // Written once there is something to write: a save that never saw an endless puzzle keeps
    // its shape.
    if (!m_endless.empty() || Usable(Member("endless"))) {
        // Starts from the stored array and pads it with nulls, which load again as bundles without
        // progress.
        Json all = m_storedEndless;
        while (all.size() < m_endless.size()) all.push_back(nullptr);
        for (size_t b = 0; b < m_endless.size(); ++b) {
            if (!m_endless[b]) continue;
            // The stored object is extended, not replaced, so its other members survive the save.
            Json e = all[b].is_object() ? all[b] : Json::object();
            e["solved"] = m_endless[b]->solved;
            // Stored as a signed number because SyncJsonData reads it with ToInt64 and accepts 1
            // up to kSeedMask.
            e["seed"] = static_cast<int64_t>(m_endless[b]->seed);
            all[b] = std::move(e);
        }
        SetMember("endless") = std::move(all);
    }
    // The editor's keys, likewise only once the editor was used.
    if (!m_makeDraft.is_null() || Usable(Member("makeDraft"))) SetMember("makeDraft") = m_makeDraft;
    if (!m_myPuzzles.empty() || Usable(Member("myPuzzles"))) SetMember("myPuzzles") = m_myPuzzles;
}

// Anything but an object clears the draft. SyncValData then writes null over a draft the document
// still holds; without its second condition the old one would come back at the next load.
void Global::SetMakeDraft(Json draft) {
    m_makeDraft = draft.is_object() ? std::move(draft) : Json();
    SaveData();
}

void Global::SetMyPuzzles(Json list) {
    m_myPuzzles = list.is_array() ? std::move(list) : Json::array();
    SaveData();
}

// The balance stays within 0 and the int maximum: 10 coins and a delta of -30 leave 0.
void Global::AddCoin(int delta) { SetCoin(std::max(0, platform::SaturatingAdd(m_coin, delta))); }

// Changes and saves the balance without announcing it, so m_coinShown stays behind until ShowCoins
// plays the difference in or CatchUpShownCoins takes it over.
void Global::EarnCoin(int delta, const std::string& reward) {
    m_coin = std::max(0, platform::SaturatingAdd(m_coin, delta));
    NoteShown("paid " + reward + " " + std::to_string(delta));
    SaveData();
}

// Coins earned earlier are a reward against the balance the labels show.
void Global::ShowCoins() { AnnounceCoins(m_coinShown); }

// Takes a new change number and marks it as shown at once, which cancels landings still on their
// way: with changes 4 and 5 pending this one is 6, and both do nothing when they land. Listeners
// hear of it only if the shown balance really differed.
void Global::CatchUpShownCoins() {
    m_coinChangesShown = ++m_coinChanges;
    if (m_coinShown == m_coin) return;
    m_coinShown = m_coin;
    onCoinShown.Invoke(m_coin);
}

// Overrides the base's setter, so coins spent through UseCoin are announced as well.
void Global::SetCoin(int v) {
    // The balance is the truth at once, so a change made while an earlier one's coins are
    // still flying builds on it, and a kill during the effect loses nothing.
    const int previous = m_coin;
    m_coin = v;
    SaveData();
    AnnounceCoins(previous);
}

// Gives the change a number and offers its landing, the step that brings the shown balance up to
// date, to the listeners of CoinChanged. If no listener took the landing it runs here at once, so
// the labels do not wait for an effect nobody plays.
void Global::AnnounceCoins(int previous) {
    const int v = m_coin;
    const int change = ++m_coinChanges;
    // The landing may run after this object is gone, so it holds a weak pointer and tests it
    // before touching any member.
    std::weak_ptr<int> life = m_life;
    auto land = [this, life, change, v] {
        // Landings can arrive out of order. If change 5 (balance 80) lands before change 4
        // (balance 50), the later arrival of 4 is ignored and the labels do not fall back to 50.
        if (life.expired() || change <= m_coinChangesShown) return;
        m_coinChangesShown = change;
        m_coinShown = v;
        onCoinShown.Invoke(v);
    };
    CoinChange announced(v, land, previous);
    CoinChanged().Invoke(announced);
    if (auto unclaimed = announced.TakeLanding()) unclaimed();
}

engine::Event<CoinChange&>& Global::CoinChanged() {
    static engine::Event<CoinChange&> event;
    return event;
}

int* Global::Counter(int bundle, int pack) {
    return const_cast<int*>(static_cast<const Global*>(this)->Counter(bundle, pack));
}

// Null when the bundle or pack is outside the shaped counters, as with a selection of -1. The
// pointer leads into m_listLevelComplete and is good only until that list is rebuilt.
const int* Global::Counter(int bundle, int pack) const {
    EnsureShaped();
    if (bundle < 0 || bundle >= static_cast<int>(m_listLevelComplete.size())) return nullptr;
    auto& packs = m_listLevelComplete[static_cast<size_t>(bundle)];
    if (pack < 0 || pack >= static_cast<int>(packs.size())) return nullptr;
    return &packs[static_cast<size_t>(pack)];
}

// The counter is both the number of levels passed and the index of the level now open. At 3,
// levels 0 to 2 are passed; passing level 3 makes it 4 and returns true, while replaying level 1
// changes nothing and returns false.
bool Global::UnlockNextLevel() {
    int* c = Counter(m_selBundle, m_selPack);
    if (!c) {
        Log::Warning(platform::Format("[Global] UnlockNextLevel with no pack selected ({0}, {1})", m_selBundle, m_selPack));
        return false;
    }
    // Levels open one after another: only a pass of the pack's current level opens the next.
    // A replay, or a level reached some other way, leaves the counter as it is.
    if (m_selLevel != *c) return false;
    *c += 1;
    SaveData();
    return true;
}

// Judges a level of the selected pack by its counter: at 3, level 2 is passed, level 3 is in
// progress and level 4 is locked. Once all levels are passed the counter equals their count, and
// none is in progress.
Global::LevelState Global::GetSelLevelState(int level) {
    const int* c = Counter(m_selBundle, m_selPack);
    if (!c) {
        Log::Warning(platform::Format("[Global] GetSelLevelState with no pack selected ({0}, {1})", m_selBundle, m_selPack));
        return LevelState::Lock;
    }
    if (level == *c) return LevelState::Process;
    return level < *c ? LevelState::Pass : LevelState::Lock;
}

int Global::GetPackUnlockLevelCnt(int bundle, int pack) const {
    const int* c = Counter(bundle, pack);
    return c ? *c : 0;
}

int Global::GetBundleUnlockLevelCnt(int bundle) const {
    EnsureShaped();
    if (bundle < 0 || bundle >= static_cast<int>(m_listLevelComplete.size())) return 0;
    int sum = 0;
    for (int c : m_listLevelComplete[static_cast<size_t>(bundle)]) sum += c;
    return sum;
}

int Global::GetBundleFinishPackCnt(int bundle) {
    // Must come before Catalogue is called below: shaping may call it too and replace the object
    // that cat points to.
    EnsureShaped();
    if (bundle < 0 || bundle >= static_cast<int>(m_listLevelComplete.size())) return 0;
    IProgressCatalogue* cat = Catalogue();
    auto& packs = m_listLevelComplete[static_cast<size_t>(bundle)];
    int finished = 0;
    for (size_t p = 0; p < packs.size(); ++p)
        if (packs[p] >= cat->LevelCnt(bundle, static_cast<int>(p))) ++finished;
    return finished;
}

int Global::GetCompleteLevelsCnt() const {
    EnsureShaped();
    int sum = 0;
    for (size_t b = 0; b < m_listLevelComplete.size(); ++b) sum += GetBundleUnlockLevelCnt(static_cast<int>(b));
    return sum;
}

UserLevelInfo Global::GetUserLevelInfo() const { return LevelInfoOf(m_experience); }

// Five points make a level, counted from 1: 12 points give level 3 with 2 of 5 points towards the
// next, and 10 points give level 3 with 0. CompleteLevel takes that 0 as the sign to pay the gift.
UserLevelInfo Global::LevelInfoOf(int experience) {
    UserLevelInfo info;
    info.Level = experience / 5 + 1;
    info.Experience = experience % 5;
    info.NextLevelExp = 5;
    return info;
}

// Goes to the first level of the next pack in the same bundle, or to the main scene after the last
// pack, leaving the selection as it was. The selection is changed before the switch, so the new
// scene finds it in place.
void Global::CheckToNextPackLevel() {
    const int packs = Catalogue()->PackCnt(m_selBundle);
    std::string scene = "Main";
    if (m_selPack + 1 < packs) {
        SetSelPack(m_selPack + 1);
        SetSelLevel(0);
        scene = "Game";
    }
    SwitchTo(scene);
}

// The first way available is used alone: the switcher that was set, then the listeners of
// SceneWanted, then the engine itself. With none of them the call does nothing.
void Global::SwitchTo(const std::string& scene) {
    if (auto& s = SceneSwitcher()) {
        s(scene);
    } else if (SceneWanted().Count() > 0) {
        SceneWanted().Invoke(scene);
    } else if (auto* e = engine::Engine::Current()) {
        e->LoadScene(scene);
    }
}

engine::Event<const std::string&>& Global::SceneWanted() {
    static engine::Event<const std::string&> event;
    return event;
}

std::string Global::GetCurLevelStr() const { return platform::Format("{0}_{1}_{2}", m_selBundle, m_selPack, m_selLevel); }

int64_t Global::Today() { return daily::DayNumber(platform::Clock::DateOf(platform::Clock::NowTicks())); }

// Also true for days before the last one solved, so setting the clock back does not open the
// reward again. With day 1000 stored, 1000 and 990 are done and 1001 is not; on day 600 the stored
// day lies 400 days ahead, beyond kClockErrorDays, and is disregarded.
bool Global::DailyDone(int64_t today) const {
    return m_dailyDay >= 0 && today <= m_dailyDay && m_dailyDay - today <= kClockErrorDays;
}

// The streak still stands on the day after the last solved one, since that day's puzzle can yet
// continue it: solved on day 1000, it shows on 1001 and reads 0 from 1002.
int Global::DailyStreak(int64_t today) const {
    if (m_dailyDay < 0 || today > m_dailyDay + 1 || m_dailyDay - today > kClockErrorDays) return 0;
    return m_dailyStreak;
}

int Global::CompleteDaily(int64_t today, int coins) {
    if (DailyDone(today)) {
        if (today < m_dailyDay)
            Log::Warning(platform::Format("[Global] the clock stands before the last daily puzzle solved ({0}): no reward",
                                          daily::DateText(daily::DateOfDay(m_dailyDay))));
        return 0;
    }
    // Worked out before m_dailyDay is overwritten, as it compares the two days. A streak of 4
    // ending on day 1000 becomes 5 on day 1001 and starts again at 1 on day 1003.
    m_dailyStreak = m_dailyDay >= 0 && today == m_dailyDay + 1 ? platform::SaturatingAdd(m_dailyStreak, 1) : 1;
    m_dailyDay = today;
    // A negative amount pays nothing, but the day and the streak are still saved.
    const int paid = std::max(0, coins);
    // One write: the day, the streak and the balance reach the file together; the result
    // panel plays the coins in.
    if (paid > 0) EarnCoin(paid, "daily:" + daily::DateText(daily::DateOfDay(today)));
    else SaveData();
    return paid;
}

// A bundle without progress reads as none solved, at the start of its sequence. A negative bundle
// gets seed 0, which lies outside the range accepted from a file.
Global::EndlessProgress Global::EndlessOf(int bundle) const {
    if (bundle >= 0 && static_cast<size_t>(bundle) < m_endless.size() && m_endless[static_cast<size_t>(bundle)])
        return *m_endless[static_cast<size_t>(bundle)];
    return {0, bundle >= 0 ? endless::StartSeed(bundle) : 0};
}

int Global::EndlessSolved(int bundle) const { return EndlessOf(bundle).solved; }

uint64_t Global::EndlessSeed(int bundle) const { return EndlessOf(bundle).seed; }

bool Global::EndlessUnlocked(int bundle) const {
    if (bundle < 0) return false;
    // A bundle with an endless puzzle solved stays unlocked, even if the catalogue has since
    // gained levels or lacks the bundle.
    if (EndlessSolved(bundle) > 0) return true;
    IProgressCatalogue* cat = Catalogue();
    if (bundle >= cat->BundleCnt()) return false;
    const int packs = cat->PackCnt(bundle);
    if (packs <= 0) return false;
    // Read before GetPackUnlockLevelCnt is called, because that may shape the counters and replace
    // the object behind cat. A last pack without levels does not unlock anything.
    const int levels = cat->LevelCnt(bundle, packs - 1);
    return levels > 0 && GetPackUnlockLevelCnt(bundle, packs - 1) >= levels;
}

bool Global::CompleteEndless(int bundle, int64_t index) {
    if (bundle < 0) return false;
    const EndlessProgress now = EndlessOf(bundle);
    // Only the next puzzle moves the count: a result shown again, or of a puzzle solved
    // already, pays its point but no second step of the sequence.
    if (index != now.solved) {
        Log::Warning(platform::Format("[Global] endless puzzle {0} of bundle {1} is not the next one ({2}); the count stays",
                                      std::to_string(index), bundle, now.solved));
        return false;
    }
    // Bundles skipped by the growth get empty slots, not a count of 0, so SyncValData leaves their
    // stored entries alone.
    if (m_endless.size() <= static_cast<size_t>(bundle)) m_endless.resize(static_cast<size_t>(bundle) + 1);
    // The count and the seed move together, as the seed belongs to the puzzle whose index equals
    // the count.
    m_endless[static_cast<size_t>(bundle)] = EndlessProgress{platform::SaturatingAdd(now.solved, 1), endless::NextSeed(now.seed)};
    SaveData();
    return true;
}

std::optional<endless::Mark> Global::LastLevelEndless() const {
    const Json& v = Member("lastLevelSave");
    if (!Usable(v) || !IsLevelSave(v)) return std::nullopt;
    return EndlessMarkOf(v);
}

// Gives the saved level only when it is this very puzzle, so another bundle's or an earlier
// puzzle's state is not restored into it.
std::optional<Json> Global::GetEndlessLevelSaveData(int bundle, int64_t index) const {
    const auto mark = LastLevelEndless();
    if (!mark || mark->bundle != bundle || mark->index != index) return std::nullopt;
    return Member("lastLevelSave");
}

// Drops an endless save that cannot be continued. With 7 puzzles solved, a save of puzzle 7 stays
// and one of puzzle 6 goes. Without a catalogue the bundle's existence is not judged, but the
// index still is.
bool Global::DropStaleEndless() {
    const Json& v = Member("lastLevelSave");
    if (!Usable(v) || !IsEndlessSave(v)) return false;
    const auto mark = EndlessMarkOf(v);
    std::string why;
    IProgressCatalogue* cat = Catalogue();
    if (!mark) why = "does not name its endless puzzle";
    else if (cat->BundleCnt() > 0 && mark->bundle >= cat->BundleCnt())
        why = platform::Format("names bundle {0}, which the catalogue lacks", mark->bundle);
    else if (mark->index != EndlessSolved(mark->bundle))
        why = platform::Format("is endless puzzle {0} of bundle {1}, not the next one", std::to_string(mark->index), mark->bundle);
    if (why.empty()) return false;
    Log::Warning("[Global] the saved endless puzzle in progress " + why + "; it is dropped");
    ClearLastLevelData();
    return true;
}

// Books a finished level and returns what the result panel needs. An endless puzzle takes
// precedence over a daily date, and with neither the selected catalogue level counts.
LevelResult Global::CompleteLevel(const std::string& dailyDate, const endless::Mark* endlessPuzzle) {
    // The saves asked for below become one write when this goes out of scope, or when an enclosing
    // batch ends, so the cleared level and its rewards reach the file together.
    Batch batch(*this);
    LevelResult r;
    r.daily = dailyDate;
    // Taken before UnlockNextLevel can raise a counter.
    r.passedBefore = GetCompleteLevelsCnt();
    ClearLastLevelData();
    if (endlessPuzzle) {
        CompleteEndless(endlessPuzzle->bundle, endlessPuzzle->index);
        r.endlessBundle = endlessPuzzle->bundle;
        r.endlessSolved = EndlessSolved(endlessPuzzle->bundle);
    } else if (dailyDate.empty()) {
        r.firstPass = UnlockNextLevel();
    } else if (const auto date = daily::ParseDate(dailyDate)) {
        const int64_t day = daily::DayNumber(*date);
        r.dailyCoins = CompleteDaily(day, daily::PlanFor(day).coins);
    } else {
        // Such a level earns no daily coins and leaves the streak alone, but still gets its
        // experience point below.
        Log::Error("[Global] the daily puzzle's date " + dailyDate + " does not read as a date");
    }
    // A level passed, whichever: the first level's lesson is never shown again.
    if (!m_tutorialDone) SetTutorialDone(true);
    // Every completion, first pass or replay, earns the point; every fifth opens the box.
    r.experienceBefore = m_experience;
    SetExperience(platform::SaturatingAdd(m_experience, 1));
    r.experienceAfter = m_experience;
    NoteShown("paid solve:" +
              (endlessPuzzle       ? "endless_" + std::to_string(endlessPuzzle->bundle) + "_" + std::to_string(endlessPuzzle->index)
               : dailyDate.empty() ? GetCurLevelStr()
                                   : "daily_" + dailyDate) +
              " 0");
    // The first test matters at the int maximum, where the sum saturates and nothing was gained.
    // Otherwise going from 9 to 10 leaves 0 points in the new level and pays CoinAdd, while 10 to
    // 11 pays no gift.
    if (r.experienceAfter != r.experienceBefore && GetUserLevelInfo().Experience == 0) {
        r.giftCoins = CoinAdd;
        EarnCoin(r.giftCoins, "gift:" + std::to_string(r.experienceAfter));
    }
    return r;
}

// True for daily and endless puzzles too, as long as the save names a bundle, pack and level.
bool Global::HasLastLevelSaveData() const {
    const Json& v = Member("lastLevelSave");
    if (!Usable(v)) return false;
    if (IsLevelSave(v)) return true;
    Log::Warning("[Global] the saved level in progress does not name its level; it is not offered");
    return false;
}

// Judges catalogue levels alone; daily and endless saves have their own checks in
// DropLastDailyOfAnotherDay and DropStaleEndless.
bool Global::DropLastLevelNotInCatalogue() {
    const Json& v = Member("lastLevelSave");
    if (!Usable(v) || !IsLevelSave(v) || !DailyDateOf(v).empty() || IsEndlessSave(v)) return false;
    IProgressCatalogue* cat = Catalogue();
    // Without a catalogue there is nothing to judge by; the save stays for a later run.
    if (cat->BundleCnt() <= 0) return false;
    // The values can be dereferenced untested because IsLevelSave above found all three to be
    // integers.
    const int b = *json::ToInt(json::Get(v, "bundle")), p = *json::ToInt(json::Get(v, "pack")),
              l = *json::ToInt(json::Get(v, "level"));
    if (b >= 0 && b < cat->BundleCnt() && p >= 0 && p < cat->PackCnt(b) && l >= 0 && l < cat->LevelCnt(b, p)) return false;
    Log::Warning(platform::Format("[Global] the saved level in progress names level {0}, which the catalogue lacks; it is dropped",
                                  platform::Format("{0}_{1}_{2}", b, p, l)));
    ClearLastLevelData();
    return true;
}

std::optional<Json> Global::GetLastLevelSaveData() const {
    if (!HasLastLevelSaveData()) return std::nullopt;
    return Member("lastLevelSave");
}

// Daily and endless saves are turned away even when their numbers match, so their state is not
// restored into the catalogue level.
std::optional<Json> Global::GetLastLevelSaveData(int bundle, int pack, int level) const {
    const Json& v = Member("lastLevelSave");
    if (!Usable(v) || !IsLevelSave(v) || !DailyDateOf(v).empty() || IsEndlessSave(v)) return std::nullopt;
    if (json::ToInt(json::Get(v, "bundle")) != bundle || json::ToInt(json::Get(v, "pack")) != pack ||
        json::ToInt(json::Get(v, "level")) != level)
        return std::nullopt;
    return v;
}

std::optional<Json> Global::GetDailyLevelSaveData(const std::string& date) const {
    const Json& v = Member("lastLevelSave");
    // An empty date is refused first, since DailyDateOf also gives an empty text for a catalogue
    // level and the two would match.
    if (date.empty() || !Usable(v) || !IsLevelSave(v) || DailyDateOf(v) != date) return std::nullopt;
    return v;
}

std::string Global::LastLevelDailyDate() const {
    const Json& v = Member("lastLevelSave");
    return Usable(v) && IsLevelSave(v) ? DailyDateOf(v) : "";
}

// A date that cannot be read is dropped as well, since it cannot be shown to be today's. Returns
// false when no daily puzzle is in progress.
bool Global::DropLastDailyOfAnotherDay(int64_t today) {
    const std::string date = LastLevelDailyDate();
    if (date.empty()) return false;
    const auto d = daily::ParseDate(date);
    if (d && daily::DayNumber(*d) == today) return false;
    Log::Warning("[Global] the daily puzzle in progress is of " + date + ", not of today; it is dropped");
    ClearLastLevelData();
    return true;
}

// Goes straight into the document; SyncValData does not touch this key, so the value stays until
// the next call here or the next load.
void Global::SaveLastLevelData(const Json& data) {
    SetMember("lastLevelSave") = data;
    SaveData();
}

// Stores null and keeps the member, which the readers above take for no level in progress.
void Global::ClearLastLevelData() { SaveLastLevelData(nullptr); }
