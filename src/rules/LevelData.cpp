/*
 * Turns a comma-separated level text into a few header values, a grid of cell kinds and a list of
 * pieces. The first lazy read splits the text, reads its fields by number, builds everything in
 * local variables and then stores it in mutable members behind a flag; later reads stop at that
 * flag. The visual spans work on the stored grid without parsing, so a lazy read has to come
 * before them. Errors from a missing or malformed field reach whoever made the read.
 */
#include "rules/LevelData.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace {

// The range covers tab, newline, vertical tab, form feed and carriage return. Plain comparisons
// ignore the locale and also work for negative char values.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Splits at every comma; no quoting, and an empty stretch is a field of its own.
std::vector<std::string_view> SplitFields(std::string_view text) {
    // The views point into the caller's text, so that text must outlive them.
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // Also reached with start equal to the text's size, where substr gives an empty view:
            // "a," yields two fields and "" yields one.
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// Field numbers count from 1, as level makers count them.
std::string_view Field(const std::vector<std::string_view>& fields, int64_t number) {
    // The check runs on the 64-bit number before the cast, so a huge cell number is reported as
    // missing instead of wrapping to a valid index.
    if (number < 1 || number > static_cast<int64_t>(fields.size()))
        throw std::out_of_range("level text has " + std::to_string(fields.size()) + " fields, field " +
                                std::to_string(number) + " is missing");
    return fields[static_cast<size_t>(number - 1)];
}

int32_t IntField(const std::vector<std::string_view>& fields, int64_t number) {
    // Stays outside the try: a missing field already names its number, while ParseInt knows only
    // the characters and gets the number added below.
    std::string_view f = Field(fields, number);
    try {
        return level_text::ParseInt(f);
    } catch (const FormatError& e) {
        throw FormatError("level text field " + std::to_string(number) + ": " + e.what());
    }
}

// The limits start inverted, so the first cell added sets all four. A record is created only when
// a cell is about to go into it.
struct PieceRecord {
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t maxX = std::numeric_limits<int32_t>::min();
    int32_t minY = std::numeric_limits<int32_t>::max();
    int32_t maxY = std::numeric_limits<int32_t>::min();
    std::vector<CellPos> cells;
};

}  // namespace

namespace level_text {

int32_t ParseInt(std::string_view field) {
    std::string_view s = Trim(field);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches an empty field, one of spaces only and a lone sign.
    if (s.empty()) throw FormatError(Quote(field) + " is not an integer");
    int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw FormatError(Quote(field) + " is not an integer");
        value = value * 10 + (c - '0');
        // One past the int32 maximum is let through because the sign is applied later:
        // "-2147483648" needs 2147483648 here. Testing after each digit also keeps the 64-bit
        // value from overflowing on long input.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            throw FormatError(Quote(field) + " does not fit a 32-bit integer");
    }
    if (negative) value = -value;
    // Refuses 2147483648 without a minus, which the loop let through.
    if (value > std::numeric_limits<int32_t>::max())
        throw FormatError(Quote(field) + " does not fit a 32-bit integer");
    return static_cast<int32_t>(value);
}

bool ParseBool(std::string_view field) {
    std::string_view s = Trim(field);
    auto is = [&](std::string_view word) {
        // The sizes must match first, since std::equal reads as many characters of word as s has.
        // Only the field's letters are lowered, so word must be lower case.
        return s.size() == word.size() &&
               std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
               });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    throw FormatError(Quote(field) + " is not True or False");
}

}  // namespace level_text

bool LevelData::Shape::IsAnchorFlipped() const { return Anchor().IsFlipped(); }

// The id, such as "p_3" for pack "p" and level 3, copies packId before it is moved from. That
// holds because m_id is declared before m_packId; members initialise in declaration order.
LevelData::LevelData(std::string text, std::string packId, int32_t levelIndex)
    : levelText(std::move(text)),
      m_id(packId + "_" + std::to_string(levelIndex)),
      m_packId(std::move(packId)),
      m_levelIndex(levelIndex) {}

