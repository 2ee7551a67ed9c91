// The level in progress: the board cell of each placed piece's anchor and the pieces whose
// hints were bought. Every change is written through at once as the save file's
// "lastLevelSave" object; only the most recently opened level is kept.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "rules/BoardState.h"
#include "rules/CellPos.h"
#include "rules/EndlessPuzzle.h"
#include "rules/Move.h"
#include "platform/Json.h"

class LevelSaveData {
public:
    // The board's placements and hints: they live here once, and the board reads the cells
    // they cover from the same state. Only moves change it (Play).
    BoardState board;
    // piece index -> the cell its anchor lies on; read-only views of the board state
    const std::map<int32_t, CellPos>& placedCellPositions = board.Placements();
    const std::set<int32_t>& hintsPlaced = board.Hints();
    int32_t Bundle = -1;
    int32_t Pack = -1;
    int32_t Level = -1;
    // The date of the daily puzzle this is the save of ("2026-12-23"); empty for a level of
    // the catalogue. A daily puzzle names no bundle, pack or level (all -1).
    std::string Daily;
    // The endless puzzle this is the save of, with its level text; none for any other level.
    // An endless puzzle names no bundle, pack or level either (all -1).
    std::optional<endless::Mark> Endless;

    // Takes the store's selection and the stored object of exactly that level, if any.
    LevelSaveData();
    // The save of the daily puzzle of that date, with its stored object if there is one.
    explicit LevelSaveData(const std::string& dailyDate);
    // The save of that endless puzzle, with its stored object if there is one.
    explicit LevelSaveData(const endless::Mark& endlessPuzzle);
    // The fields name this object's own state; a copy would name another's.
    LevelSaveData(const LevelSaveData&) = delete;
    LevelSaveData& operator=(const LevelSaveData&) = delete;

    // Fills the map and the set from a stored object. An object of another form than
    // SaveData writes loads as an empty save (with a warning).
    void LoadSave(const platform::Json& jsonData);
    // Builds the stored object and hands it to the store, which writes the file.
    void SaveData();
    platform::Json ToJson() const;

    // Applies the move to the board state, once, and writes the save when it held and changes
    // what the save holds (a lift does not: the entry stays until the release decides). A
    // save that does not write through (a level outside the packs) keeps it in memory only.
    MoveResult Play(const Move& move);
    bool writesThrough = true;

    // Thin callers of Play: drop, return, hint and unhint moves.
    void AddPos(int32_t shape, CellPos pos);
    void RemovePos(int32_t shape);
    void AddHint(int32_t hint);
    void RemoveHint(int32_t hint);
    // The stored object becomes null; this object's own map and set keep their contents.
    void ClearSave();

    int PlacedPosCnt() const { return static_cast<int>(placedCellPositions.size()); }
};
