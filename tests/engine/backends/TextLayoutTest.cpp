// Markup, UTF-8 decoding, font fallback runs, bidi order and line breaking by the rules of
// each script (ICU), with a fake fallback list and a fake measure so the cases do not
// depend on which fonts are installed.
#include <gtest/gtest.h>

#include "engine/backends/IcuText.h"
#include "engine/Render.h"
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

TextAnalysis& Icu() {
    static IcuTextAnalysis icu;
    return icu;
}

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

TEST(BackendsTextLayout, HanTakesJapaneseFormsInJapaneseText) {
    // A second CJK font with the Japanese forms: chosen for a line with kana, or for any
    // line when the text is Japanese (a label of only kanji such as "設定"), never for Chinese.
    const int kJapanese = 4;
    FontCoverage f = FakeFonts();
    auto base = f.has;
    f.count = 5;
    f.japaneseFont = kJapanese;
    f.has = [base, kJapanese](int font, char32_t c) {
        return font == kJapanese ? (c >= 0x3000 && c <= 0x9FFF) : base(font, c);
    };
    struct Case {
        const char* text;
        const char* language;
        int font;
    } cases[] = {
        {"設定", "ja", kJapanese},  {"設定", "ja-JP", kJapanese}, {"設定", "zh", kCjk},
        {"設定", "", kCjk},         {"ひらがな設定", "", kJapanese}, {"设置", "zh-Hans", kCjk},
    };
    for (auto& c : cases) {
        LineRuns lr = SplitRuns(Plain(c.text), f, Icu(), c.language);
        ASSERT_FALSE(lr.runs.empty()) << c.text;
        for (auto& run : lr.runs) EXPECT_EQ(run.font, c.font) << c.text << " " << c.language;
    }
}

TEST(BackendsTextLayout, ArabicSentenceReadsRightToLeftWithNumberLeftToRight) {
    // "لديك 25 قطعة": the digits are not in the Arabic font, so they are a run of their own
    // in the Latin font, kept left to right, and the Arabic words swap sides around them.
    StyledLine l = Plain("لديك 25 قطعة");
    LineRuns lr = SplitRuns(l, FakeFonts(), Icu());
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
    LineRuns own = SplitRuns(piece, FakeFonts(), Icu());
    EXPECT_FALSE(own.rtl);
    ASSERT_FALSE(own.runs.empty());
    EXPECT_EQ(RunText(piece, own.runs.front()), "Tessera ");
    piece.direction = StyledLine::Direction::RightToLeft;
    LineRuns kept = SplitRuns(piece, FakeFonts(), Icu());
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
        LineRuns lr = SplitRuns(l, FakeFonts(), Icu());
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
    EXPECT_EQ(SplitRuns(coloured, FakeFonts(), Icu()).runs.size(), 2u);
    EXPECT_TRUE(SplitRuns(Plain(""), FakeFonts(), Icu()).runs.empty());
}

namespace {

// Each character one unit wide, marks none (they sit on their letter), so a width is a
// count of characters as a reader sees them.
float Units(const StyledLine& l) {
    float w = 0;
    for (char32_t c : l.text) w += IsAttaching(c) ? 0 : 1;
    return w;
}

std::vector<std::string> Wrapped(const char* text, const char* lang, float width) {
    std::vector<std::string> out;
    for (auto& l : WrapLine(Plain(text), width, Units, Icu(), lang)) out.push_back(EncodeUtf8(l.text));
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += (s.empty() ? "" : "|") + l;
    return s;
}

}  // namespace

