// The game's single store object: the save file (through DataBase) plus the rules of
// progression — the selected bundle, pack and level, one counter of passed levels per pack
// shaped by the catalogue, experience and the player level, the coin balance as the player
// sees it change, and the saved level in progress ("lastLevelSave").
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataBase.h"
#include "data/ProgressCatalogue.h"
#include "engine/Components.h"
#include "engine/Event.h"
#include "platform/Json.h"
#include "rules/EndlessPuzzle.h"

class UserLevelInfo {
public:
    int Level = 1;         // the player level, from 1
    int Experience = 0;    // points within the current player level
    int NextLevelExp = 5;  // points needed for the next one
    float ExpPercent() const { return static_cast<float>(Experience) / static_cast<float>(NextLevelExp); }
};

// One change of the balance, as the store announces it to the services that show it. A
// listener that shows the coins arriving takes the landing and calls it when they land; when
// no listener takes it, the shown balance follows as soon as every listener has run.
class CoinChange {
public:
    explicit CoinChange(int balance, std::function<void()> land, int previous = 0)
        : m_balance(balance), m_previous(previous), m_land(std::move(land)) {}
    int Balance() const { return m_balance; }
    // A spend (a hint) is heard differently from a reward.
    bool IsSpend() const { return m_balance < m_previous; }
    // The landing, handed to one listener only; empty for every later caller.
    std::function<void()> TakeLanding() { return std::exchange(m_land, nullptr); }

private:
    int m_balance;
    int m_previous;
    std::function<void()> m_land;
};

// What one completion earned. The store records all of it in one write when the last piece
// lands; the result panel then only shows it.
struct LevelResult {
    bool firstPass = false;    // the pack counter rose (never for a replay or a daily puzzle)
    int passedBefore = 0;      // levels passed over all bundles before this completion
    int experienceBefore = 0;  // the experience before and after this completion's point
    int experienceAfter = 0;
    int giftCoins = 0;         // the gift box's coins when the point completed a player level
    std::string daily;         // the daily puzzle's date; empty for a level of the packs
    int dailyCoins = 0;        // what the daily puzzle paid (0 for a replay of the day)
    int endlessBundle = -1;    // the endless puzzle's bundle; -1 for any other level
    int endlessSolved = 0;     // its bundle's endless puzzles solved, this one counted
};

class Global : public Tovrel::DataBase {
public:
    enum class LevelState { Pass = 0, Process = 1, Lock = 2 };

    // Made on first access; loading is Init.
    static Global& Instance();
    // Drops the store without saving, as ending the process would (tests, the harness's restart).
    static void Reset();

    Global();
    // Which store this is, counted from the first of the process: a restart makes a new one
    // (possibly at the same address), so whoever reads it once can tell.
    uint64_t Generation() const { return m_generation; }
    ~Global() override;

    // The catalogue the pack counters follow; read when the file is loaded. Without one the
    // store uses the level catalogue component (LevelDataManager).
    static void SetCatalogue(std::shared_ptr<IProgressCatalogue> catalogue);
    // How scene switches are made (tests); without one, the listeners of SceneWanted, or the engine.
    static void SetSceneSwitcher(std::function<void(const std::string&)> switcher);
    // Switches scenes the way set above.
    static void SwitchTo(const std::string& scene);
    // Raised with the scene the store wants next (CheckToNextPackLevel); the screens switch to
    // it through the panel manager (screens/StoreNotices.cpp).
    static engine::Event<const std::string&>& SceneWanted();

    int SelBundle() const { return m_selBundle; }
    void SetSelBundle(int v);
    int SelPack() const { return m_selPack; }
    void SetSelPack(int v);
    int SelLevel() const { return m_selLevel; }
    void SetSelLevel(int v);

