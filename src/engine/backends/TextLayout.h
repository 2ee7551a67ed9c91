// The font-independent half of text drawing: colour markup, wrapping a paragraph into lines,
// and splitting a line into runs that one font and one direction can shape. SDL2_ttf shapes
// a run at a time but picks no fallback font, never reorders and never wraps, so all three
// happen here. Where a line may break and which way each character runs are the platform's
// knowledge (TextAnalysis: ICU on the desktop); the rules built on them live here, once.
// Nothing in this file touches SDL or ICU, which keeps it testable and portable.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::backends {

// One line of text with a colour per code point (markup resolved).
struct StyledLine {
    enum class Direction { Auto, LeftToRight, RightToLeft };
    std::u32string text;
    std::vector<Color> colors;  // same length as text
    // Auto: from the first strong character. A wrapped piece of a paragraph keeps the
    // paragraph's direction, whatever its own first word is.
    Direction direction = Direction::Auto;
};

// The line from..to, with its colours and its direction.
StyledLine Slice(const StyledLine& line, size_t from, size_t to);

// Splits UTF-8 (bad bytes become U+FFFD) into lines at '\n'. With richText the colour
// tags apply (an unclosed tag runs to the end, a stray close tag is ignored), the other
// tags the label strips are removed, and text outside any tag gets `base`.
std::vector<StyledLine> ParseStyled(std::string_view utf8, bool richText, Color base);

// No label shows this much on one line; a runaway text must not cost a huge surface.
constexpr size_t kMaxLineChars = 1000;
// Cuts every line longer than kMaxLineChars, with a warning in the log.
void CutLongLines(std::vector<StyledLine>& lines);

// What a laid-out text depends on, as a cache key: the text, the pixel size, bold, markup, and
// the wrap width when it wraps. A renderer appends what its own pictures depend on as well.
std::string TextCacheKey(std::string_view text, int px, bool bold, bool richText, bool wrap, float wrapWidthPx);

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Han, Hiragana, Katakana, Hangul };
Script ScriptOf(char32_t cp);
const char* ScriptTag(Script s);  // the ISO 15924 tag HarfBuzz expects ("Arab", "Thai", ...)
// Marks, joiners and variation selectors shape with the character before them.
bool IsAttaching(char32_t cp);

// What the platform knows about a paragraph's characters. Offsets are in code points.
class TextAnalysis {
public:
    virtual ~TextAnalysis() = default;
    // Where a new line may begin, ascending, each in (0, size], ending with text.size(), by the
    // rules of the scripts in the text and of the language (a BCP 47 tag, "" for none).
    virtual std::vector<size_t> LineBreaks(std::u32string_view text, const std::string& languageTag) = 0;
    // The boundaries between characters as a reader sees them (a letter with its marks is
    // one), ascending, ending with text.size(): where a word too wide for a line may be cut.
    virtual std::vector<size_t> CharacterBreaks(std::u32string_view text) = 0;
    struct Bidi {
        bool rtl = false;          // the paragraph direction
        std::vector<int> levels;   // one embedding level per code point, odd = right to left;
                                   // white space at the end takes the paragraph's level
    };
    virtual Bidi Levels(std::u32string_view text, StyledLine::Direction direction) = 0;
};

// Breaks a paragraph into lines no wider than maxWidth (as `measure` finds them), greedily:
// each line takes as much as fits up to a break opportunity. A word wider than a whole line
// is cut between characters. The spaces at a break belong to neither line, and every line
// keeps the paragraph's direction. A paragraph that fits, or maxWidth <= 0, stays whole.
std::vector<StyledLine> WrapLine(const StyledLine& line, float maxWidth,
                                 const std::function<float(const StyledLine&)>& measure, TextAnalysis& analysis,
                                 const std::string& languageTag);

struct TextRun {
    size_t start = 0, length = 0;  // in code points of the line
    int font = 0;                  // index into the fallback list
    int level = 0;                 // bidi embedding level: odd = right to left
    Script script = Script::Common;
    Color color;
};

struct LineRuns {
    bool rtl = false;            // the paragraph direction (from its first strong character)
    std::vector<TextRun> runs;   // in visual order, left to right
};

// The fallback list: which of its fonts have which characters.
struct FontCoverage {
    int count = 0;
    std::function<bool(int font, char32_t)> has;
    // Han characters take Japanese forms from this font in a Japanese line: one with kana,
    // or any line while the language is Japanese (a label of only kanji) (-1: none).
    int japaneseFont = -1;
    // The first font of the list that has the character, or -1 when none does.
    int Pick(char32_t c) const {
        for (int f = 0; f < count; ++f)
            if (has(f, c)) return f;
        return -1;
    }
};

// Resolves bidi levels (through the analysis), then cuts the line wherever the level, the font, the script or the
// colour changes, then orders the runs for display. Spaces and punctuation stay in the font
// and script of the text around them, so a word sequence shapes as one piece.
// `languageTag` is the language the text is in (a BCP 47 tag, "" for unknown).
LineRuns SplitRuns(const StyledLine& line, const FontCoverage& fonts, TextAnalysis& analysis,
                   const std::string& languageTag = "");

// The pixel size a text is shaped at: its font size as it appears in output pixels. While a
// text scales, the scale goes in steps of 1/8 (within 2 % of 1 it counts as 1), so a scaling
// tween reuses a few shaped sizes instead of making one a frame.
struct TextPixelSize {
    int px = 0;          // 0: nothing to draw (too small, or a transform that flattens it)
    float pxScale = 0;   // output pixels per local unit of the shaped text
};
TextPixelSize ShapedTextSize(const Affine& world, float fontSize, float outputScale);

// Where the lines of a text go inside its rect (local units, y up): lines 1.25 font sizes
// apart (times the spacing), the block at the top, middle or bottom of the rect and each line
// at its left, centre or right by the alignment (0 upper left .. 8 lower right, as
// TextAnchor); a right-to-left line of a left-aligned text starts at the right edge. Both
// renderers place their lines with it.
class TextBlock {
public:
    TextBlock(float fontSize, float lineSpacing, int alignment, const Rect& rect, size_t lines);
    struct LineBox {
        float x0 = 0, y0 = 0, y1 = 0;  // left edge, bottom and top
    };
    // Line `index`, `width` x `height` in local units, centred in its line height.
    LineBox Line(size_t index, float width, float height, bool rtl) const;
    float lineHeight() const { return lineH_; }

private:
    Rect rect_;
    float lineH_ = 0, top_ = 0;
    int col_ = 0;
};

}  // namespace engine::backends
