// The puzzle editor's rules: the piece brush keeps every piece in one part, cell edits split
// what they cut, the draft reads back from its save form and from a level text, the answer
// check counts answers and shows where a second one differs, and the automatic cut gives one
// answer on a drawn outline of every layout.
#include <gtest/gtest.h>

#include "maker/Draft.h"
#include "rules/Solver.h"

namespace {

using maker::Answer;
using maker::Draft;
using Kind = LevelData::CellType;

Draft Row(int32_t w) { return Draft({LevelData::LevelType::Square, false}, w, 2); }

// The draft's pieces as one string per row: '.' no piece, '#' block, ' ' empty, 'a'.. pieces.
std::vector<std::string> Picture(const Draft& d) {
    std::vector<std::string> out;
    for (int32_t y = 0; y < d.Height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < d.Width(); ++x) {
            const Kind k = d.KindAt({x, y});
            row += k == Kind::Blank ? ' ' : k == Kind::Block ? '#' : d.PieceAt({x, y}) < 0 ? '.' : char('a' + d.PieceAt({x, y}));
        }
        out.push_back(row);
    }
    return out;
}

TEST(DraftTest, StrokeMakesExtendsAndTakesButNeverLeavesAPieceInParts) {
    Draft d = Row(4);
    // A stroke makes a piece; a cell that does not touch it is skipped.
    EXPECT_TRUE(d.Paint({{0, 0}, {1, 0}, {3, 1}}));
    EXPECT_EQ(Picture(d), (std::vector<std::string>{"aa..", "...."}));
    // A stroke that starts on a piece extends it.
    EXPECT_TRUE(d.Paint({{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Picture(d), (std::vector<std::string>{"aaaa", "...."}));
    // Taking the middle of another piece leaves two pieces, never one in two parts.
    EXPECT_TRUE(d.Paint({{1, 1}, {1, 0}}));
    EXPECT_EQ(Picture(d), (std::vector<std::string>{"abcc", ".b.."}));
    EXPECT_EQ(d.Pieces(), 3);
    // A block or an empty cell cut into a piece splits it too, and is in no piece.
    EXPECT_TRUE(d.Paint({{2, 1}, {2, 0}, {3, 0}}));
    EXPECT_TRUE(d.SetKind({2, 0}, Kind::Block));
    EXPECT_EQ(Picture(d), (std::vector<std::string>{"ab#c", ".bd."}));
    EXPECT_FALSE(d.SetKind({2, 0}, Kind::Block));
    EXPECT_TRUE(d.Erase({{1, 0}}));
    EXPECT_FALSE(d.Paint({{2, 0}}));  // the brush paints Normal cells only
    EXPECT_EQ(Picture(d), (std::vector<std::string>{"a.#b", ".cd."}));
}

TEST(DraftTest, TrianglesJoinOnlyAcrossASharedEdge) {
    // Cells (0,0) and (0,1) of a triangle board meet at a point only when both point the same
    // way; (0,0) and (1,0) always share an edge.
    Draft d({LevelData::LevelType::Triangle, false}, 3, 2);
    EXPECT_TRUE(d.Touch({0, 0}, {1, 0}));
    d.Paint({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(d.Pieces(), 1);
    EXPECT_EQ(d.PieceAt({2, 0}), 0);
}

TEST(DraftTest, ReadsBackFromItsSaveFormAndFromItsLevelText) {
    Draft d({LevelData::LevelType::Hexagon, true}, 4, 3);
    d.SetKind({0, 0}, Kind::Blank);
    d.SetKind({3, 2}, Kind::Block);
    d.Paint({{1, 0}, {2, 0}});
    std::string why;
    EXPECT_EQ(Draft::FromJson(d.ToJson(), why), d) << why;
    EXPECT_FALSE(d.LevelText()) << "unpainted cells are no level yet";
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) d.Paint({{x, y}});
    const auto text = d.LevelText();
    ASSERT_TRUE(text);
    auto back = Draft::FromLevelText(*text, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, d);
    EXPECT_EQ(back->LevelText(), text);
}

TEST(DraftTest, MalformedSaveFormsAreRefusedWithAReason) {
    const auto good = Row(3).ToJson();
    struct Case {
        const char* what;
        std::function<void(platform::Json&)> spoil;
    };
    const std::vector<Case> cases = {
        {"not an object", [](platform::Json& j) { j = platform::Json::array(); }},
        {"no cells", [](platform::Json& j) { j.erase("cells"); }},
        {"unknown type", [](platform::Json& j) { j["type"] = 9; }},
        {"too wide", [](platform::Json& j) { j["width"] = 500; }},
        {"cell count", [](platform::Json& j) { j["cells"].push_back(2); }},
        {"bad cell", [](platform::Json& j) { j["cells"][0] = -4; }},
        {"cell as text", [](platform::Json& j) { j["cells"][0] = "x"; }},
    };
    for (const Case& c : cases) {
        platform::Json j = good;
        c.spoil(j);
        std::string why;
        EXPECT_FALSE(Draft::FromJson(j, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    std::string why;
    EXPECT_FALSE(Draft::FromLevelText("0,0,False,40,40", why));
    EXPECT_FALSE(Draft::FromLevelText("0,0,False,1,1,2", why)) << "a board smaller than the editor makes";
}

TEST(DraftTest, AnswerCheckCountsAnswersAndShowsWhereASecondDiffers) {
    // One row of four: a single cell and a bar of three fit either way round.
    Draft d = Row(4);
    d.SetKind({0, 1}, Kind::Blank);
    d.SetKind({1, 1}, Kind::Blank);
    d.SetKind({2, 1}, Kind::Blank);
    d.SetKind({3, 1}, Kind::Blank);
    EXPECT_EQ(maker::CheckAnswer(d).verdict, Answer::Verdict::Unpainted);
    d.Paint({{0, 0}});
    d.Paint({{1, 0}, {2, 0}, {3, 0}});
    Answer a = maker::CheckAnswer(d);
    EXPECT_EQ(a.verdict, Answer::Verdict::Many);
    EXPECT_EQ(a.count, 2);
    EXPECT_FALSE(a.countAtLeast);
    EXPECT_FALSE(a.Shareable());
    EXPECT_EQ(a.differ, (std::vector<CellPos>{{0, 0}, {3, 0}}));
    EXPECT_EQ(a.secondPiece, (std::vector<int32_t>{1, 1, 1, 0, -1, -1, -1, -1}));
    // Two twins of two cells: swapping them is no second answer.
    d.Erase({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    d.Paint({{0, 0}, {1, 0}});
    d.Paint({{2, 0}, {3, 0}});
    a = maker::CheckAnswer(d);
    EXPECT_EQ(a.verdict, Answer::Verdict::One);
    EXPECT_TRUE(a.differ.empty());
    EXPECT_EQ(maker::CheckAnswer(Draft({}, 3, 3)).verdict, Answer::Verdict::Unpainted);
    // A search cut short says so rather than guess.
    Draft big({}, 10, 10);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x) big.Paint({{x, y}});
    EXPECT_EQ(maker::CheckAnswer(big, 50).verdict, Answer::Verdict::TooHard);
}

TEST(DraftTest, HistoryUndoesAndRedoesAndForgetsRedoOnANewEdit) {
    maker::History h;
    Draft a = Row(3), b = a, c = a;
    b.Paint({{0, 0}});
    c.Paint({{1, 1}});
    h.Record(a);  // a -> b
    auto back = h.Undo(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, a);
    EXPECT_EQ(h.Redo(a), b);
    h.Record(b);  // b -> c: nothing left to redo
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo(c), b);
    for (size_t i = 0; i < maker::History::kMaxSteps + 10; ++i) h.Record(a);
    size_t undos = 0;
    while (h.Undo(a)) ++undos;
    EXPECT_EQ(undos, maker::History::kMaxSteps);
}

TEST(DraftTest, AutomaticCutGivesOneAnswerOnADrawnOutlineOfEveryLayout) {
    for (const auto& [name, geometry] : maker::Layouts()) {
        Draft d(geometry, geometry.type == LevelData::LevelType::Isosceles ? 6 : 5, 4);
        d.SetKind({0, 0}, Kind::Blank);
        d.SetKind({2, 2}, Kind::Block);
        std::optional<std::string> text;
        maker::CutRequest r;
        r.minPieces = 3;
        r.maxPieces = 4;
        for (r.seed = 1; r.seed < 60 && !text; ++r.seed) {
            const maker::CutResult cut = maker::CutSlice(d, r);
            ASSERT_FALSE(cut.hopeless) << name << ": " << cut.why;
            text = cut.levelText;
        }
        ASSERT_TRUE(text) << name;
        ASSERT_TRUE(d.TakePieces(*text)) << name;
        EXPECT_EQ(d.KindAt({0, 0}), Kind::Blank) << name << ": the outline stays as drawn";
        EXPECT_EQ(d.KindAt({2, 2}), Kind::Block) << name;
        EXPECT_EQ(maker::CheckAnswer(d).verdict, Answer::Verdict::One) << name;
    }
}

TEST(DraftTest, AutomaticCutSaysWhenNoSeedCanHelp) {
    Draft d = Row(4);
    for (int32_t x = 0; x < 4; ++x) d.SetKind({x, 0}, Kind::Blank);
    d.SetKind({1, 1}, Kind::Block);  // the cells left fall in two parts
    maker::CutRequest r;
    r.minPieces = r.maxPieces = 2;
    EXPECT_TRUE(maker::CutSlice(d, r).hopeless);
    r.minPieces = r.maxPieces = 9;
    EXPECT_TRUE(maker::CutSlice(Row(4), r).hopeless);
}

}  // namespace
