// The font-independent half of text drawing: colour markup, bidirectional levels
// (libfribidi), and splitting a line into runs that one font and one direction can shape.
// SDL2_ttf shapes a run at a time but picks no fallback font and never reorders, so both
// happen here. Nothing in this file touches SDL, which keeps it testable without a display.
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

// Splits UTF-8 (bad bytes become U+FFFD) into lines at '\n'. With richText the colour
// tags apply (an unclosed tag runs to the end, a stray close tag is ignored), the other
// tags the label strips are removed, and text outside any tag gets `base`.
std::vector<StyledLine> ParseStyled(std::string_view utf8, bool richText, Color base);

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Han, Hiragana, Katakana, Hangul };
Script ScriptOf(char32_t cp);
const char* ScriptTag(Script s);  // the ISO 15924 tag HarfBuzz expects ("Arab", "Thai", ...)
// Marks, joiners and variation selectors shape with the character before them.
bool IsAttaching(char32_t cp);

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
    // Han characters take Japanese forms from this font in a line that has kana (-1: none).
    int japaneseFont = -1;
    // The first font of the list that has the character, or -1 when none does.
    int Pick(char32_t c) const {
        for (int f = 0; f < count; ++f)
            if (has(f, c)) return f;
        return -1;
    }
};

// Resolves bidi levels, then cuts the line wherever the level, the font, the script or the
// colour changes, then orders the runs for display. Spaces and punctuation stay in the font
// and script of the text around them, so a word sequence shapes as one piece.
LineRuns SplitRuns(const StyledLine& line, const FontCoverage& fonts);

}  // namespace engine::backends
