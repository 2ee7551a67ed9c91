/*
 * Writes a move as one line of text and reads it back, both through the same table of words.
 * Reading is strict about word count and numbers but checks no piece or cell against a board.
 */
#include "rules/Move.h"

#include <charconv>
#include <vector>

namespace {

// Indexed by the value of Move::Kind, so the order must match the enum in both directions.
constexpr std::string_view kNames[] = {"lift", "drop", "return", "hint", "unhint"};

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        // Trailing blanks leave j equal to i, so no empty word is added. The views point into the
        // caller's text.
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<int32_t> Number(std::string_view s) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it can't use, so the end check refuses "2x"; "-1"
    // passes, "+2" doesn't.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string Move::ToString() const {
    std::string s(kNames[static_cast<size_t>(kind)]);
    s += " " + std::to_string(piece);
    if (kind == Kind::Drop) s += " " + std::to_string(cell.x) + " " + std::to_string(cell.y);
    return s;
}

std::optional<Move> Move::Parse(std::string_view text) {
    const auto w = Words(text);
    if (w.empty()) return std::nullopt;
    for (size_t k = 0; k < std::size(kNames); ++k) {
        if (w[0] != kNames[k]) continue;
        const auto kind = static_cast<Kind>(k);
        const size_t want = kind == Kind::Drop ? 4 : 2;
        if (w.size() != want) return std::nullopt;
        auto piece = Number(w[1]);
        if (!piece) return std::nullopt;
        Move m{kind, *piece, {}};
        if (kind == Kind::Drop) {
            auto x = Number(w[2]), y = Number(w[3]);
            if (!x || !y) return std::nullopt;
            m.cell = CellPos(*x, *y);
        }
        return m;
    }
    return std::nullopt;
}
