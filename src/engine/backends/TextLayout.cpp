/*
 * Turns UTF-8 text with colour tags into lines, wraps them, cuts each line into runs that share
 * one font, direction, script and colour, and computes the pixel size and position to draw them
 * at. ParseStyled produces StyledLines, WrapLine takes one and returns narrower ones of the same
 * kind, and SplitRuns turns a line into runs in display order. Text and colours are parallel
 * arrays indexed by code point: whatever shortens one must shorten the other, because SplitRuns
 * reads a colour for each character. The functions keep no state between calls; character
 * knowledge comes from the TextAnalysis passed in, and widths from the caller's measure.
 */
#include "engine/backends/TextLayout.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::backends {

// Reads the sequence length from the lead byte and gathers six bits from each continuation byte. A
// bad sequence yields U+FFFD and skips only its first byte, so decoding picks up again at the next
// valid character; a three-byte character cut off after two bytes at the end gives two U+FFFD.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // The last byte of the sequence must lie inside the string, which lets the loop below
        // index without checking again. A stray continuation byte has extra -1 and is caught
        // first, before the cast to size_t.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes.
        char32_t cp = extra == 0 ? c : static_cast<char32_t>(c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are as bad as broken bytes.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // kMin is indexed by the number of continuation bytes. C0 80, for instance, decodes to 0,
        // below the 0x80 a two-byte form must reach, so it is refused.
        if (!ok || cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The inverse of DecodeUtf8 for the code points that function returns; it does not check values
// itself. The reserve is a lower bound, exact for ASCII, and the string grows for anything longer.
std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) {
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

static int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; anything else is not a colour.
static bool ParseHexColor(std::u32string_view v, Color& out) {
    if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return false;
    // Alpha starts opaque, so the seven-character form, which fills only the first three
    // components, gives a solid colour.
    int comp[4] = {0, 0, 0, 255};
    // k steps over digit pairs after the '#': "#FF8000" runs with k = 0, 2, 4 and gives 255, 128,
    // 0. The length check above guarantees that both digits of each pair exist.
    for (size_t k = 0; k + 1 < v.size(); k += 2) {
        int hi = HexDigit(v[k + 1]), lo = HexDigit(v[k + 2]);
        if (hi < 0 || lo < 0) return false;
        comp[k / 2] = hi * 16 + lo;
    }
    out = {comp[0] / 255.0f, comp[1] / 255.0f, comp[2] / 255.0f, comp[3] / 255.0f};
    return true;
}

StyledLine Slice(const StyledLine& l, size_t from, size_t to) {
    // The end is clamped before the start, so a range past the text or one with from > to gives an
    // empty line instead of an invalid substr or iterator range.
    to = std::min(to, l.text.size());
    from = std::min(from, to);
    StyledLine s;
    s.direction = l.direction;
    s.text = l.text.substr(from, to - from);
    s.colors.assign(l.colors.begin() + static_cast<long>(from), l.colors.begin() + static_cast<long>(to));
    return s;
}

static bool StartsWith(std::u32string_view s, std::u32string_view p) { return s.substr(0, p.size()) == p; }

void CutLongLines(std::vector<StyledLine>& lines) {
    for (auto& l : lines)
        if (l.text.size() > kMaxLineChars) {
            platform::Log::Warning("[Text] a line of " + std::to_string(l.text.size()) + " characters is cut to " +
                                   std::to_string(kMaxLineChars));
            l.text.resize(kMaxLineChars);
            l.colors.resize(kMaxLineChars);
        }
}

std::vector<StyledLine> ParseStyled(std::string_view utf8, bool richText, Color base) {
    std::u32string t = DecodeUtf8(utf8);
    // There is one line from the beginning, so empty text gives one empty line and a final '\n'
    // adds another; lines.back() is valid throughout.
    std::vector<StyledLine> lines(1);
    // The stack lives outside the lines, so a colour opened on one line still applies after a
    // '\n'.
    std::vector<Color> stack;  // open colour tags
    auto current = [&] { return stack.empty() ? base : stack.back(); };
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        if (c == '\r') continue;
        if (richText && c == '<') {
            size_t close = t.find('>', i);
            if (close != std::u32string::npos) {
                std::u32string_view tag(t.data() + i, close - i + 1);
                Color col;
                // The tag view includes both angle brackets: the value starts after the seven
                // characters of "<color=" and leaves out the '>', hence size - 8.
                if (StartsWith(tag, U"<color=") && ParseHexColor(tag.substr(7, tag.size() - 8), col)) {
                    stack.push_back(col);
                    i = close;
                    continue;
                }
                if (tag == U"</color>") {
                    if (!stack.empty()) stack.pop_back();
                    i = close;
                    continue;
                }
                // A colour tag whose value did not parse also ends up here: it is removed from the
                // text and the current colour stays. Any other tag falls through, and its '<' is
                // kept as ordinary text.
                if (tag == U"<b>" || tag == U"</b>" || tag == U"<i>" || tag == U"</i>" || StartsWith(tag, U"<size=") ||
                    tag == U"</size>" || StartsWith(tag, U"<color=")) {
                    i = close;
                    continue;
                }
            }
        }
        lines.back().text.push_back(c);
        lines.back().colors.push_back(current());
    }
    return lines;
}

// Digits, spaces, punctuation and any script without a range here come out as Common, which
// SplitRuns treats as neutral text that joins its neighbours. The multiplication and division
// signs (0xD7, 0xF7) are left out of Latin, and the Arabic-Indic digits out of Arabic, for that
// reason.
Script ScriptOf(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x1E00 && c <= 0x1EFF))
        return Script::Latin;
    if (c >= 0x370 && c <= 0x3FF) return Script::Greek;
    if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
    if (c >= 0x590 && c <= 0x5FF) return Script::Hebrew;
    if ((c >= 0x600 && c <= 0x6FF && !(c >= 0x660 && c <= 0x669)) || (c >= 0x750 && c <= 0x77F) ||
        (c >= 0x8A0 && c <= 0x8FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
    if (c >= 0x3040 && c <= 0x309F) return Script::Hiragana;
    if (c >= 0x30A0 && c <= 0x30FF) return Script::Katakana;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return Script::Hangul;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x2FFFF))
        return Script::Han;
    return Script::Common;
}

