// An integer cell coordinate on a board: x is the column from the left, y the row from the
// top, both from 0. A value type, so a board cell, a piece and the save can hold the same one.
#pragma once
#include <cstdint>
#include <string>

class CellPos {
public:
    int32_t x = 0;
    int32_t y = 0;

    constexpr CellPos() = default;
    constexpr CellPos(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    // "[3,4]": the form the grid's debug labels and the logs show.
    std::string ToString() const { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

    constexpr bool Equals(const CellPos& other) const { return x == other.x && y == other.y; }
    // A missing position (none) never equals a position.
    constexpr bool Equals(const CellPos* other) const { return other != nullptr && Equals(*other); }
    constexpr CellPos Copy() const { return {x, y}; }
    // A flipped cell: x + y is odd. Triangles alternate their two orientations by it.
    constexpr bool IsFlipped() const { return ((int64_t{x} + y) & 1) != 0; }

    constexpr bool operator==(const CellPos&) const = default;
};