    // The balance: every change builds on the earlier ones and reaches the file at once.
    int Coin() const override { return m_coin; }
    // Plays "claimcoin" and the coin effect; the shown balance follows when the coins land.
    void SetCoin(int v) override;
    // The balance the coin labels show: it catches up when the coin effect completes.
    int CoinShown() const { return m_coinShown; }
    // Raised with the shown balance when the coins of a change land.
    engine::Event<int> onCoinShown;
    // Raised by every SetCoin, in the order listeners subscribed (the sound, then the coin
    // effect). It belongs to the class, not to one store: the services that listen live
    // across a restart, which makes a new store.
    static engine::Event<CoinChange&>& CoinChanged();
    // A reward or a cost: the balance moves by delta, held within 0 .. the largest int.
    void AddCoin(int delta);
    // Coins earned now and shown later: the balance moves and reaches the file at once (in the
    // write of what earned them, inside a Batch), but nothing plays and the shown balance
    // stays; ShowCoins then plays them in. `reward` names the reward for the write journal.
    void EarnCoin(int delta, const std::string& reward);
    // Plays "claimcoin" and the coin effect for coins already in the balance; the shown
    // balance catches up with it when they land.
    void ShowCoins();
    // The shown balance catches up at once, without the effect (coins earned whose panel
    // closed some other way than by collecting).
    void CatchUpShownCoins();

    int Experience() const { return m_experience; }
    void SetExperience(int v);
    // The first level's lesson is over: set by the first pass of any level ("tutorialDone").
    bool TutorialDone() const { return m_tutorialDone; }
    void SetTutorialDone(bool v);

    bool UnlockNextLevel();
    // The completion of the selected level (or of the daily puzzle of `dailyDate`): the level
    // in progress dropped, the pass, the first level's lesson done, the experience point, the
    // gift of every fifth point and the daily puzzle's day, streak and reward, in one write.
    // An endless puzzle (endlessPuzzle) moves its bundle's sequence on instead of a pack
    // counter, in the same write.
    LevelResult CompleteLevel(const std::string& dailyDate = "", const endless::Mark* endlessPuzzle = nullptr);
    LevelState GetSelLevelState(int level);
    int GetPackUnlockLevelCnt(int bundle, int pack) const;
    int GetBundleUnlockLevelCnt(int bundle) const;
    int GetBundleFinishPackCnt(int bundle);
    int GetCompleteLevelsCnt() const;
    UserLevelInfo GetUserLevelInfo() const;
    // The player level summary of that much experience.
    static UserLevelInfo LevelInfoOf(int experience);
    void CheckToNextPackLevel();
    std::string GetCurLevelStr() const;

    // The daily puzzle. Days are day numbers of the local calendar (daily::DayNumber).
    // Today's day number by the local clock.
    static int64_t Today();
    // True when the puzzle of day `today` pays nothing more: it was solved that day, or the
    // clock stands before the last solved day (a clock turned back earns no second reward).
    bool DailyDone(int64_t today) const;
    // The streak to show on day `today`: consecutive days solved up to today or yesterday;
    // 0 once a day was missed.
    int DailyStreak(int64_t today) const;
    // Records a solve of the puzzle of day `today` and pays `coins` for the first one of the
    // day; the coins paid (0 for a replay). The streak grows by one after yesterday's solve
    // and starts again at 1 after a missed day.
    int CompleteDaily(int64_t today, int coins);
    // The last day whose puzzle was solved, -1 when none was.
    int64_t DailyLastDay() const { return m_dailyDay; }

    // Endless puzzles, per bundle ("endless": one {"solved", "seed"} object per bundle index;
    // members it does not know are kept). How many of the bundle's were solved, and the seed
    // of its next one (the start of its sequence while none was).
    int EndlessSolved(int bundle) const;
    uint64_t EndlessSeed(int bundle) const;
    // The bundle's endless puzzles are open: its last pack is done, or one was solved already.
    bool EndlessUnlocked(int bundle) const;
    // Records the solve of the bundle's endless puzzle `index`: only the next one counts (true);
    // the count grows by one and the seed moves on, in one write. Any other is logged (false).
    bool CompleteEndless(int bundle, int64_t index);
    // The endless puzzle saved in progress, if that is what is saved.
    std::optional<endless::Mark> LastLevelEndless() const;
    // The saved level in progress of exactly that endless puzzle.
    std::optional<platform::Json> GetEndlessLevelSaveData(int bundle, int64_t index) const;
    // Drops a saved endless puzzle in progress that is not the bundle's next one any more, names
    // a bundle the catalogue lacks or does not read (logged); true when it did.
    bool DropStaleEndless();

