// The level text parser and the level model: fields, pieces, visual counts, and the errors a
// malformed text raises on every read until it parses.
#include <gtest/gtest.h>

#include "rules/LevelData.h"

namespace {

using CT = LevelData::CellType;

// Wraps a level text with a fixed pack id "p" and index 0, so a test varies only the text.
// Construction does not parse: a malformed text passes through here and throws at the first read
// of a parsed field.
LevelData Level(const std::string& text) { return LevelData(text, "p", 0); }

// Flattens a piece to {x, y} pairs in stored order, so the comparisons below also pin the order of
// the cells, not just which ones belong to the piece.
std::vector<std::vector<int>> Cells(const LevelData::Shape& s) {
    std::vector<std::vector<int>> out;
    for (const CellPos& c : s.cellPositions) out.push_back({c.x, c.y});
    return out;
}

TEST(LevelDataTest, ParsesTheReferenceLevel) {
    // The fields are timestamp, level type, a Boolean, rows, columns, then the cells row by row:
    // 2,2,0 is row 0 and 1,3,3 is row 1. Cell 0 reads as Blank, 1 as Block, and other numbers are
    // piece keys.
    LevelData l = Level("0,0,False,2,3,2,2,0,1,3,3");
    EXPECT_EQ(l.Type(), LevelData::LevelType::Square);
    EXPECT_TRUE(l.IsVertHexagons());
    EXPECT_TRUE(l.IsReverse());
    EXPECT_EQ(l.YCells(), 2);
    EXPECT_EQ(l.XCells(), 3);
    EXPECT_EQ(l.Timestamp(), "0");
    // The grid is indexed [row][column], that is [y][x], while CellPos takes x first.
    EXPECT_EQ(l.GridCellTypes(), (LevelData::Grid{{CT::Normal, CT::Normal, CT::Blank}, {CT::Block, CT::Normal, CT::Normal}}));
    ASSERT_EQ(l.Shapes().size(), 2u);
    const auto& p0 = l.Shapes()[0];
    EXPECT_EQ(p0.index, 0);
    EXPECT_EQ(Cells(p0), (std::vector<std::vector<int>>{{0, 0}, {1, 0}}));
    EXPECT_EQ(p0.bounds, (platform::RectInt{0, 0, 2, 1}));
    const auto& p1 = l.Shapes()[1];
    EXPECT_EQ(p1.index, 1);
    EXPECT_EQ(Cells(p1), (std::vector<std::vector<int>>{{1, 1}, {2, 1}}));
    // Bounds hold x, y, width and height, not a far corner: cells (1, 1) and (2, 1) give width 2
    // and height 1.
    EXPECT_EQ(p1.bounds, (platform::RectInt{1, 1, 2, 1}));
    EXPECT_EQ(p1.Anchor(), CellPos(1, 1));
    EXPECT_FALSE(p1.IsAnchorFlipped());
    EXPECT_EQ(l.VisualXCells(), 3);
    EXPECT_EQ(l.VisualYCells(), 2);
    // No test line called ParseLevelFile; the reads above triggered the parse.
    EXPECT_TRUE(l.IsLevelFileParsed());
}

TEST(LevelDataTest, PiecesAreNumberedByFirstAppearanceAndGatherScatteredCells) {
    // Keys 5 then 2 in reading order; key 5 reappears after key 2 and at a negative key's side.
    LevelData l = Level("t,1,true,2,4,5,5,2,2,-7,2,5,-7");
    const auto& s = l.Shapes();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(Cells(s[0]), (std::vector<std::vector<int>>{{0, 0}, {1, 0}, {2, 1}}));
    EXPECT_EQ(s[0].bounds, (platform::RectInt{0, 0, 3, 2}));
    EXPECT_EQ(Cells(s[1]), (std::vector<std::vector<int>>{{2, 0}, {3, 0}, {1, 1}}));
    // The left edge comes from (1, 1), the piece's last cell, not from its first cell (2, 0): x
    // runs 1 to 3, so the width is 3.
    EXPECT_EQ(s[1].bounds, (platform::RectInt{1, 0, 3, 2}));
    EXPECT_EQ(Cells(s[2]), (std::vector<std::vector<int>>{{0, 1}, {3, 1}}));  // key −7 is Normal
    EXPECT_EQ(l.GridCellTypes()[1][0], CT::Normal);
    EXPECT_TRUE(s[2].IsAnchorFlipped());  // (0, 1)
    EXPECT_FALSE(l.IsVertHexagons());
    EXPECT_EQ(l.Type(), LevelData::LevelType::Triangle);
}

TEST(LevelDataTest, FieldReadersAcceptWhatTheFormatAllows) {
    struct Case { const char* text; bool horizontal; int rows; };
    for (const Case& c : std::vector<Case>{
             {"x,0,true,1,1,2", true, 1},
             {"x,0,TRUE,1,1,2", true, 1},
             {"x,0, False ,1,1,2", false, 1},
             {"x,0,\tfAlSe\t,1,1,2", false, 1},
             {"x, +0 ,true, 1 ,1,2", true, 1},
             {"x,0,true,1,1,2,9,9,garbage,,", true, 1},  // fields after the last cell are ignored
         }) {
        SCOPED_TRACE(c.text);
        LevelData l = Level(c.text);
        // The accessor is the inverse of the third field: "true" in the text gives
        // IsVertHexagons() == false.
        EXPECT_EQ(l.IsVertHexagons(), !c.horizontal);
        EXPECT_EQ(l.YCells(), c.rows);
    }
    // The timestamp is not interpreted, and an unknown level type is stored as it stands.
    LevelData odd = Level(" any text ,7,false,1,1,1");
    // The padding survives here, whereas number and Boolean fields drop the blanks around them.
    EXPECT_EQ(odd.Timestamp(), " any text ");
    EXPECT_EQ(static_cast<int32_t>(odd.Type()), 7);
    // The lowest 32-bit value still parses; one above the highest, 2147483648, is among the
    // malformed texts below.
    EXPECT_EQ(Level("x,-2147483648,false,1,1,2").Type(), static_cast<LevelData::LevelType>(INT32_MIN));
}

TEST(LevelDataTest, MalformedTextsRaiseTheirErrorOnEveryRead) {
    // The flag picks the expected error: true for a missing field (std::out_of_range), false for a
    // field that is present but unreadable (FormatError).
    struct Case { const char* text; bool index; };
    for (const Case& c : std::vector<Case>{
             {"", true},                              // one empty field: field 2 is missing
             {"0,0,False,2,3,2,2,0,1,3", true},       // last cell missing
             {"0,0,False,2", true},                   // column count missing
             {"0,0,1,1,1,2", false},                  // a digit is not a Boolean word
             {"0,0,yes,1,1,2", false},
             {"0,0,False,1,1,", false},               // empty cell field
             {"0,a,False,1,1,2", false},
             {"0,0,False,1,1,2.0", false},
             {"0,0,False,1,1,- 2", false},
             {"0,0,False,1,1,+", false},
             {"0,0,False,1,1,2147483648", false},     // does not fit 32 bits
             {"0,0,False,1,1,1 2", false},
         }) {
        SCOPED_TRACE(c.text);
        LevelData l = Level(c.text);
        // The second pass checks that a failed parse is not remembered as done, which would let
        // later reads return half-filled data.
        for (int read = 0; read < 2; ++read) {
            if (c.index) {
                EXPECT_THROW(l.Shapes(), std::out_of_range);
                // Type throws even where its own field is present, as in "0,0,False,2", because a
                // read needs the whole text to parse.
                EXPECT_THROW(l.Type(), std::out_of_range);
            } else {
                EXPECT_THROW(l.GridCellTypes(), FormatError);
                // EXPECT_THROW also accepts derived types, so callers that catch
                // std::invalid_argument are covered as well.
                EXPECT_THROW(l.Timestamp(), std::invalid_argument);
            }
            EXPECT_FALSE(l.IsLevelFileParsed());
        }
    }
}

TEST(LevelDataTest, IdentityIsReadWithoutParsing) {
    LevelData l("broken", "p7", 3);
    EXPECT_EQ(l.Id(), "p7_3");
    EXPECT_EQ(l.PackId(), "p7");
    EXPECT_EQ(l.LevelIndex(), 3);
    // Still false after three getters, so listing levels by identity costs no parse and cannot
    // throw on a bad text.
    EXPECT_FALSE(l.IsLevelFileParsed());
    l.SetId("other");
    EXPECT_EQ(l.Id(), "other");
    // The first read of a parsed field does parse: "broken" is taken as the timestamp and the next
    // field is missing.
    EXPECT_THROW(l.XCells(), std::out_of_range);
}

TEST(LevelDataTest, ParsesOnceAndKeepsThePieceObjects) {
    LevelData l = Level("0,0,False,1,2,2,2");
    // Compares addresses, not contents: a second parse that rebuilt the pieces would leave
    // dangling any pointer a caller holds.
    const LevelData::Shape* first = &l.Shapes()[0];
    l.ParseLevelFile();
    EXPECT_EQ(&l.Shapes()[0], first);
}

TEST(LevelDataTest, VisualCountsSkipOnlyOuterBlankLines) {
    // The expected count is the total less the blank lines met from each end. An all-Blank 2x2
    // grid is counted from both ends, giving 2 - 2 - 2 = -2, so callers must expect negative
    // results. In the last case the two blank runs add up to 4000000000, beyond 32 bits, though
    // the result, -2000000000, fits.
    struct Case { const char* text; int vx, vy; };
    for (const Case& c : std::vector<Case>{
             // five columns, 0 and 4 blank
             {"0,0,false,2,5, 0,2,0,2,0, 0,1,0,2,0", 3, 2},
             // blank first and last rows, inner blank column counts
             {"0,0,false,3,3, 0,0,0, 2,0,2, 0,0,0", 3, 1},
             {"0,0,false,2,2, 0,0,0,0", -2, -2},      // all Blank
             {"0,0,false,0,0", 0, 0},
             {"0,0,false,3,0", 0, -3},                // no columns: every row is blank
             {"0,0,false,2000000000,0", 0, -2000000000},
         }) {
        SCOPED_TRACE(c.text);
        LevelData l = Level(c.text);
        l.ParseLevelFile();
        EXPECT_EQ(l.VisualXCells(), c.vx);
        EXPECT_EQ(l.VisualYCells(), c.vy);
    }
}

TEST(CellPosTest, ValueSemantics) {
    CellPos a(3, 4);
    EXPECT_EQ(a.ToString(), "[3,4]");
    EXPECT_TRUE(a.Equals(CellPos(3, 4)));
    EXPECT_FALSE(a.Equals(CellPos(4, 3)));
    // The cast selects the pointer overload, where null compares unequal instead of being
    // dereferenced.
    EXPECT_FALSE(a.Equals(static_cast<const CellPos*>(nullptr)));
    EXPECT_EQ(a.Copy(), a);
    EXPECT_EQ(CellPos(-1, 0).ToString(), "[-1,0]");
}

}  // namespace
