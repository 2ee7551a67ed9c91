// One level of the puzzle: its level text, its place in the catalogue and, once parsed, the
// board geometry, the kind of every cell and the pieces. The text is parsed once: the
// catalogue parses every level when it loads the pack (Parse), so a level it hands out is a
// value or an error; a level made from a text elsewhere parses on the first read.
#pragma once
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/CellPos.h"
#include "platform/Math.h"

// The largest level the game sets up and the solver solves: cells of the grid for the board,
// Normal cells for the solver. Far beyond any real level; set-up and the solver's matrix grow
// with it, so anything larger is refused rather than left to hang.
inline constexpr int32_t kMaxLevelCells = 10000;

// A level text (or pack file) field that does not read as what it should be.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class LevelData {
public:
    enum class LevelType : int32_t { Square = 0, Triangle = 1, Hexagon = 2, Isosceles = 3, Diamond = 4 };
    enum class CellType : int32_t { Blank = 0, Block = 1, Normal = 2 };
    enum class HexagonOrientation : int32_t { Vertical = 0, Horizontal = 1 };

    // One piece of a level, in board coordinates of the level's solution.
    class Shape {
    public:
        int32_t index = 0;
        platform::RectInt bounds;  // smallest column/row, and the spans of columns/rows
        std::vector<CellPos> cellPositions;  // row order: by y, then by x

        Shape() = default;
        // The leftmost cell of the top row; the board places and saves a piece by it.
        const CellPos& Anchor() const { return cellPositions.at(0); }
        bool IsAnchorFlipped() const;
    };

    using Grid = std::vector<std::vector<CellType>>;

    LevelData(std::string text, std::string packId, int32_t levelIndex);

    // Parses the text unless that was tried already. Throws std::out_of_range for a missing
    // field, FormatError for a bad number or Boolean word and std::length_error for a board of
    // more than kMaxLevelCells cells (before building any of it). A failed parse leaves the
    // level unparsed and keeps its error: every later read throws the same, parsing no more.
    void ParseLevelFile() const;
    // The same, never throwing: true when the level parsed; otherwise ParseError() says why.
    bool Parse() const;
    // Why the text does not parse; empty while it parses or was not tried.
    const std::string& ParseError() const { return parseErrorText; }
    // A place in a pack that holds no level text at all (a number, a list): never playable.
    static LevelData NotAText(std::string packId, int32_t levelIndex, const std::string& what);

    // Lazy properties: each parses first.
    LevelType Type() const;
    bool IsVertHexagons() const;
    // Misleading name kept: true when field 3 reads False (the same flag as IsVertHexagons).
    bool IsReverse() const;
    int32_t YCells() const;
    int32_t XCells() const;
    const Grid& GridCellTypes() const;
    const std::vector<Shape>& Shapes() const;
    const std::string& Timestamp() const;

    // The span of columns (rows) from the first to the last one holding a non-Blank cell.
    // They read the parsed grid as it is and do not parse: read a lazy property first.
    // An all-Blank grid gives zero or less.
    int32_t VisualXCells() const;
    int32_t VisualYCells() const;

    // Available without parsing.
    const std::string& Id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    const std::string& PackId() const { return m_packId; }
    int32_t LevelIndex() const { return m_levelIndex; }
    const std::string& LevelText() const { return levelText; }
    bool IsLevelFileParsed() const { return isLevelFileParsed; }

private:
    void ParseText() const;
    bool IsColumnBlank(int32_t x) const;
    bool IsRowBlank(int32_t y) const;

    std::string levelText;
    // Parsed content is filled in by a const read, hence mutable: parsing changes nothing a
    // caller can observe except whether it fails.
    mutable bool isLevelFileParsed = false;
    mutable std::exception_ptr parseError;  // thrown again by every read of a failed level
    mutable std::string parseErrorText;
    mutable std::string timestamp;
    mutable LevelType levelType = LevelType::Square;
    mutable HexagonOrientation hexagonOrientation = HexagonOrientation::Vertical;
    mutable int32_t yCells = 0;
    mutable int32_t xCells = 0;
    mutable Grid gridCellTypes;
    mutable std::vector<Shape> shapes;
    std::string m_id;
    std::string m_packId;
    int32_t m_levelIndex = 0;
};

namespace level_text {
// The field readers of the level text, shared with the tools that write level texts.
int32_t ParseInt(std::string_view field);  // FormatError unless [ws][sign]digits[ws] fits int32
bool ParseBool(std::string_view field);    // FormatError unless [ws]true|false[ws], any case
}  // namespace level_text
