#include "engine/backends/TextLayout.h"

#include <fribidi.h>

#include <algorithm>

namespace engine::backends {

LineRuns SplitRuns(const StyledLine& line, const FontCoverage& fonts) {
    LineRuns out;
    const std::u32string& t = line.text;
    const size_t n = t.size();
    if (n == 0) return out;

    // Bidi levels over the whole line.
    std::vector<FriBidiChar> chars(t.begin(), t.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n, 0);
    FriBidiParType base = line.direction == StyledLine::Direction::LeftToRight   ? FRIBIDI_PAR_LTR
                          : line.direction == StyledLine::Direction::RightToLeft ? FRIBIDI_PAR_RTL
                                                                                 : FRIBIDI_PAR_ON;
    const auto len = static_cast<FriBidiStrIndex>(n);
    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
        base = FRIBIDI_PAR_LTR;
    }
    out.rtl = base == FRIBIDI_PAR_RTL;
    // Trailing white space takes the paragraph level (rule L1), so it never sits mid-line.
    for (size_t k = n; k-- > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[k]);) levels[k] = out.rtl ? 1 : 0;

    // Font per character: the first that has it; marks and neutral characters keep the
    // font of the character before them when that font has them.
    bool japanese = false;
    if (fonts.japaneseFont >= 0)
        for (char32_t c : t) japanese |= ScriptOf(c) == Script::Hiragana || ScriptOf(c) == Script::Katakana;
    std::vector<int> fontOf(n);
    for (size_t k = 0; k < n; ++k) {
        char32_t c = t[k];
        int f = -1;
        bool cjk = ScriptOf(c) == Script::Han || (c >= 0x3000 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF);
        if (japanese && cjk && fonts.has(fonts.japaneseFont, c)) f = fonts.japaneseFont;
        bool neutral = ScriptOf(c) == Script::Common;
        if (f < 0 && k > 0 && neutral && !IsAttaching(c) && levels[k] != levels[k - 1]) {
            // A space between a number and right-to-left words belongs to the words after it.
            size_t j = k + 1;
            while (j < n && ScriptOf(t[j]) == Script::Common) ++j;
            if (j < n && levels[j] == levels[k]) {
                int g = fonts.Pick(t[j]);
                if (g >= 0 && fonts.has(g, c)) f = g;
            }
        }
        if (f < 0 && k > 0 && (IsAttaching(c) || (neutral && fonts.has(fontOf[k - 1], c)))) f = fontOf[k - 1];
        if (f < 0) f = fonts.Pick(c);
        fontOf[k] = f < 0 ? 0 : f;  // nobody has it: the first font draws its "missing" box
    }

    // Script per character: neutral ones join the text of the same font and level before
    // them, otherwise the text after them.
    std::vector<Script> scripts(n, Script::Common);
    for (size_t k = 0; k < n; ++k) {
        Script own = ScriptOf(t[k]);
        if (own != Script::Common && !IsAttaching(t[k])) scripts[k] = own;
        else if (k > 0 && fontOf[k] == fontOf[k - 1] && levels[k] == levels[k - 1]) scripts[k] = scripts[k - 1];
    }
    Script next = Script::Common;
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

}  // namespace engine::backends
