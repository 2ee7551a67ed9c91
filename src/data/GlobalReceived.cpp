// The received puzzles in the save: the list kept as a JSON array in the document itself, so
// an entry this version does not read stays there as it was.
#include <algorithm>

#include "data/Global.h"
#include "platform/Log.h"

namespace json = platform::json;
using platform::Json;
using platform::Log;

namespace {

// These limits count bytes, as std::string::size() does, so a title in a multi-byte script reaches
// 400 with fewer characters.
constexpr size_t kMaxIdBytes = 64;
constexpr size_t kMaxTitleBytes = 400;
constexpr size_t kMaxPayloadBytes = 4096;

// Gives a puzzle only when all four fields have the right type and size. An empty title passes; an
// empty id or link does not. Callers take nullopt as "not ours": the listing skips the entry,
// while adding, deleting and completing leave its content alone.
std::optional<ReceivedPuzzle> Read(const Json& e) {
    if (!e.is_object()) return std::nullopt;
    auto id = json::ToString(json::Get(e, "id"));
    auto title = json::ToString(json::Get(e, "title"));
    auto link = json::ToString(json::Get(e, "link"));
    const Json& solved = json::Get(e, "solved");
    if (!id || id->empty() || id->size() > kMaxIdBytes || !title || title->size() > kMaxTitleBytes || !link || link->empty() ||
        link->size() > kMaxPayloadBytes || !solved.is_boolean())
        return std::nullopt;
    return ReceivedPuzzle{*id, *title, *link, solved.get<bool>()};
}

Json Write(const ReceivedPuzzle& p) {
    Json e = Json::object();
    e["id"] = p.id;
    e["title"] = p.title;
    // The payload lives under the key "link", the same key Read takes it from.
    e["link"] = p.payload;
    e["solved"] = p.solved;
    return e;
}

bool IsId(const Json& v, const std::string& id) { return v.is_string() && v.get<std::string>() == id; }

}  // namespace

std::vector<ReceivedPuzzle> Global::ReceivedPuzzles() const {
    std::vector<ReceivedPuzzle> out;
    const Json& list = Member("received");
    if (!json::IsValid(list) || list.is_null()) return out;
    if (!list.is_array()) {
        Log::Warning("[Global] \"received\" is not a list; it is kept as it is and no received puzzle is shown");
        return out;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (auto p = Read(list[i])) out.push_back(std::move(*p));
        else Log::Warning("[Global] received puzzle " + std::to_string(i) + " does not read; it is skipped");
    }
    return out;
}

std::optional<ReceivedPuzzle> Global::FindReceived(const std::string& id) const {
    // ReceivedPuzzles() returns a temporary that lives as long as the loop, so the match can be
    // moved out instead of copied.
    for (ReceivedPuzzle& p : ReceivedPuzzles())
        if (p.id == id) return std::move(p);
    return std::nullopt;
}

// Puts the puzzle at the front and drops readable entries with the same id, so an id is listed
// once and the newest comes first.
void Global::AddReceived(const ReceivedPuzzle& puzzle) {
    ReceivedPuzzle p = puzzle;
    Json list = Member("received");
    if (!json::IsValid(list) || !list.is_array()) {
        if (json::IsValid(list) && !list.is_null())
            Log::Warning("[Global] \"received\" is not a list; a new list takes its place");
        list = Json::array();
    }
    Json kept = Json::array();
    for (const Json& e : list) {
        auto old = Read(e);
        if (old && old->id == p.id) {
            // A puzzle that was solved stays solved when it is received again.
            p.solved = p.solved || old->solved;
            continue;
        }
        kept.push_back(e);
    }
    Json out = Json::array();
    out.push_back(Write(p));
    for (Json& e : kept) {
        // The new puzzle already takes one place, so at most kMaxReceived - 1 older entries
        // follow. Those at the end fall off, unreadable ones included.
        if (out.size() >= static_cast<size_t>(kMaxReceived)) break;
        out.push_back(std::move(e));
    }
    SetMember("received") = std::move(out);
    SaveData();
}

bool Global::DeleteReceived(const std::string& id) {
    const Json& list = Member("received");
    // Without a match nothing is written: the save is touched only after an entry was really left
    // out.
    if (!json::IsValid(list) || !list.is_array()) return false;
    Json out = Json::array();
    bool found = false;
    for (const Json& e : list) {
        auto p = Read(e);
        if (p && p->id == id) found = true;
        else out.push_back(e);
    }
    if (!found) return false;
    SetMember("received") = std::move(out);
    SaveData();
    return true;
}

LevelResult Global::CompleteReceived(const std::string& id) {
    Batch batch(*this);
    LevelResult r;
    r.received = id;
    r.passedBefore = GetCompleteLevelsCnt();
    Json list = Member("received");
    if (json::IsValid(list) && list.is_array()) {
        // Only "solved" is changed, in a copy of the list, so keys of the entry that
        // ReceivedPuzzle does not know survive.
        for (Json& e : list)
            if (auto p = Read(e); p && p->id == id) e["solved"] = true;
        SetMember("received") = std::move(list);
    }
    // Paid ids are kept apart from the list: a puzzle deleted and received again earns no second
    // reward while its id is still held here.
    Json paid = Member("receivedPaid");
    if (!json::IsValid(paid) || !paid.is_array()) paid = Json::array();
    if (std::none_of(paid.begin(), paid.end(), [&](const Json& v) { return IsId(v, id); })) {
        // Bounded like the list; the oldest ids go first.
        while (paid.size() >= 1000) paid.erase(paid.begin());
        paid.push_back(id);
        SetMember("receivedPaid") = std::move(paid);
        r.receivedCoins = kReceivedCoins;
        EarnCoin(r.receivedCoins, "received:" + id);
    }
    // Runs for a repeated completion too; only the coins depend on the paid ids.
    AddCompletionPoint(r, "received_" + id);
    return r;
}
