#include "data/DataBase.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace Tovrel {

namespace json = platform::json;
using platform::Files;
using platform::Json;
using platform::Log;

namespace {
// The function-local static is built on first use, so a presenter can be set from any start-up
// code without depending on initialization order.
std::function<void(const std::string&)>& TipPresenter() {
    static std::function<void(const std::string&)> p;
    return p;
}
// Separates a key that is absent or null, which quietly gives the default, from one that holds the
// wrong type, which the getters also note as bad.
bool Usable(const Json& v) { return json::IsValid(v) && !v.is_null(); }
// A count and not a flag, so blocks can nest: with two alive, the end of one leaves 1 and saving
// stays off.
int g_writeBlocks = 0;
}  // namespace

DataBase::Batch::Batch(DataBase& store) : m_store(store) { ++m_store.m_batchDepth; }
DataBase::Batch::~Batch() {
    if (--m_store.m_batchDepth > 0 || !m_store.m_batchDirty) return;
    m_store.m_batchDirty = false;
    m_store.SaveData();
}

void DataBase::NoteShown(const std::string& claim) { Files::JournalNote(claim); }

DataBase::WriteBlock::WriteBlock() { ++g_writeBlocks; }
DataBase::WriteBlock::~WriteBlock() { --g_writeBlocks; }

std::string DataBase::SavePath() { return Files::PersistentDataPath() + "/dummy.json"; }
std::string DataBase::BackupPath() { return SavePath() + ".bak"; }

void DataBase::SetTipPresenter(std::function<void(const std::string&)> presenter) { TipPresenter() = std::move(presenter); }

bool DataBase::ShowTip(const std::string& tip) {
    if (auto& p = TipPresenter()) {
        p(tip);
        return true;
    }
    bool shown = false;
    TipShown().Invoke(tip, shown);
    if (!shown) Log::Info("[DataBase] tip: " + tip);
    return shown;
}

engine::Event<const std::string&, bool&>& DataBase::TipShown() {
    static engine::Event<const std::string&, bool&> event;
    return event;
}

engine::Event<StoreTip>& DataBase::TipWanted() {
    static engine::Event<StoreTip> event;
    return event;
}

void DataBase::Init() {
    if (m_isInit) return;
    // Set before loading, so the flag already reads true while SyncJsonData and its overrides run.
    m_isInit = true;
    LoadData();
}

namespace {

// The tick count in a kept copy's name ("<save>.corrupt-TICKS" or "...-TICKS-N"), for
// ordering copies by age; names that carry none sort first.
std::pair<long long, long long> AsideAge(const std::string& aside, const std::string& prefix) {
    // For the rest "638-2" the result is {638, 2}, for "638" it is {638, 0}, and for text without
    // digits {0, 0}. Comparing numbers puts suffix 10 after suffix 2, which text order would not.
    const std::string rest = aside.substr(prefix.size());
    char* end = nullptr;
    const long long ticks = std::strtoll(rest.c_str(), &end, 10);
    const long long n = (end && *end == '-') ? std::strtoll(end + 1, nullptr, 10) : 0;
    return {ticks, n};
}

}  // namespace