TEST(BackendsTextLayout, LinesBreakByTheRulesOfEachScript) {
    struct Case {
        const char* text;
        const char* lang;
        float width;
        const char* lines;  // joined by '|'
    } cases[] = {
        // Chinese: a closing "！" stays with the character before it instead of starting a line.
        {"今日已签到，请明天再来！", "zh-CN", 11, "今日已签到，请明天再|来！"},
        {"今日已签到，请明天再来！", "zh-CN", 6, "今日已签到，|请明天再来！"},
        {"视频未加载完成！", "zh-TW", 7, "视频未加载完|成！"},
        // Japanese, strict: no line starts with a small kana or the prolonged sound mark.
        {"ちょっと待ってー", "ja", 2, "ちょ|っと|待っ|てー"},
        {"「はい」。", "ja", 3, "「は|い」。"},
        // Thai writes no spaces: the dictionary finds the words.
        {"ภาษาไทยไม่มีช่องว่างระหว่างคำ", "th", 10, "ภาษาไทยไม่มี|ช่องว่าง|ระหว่างคำ"},
        {"แตะชิ้นส่วนเพื่อวาง", "th", 6, "แตะชิ้น|ส่วนเพื่อ|วาง"},
        // Latin: words whole, the spaces at a break on neither line, a hyphen ends its line.
        {"Drag every piece onto the board", "en", 12, "Drag every|piece onto|the board"},
        // No last line of one word: the line before gives it its last word, when both fit.
        {"Go on with it?", "en", 12, "Go on|with it?"},
        {"Go on with itself", "en", 10, "Go on with|itself"},  // "with itself" is too wide
        {"a well-known board", "en", 7, "a well-|known|board"},
        // A word wider than the line is cut between characters, at least one per line.
        {"Unbelievably", "en", 5, "Unbel|ievab|ly"},
        {"Wide", "en", 0, "Wide"},  // no width set: left whole
        {"xy", "en", 0.5f * 3, "x|y"},
        // Arabic wraps by words, in reading order.
        {"اسحب كل قطعة إلى اللوحة", "ar", 12, "اسحب كل قطعة|إلى اللوحة"},
        // Cyrillic by words.
        {"Перетащите каждую фигуру", "ru", 12, "Перетащите|каждую|фигуру"},
    };
    for (auto& c : cases) EXPECT_EQ(Joined(Wrapped(c.text, c.lang, c.width)), c.lines) << c.text << " at " << c.width;
}

TEST(BackendsTextLayout, NoLineStartsWithClosingPunctuationAtAnyWidth) {
    // Every width from the widest unbreakable piece up: the CJK rules hold at each of them.
    // (Narrower than that, a piece must be cut somewhere.)
    const std::u32string closing = U"！。、」』）？，：；ょっャュョッー";
    struct Case {
        const char* text;
        const char* lang;
    } cases[] = {
        {"今日已签到，请明天再来！", "zh-CN"},
        {"已经没有提示了。「关卡」、加载失败！", "zh-CN"},
        {"關卡載入失敗（請稍後再試）！", "zh-TW"},
        {"ヒントはもうありません。「ちょっと」待ってね！", "ja"},
    };
    for (auto& c : cases) {
        StyledLine para = Plain(c.text);
        float widest = 0;
        size_t from = 0;
        for (size_t b : Icu().LineBreaks(para.text, c.lang)) {
            widest = std::max(widest, Units(Slice(para, from, b)));
            from = b;
        }
        EXPECT_LE(widest, 4) << c.text;  // the rules keep pieces small: a line has choices
        for (int w = static_cast<int>(widest); w <= 20; ++w)
            for (auto& l : WrapLine(Plain(c.text), static_cast<float>(w), Units, Icu(), c.lang)) {
                ASSERT_FALSE(l.text.empty()) << c.text << " at " << w;
                EXPECT_EQ(closing.find(l.text[0]), std::u32string::npos)
                    << c.text << " at " << w << ": a line starts with " << EncodeUtf8(l.text.substr(0, 1));
            }
    }
}

TEST(BackendsTextLayout, WrappedArabicKeepsReadingRightToLeft) {
    // The second line starts with a Latin word; it is still a right-to-left line, so the
    // Arabic after the word in reading order is drawn on its left.
    auto lines = WrapLine(Plain("مرحبا بك في Tessera اليوم"), 13, Units, Icu(), "ar");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(EncodeUtf8(lines[0].text), "مرحبا بك في");
    EXPECT_EQ(EncodeUtf8(lines[1].text), "Tessera اليوم");
    for (auto& l : lines) {
        EXPECT_EQ(l.direction, StyledLine::Direction::RightToLeft);
        EXPECT_TRUE(SplitRuns(l, FakeFonts(), Icu()).rtl);
    }
    LineRuns second = SplitRuns(lines[1], FakeFonts(), Icu());
    ASSERT_EQ(second.runs.size(), 2u);
    EXPECT_EQ(RunText(lines[1], second.runs.front()), " اليوم");
    EXPECT_EQ(RunText(lines[1], second.runs.back()), "Tessera");
    // Colours survive the cut.
    auto coloured = WrapLine(ParseStyled("<color=#FF0000>red words</color> plain", true, Color::White())[0], 9, Units,
                             Icu(), "en");
    ASSERT_EQ(coloured.size(), 2u);
    EXPECT_EQ(coloured[0].colors.front(), Color::Hex(0xFF0000));
    EXPECT_EQ(coloured[1].colors.front(), Color::White());
}

