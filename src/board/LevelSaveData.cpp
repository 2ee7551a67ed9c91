/*
 * Turns a level in progress into a stored JSON object and back, with the board state as the only
 * copy of placements and hints. Each constructor fixes which level this is, asks Global for a
 * matching object and replays it through LoadSave as drop and hint moves. After that, changes go
 * through Play, which applies a move to the board and then has SaveData hand the whole state to
 * Global again.
 */
#include "board/LevelSaveData.h"

#include <charconv>
#include <string>

#include "data/Global.h"
#include "platform/Log.h"

namespace json = platform::json;
using platform::Json;

namespace {
// The piece index a "positions" member name stands for: plain decimal digits only.
std::optional<int32_t> ParseIndex(const std::string& s) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so "12" gives 12 while "3x" is
    // refused because the end was not reached; a number too large for int32_t is refused through
    // ec.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

LevelSaveData::LevelSaveData() {
    Global& g = Global::Instance();
    Bundle = g.m_selBundle;
    Pack = g.m_selPack;
    Level = g.m_selLevel;
    if (auto stored = g.GetLastLevelSaveData(Bundle, Pack, Level)) LoadSave(*stored);
}

LevelSaveData::LevelSaveData(const std::string& dailyDate) : Daily(dailyDate) {
    if (auto stored = Global::Instance().GetDailyLevelSaveData(Daily)) LoadSave(*stored);
}

LevelSaveData::LevelSaveData(const endless::Mark& endlessPuzzle) : Endless(endlessPuzzle) {
    // Bundle and index alone select the stored object; the mark's text is not compared, only
    // carried along for ToJson.
    if (auto stored = Global::Instance().GetEndlessLevelSaveData(Endless->bundle, Endless->index)) LoadSave(*stored);
}

void LevelSaveData::LoadSave(const Json& jsonData) {
    // Read everything first, so a malformed object leaves no half-filled save behind.
    std::set<int32_t> hints;
    std::map<int32_t, CellPos> positions;
    bool ok = jsonData.is_object();
    const Json& h = json::Get(jsonData, "hints");
    const Json& pos = json::Get(jsonData, "positions");
    ok = ok && h.is_array() && pos.is_object();
    if (ok)
        for (const Json& e : h) {
            auto i = json::ToInt(e);
            if (!i) {
                ok = false;
                break;
            }
            hints.insert(*i);
        }
    if (ok)
        for (auto it = pos.begin(); it != pos.end(); ++it) {
            auto k = ParseIndex(it.key());
            auto x = json::ToInt(json::Get(it.value(), "x"));
            auto y = json::ToInt(json::Get(it.value(), "y"));
            if (!k || !x || !y) {
                ok = false;
                break;
            }
            // Names such as "1" and "01" give the same index, and the one read later replaces the
            // earlier.
            positions[*k] = CellPos(*x, *y);
        }
    if (!ok) {
        platform::Log::Warning("[LevelSaveData] the saved level in progress has another form; the level starts empty");
        return;
    }
    // A record until the board binds it to the level, which checks every entry.
    for (auto& [k, p] : positions) board.Apply(Move::Drop(k, p));
    // Goes to the board directly, not through Play, so loading does not write the save again.
    for (int32_t h : hints) board.Apply(Move::Hint(h));
}

Json LevelSaveData::ToJson() const {
    Json hints = Json::array();
    for (int32_t h : hintsPlaced) hints.push_back(h);
    Json positions = Json::object();
    for (auto& [k, p] : placedCellPositions) {
        Json cell = Json::object();
        cell["x"] = p.x;
        cell["y"] = p.y;
        // Piece 2 anchored at (3, 1) becomes "2": {"x": 3, "y": 1}; LoadSave turns the name back
        // into an index.
        positions[std::to_string(k)] = std::move(cell);
    }
    Json o = Json::object();
    o["hints"] = std::move(hints);
    o["positions"] = std::move(positions);
    o["bundle"] = Bundle;
    o["pack"] = Pack;
    o["level"] = Level;
    if (!Daily.empty()) o["daily"] = Daily;
    if (Endless) {
        Json e = Json::object();
        e["bundle"] = Endless->bundle;
        e["index"] = Endless->index;
        e["text"] = Endless->text;
        o["endless"] = std::move(e);
    }
    return o;
}

// Does not look at writesThrough; only Play does, so a direct call always hands the state over.
void LevelSaveData::SaveData() { Global::Instance().SaveLastLevelData(ToJson()); }

MoveResult LevelSaveData::Play(const Move& move) {
    MoveResult r = board.Apply(move);
    // ToJson reads the live board, so the move must be applied before saving; a refused move
    // leaves the stored object as it was.
    if (r && writesThrough && move.kind != Move::Kind::Lift) SaveData();
    return r;
}

// These four drop the MoveResult; a caller that must know whether the move held uses Play.
void LevelSaveData::AddPos(int32_t shape, CellPos pos) { Play(Move::Drop(shape, pos)); }
void LevelSaveData::RemovePos(int32_t shape) { Play(Move::Return(shape)); }
void LevelSaveData::AddHint(int32_t hint) { Play(Move::Hint(hint)); }
void LevelSaveData::RemoveHint(int32_t hint) { Play(Move::Unhint(hint)); }

// The board is untouched, so the next saving move through Play stores the full state again.
void LevelSaveData::ClearSave() { Global::Instance().ClearLastLevelData(); }