void DataBase::KeepAside(const std::string& path, bool move) {
    const std::string prefix = path + ".corrupt-";
    std::vector<std::string> kept = Files::ListStartingWith(prefix);
    // The same damaged content is kept once, however many starts find it. Compared piece by
    // piece: a damaged file may be far larger than any save.
    for (const std::string& k : kept) {
        if (!Files::SameContent(path, k)) continue;
        if (move) Files::Remove(path);
        Log::Error("[DataBase] the unreadable save file " + path + " is already kept aside as " + k);
        return;
    }
    std::string aside = prefix + std::to_string(platform::Clock::NowTicks());
    for (int n = 1; Files::Exists(aside); ++n) aside = prefix + std::to_string(platform::Clock::NowTicks()) + "-" + std::to_string(n);
    bool ok = move ? Files::Rename(path, aside) : Files::Copy(path, aside);
    if (!ok) {
        Log::Error("[DataBase] could not keep the unreadable save file " + path + " aside");
        return;
    }
    Log::Error("[DataBase] kept the unreadable save file aside as " + aside);
    // A few copies are enough to find out what went wrong; the oldest go first.
    kept.push_back(aside);
    std::sort(kept.begin(), kept.end(), [&](const std::string& a, const std::string& b) {
        return AsideAge(a, prefix) < AsideAge(b, prefix);
    });
    for (size_t i = 0; i + kMaxKeptAside < kept.size(); ++i) {
        if (Files::Remove(kept[i])) Log::Info("[DataBase] removed the oldest kept copy " + kept[i]);
    }
}

bool DataBase::TryLoad(const std::string& path, Json& out) {
    if (auto size = Files::Size(path); size && *size > kMaxSaveBytes) {
        Log::Error("[DataBase] the save file " + path + " holds " + std::to_string(*size) + " bytes, more than any save (" +
                   std::to_string(kMaxSaveBytes) + "); it is not read");
        KeepAside(path, true);
        return false;
    }
    auto text = Files::ReadAllText(path);
    if (!text) {
        Log::Error("[DataBase] cannot read the save file " + path);
        KeepAside(path, true);
        return false;
    }
    std::string error;
    std::vector<json::Duplicate> duplicates;
    auto doc = json::Parse(*text, &error, &duplicates, kMaxSaveValues);
    if (!doc || !doc->is_object()) {
        Log::Error("[DataBase] the save file " + path + " is not a JSON object" + (error.empty() ? "" : ": " + error));
        KeepAside(path, true);
        return false;
    }
    // The game never writes a key twice: a file that does was made or mended by hand, and
    // which value was meant cannot be known. The last one is used, and the file kept.
    for (const json::Duplicate& d : duplicates)
        Log::Error("[DataBase] the save file " + path + " gives " + d.where + " twice: first " + d.first + ", then " + d.last +
                   "; the last is used");
    if (!duplicates.empty()) m_duplicateKeys = true;
    out = std::move(*doc);
    return true;
}

void DataBase::RemoveStaleTemporaries() {
    // Left by a game killed in the middle of a save; no one else writes here while we hold the
    // folder's lock.
    for (const std::string& p : {SavePath(), BackupPath()}) Files::RemoveTemporariesOf(p);
}

void DataBase::LoadData() {
    m_badKeys.clear();
    m_duplicateKeys = false;
    // One game per data folder: a second one reads the save but never writes, so neither
    // game's progress is lost to the other's next save.
    switch (Files::LockDataFolder()) {
        case Files::LockState::Held:
            Files::SetWritesRefused(true);
            Log::Warning("[DataBase] another game is using the data folder " + Files::PersistentDataPath() +
                         ": this one plays without saving");
            Announce(StoreNotice::AnotherGameOpen);
            break;
        case Files::LockState::Free:
            Files::SetWritesRefused(false);
            RemoveStaleTemporaries();
            break;
        case Files::LockState::Unavailable:
            Files::SetWritesRefused(false);  // a folder that cannot be written: saves fail and say so
            break;
    }
    const std::string path = SavePath(), bak = BackupPath();
    if (Files::IsDirectory(bak)) {
        // Nothing could be kept there: moved out of the way (and kept), so backups work again.
        Log::Error("[DataBase] the backup " + bak + " is a folder, not a file: it is moved aside so a backup can be kept");
        KeepAside(bak, true);
    }
    Json doc = Json::object();
    std::string source;
    bool unreadable = false;
    if (Files::Exists(path)) {
        if (TryLoad(path, doc)) source = path;
        else unreadable = true;
    }
    if (source.empty() && Files::Exists(bak)) {
        // The save is missing or unreadable: the previous good file stands in.
        if (TryLoad(bak, doc)) {
            source = bak;
            Log::Warning("[DataBase] loaded the backup save file " + bak);
        } else {
            unreadable = true;
        }
    }
    if (source.empty()) doc = Json::object();
    m_jsonNode = std::move(doc);
    m_index.Clear();
    SyncJsonData();
    if (!m_badKeys.empty()) {
        std::string keys;
        for (auto& k : m_badKeys) keys += (keys.empty() ? "" : ", ") + k;
        Log::Error("[DataBase] the save file holds unusable values under " + keys + "; they fall back to their defaults");
    }
    // The next save overwrites those keys (or writes one value of a repeated key): keep the
    // file as it was.
    if ((!m_badKeys.empty() || m_duplicateKeys) && !source.empty()) KeepAside(source, false);
    // Nothing could be read, though there was something: the player starts afresh and is told.
    if (unreadable && source.empty()) Announce(StoreNotice::SaveUnreadable);
}