TEST(BackendsTextLayout, AnalysisCountsInCodePointsOutsideTheBasicPlane) {
    // Characters past U+FFFF are two units to ICU and one to the layout.
    std::u32string t = U"\U0001F600 \U00020000\U00020001 ok";
    auto breaks = Icu().LineBreaks(t, "en");
    EXPECT_EQ(breaks.back(), t.size());
    EXPECT_NE(std::find(breaks.begin(), breaks.end(), 2u), breaks.end());  // after "😀 "
    auto chars = Icu().CharacterBreaks(U"e\u0301x\U0001F600");
    EXPECT_EQ(chars, (std::vector<size_t>{2, 3, 4}));  // the accent stays on its letter
    auto bidi = Icu().Levels(U"abc \U0001F600 \u05D0\u05D1", StyledLine::Direction::Auto);
    EXPECT_FALSE(bidi.rtl);
    ASSERT_EQ(bidi.levels.size(), 8u);
    EXPECT_EQ(bidi.levels[6], 1);  // the Hebrew letters run right to left
    EXPECT_EQ(bidi.levels[4], 0);
    // Lone surrogates and out-of-range values are no crash.
    std::u32string bad{0xD800, 'a', 0x110000, ' ', 'b'};
    EXPECT_EQ(Icu().LineBreaks(bad, "xx-invalid-tag").back(), bad.size());
    EXPECT_EQ(Icu().Levels(bad, StyledLine::Direction::RightToLeft).levels.size(), bad.size());
}

// Both renderers place a text's lines with these two, so the browser and the desktop put a
// label's text in the same place.
TEST(BackendsTextLayout, ShapedSizeGoesInEighthsWhileScaling) {
    const struct {
        float scale, outputScale;
        int px;
    } cases[] = {
        {1.0f, 1.0f, 40},    // as designed
        {0.99f, 1.0f, 40},   // within 2 % of 1: shaped as if still 1
        {0.55f, 1.0f, 20},   // a scaling tween: 0.5, not 0.55
        {0.60f, 2.0f, 50},   // 5/8 of the size, on an output twice the design
        {0.01f, 1.0f, 5},    // never below 1/8 of the size
        {0.01f, 0.1f, 0},    // too small to draw
        {40.0f, 1.0f, 512},  // no larger than 512 pixels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const engine::Affine world{c.scale, 0, 0, c.scale, 10, 20};
        EXPECT_EQ(ShapedTextSize(world, 40, c.outputScale).px, c.px);
    }
    EXPECT_EQ(ShapedTextSize({1, 0, 0, 0, 0, 0}, 40, 1).px, 0);  // flattened to a line
}

TEST(BackendsTextLayout, BlockPlacesLinesByAlignmentAndDirection) {
    const engine::Rect rect{0, 0, 200, 100};  // x, y (bottom), width, height
    const struct {
        engine::TextAnchor anchor;
        bool rtl;
        float x0, firstTop;
    } cases[] = {
        {engine::TextAnchor::UpperLeft, false, 0, 100},
        {engine::TextAnchor::UpperLeft, true, 150, 100},  // a right-to-left line starts at the right edge
        {engine::TextAnchor::MiddleCenter, false, 75, 75},
        {engine::TextAnchor::LowerRight, false, 150, 50},
        {engine::TextAnchor::LowerRight, true, 150, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // Two lines of 20-unit text, 1.25 x 20 = 25 apart, each 50 wide and 16 high.
        const TextBlock block(20, 1, static_cast<int>(c.anchor), rect, 2);
        const auto first = block.Line(0, 50, 16, c.rtl), second = block.Line(1, 50, 16, c.rtl);
        EXPECT_FLOAT_EQ(first.x0, c.x0);
        EXPECT_FLOAT_EQ(first.y1, c.firstTop - (25 - 16) / 2.0f);  // centred in its line height
        EXPECT_FLOAT_EQ(first.y1 - first.y0, 16);
        EXPECT_FLOAT_EQ(first.y1 - second.y1, 25);
    }
    EXPECT_FLOAT_EQ(TextBlock(20, 2, 0, rect, 1).lineHeight(), 50);  // the line spacing scales it
}
