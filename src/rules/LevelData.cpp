#include "rules/LevelData.h"

#include <algorithm>
#include <array>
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

// The fields of a level text in order: split at every comma, no quoting, an empty stretch a
// field of its own. Read one after another, as the level's layout asks for them, so the text
// is walked once and never copied; only a missing field needs the count, for its message.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : m_text(text) {}

    // Field `number` (counted from 1, as level makers count them), the one after the last read.
    std::string_view Next(int64_t number) {
        if (m_done) {
            const auto count = std::count(m_text.begin(), m_text.end(), ',') + 1;
            throw std::out_of_range("level text has " + std::to_string(count) + " fields, field " +
                                    std::to_string(number) + " is missing");
        }
        const size_t comma = m_text.find(',', m_pos);
        if (comma == std::string_view::npos) {
            m_done = true;
            return m_text.substr(m_pos);
        }
        std::string_view f = m_text.substr(m_pos, comma - m_pos);
        m_pos = comma + 1;
        return f;
    }
    int32_t NextInt(int64_t number) {
        // Most fields are a few plain digits: read them in place.
        size_t i = m_pos;
        int32_t v = 0;
        while (!m_done && i < m_text.size() && i - m_pos < 9 && m_text[i] >= '0' && m_text[i] <= '9') v = v * 10 + (m_text[i++] - '0');
        if (!m_done && i > m_pos && (i == m_text.size() || m_text[i] == ',')) {
            if (i == m_text.size()) m_done = true;
            else m_pos = i + 1;
            return v;
        }
        std::string_view f = Next(number);
        try {
            return level_text::ParseInt(f);
        } catch (const FormatError& e) {
            throw FormatError("level text field " + std::to_string(number) + ": " + e.what());
        }
    }
    // At most how many fields are left: bounds what a claimed size may reserve.
    size_t FieldsLeft() const { return m_done ? 0 : static_cast<size_t>(std::count(m_text.begin() + static_cast<long>(m_pos), m_text.end(), ',')) + 1; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    bool m_done = false;
};

struct PieceRecord {
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t maxX = std::numeric_limits<int32_t>::min();
    int32_t minY = std::numeric_limits<int32_t>::max();
    int32_t maxY = std::numeric_limits<int32_t>::min();
    size_t cellCount = 0;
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

LevelData LevelData::NotAText(std::string packId, int32_t levelIndex, const std::string& what) {
    LevelData l("", std::move(packId), levelIndex);
    l.parseErrorText = "the level is " + what + ", not a level text";
    l.parseError = std::make_exception_ptr(FormatError(l.parseErrorText));
    return l;
}

bool LevelData::Parse() const {
    if (isLevelFileParsed) return true;
    if (parseError) return false;
    try {
        ParseLevelFile();
    } catch (const std::exception&) {
    }
    return isLevelFileParsed;
}

void LevelData::ParseLevelFile() const {
    if (isLevelFileParsed) return;
    if (parseError) std::rethrow_exception(parseError);
    try {
        ParseText();
    } catch (const std::exception& e) {
        parseErrorText = e.what();
        parseError = std::current_exception();
        throw;
    }
}

void LevelData::ParseText() const {
    FieldReader in(levelText);

    // Parse into locals and publish only on success, so a failed parse leaves nothing behind.
    std::string ts(in.Next(1));
    auto type = static_cast<LevelType>(in.NextInt(2));
    bool horizontal;
    try {
        horizontal = level_text::ParseBool(in.Next(3));
    } catch (const FormatError& e) {
        throw FormatError(std::string("level text field 3: ") + e.what());
    }
    int32_t rows = in.NextInt(4);
    int32_t cols = in.NextInt(5);
    // No board is built beyond what the game sets up, whatever a text claims.
    if (rows > 0 && cols > 0 && int64_t{rows} * cols > kMaxLevelCells)
        throw std::length_error("the board is " + std::to_string(rows) + " x " + std::to_string(cols) + ": " +
                                std::to_string(int64_t{rows} * cols) + " cells, more than the " + std::to_string(kMaxLevelCells) +
                                " a board sets up");

    Grid grid;
    std::vector<PieceRecord> records;
    // A piece's number to its record: a table for the small numbers every real level uses,
    // a map for any other.
    constexpr int32_t kSmallKeys = 64;
    std::array<uint32_t, kSmallKeys> smallKey{};  // number - 2 -> record + 1
    std::unordered_map<int32_t, uint32_t> otherKey;
    std::vector<uint32_t> recordOfCell;  // row by row: record + 1, 0 for no piece
    // A grid without columns has no cells at all; its rows are not kept, since the row count
    // of a malformed text can be anything and empty rows would only eat memory.
    if (cols > 0) {
        // Every cell needs a field, so the text bounds how many rows can be built.
        const size_t left = in.FieldsLeft();
        grid.reserve(static_cast<size_t>(std::clamp<int64_t>(rows, 0, int64_t(left) / cols + 1)));
        recordOfCell.reserve(std::min(left, static_cast<size_t>(std::max<int64_t>(int64_t{rows} * cols, 0))));
        for (int32_t y = 0; y < rows; ++y) {
            std::vector<CellType>& row = grid.emplace_back();
            row.reserve(static_cast<size_t>(cols) < left ? cols : left);
            for (int32_t x = 0; x < cols; ++x) {
                int32_t v = in.NextInt(6 + int64_t{y} * cols + x);
                if (v == 1) {
                    row.push_back(CellType::Block);
                    recordOfCell.push_back(0);
                } else if (v == 0) {
                    row.push_back(CellType::Blank);
                    recordOfCell.push_back(0);
                } else {
                    row.push_back(CellType::Normal);
                    uint32_t* slot = nullptr;
                    if (v >= 2 && v < 2 + kSmallKeys) {
                        slot = &smallKey[static_cast<size_t>(v - 2)];
                    } else {
                        slot = &otherKey[v];
                    }
                    if (*slot == 0) {
                        records.emplace_back();
                        *slot = static_cast<uint32_t>(records.size());
                    }
                    PieceRecord& r = records[*slot - 1];
                    r.minX = std::min(r.minX, x);
                    r.maxX = std::max(r.maxX, x);
                    r.minY = std::min(r.minY, y);
                    r.maxY = std::max(r.maxY, y);
                    ++r.cellCount;
                    recordOfCell.push_back(*slot);
                }
            }
        }
    }

    std::vector<Shape> pieces(records.size());
    for (size_t k = 0; k < records.size(); ++k) {
        const PieceRecord& r = records[k];
        Shape& s = pieces[k];
        s.index = static_cast<int32_t>(k);
        s.bounds = {r.minX, r.minY, r.maxX - r.minX + 1, r.maxY - r.minY + 1};
        s.cellPositions.reserve(r.cellCount);
    }
    // Each piece's cells in row order, each list allocated once.
    for (size_t i = 0; i < recordOfCell.size(); ++i)
        if (uint32_t r = recordOfCell[i])
            pieces[r - 1].cellPositions.emplace_back(static_cast<int32_t>(i % static_cast<size_t>(cols)),
                                                    static_cast<int32_t>(i / static_cast<size_t>(cols)));

    timestamp = std::move(ts);
    levelType = type;
    hexagonOrientation = horizontal ? HexagonOrientation::Horizontal : HexagonOrientation::Vertical;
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