const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Thai: return "Thai";
        case Script::Han: return "Hani";
        case Script::Hiragana: return "Hira";
        case Script::Katakana: return "Kana";
        case Script::Hangul: return "Hang";
        case Script::Common: break;
    }
    return "Zyyy";
}

bool IsAttaching(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x610 && c <= 0x61A) || (c >= 0x64B && c <= 0x65F) || c == 0x670 ||
           (c >= 0x6D6 && c <= 0x6ED) || c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E) ||
           c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x3099 && c <= 0x309A);
}

LineRuns SplitRuns(const StyledLine& line, const FontCoverage& fonts, TextAnalysis& analysis,
                   const std::string& languageTag) {
    LineRuns out;
    const std::u32string& t = line.text;
    const size_t n = t.size();
    if (n == 0) return out;

    // Bidi levels over the whole line.
    TextAnalysis::Bidi bidi = analysis.Levels(t, line.direction);
    std::vector<int>& levels = bidi.levels;
    // SplitRuns indexes levels for every character, so a result of the wrong length is replaced by
    // the plain paragraph level: 1 for right to left, 0 otherwise.
    if (levels.size() != n) levels.assign(n, bidi.rtl ? 1 : 0);
    out.rtl = bidi.rtl;

    // Font per character: the first that has it; marks and neutral characters keep the
    // font of the character before them when that font has them.
    // The same Han character has different forms in Chinese and Japanese fonts.
    bool japanese = languageTag == "ja" || languageTag.rfind("ja-", 0) == 0;
    // One kana anywhere makes the whole line Japanese, so its Han characters take the same font
    // whether they stand before or after the kana.
    if (fonts.japaneseFont >= 0 && !japanese)
        for (char32_t c : t) japanese |= ScriptOf(c) == Script::Hiragana || ScriptOf(c) == Script::Katakana;
    std::vector<int> fontOf(n);
    for (size_t k = 0; k < n; ++k) {
        char32_t c = t[k];
        int f = -1;
        // Ideographic punctuation and full-width forms count too, so they come from the same font
        // as the characters they stand between.
        bool cjk = ScriptOf(c) == Script::Han || (c >= 0x3000 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF);
        if (japanese && cjk && fonts.has(fonts.japaneseFont, c)) f = fonts.japaneseFont;
        bool neutral = ScriptOf(c) == Script::Common;
        // With "12" followed by a space and Hebrew words in a right-to-left paragraph, the digits
        // have level 2 and the space level 1. The search skips neutrals to the first Hebrew
        // letter, finds level 1 there as well, and gives the space that letter's font, so it can
        // share the run of the words.
        if (f < 0 && k > 0 && neutral && !IsAttaching(c) && levels[k] != levels[k - 1]) {
            // A space between a number and right-to-left words belongs to the words after it.
            size_t j = k + 1;
            while (j < n && ScriptOf(t[j]) == Script::Common) ++j;
            if (j < n && levels[j] == levels[k]) {
                int g = fonts.Pick(t[j]);
                if (g >= 0 && fonts.has(g, c)) f = g;
            }
        }
        // A mark takes the previous font without asking whether that font has it, since a mark in
        // another font could not be shaped with its base. A neutral character moves on to Pick
        // when the previous font lacks it.
        if (f < 0 && k > 0 && (IsAttaching(c) || (neutral && fonts.has(fontOf[k - 1], c)))) f = fontOf[k - 1];
        if (f < 0) f = fonts.Pick(c);
        fontOf[k] = f < 0 ? 0 : f;  // nobody has it: the first font draws its "missing" box
    }

    // Script per character: neutral ones join the text of the same font and level before
    // them, otherwise the text after them.
    std::vector<Script> scripts(n, Script::Common);
    // Needs fontOf and levels complete. Marks count as neutral here, so they take the script of
    // their base even when they have a range of their own, as the Thai vowel signs do.
    for (size_t k = 0; k < n; ++k) {
        Script own = ScriptOf(t[k]);
        if (own != Script::Common && !IsAttaching(t[k])) scripts[k] = own;
        else if (k > 0 && fontOf[k] == fontOf[k - 1] && levels[k] == levels[k - 1]) scripts[k] = scripts[k - 1];
    }
    Script next = Script::Common;
    // Going backwards, what is still Common takes the script that follows it: in "123 abc" the
    // digits and the space become Latin and need no run of their own. A line with no script at all
    // stays Common.
    for (size_t k = n; k-- > 0;) {
        if (scripts[k] == Script::Common) scripts[k] = next;
        else next = scripts[k];
    }
    for (size_t k = 1; k < n; ++k)  // trailing neutrals: the text before them
        if (scripts[k] == Script::Common) scripts[k] = scripts[k - 1];

    // Cut into runs.
    std::vector<TextRun> runs;
    for (size_t k = 0; k < n; ++k) {
        bool cut = runs.empty() || levels[k] != runs.back().level || fontOf[k] != runs.back().font ||
                   scripts[k] != runs.back().script || !(line.colors[k] == runs.back().color);
        // A mark never starts a run at its base's level, even with another colour, font or script:
        // it is drawn with the base's run and its colour. A change of level still cuts, because a
        // run has a single direction.
        if (cut && !runs.empty() && IsAttaching(t[k]) && levels[k] == runs.back().level) cut = false;
        if (cut) {
            TextRun r;
            r.start = k;
            r.font = fontOf[k];
            r.level = levels[k];
            r.script = scripts[k];
            r.color = line.colors[k];
            runs.push_back(r);
        }
        ++runs.back().length;
    }

    // Visual order (rule L2 on whole runs): from the highest level down to the lowest odd
    // one, reverse every stretch of runs at that level or above.
    int maxLevel = 0, minOdd = 1000;
    for (auto& r : runs) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level % 2) minOdd = std::min(minOdd, r.level);
    }
    // Runs at levels 1, 2, 1 (Hebrew, a number, Hebrew) become third, second, first: level 2
    // reverses the number alone, then level 1 reverses all three. Only the order of runs changes;
    // start and length still refer to the logical text.
    for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
        for (size_t a = 0; a < runs.size();) {
            if (runs[a].level < lvl) {
                ++a;
                continue;
            }
            size_t b = a;
            while (b < runs.size() && runs[b].level >= lvl) ++b;
            std::reverse(runs.begin() + static_cast<long>(a), runs.begin() + static_cast<long>(b));
            a = b;
        }
    }
    out.runs = std::move(runs);
    return out;
}

