// One thing a player (or a hint, a restored save, a script) does to a board: pick piece k up
// from the board, drop it with its anchor on a cell, send it back to the tray, show its hint.
// The drag only yields moves; BoardState::Apply is the one place that checks and applies
// them, so a log of moves replays to the same board.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/CellPos.h"

struct Move {
    enum class Kind : uint8_t {
        Lift,    // off its cells, held: its placement stays until it is dropped or returned
        Drop,    // its anchor on `cell`
        Return,  // back to the tray: no placement, no cell
        Hint,    // its hint shown
        Unhint,  // its hint taken back (no player does this; the save's RemoveHint does)
    };
    Kind kind = Kind::Drop;
    int32_t piece = -1;
    CellPos cell;  // Drop only

    static constexpr Move Lift(int32_t k) { return {Kind::Lift, k, {}}; }
    static constexpr Move Drop(int32_t k, CellPos c) { return {Kind::Drop, k, c}; }
    static constexpr Move Return(int32_t k) { return {Kind::Return, k, {}}; }
    static constexpr Move Hint(int32_t k) { return {Kind::Hint, k, {}}; }
    static constexpr Move Unhint(int32_t k) { return {Kind::Unhint, k, {}}; }

    // "lift 2", "drop 2 3 1" (piece, column, row), "return 2", "hint 2", "unhint 2": the form the
    // harness prints and a log file holds, one move a line.
    std::string ToString() const;
    static std::optional<Move> Parse(std::string_view text);

    constexpr bool operator==(const Move&) const = default;
};

// What Apply made of a move: applied, or refused with the reason (and nothing changed).
struct MoveResult {
    bool applied = false;
    std::string reason;  // empty when applied
    explicit operator bool() const { return applied; }
    static MoveResult Done() { return {true, {}}; }
    static MoveResult Refused(std::string why) { return {false, std::move(why)}; }
};