void LevelData::ParseLevelFile() const {
    if (isLevelFileParsed) return;
    const std::vector<std::string_view> fields = SplitFields(levelText);

    // Parse into locals and publish only on success, so a failed parse leaves nothing behind.
    std::string ts(Field(fields, 1));
    // Numbers outside 0 to 4 are kept as they are; the solver reports them when GeometryFor
    // returns null.
    auto type = static_cast<LevelType>(IntField(fields, 2));
    bool horizontal;
    try {
        horizontal = level_text::ParseBool(Field(fields, 3));
    } catch (const FormatError& e) {
        throw FormatError(std::string("level text field 3: ") + e.what());
    }
    int32_t rows = IntField(fields, 4);
    int32_t cols = IntField(fields, 5);

    Grid grid;
    std::vector<PieceRecord> records;
    std::unordered_map<int32_t, size_t> recordOfKey;
    // A grid without columns has no cells at all; its rows are not kept, since the row count
    // of a malformed text can be anything and empty rows would only eat memory.
    if (cols > 0) {
        // Every cell needs a field, so the text bounds how many rows can be built.
        grid.reserve(static_cast<size_t>(std::clamp<int64_t>(rows, 0, int64_t(fields.size()) / cols + 1)));
        for (int32_t y = 0; y < rows; ++y) {
            std::vector<CellType>& row = grid.emplace_back();
            // Capped by the field count, so a huge column number reserves little before the first
            // missing field throws.
            row.reserve(static_cast<size_t>(cols) < fields.size() ? cols : fields.size());
            for (int32_t x = 0; x < cols; ++x) {
                // Cells follow the five header fields row by row: with 3 columns, x 2 and y 1 give
                // field 6 + 3 + 2 = 11. The 64-bit product cannot overflow.
                int32_t v = IntField(fields, 6 + int64_t{y} * cols + x);
                if (v == 1) {
                    row.push_back(CellType::Block);
                } else if (v == 0) {
                    row.push_back(CellType::Blank);
                } else {
                    row.push_back(CellType::Normal);
                    // Pieces are numbered by first appearance, not by value: 9, 4, 9 makes 9 piece
                    // 0 and 4 piece 1. The new record must be appended at once to keep index and
                    // position equal.
                    auto [it, added] = recordOfKey.try_emplace(v, records.size());
                    if (added) records.emplace_back();
                    PieceRecord& r = records[it->second];
                    r.minX = std::min(r.minX, x);
                    r.maxX = std::max(r.maxX, x);
                    r.minY = std::min(r.minY, y);
                    r.maxY = std::max(r.maxY, y);
                    // The row-by-row walk puts the top row's leftmost cell first, which Anchor()
                    // relies on.
                    r.cells.emplace_back(x, y);
                }
            }
        }
    }

    std::vector<Shape> pieces;
    pieces.reserve(records.size());
    int32_t counter = 0;
    for (PieceRecord& r : records) {
        Shape& s = pieces.emplace_back();
        // Equals the position in the vector; the solver and the colouring use it as a subscript.
        s.index = counter++;
        // Both ends count, so columns 2 to 4 have width 3.
        s.bounds = {r.minX, r.minY, r.maxX - r.minX + 1, r.maxY - r.minY + 1};
        s.cellPositions = std::move(r.cells);
    }

    timestamp = std::move(ts);
    levelType = type;
    hexagonOrientation = horizontal ? HexagonOrientation::Horizontal : HexagonOrientation::Vertical;
    // Stored as read, so either count may be zero or negative, and the grid may be empty while
    // yCells is positive.
    yCells = rows;
    xCells = cols;
    gridCellTypes = std::move(grid);
    shapes = std::move(pieces);
    isLevelFileParsed = true;
}

LevelData::LevelType LevelData::Type() const { ParseLevelFile(); return levelType; }
bool LevelData::IsVertHexagons() const { ParseLevelFile(); return hexagonOrientation == HexagonOrientation::Vertical; }
// Same answer as IsVertHexagons: true when field 3 reads false.
bool LevelData::IsReverse() const { ParseLevelFile(); return hexagonOrientation == HexagonOrientation::Vertical; }
int32_t LevelData::YCells() const { ParseLevelFile(); return yCells; }
int32_t LevelData::XCells() const { ParseLevelFile(); return xCells; }
const LevelData::Grid& LevelData::GridCellTypes() const { ParseLevelFile(); return gridCellTypes; }
const std::vector<LevelData::Shape>& LevelData::Shapes() const { ParseLevelFile(); return shapes; }
const std::string& LevelData::Timestamp() const { ParseLevelFile(); return timestamp; }

bool LevelData::IsColumnBlank(int32_t x) const {
    for (const auto& row : gridCellTypes)
        if (x < static_cast<int32_t>(row.size()) && row[x] != CellType::Blank) return false;
    return true;
}

bool LevelData::IsRowBlank(int32_t y) const {
    // Keeps the subscript below in range when the grid is empty but yCells is not zero.
    if (y >= static_cast<int32_t>(gridCellTypes.size())) return true;
    for (CellType t : gridCellTypes[y])
        if (t != CellType::Blank) return false;
    return true;
}

namespace {
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

// Leading and trailing blank spans are counted independently, so an all-Blank grid is
// counted twice and comes out zero or negative, which the board refuses. Lines beyond the
// stored grid are blank; they are not walked one by one, as a malformed text can claim
// billions of them.
int32_t LevelData::VisualXCells() const {
    int32_t n = std::max(xCells, 0);
    int32_t stored = gridCellTypes.empty() ? 0 : n;  // every stored row has xCells cells
    int32_t leading = 0;
    while (leading < stored && IsColumnBlank(leading)) ++leading;
    // Five blank columns give 5 - 10 = -5; a negative xCells comes back unchanged.
    if (leading == stored) return ClampToInt32(int64_t{xCells} - 2 * int64_t{n});
    // Needs no bound: a column with a non-Blank cell exists and stops the loop. With 7 columns, of
    // which 0, 1 and 6 are blank, the span is 7 - 2 - 1 = 4.
    int32_t trailing = 0;
    while (IsColumnBlank(n - 1 - trailing)) ++trailing;
    return xCells - leading - trailing;
}

int32_t LevelData::VisualYCells() const {
    int32_t n = std::max(yCells, 0);
    int32_t stored = static_cast<int32_t>(gridCellTypes.size());
    int32_t leading = 0;
    while (leading < stored && IsRowBlank(leading)) ++leading;
    if (leading == stored) return ClampToInt32(int64_t{yCells} - 2 * int64_t{n});
    int32_t trailing = 0;
    while (IsRowBlank(n - 1 - trailing)) ++trailing;
    return yCells - leading - trailing;
}