// The spaces a line may end in: drawn on neither side of a break.
static bool IsBreakSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) ||
           c == 0x205F;
}

std::vector<StyledLine> WrapLine(const StyledLine& line, float maxWidth,
                                 const std::function<float(const StyledLine&)>& measure, TextAnalysis& analysis,
                                 const std::string& languageTag) {
    const std::u32string& t = line.text;
    const size_t n = t.size();
    if (maxWidth <= 0 || n == 0 || measure(line) <= maxWidth) return {line};
    // The direction is settled from the whole paragraph before any slicing. Left at Auto, each
    // piece would choose its own from its first strong character, and a line starting with a
    // foreign word could flip.
    StyledLine para = line;
    if (para.direction == StyledLine::Direction::Auto)
        para.direction = analysis.Levels(t, para.direction).rtl ? StyledLine::Direction::RightToLeft
                                                                : StyledLine::Direction::LeftToRight;
    std::vector<size_t> breaks = analysis.LineBreaks(t, languageTag);
    // The loop below relies on the last opportunity being the end of the text.
    if (breaks.empty() || breaks.back() != n) breaks.push_back(n);
    std::vector<size_t> chars;  // asked for only when a word is wider than a line

    std::vector<StyledLine> out;
    std::vector<std::pair<size_t, size_t>> spans;  // each line's start and cut, in code points
    size_t start = 0, bi = 0;
    // Both lambdas read start by reference, so they answer for whichever line start currently
    // points at. Spaces before the cut are not measured and may hang past maxWidth.
    auto trimmed = [&](size_t end) {
        while (end > start && IsBreakSpace(t[end - 1])) --end;
        return end;
    };
    auto fits = [&](size_t end) { return measure(Slice(para, start, trimmed(end))) <= maxWidth; };
    while (start < n) {
        while (bi < breaks.size() && breaks[bi] <= start) ++bi;
        // The furthest opportunity that still fits (a line grows with every word it takes).
        size_t cut = start;
        while (bi < breaks.size() && fits(breaks[bi])) cut = breaks[bi++];
        if (cut == start) {
            // Not even the first word fits: cut it where the most characters fit, and take at
            // least one, so every line makes progress.
            if (chars.empty()) chars = analysis.CharacterBreaks(t);
            const size_t wordEnd = bi < breaks.size() ? breaks[bi] : n;
            for (size_t c : chars) {
                if (c <= start) continue;
                if (c > wordEnd) break;
                // The width is tested only once a character has been taken, so even a maxWidth
                // narrower than one character yields a line each time round.
                if (cut > start && !fits(c)) break;
                cut = c;
            }
            // Without a character boundary inside the word, the whole word is taken although it is
            // too wide; otherwise start would not move and the loop would not end.
            if (cut == start) cut = wordEnd;
        }
        StyledLine piece = Slice(para, start, trimmed(cut));
        // A piece of nothing but spaces is dropped unless it is the first, so the result is not
        // empty. out and spans grow together, and the step below matches them by position.
        if (!piece.text.empty() || out.empty()) {
            out.push_back(std::move(piece));
            spans.emplace_back(start, cut);
        }
        start = cut;
    }
    // A last line of one word looks left behind ("Go on with / it?"): where words are set
    // apart by spaces, the line before gives it its own last word when both still fit.
    // Scripts that break between characters (Chinese, Japanese, Thai) keep the greedy lines.
    if (spans.size() >= 2) {
        const auto [lastStart, lastCut] = spans.back();
        const auto [prevStart, prevCut] = spans[spans.size() - 2];
        auto inside = [&](size_t from, size_t to) {
            size_t found = 0;
            for (size_t b : breaks)
                if (b > from && b < to && IsBreakSpace(t[b - 1])) found = b;
            return found;
        };
        // The last line qualifies only if it follows a space (not a cut inside a word), reaches
        // the end of the text and has no further break opportunity in it.
        bool oneWord = lastStart > 0 && IsBreakSpace(t[lastStart - 1]) && lastCut == n;
        for (size_t b : breaks)
            if (b > lastStart && b < n) oneWord = false;
        // For "Go on with it?" broken at 11, the opportunities inside the first line are 3 and 6.
        // The later one, 6, moves "with" down, giving "Go on" and "with it?". A first line of one
        // word has none, and nothing moves.
        const size_t moved = oneWord ? inside(prevStart, prevCut) : 0;
        if (moved > prevStart) {
            start = moved;
            if (fits(n)) {
                // trimmed stops at start, so start must go back to the previous line while that
                // line is cut; left at moved, the space at its end would stay. The shortened line
                // needs no measuring, as it only lost text.
                start = prevStart;
                out[out.size() - 2] = Slice(para, prevStart, trimmed(moved));
                start = moved;
                out.back() = Slice(para, moved, trimmed(n));
            }
        }
    }
    return out;
}

