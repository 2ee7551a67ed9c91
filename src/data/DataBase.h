// The store base: owns the one save file ("dummy.json" in the persistent data directory),
// mirrors its general keys (sound, coins, sign-in, language, notice, rating) into fields and
// writes the whole document back after every change.
//
// Saving is crash-safe: the new text goes to a temporary file that is renamed over the save,
// and the previous good file is kept as "dummy.json.bak". A file that cannot be read as a JSON
// object, or that holds a wrong-typed value under a known key, is kept aside as
// "dummy.json.corrupt-<ticks>" before defaults are used, so nothing the player earned is lost
// silently. A failed write is logged; the state stays in memory and the next save retries; the
// first failure of a run tells the player, once, that progress is not being kept.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "platform/Json.h"

namespace Tovrel {

// The tips the store asks for when it refuses something; a screen gives the words.
enum class StoreTip {
    NotEnoughCoins,  // UseCoin: the balance is short
};

// What the store has to tell the player. The store shows nothing itself: it announces, and a
// screen shows each notice in the player's language.
enum class StoreNotice {
    SaveUnreadable,     // the save could not be read: a copy was kept and the game started afresh
    SaveFailedNoSpace,  // a save failed: the disk is full
    SaveFailedNoAccess, // a save failed: the folder may not be written (read-only, permissions)
    SaveFailed,         // a save failed for another reason
    AnotherGameOpen,    // another game holds the data folder: this one plays without saving
};

class DataBase {
public:
    DataBase() = default;
    virtual ~DataBase() = default;
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Loads the file once per run.
    void Init();
    void LoadData();
    // Copies the fields into the document and writes it; false when the write failed. Inside
    // a Batch the write waits for the batch's end (and this returns true).
    bool SaveData();

    // Misleading name kept: "Mutex" means muted (sound off), nothing to do with locking.
    bool Mutex() const { return m_isMutex; }
    void SetMutex(bool v);
    virtual int Coin() const { return m_coin; }
    virtual void SetCoin(int v);
    int64_t LastSignTime() const { return m_lastSignTime; }
    void SetLastSignTime(int64_t v);
    int SignCnt() const { return m_signCnt; }
    void SetSignCnt(int v);
    const std::string& Lang() const { return m_lang; }
    void SetLang(const std::string& v);
    bool Notice() const { return m_isNotice; }
    void SetNotice(bool v);
    bool Review() const { return m_isReview; }
    void SetReview(bool v);

    // Spends coins; asks for the not-enough-coins tip (TipWanted) and returns false when the
    // balance is short.
    bool UseCoin(int coin);
    // True when the last sign-in fell on today's local calendar date.
    bool HasSignIn() const;

    bool isInit() const { return m_isInit; }
    const platform::Json& jsonNode() const { return m_jsonNode; }

    // Coins of one standard reward.
    const int CoinAdd = 25;
    // Set by the main screen during the first start-up of a run.
    bool IsLogin = false;

    // Where player-facing tips go (tests); without a presenter, to the listeners of TipShown.
    static void SetTipPresenter(std::function<void(const std::string&)> presenter);
    // Announces words to show as a tip; false when no one could show them (they were only logged).
    static bool ShowTip(const std::string& tip);
    // Raised by ShowTip with the words; a listener that put them on screen sets the flag. The
    // screens listen (screens/StoreNotices.cpp): the store never reaches the panel manager.
    static engine::Event<const std::string&, bool&>& TipShown();
    // Raised with a tip of the store's own (UseCoin's); the screens choose its words.
    static engine::Event<StoreTip>& TipWanted();

    // Changes made while one lives reach the file in one write, when the outermost ends: what
    // earned a reward and the reward itself are on disk together or not at all. Nested
    // batches join the outer one.
    class Batch {
    public:
        explicit Batch(DataBase& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        DataBase& m_store;
    };