bool DataBase::SaveData() {
    SyncValData();
    // Last, so a file's known keys keep their places; a file without it is read as before.
    m_jsonNode["saveVersion"] = kSaveVersion;
    if (m_batchDepth > 0) {
        m_batchDirty = true;
        return true;
    }
    if (g_writeBlocks > 0) return false;
    // Another game holds the folder: the player was told at the start that nothing is saved.
    if (Files::WritesRefused()) return false;
    const std::string text = json::Dump(m_jsonNode, 2);
    const std::string path = SavePath(), bak = BackupPath();
    // The current file is kept as the backup (a hard link: the save itself never goes away),
    // then the new one replaces it atomically. A crash at any point leaves a whole save file.
    if (Files::Exists(path)) {
        if (!Files::IsDirectory(bak)) Files::KeepCopy(path, bak);
        else if (!m_backupFolderTold) Log::Error("[DataBase] the backup " + bak + " is a folder, not a file: no backup is kept");
        m_backupFolderTold = m_backupFolderTold || Files::IsDirectory(bak);
    }
    if (Files::WriteAllTextAtomic(path, text)) return true;
    Log::Error("[DataBase] the save file could not be written; the game goes on and the next save tries again");
    // Told once a run, with the cause as far as it is known: a full disk and a folder that
    // may not be written want different things of the player.
    if (!m_saveFailTold) {
        m_saveFailTold = true;
        switch (Files::LastWriteError()) {
            case Files::WriteError::NoSpace: Announce(StoreNotice::SaveFailedNoSpace); break;
            case Files::WriteError::NoAccess: Announce(StoreNotice::SaveFailedNoAccess); break;
            default: Announce(StoreNotice::SaveFailed); break;
        }
    }
    return false;
}

engine::Event<>& DataBase::Noticed() {
    static engine::Event<> event;
    return event;
}

void DataBase::Announce(StoreNotice n) {
    if (std::find(m_announced.begin(), m_announced.end(), n) != m_announced.end()) return;
    m_announced.push_back(n);
    m_notices.push_back(n);
    Noticed().Invoke();
}

const Json& DataBase::Member(const std::string& key) const {
    const Json* v = m_index.Find(m_jsonNode, key);
    return v ? *v : json::Invalid();
}

Json& DataBase::SetMember(const std::string& key) {
    if (!m_jsonNode.is_object()) {
        m_jsonNode = Json::object();
        m_index.Clear();
    }
    return m_index.At(m_jsonNode, key);
}

void DataBase::NoteBadValue(const std::string& key) {
    // A key can be noted more than once in a load, as Global may do with "lvDatas"; it is listed
    // once in the log.
    for (auto& k : m_badKeys)
        if (k == key) return;
    m_badKeys.push_back(key);
}

int DataBase::GetJsonIntDefault(const std::string& key, int def) {
    const Json& v = Member(key);
    if (!Usable(v)) return def;
    if (auto i = json::ToInt(v)) return *i;
    NoteBadValue(key);
    return def;
}

