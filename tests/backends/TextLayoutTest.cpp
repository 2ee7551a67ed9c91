// Markup, UTF-8 decoding, font fallback runs and bidi order, with a fake fallback list so
// the cases do not depend on which fonts are installed.
#include <gtest/gtest.h>

#include "engine/backends/TextLayout.h"

using namespace engine::backends;
using engine::Color;

namespace {

// 0: Latin, digits, punctuation, space. 1: Arabic and space (no Latin digits, as the real
// Arabic font). 2: Thai and space. 3: CJK.
enum { kLatin, kArabic, kThai, kCjk };
FontCoverage FakeFonts() {
    FontCoverage f;
    f.count = 4;
    f.has = [](int font, char32_t c) {
        switch (font) {
            case kLatin: return c < 0x250 || (c >= 0x2000 && c < 0x2070);
            case kArabic: return (c >= 0x600 && c <= 0x6FF) || c == ' ';
            case kThai: return (c >= 0xE00 && c <= 0xE7F) || c == ' ';
            case kCjk: return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
        }
        return false;
    };
    return f;
}

std::string RunText(const StyledLine& l, const TextRun& r) { return EncodeUtf8(l.text.substr(r.start, r.length)); }

StyledLine Plain(const char* s) { return ParseStyled(s, false, Color::White())[0]; }

}  // namespace

TEST(BackendsTextLayout, MarkupColoursSpansAndSurvivesBrokenTags) {
    const Color base{1, 1, 1, 1}, red = Color::Hex(0xFF0000), green = Color::Hex(0x00FF00);
    auto l = ParseStyled("a<color=#FF0000>b<color=#00FF00>c</color>d</color>e", true, base)[0];
    EXPECT_EQ(EncodeUtf8(l.text), "abcde");
    std::vector<Color> want{base, red, green, red, base};
    EXPECT_EQ(l.colors, want);

    struct Case {
        const char* in;
        const char* text;
    } cases[] = {
        {"x</color>y", "xy"},                // stray close tag
        {"<color=#FF0000>open", "open"},     // never closed: runs to the end
        {"a<b>b</b><i>c</i>", "abc"},        // tags the label strips
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},  // not tags at all
        {"<color=#12>x", "x"},               // a malformed colour is dropped like the label does
        {"<unknown>", "<unknown>"},
    };
    for (auto& c : cases) EXPECT_EQ(EncodeUtf8(ParseStyled(c.in, true, base)[0].text), c.text) << c.in;
    // Without rich text nothing is a tag.
    EXPECT_EQ(EncodeUtf8(ParseStyled("<b>x</b>", false, base)[0].text), "<b>x</b>");
    // Lines split at '\n', '\r' dropped.
    auto lines = ParseStyled("one\r\ntwo\n", true, base);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(EncodeUtf8(lines[1].text), "two");
}

TEST(BackendsTextLayout, BrokenUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"\xC3\xA9", U"\u00E9"},
        {"\xE0\xB8\x81", U"\u0E01"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xC3", U"a\uFFFD"},             // truncated at the end
        {"\x80z", U"\uFFFDz"},             // stray continuation byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},     // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFF", U"\uFFFD"},
    };
    for (auto& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("héllo 世界 \xF0\x9F\x98\x80")), "héllo 世界 \xF0\x9F\x98\x80");
}

TEST(BackendsTextLayout, ArabicSentenceReadsRightToLeftWithNumberLeftToRight) {
    // "لديك 25 قطعة": the digits are not in the Arabic font, so they are a run of their own
    // in the Latin font, kept left to right, and the Arabic words swap sides around them.
    StyledLine l = Plain("لديك 25 قطعة");
    LineRuns lr = SplitRuns(l, FakeFonts());
    EXPECT_TRUE(lr.rtl);
    ASSERT_EQ(lr.runs.size(), 3u);
    EXPECT_EQ(RunText(l, lr.runs[0]), " قطعة");  // the last word is drawn leftmost
    EXPECT_EQ(RunText(l, lr.runs[1]), "25");
    EXPECT_EQ(lr.runs[1].font, kLatin);
    EXPECT_EQ(lr.runs[1].level % 2, 0);
    EXPECT_EQ(RunText(l, lr.runs[2]), "لديك ");  // the first word rightmost, with its space
    EXPECT_EQ(lr.runs[2].font, kArabic);
    EXPECT_EQ(lr.runs[2].level % 2, 1);
    EXPECT_STREQ(ScriptTag(lr.runs[2].script), "Arab");
}

TEST(BackendsTextLayout, WrappedPieceKeepsItsParagraphDirection) {
    // The second line of a wrapped Arabic paragraph may start with a Latin word; it is still
    // laid out right to left, with the Arabic after it on the left.
    StyledLine piece = Plain("Tessera مرحبا");
    LineRuns own = SplitRuns(piece, FakeFonts());
    EXPECT_FALSE(own.rtl);
    ASSERT_FALSE(own.runs.empty());
    EXPECT_EQ(RunText(piece, own.runs.front()), "Tessera ");
    piece.direction = StyledLine::Direction::RightToLeft;
    LineRuns kept = SplitRuns(piece, FakeFonts());
    EXPECT_TRUE(kept.rtl);
    ASSERT_FALSE(kept.runs.empty());
    EXPECT_EQ(RunText(piece, kept.runs.front()), " مرحبا");
    EXPECT_EQ(RunText(piece, kept.runs.back()), "Tessera");
}

TEST(BackendsTextLayout, RunsSplitByFontScriptAndColourOnly) {
    struct Case {
        const char* in;
        std::vector<std::pair<std::string, int>> runs;  // visual order: text, font
    } cases[] = {
        // Thai marks stay with their base letters: one run.
        {"สวัสดี คุณ", {{"สวัสดี คุณ", kThai}}},
        // Latin then CJK: the space stays with the Latin text before it.
        {"Hi 你好", {{"Hi ", kLatin}, {"你好", kCjk}}},
        // Thai has no Latin digits or '!' in this fallback list.
        {"แตะ: 3", {{"แตะ", kThai}, {": 3", kLatin}}},
        // A character no font has goes to the first font (its missing-glyph box), no crash.
        {"a\U0001F600", {{"a\U0001F600", kLatin}}},
        // A Latin paragraph with an Arabic word keeps left to right overall.
        {"Say مرحبا now", {{"Say ", kLatin}, {"مرحبا", kArabic}, {" now", kLatin}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        StyledLine l = Plain(c.in);
        LineRuns lr = SplitRuns(l, FakeFonts());
        std::string got;
        for (auto& r : lr.runs) got += "[" + RunText(l, r) + "|" + std::to_string(r.font) + "]";
        ASSERT_EQ(lr.runs.size(), c.runs.size()) << got;
        for (size_t k = 0; k < c.runs.size(); ++k) {
            EXPECT_EQ(RunText(l, lr.runs[k]), c.runs[k].first);
            EXPECT_EQ(lr.runs[k].font, c.runs[k].second);
        }
    }
    // A colour change cuts a run even inside one font.
    StyledLine coloured = ParseStyled("ab<color=#FF0000>cd</color>", true, Color::White())[0];
    EXPECT_EQ(SplitRuns(coloured, FakeFonts()).runs.size(), 2u);
    EXPECT_TRUE(SplitRuns(Plain(""), FakeFonts()).runs.empty());
}