    // A line in the write journal (when one is kept) telling what the player was just shown
    // or paid, so a crash test can tell whether it was on disk by then.
    static void NoteShown(const std::string& claim);

    // While one lives, saves write nothing (a restart that plays a killed process).
    class WriteBlock {
    public:
        WriteBlock();
        ~WriteBlock();
        WriteBlock(const WriteBlock&) = delete;
        WriteBlock& operator=(const WriteBlock&) = delete;
    };

    // Raised when a notice for the player is waiting; the screen that shows notices takes
    // them with TakeNotices. Each kind is announced at most once a run.
    static engine::Event<>& Noticed();
    std::vector<StoreNotice> TakeNotices() { return std::exchange(m_notices, {}); }
    // No save file is read beyond this size: a real one is a few kilobytes, and a huge one
    // would cost its size many times over in memory at every start.
    static constexpr uintmax_t kMaxSaveBytes = 4u << 20;
    // Nor one of more values than this (a real one holds a few hundred): within the size bound
    // a file of two million numbers would still take a hundred megabytes and more.
    static constexpr size_t kMaxSaveValues = 100'000;

    static std::string SavePath();
    static std::string BackupPath();
    // Steps of the daily sign-in cycle; the stored count of steps taken lies in 0 .. kSignSteps - 1.
    static constexpr int kSignSteps = 7;
    // The save file's format, written as "saveVersion" with every save (docs/SAVE.md); 1 since
    // 0.2.0. Nothing reads it yet: a file without it is a 0.1.0 file and loads the same way.
    static constexpr int kSaveVersion = 1;

protected:
    // Document to fields; an override calls the base first, then reads its own keys.
    virtual void SyncJsonData();
    // Fields to document; an override calls the base first, then writes its own keys.
    virtual void SyncValData();

    int GetJsonIntDefault(const std::string& key, int def);
    int64_t GetJsonLongDefault(const std::string& key, int64_t def);
    std::string GetJsonStringDefault(const std::string& key, const std::string& def);
    bool GetJsonBoolDefault(const std::string& key, bool def);
    // An integer brought into [lo, hi]: a value outside counts as unusable (the file is kept
    // aside) and reads as the nearest end of the range.
    int GetJsonIntInRange(const std::string& key, int def, int lo, int hi);
    // Records a known key whose stored value could not be used (the file is then kept aside).
    void NoteBadValue(const std::string& key);
    void Announce(StoreNotice n);
    // A top-level member of the document, found through an index (the document keeps its
    // members in file order and would look each key up member by member); the invalid value
    // when absent.
    const platform::Json& Member(const std::string& key) const;
    // The member to assign, appended at the end when new.
    platform::Json& SetMember(const std::string& key);

    bool m_isInit = false;
    bool m_saveFailTold = false;  // the player has been told a save failed
    platform::Json m_jsonNode = platform::Json::object();
    bool m_isMutex = false;
    bool m_isNotice = true;
    bool m_isReview = false;
    int m_coin = 0;
    int64_t m_lastSignTime = 0;
    int m_signCnt = 0;
    std::string m_lang;

private:
    // Reads one candidate file; false (with the file kept aside) when it is not a JSON object.
    bool TryLoad(const std::string& path, platform::Json& out);
    // Keeps the file under a new name beside it, unless a kept copy already holds the same
    // text; at most kMaxKeptAside copies stay, the oldest removed first.
    void KeepAside(const std::string& path, bool move);
    static constexpr size_t kMaxKeptAside = 5;

    std::vector<std::string> m_badKeys;
    void RemoveStaleTemporaries();
    bool m_duplicateKeys = false;
    bool m_backupFolderTold = false;
    std::vector<StoreNotice> m_notices;
    std::vector<StoreNotice> m_announced;
    mutable platform::json::KeyIndex m_index;
    int m_batchDepth = 0;
    bool m_batchDirty = false;  // a save was asked for inside the open batch
};

}  // namespace Tovrel