    // The puzzle editor's keys, kept as the document holds them and read by the editor, which
    // checks every entry: "makeDraft", the unfinished puzzle (an object, null for none), and
    // "myPuzzles", the puzzles made (an array). Each setter writes the save.
    const platform::Json& MakeDraft() const { return m_makeDraft; }
    void SetMakeDraft(platform::Json draft);
    const platform::Json& MyPuzzles() const { return m_myPuzzles; }
    void SetMyPuzzles(platform::Json list);

    bool HasLastLevelSaveData() const;
    // Drops a saved level in progress that names a level the catalogue lacks (logged), so
    // nothing offers to continue it; true when it did.
    bool DropLastLevelNotInCatalogue();
    std::optional<platform::Json> GetLastLevelSaveData() const;
    // The saved level in progress of exactly this catalogue level (never a daily puzzle's).
    std::optional<platform::Json> GetLastLevelSaveData(int bundle, int pack, int level) const;
    // The saved daily puzzle in progress of that date ("2026-12-23"), if that is what is saved.
    std::optional<platform::Json> GetDailyLevelSaveData(const std::string& date) const;
    // The date of the daily puzzle saved in progress; empty when the saved level is none.
    std::string LastLevelDailyDate() const;
    // Drops a saved daily puzzle in progress of another day than `today` (logged): the day's
    // puzzle has changed since; true when it did.
    bool DropLastDailyOfAnotherDay(int64_t today);
    void SaveLastLevelData(const platform::Json& data);
    void ClearLastLevelData();

    const std::vector<std::vector<int>>& listLevelComplete() const {
        EnsureShaped();
        return m_listLevelComplete;
    }

    // Price of one hint.
    const int HintCoin = 50;
    // Set when the player leaves the game screen with its back button.
    bool IsGameBack = false;
    // Set to open the main screen on the selected bundle's packs (the next bundle's, after a
    // bundle is complete).
    bool OpenPackView = false;
    // With IsGameBack: back to the bundle's pack list (from an endless puzzle), not a level list.
    bool IsGameBackToPacks = false;
    // One picture per bundle, handed over by the main screen.
    std::vector<engine::SpritePtr> BundleTypes;

    // The selection; screens that change several fields at once may set these and call SaveData.
    int m_selBundle = -1;
    int m_selPack = -1;
    int m_selLevel = -1;

protected:
    void SyncJsonData() override;
    void SyncValData() override;

private:
    IProgressCatalogue* Catalogue() const;
    // Builds the counters from the catalogue and the loaded "lvDatas"; false when some
    // stored counter was unusable.
    bool ShapeCounters() const;
    void EnsureShaped() const;
    int* Counter(int bundle, int pack);
    const int* Counter(int bundle, int pack) const;

    mutable std::vector<std::vector<int>> m_listLevelComplete;
    // "lvDatas" as loaded: counters of bundles or packs the catalogue lacks are written back
    // unchanged, so a pack file that failed to load costs no progress.
    platform::Json m_storedLvDatas;
    int m_experience = 0;
    // "dailyDate" as a day number (-1: never solved) and "dailyStreak".
    int64_t m_dailyDay = -1;
    int m_dailyStreak = 0;
    // "endless" as loaded (written back with the counts of m_endless over it) and the counts.
    struct EndlessProgress {
        int solved = 0;
        uint64_t seed = 0;
    };
    platform::Json m_storedEndless;
    uint64_t m_generation = 0;
    platform::Json m_makeDraft;
    platform::Json m_myPuzzles = platform::Json::array();
    std::vector<std::optional<EndlessProgress>> m_endless;
    EndlessProgress EndlessOf(int bundle) const;
    bool m_tutorialDone = false;
    int m_coinShown = 0;
    int m_coinChanges = 0;
    int m_coinChangesShown = 0;
    // Announces the balance as it stands now, a change from `previous`: the sound, the
    // effect, the landing.
    void AnnounceCoins(int previous);
    // Lets a coin effect that outlives the store (a reset) finish without touching it.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
