// A puzzle link against the ways a link goes wrong on its way: cut short, changed, blown up,
// made by a newer game, or holding a board that is no fair puzzle.
#include <gtest/gtest.h>

#include "rules/LevelData.h"
#include "rules/PuzzleLink.h"

using puzzle_link::Fault;

namespace {

// The first shipped level of each bundle (one answer each) and a hexagon board in rows.
const std::vector<std::pair<const char*, const char*>>& Levels() {
    static const std::vector<std::pair<const char*, const char*>> levels{
        {"square", "g1101-2,0,False,5,5,2,3,4,4,4,2,3,3,3,3,2,2,5,3,3,6,6,5,5,3,6,6,6,5,5"},
        {"triangle", "g2101-2,1,False,4,8,2,2,2,3,3,3,3,4,2,2,3,3,3,3,4,4,5,5,5,6,6,6,4,6,5,5,5,6,6,6,6,6"},
        {"hexagon", "g3101-1,2,False,5,5,2,2,2,2,2,3,2,2,4,4,3,3,3,4,4,5,5,4,4,4,5,5,5,5,4"},
        {"isosceles", "g4101-2,3,False,4,10,2,2,2,2,2,2,2,3,4,4,5,5,5,3,3,3,3,3,4,4,5,5,5,5,3,3,3,3,6,4,5,5,6,6,6,6,6,6,6,6"},
        {"diamond", "g5101-2,4,False,4,8,2,2,2,2,3,3,3,3,4,4,2,3,3,3,3,5,4,4,4,5,5,5,5,6,4,4,5,6,6,6,6,6"},
    };
    return levels;
}

void ExpectSameLevel(const std::string& a, const std::string& b) {
    LevelData x(a, "a", 0), y(b, "b", 0);
    EXPECT_EQ(x.Type(), y.Type());
    EXPECT_EQ(x.IsVertHexagons(), y.IsVertHexagons());
    EXPECT_EQ(x.GridCellTypes(), y.GridCellTypes());
    ASSERT_EQ(x.Shapes().size(), y.Shapes().size());
    for (size_t i = 0; i < x.Shapes().size(); ++i) EXPECT_EQ(x.Shapes()[i].cellPositions, y.Shapes()[i].cellPositions);
}

TEST(PuzzleLinkTest, RoundTripsEveryGeometryAndIsProvenToHaveOneAnswer) {
    for (const auto& [what, text] : Levels()) {
        SCOPED_TRACE(what);
        const std::string payload = puzzle_link::Encode(text, "Friday's board");
        EXPECT_EQ(payload.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_LT(payload.size(), 120u) << "compact: a few characters a cell";
        const auto d = puzzle_link::Decode(puzzle_link::LinkFor("https://example.org/index.html#old", payload));
        ASSERT_TRUE(d.Ok()) << d.detail;
        EXPECT_EQ(d.title, "Friday's board");
        ExpectSameLevel(text, d.levelText);
        EXPECT_EQ(puzzle_link::CheckAnswers(d.levelText), Fault::None);
    }
    // Hexagons in rows, piece keys in any order and of any value, and the ends of the board's size.
    for (const char* text : {"x,2,True,2,2,9,9,-3,-3", "x,0,False,1,1,7", "x,0,False,1,40,1,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,"
                                                                            "2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2"}) {
        const auto d = puzzle_link::Decode(puzzle_link::Encode(text, ""));
        ASSERT_TRUE(d.Ok()) << text << ": " << d.detail;
        EXPECT_EQ(d.title, "");
        ExpectSameLevel(text, d.levelText);
    }
    EXPECT_THROW(puzzle_link::Encode("x,0,False,1,41,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,"
                                     "2,2,2,2,2,2,2",
                                     ""),
                 std::invalid_argument);
    EXPECT_THROW(puzzle_link::Encode("x,0,False,2", ""), std::invalid_argument);
}

TEST(PuzzleLinkTest, EachWayALinkGoesWrongHasItsOwnFault) {
    const std::string good = puzzle_link::Encode(Levels()[0].second, "A title");
    std::string altered = good;
    altered[good.size() / 2] = altered[good.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string link;
        Fault fault;
    };
    for (const Case& c : std::vector<Case>{
             {"empty", "", Fault::Empty},
             {"spaces", "  \n", Fault::Empty},
             {"another page's fragment", "https://example.org/index.html#play=0/0/1", Fault::Empty},
             {"a path, no fragment", "/etc/passwd", Fault::Empty},
             {"oversized", "#p=" + std::string(puzzle_link::kMaxLinkChars + 1, 'A'), Fault::TooLong},
             {"oversized before it is looked at", std::string(puzzle_link::kMaxLinkChars + 2000, ' '), Fault::TooLong},
             {"outside the alphabet", "#p=AB+/CD==", Fault::NotALink},
             {"truncated", "#p=" + good.substr(0, good.size() - 6), Fault::Truncated},
             {"truncated to the version", "#p=" + good.substr(0, 2), Fault::Truncated},
             {"altered", "#p=" + altered, Fault::Damaged},
             {"bytes appended", "#p=" + good + "AAAA", Fault::Damaged},
             // A version-2 header: the first byte is the version in every version.
             {"unknown version", "#p=AgAAAAA", Fault::NewerVersion},
         }) {
        const auto d = puzzle_link::Decode(c.link);
        EXPECT_EQ(puzzle_link::FaultName(d.fault), std::string(puzzle_link::FaultName(c.fault))) << c.what << " (" << d.detail << ")";
        EXPECT_TRUE(d.levelText.empty()) << c.what;
    }
    // Whatever is cut off or changed, a link never reads as some other puzzle.
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(puzzle_link::Decode(good.substr(0, n)).Ok()) << n;
    for (size_t i = 0; i < good.size(); ++i) {
        std::string s = good;
        s[i] = s[i] == 'z' ? 'y' : 'z';
        EXPECT_FALSE(puzzle_link::Decode(s).Ok()) << i;
    }
    // As a player pastes it: the whole address, "p=" alone, the bare payload, spaces around.
    for (const std::string& pasted : {"  https://example.org/tessera/index.html#p=" + good + "\n", "p=" + good, good})
        EXPECT_TRUE(puzzle_link::Decode(pasted).Ok()) << pasted;
}

TEST(PuzzleLinkTest, OnlyAPuzzleWithExactlyOneAnswerPasses) {
    struct Case {
        const char* what;
        const char* text;
        Fault fault;
    };
    for (const Case& c : std::vector<Case>{
             // The domino and the single cell trade ends.
             {"two answers", "t,0,False,1,3,2,2,3", Fault::ManyAnswers},
             // Identical dominoes swapping places are one answer.
             {"twins swap", "t,0,False,3,2,2,2,3,3,4,4", Fault::None},
             {"a piece in two parts", "t,0,False,1,3,2,3,2", Fault::Unplayable},
             {"no piece", "t,0,False,1,2,1,1", Fault::Unplayable},
             {"not a level", "t,0,False,2,2,2", Fault::Unplayable},
         }) {
        std::string detail;
        EXPECT_EQ(puzzle_link::FaultName(puzzle_link::CheckAnswers(c.text, &detail)), std::string(puzzle_link::FaultName(c.fault)))
            << c.what << " (" << detail << ")";
    }
}

TEST(PuzzleLinkTest, TitlesAreCleanedOfWhatCouldHideOrTurnText) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c : std::vector<Case>{
             {"  Mon puzzle  ", "Mon puzzle"},
             {"two\nlines\tand\x7f", "two lines and"},
             {"a\xe2\x80\xae" "evil", "a evil"},           // a right-to-left override
             {"bad\xff\xfe bytes\xc3", "bad bytes"},      // not UTF-8
             {"\xd9\x84\xd8\xba\xd8\xb2", "\xd9\x84\xd8\xba\xd8\xb2"},  // Arabic kept
             {std::string(200, 'x'), std::string(puzzle_link::kMaxTitleBytes, 'x')},
         }) {
        const auto d = puzzle_link::Decode(puzzle_link::Encode("t,0,False,1,1,2", c.in));
        ASSERT_TRUE(d.Ok());
        EXPECT_EQ(d.title, c.out);
    }
    // A long title is cut at a character's start, never inside one.
    std::string chinese = "x";
    for (int i = 0; i < 50; ++i) chinese += "\xe8\xb0\x9c";  // 3 bytes each
    const auto d = puzzle_link::Decode(puzzle_link::Encode("t,0,False,1,1,2", chinese));
    EXPECT_EQ(d.title, chinese.substr(0, 1 + (puzzle_link::kMaxTitleBytes - 1) / 3 * 3));
}

}  // namespace