std::string TextCacheKey(std::string_view text, int px, bool bold, bool richText, bool wrap, float wrapWidthPx) {
    std::string key(text);
    key += '\x1f';
    key += std::to_string(px);
    key += bold ? 'b' : 'r';
    key += richText ? 'm' : 'p';
    if (wrap) key += "w" + std::to_string(std::lround(wrapWidthPx));
    return key;
}

TextPixelSize ShapedTextSize(const Affine& world, float fontSize, float outputScale) {
    // The square root of the determinant is the mean scale of the transform, unchanged by rotation
    // or mirroring. A transform that flattens the text gives 0; the negated comparison below also
    // refuses NaN.
    const float sWorld = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    if (!(sWorld > 1e-3f) || !(fontSize > 0)) return {};
    // A world scale of 1.3 becomes 1.25 (10.4 eighths rounded to 10); with font size 20 and output
    // scale 2, pxScale is 2.5 and the text is shaped at 50 pixels. The floor of 1/8 keeps a tiny
    // scale from rounding to 0.
    const float sq = std::fabs(sWorld - 1) < 0.02f ? 1 : std::max(0.125f, std::round(sWorld * 8) / 8);
    const float pxScale = outputScale * sq;
    const long px = std::lround(fontSize * pxScale);
    if (!(px >= 2)) return {};
    return {static_cast<int>(std::min(px, 512L)), pxScale};
}