int64_t DataBase::GetJsonLongDefault(const std::string& key, int64_t def) {
    const Json& v = Member(key);
    if (!Usable(v)) return def;
    if (auto i = json::ToInt64(v)) return *i;
    NoteBadValue(key);
    return def;
}

// For signCnt the range is 0 to 6: a stored 9 reads as 6, a stored -2 as 0, and both are noted.
// The default passes through the same test, so it must lie inside the range.
int DataBase::GetJsonIntInRange(const std::string& key, int def, int lo, int hi) {
    const int v = GetJsonIntDefault(key, def);
    if (v >= lo && v <= hi) return v;
    NoteBadValue(key);
    return v < lo ? lo : hi;
}

std::string DataBase::GetJsonStringDefault(const std::string& key, const std::string& def) {
    const Json& v = Member(key);
    if (!Usable(v)) return def;
    if (auto s = json::ToString(v)) return *s;
    NoteBadValue(key);
    return def;
}

bool DataBase::GetJsonBoolDefault(const std::string& key, bool def) {
    const Json& v = Member(key);
    if (!Usable(v)) return def;
    if (auto b = json::ToBool(v)) return *b;
    NoteBadValue(key);
    return def;
}

void DataBase::SyncJsonData() {
    m_isMutex = GetJsonBoolDefault("mutex", false);
    m_coin = GetJsonIntInRange("coin", 0, 0, std::numeric_limits<int>::max());
    m_signCnt = GetJsonIntInRange("signCnt", 0, 0, kSignSteps - 1);
    m_lastSignTime = GetJsonLongDefault("lastSignTime", 0);
    m_lang = GetJsonStringDefault("lang", "");
    m_isNotice = GetJsonBoolDefault("notice", true);
    m_isReview = GetJsonBoolDefault("review", false);
}

void DataBase::SyncValData() {
    SetMember("mutex") = m_isMutex;
    SetMember("coin") = m_coin;
    SetMember("signCnt") = m_signCnt;
    SetMember("lang") = m_lang;
    SetMember("lastSignTime") = std::to_string(m_lastSignTime);
    SetMember("notice") = m_isNotice;
    SetMember("review") = m_isReview;
}

// Like the other setters, this ignores the result of SaveData: after a failed write the new value
// stands in memory and goes out with the next save.
void DataBase::SetMutex(bool v) {
    m_isMutex = v;
    SaveData();
}

void DataBase::SetCoin(int v) {
    m_coin = v;
    SaveData();
}

void DataBase::SetLastSignTime(int64_t v) {
    m_lastSignTime = v;
    SaveData();
}

void DataBase::SetSignCnt(int v) {
    m_signCnt = v;
    SaveData();
}

void DataBase::SetLang(const std::string& v) {
    m_lang = v;
    SaveData();
}

void DataBase::SetNotice(bool v) {
    m_isNotice = v;
    SaveData();
}

void DataBase::SetReview(bool v) {
    m_isReview = v;
    SaveData();
}

bool DataBase::UseCoin(int coin) {
    if (coin < 0) {
        Log::Warning("[DataBase] UseCoin of a negative amount is refused");
        return false;
    }
    if (m_coin < coin) {
        if (TipWanted().Count() == 0) Log::Info("[DataBase] not enough coins: no screen to tell the player");
        TipWanted().Invoke(StoreTip::NotEnoughCoins);
        return false;
    }
    NoteShown("spent " + std::to_string(coin));
    SetCoin(Coin() - coin);
    return true;
}

// Compares calendar dates, not elapsed hours: a sign-in at 23:59 no longer counts two minutes
// later.
bool DataBase::HasSignIn() const {
    return platform::Clock::DateOf(m_lastSignTime) == platform::Clock::DateOf(platform::Clock::NowTicks());
}

}  // namespace Tovrel