// A spacing of zero or less counts as 1. Alignment splits into column and row: 5 is column 2, row
// 1, the right edge at middle height.
TextBlock::TextBlock(float fontSize, float lineSpacing, int alignment, const Rect& rect, size_t lines)
    : rect_(rect), lineH_(fontSize * 1.25f * (lineSpacing > 0 ? lineSpacing : 1)), col_(alignment % 3) {
    const float blockH = lineH_ * static_cast<float>(lines);
    const int row = alignment / 3;  // 0 upper .. 2 lower
    // top_ is the upper edge of the first line, with y growing upwards. Three lines of height 20
    // at the bottom of a rect with yMin 0 start at 60, and the third ends at 0. Nothing is
    // clamped: a block taller than the rect sticks out.
    top_ = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockH / 2 : rect.yMin() + blockH;
}

TextBlock::LineBox TextBlock::Line(size_t index, float width, float height, bool rtl) const {
    // Only left alignment is mirrored for right-to-left lines; centred and right-aligned ones stay
    // where they are.
    const int c = (rtl && col_ == 0) ? 2 : col_;
    LineBox b;
    b.x0 = c == 0 ? rect_.xMin() : c == 1 ? rect_.center().x - width / 2 : rect_.xMax() - width;
    const float lineTop = top_ - lineH_ * static_cast<float>(index);
    // Half the spare height goes above the line: height 16 in a line of 20 starts 2 below the
    // line's top. A taller box overhangs equally on both sides.
    b.y1 = lineTop - (lineH_ - height) / 2;
    b.y0 = b.y1 - height;
    return b;
}

}  // namespace engine::backends
