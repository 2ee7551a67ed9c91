/*
 * Answers the layout's questions about text, and writes numbers, through ICU. Text arrives in code
 * points, is turned into UTF-16 with a table back to code points, and each ICU offset goes through
 * that table before it is returned. Break iterators, the bidi object and number formatters are
 * kept between calls, so the methods change shared state even when they only answer a question.
 * Where ICU reports a failure, each answer has a plainer fallback, so callers get a usable result
 * instead of an error.
 */
#include "engine/backends/IcuText.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Log.h"

namespace engine::backends {

namespace {

// ICU works in UTF-16. The text as UTF-16, and for every UTF-16 offset the code point it
// belongs to, so answers come back in the code points the layout counts in.
struct Utf16 {
    std::u16string units;
    // One entry per UTF-16 unit plus one for the end: 'a', U+1F600, 'b' gives four units and the
    // entries 0, 1, 1, 2, 3.
    std::vector<size_t> codePointAt;  // units.size() + 1 entries

    explicit Utf16(std::u32string_view text) {
        units.reserve(text.size());
        codePointAt.reserve(text.size() + 1);
        for (size_t k = 0; k < text.size(); ++k) {
            char32_t c = text[k];
            // Beyond the 16-bit range a code point takes two units, both pointing back to k.
            // U+1F600 less 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
            if (c >= 0x10000 && c <= 0x10FFFF) {
                c -= 0x10000;
                units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
                units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
                codePointAt.insert(codePointAt.end(), 2, k);
            } else {
                // Lone surrogates and values above 0x10FFFF become one replacement character each,
                // so ICU gets well-formed UTF-16 and the offsets still line up.
                bool valid = c < 0xD800 || (c > 0xDFFF && c < 0x10000);
                units.push_back(valid ? static_cast<char16_t>(c) : u'\uFFFD');
                codePointAt.push_back(k);
            }
        }
        // A boundary at the very end of the units is a legal answer and must map to the text's
        // length.
        codePointAt.push_back(text.size());
    }
    int32_t length() const { return static_cast<int32_t>(units.size()); }
    // Points into units without copying them, so this object must outlive the returned string and
    // anything still reading it.
    icu::UnicodeString Alias() const { return icu::UnicodeString(false, units.data(), length()); }
};

// Every boundary an iterator finds, as code point offsets after 0, ending with the text's end.
std::vector<size_t> Boundaries(icu::BreakIterator* it, const Utf16& u, size_t size) {
    std::vector<size_t> out;
    if (it) {
        icu::UnicodeString alias = u.Alias();
        it->setText(alias);
        for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
            // Offsets that map to a code point already listed are dropped, which keeps the result
            // strictly increasing.
            size_t cp = u.codePointAt[static_cast<size_t>(std::clamp(p, 0, u.length()))];
            if (cp > 0 && (out.empty() || cp > out.back())) out.push_back(cp);
        }
        // The iterator keeps a reference to the text; the alias dies here.
        static const icu::UnicodeString kEmpty;
        it->setText(kEmpty);
    }
    // The end is added when the iterator did not report it or there is no iterator; empty text
    // therefore yields the single entry 0.
    if (out.empty() || out.back() != size) out.push_back(size);
    return out;
}

// An empty, undetermined or unparsable tag gets the root locale, so callers need no error path of
// their own.
icu::Locale LocaleOf(const std::string& tag) {
    if (tag.empty() || tag == "und") return icu::Locale::getRoot();
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(tag, st);
    if (U_FAILURE(st) || loc.isBogus()) return icu::Locale::getRoot();
    return loc;
}

}  // namespace

struct IcuTextAnalysis::Impl {
    std::map<std::string, std::unique_ptr<icu::BreakIterator>> lines;  // by language tag
    std::unique_ptr<icu::BreakIterator> characters;
    // Reused by each Levels call; a new paragraph replaces the levels of the one before.
    UBiDi* bidi = nullptr;

    // The map keeps ownership of the iterator returned; null means that ICU has no rules for this
    // tag.
    icu::BreakIterator* LineIterator(const std::string& tag) {
        auto it = lines.find(tag);
        if (it != lines.end()) return it->second.get();
        icu::Locale loc = LocaleOf(tag);
        // Chinese and Japanese typesetting start no line with small kana or the prolonged
        // sound mark either, besides the closing punctuation every rule set keeps back.
        std::string lang = loc.getLanguage();
        UErrorCode st = U_ZERO_ERROR;
        if (lang == "zh" || lang == "ja") loc.setKeywordValue("lb", "strict", st);
        // A failure to set the keyword is not fatal: with the status cleared, the iterator is
        // still created from the locale as it stands.
        st = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> bi(icu::BreakIterator::createLineInstance(loc, st));
        if (U_FAILURE(st)) {
            platform::Log::Error(std::string("[Text] no line breaking rules for ") + tag + ": " + u_errorName(st));
            bi.reset();
        }
        // Remembered even when missing, so a failure is reported once.
        return lines.emplace(tag, std::move(bi)).first->second.get();
    }
};

IcuTextAnalysis::IcuTextAnalysis() : impl_(std::make_unique<Impl>()) {
    UErrorCode st = U_ZERO_ERROR;
    impl_->characters.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), st));
    if (U_FAILURE(st)) {
        platform::Log::Error(std::string("[Text] no character boundaries: ") + u_errorName(st));
        impl_->characters.reset();
    }
    impl_->bidi = ubidi_open();
}

IcuTextAnalysis::~IcuTextAnalysis() {
    if (impl_->bidi) ubidi_close(impl_->bidi);
}

std::vector<size_t> IcuTextAnalysis::LineBreaks(std::u32string_view text, const std::string& languageTag) {
    Utf16 u(text);
    icu::BreakIterator* it = impl_->LineIterator(languageTag);
    if (!it) {
        // Without rules, after every space: Latin still wraps by words.
        std::vector<size_t> out;
        // Stops before the text's end, which is added once below: "ab cd" gives 3 and 5, and "ab "
        // gives only 3.
        for (size_t k = 1; k < text.size(); ++k)
            if (text[k - 1] == ' ') out.push_back(k);
        out.push_back(text.size());
        return out;
    }
    return Boundaries(it, u, text.size());
}

std::vector<size_t> IcuTextAnalysis::CharacterBreaks(std::u32string_view text) {
    Utf16 u(text);
    if (!impl_->characters) {
        std::vector<size_t> out;
        // The end is tested first, so text[k] is never read past the last code point. An attaching
        // code point gets no boundary before it and stays with its predecessor.
        for (size_t k = 1; k <= text.size(); ++k)
            if (k == text.size() || !IsAttaching(text[k])) out.push_back(k);
        return out;
    }
    return Boundaries(impl_->characters.get(), u, text.size());
}

TextAnalysis::Bidi IcuTextAnalysis::Levels(std::u32string_view text, StyledLine::Direction direction) {
    Bidi out;
    out.levels.assign(text.size(), 0);
    if (text.empty() || !impl_->bidi) return out;
    Utf16 u(text);
    // 0 and 1 force the paragraph's direction; the default value lets the first strongly
    // directional character decide, left to right if there is none.
    UBiDiLevel para = direction == StyledLine::Direction::LeftToRight   ? 0
                      : direction == StyledLine::Direction::RightToLeft ? 1
                                                                        : UBIDI_DEFAULT_LTR;
    UErrorCode st = U_ZERO_ERROR;
    // ICU keeps a pointer to the units instead of a copy, so u has to live until the levels have
    // been read.
    ubidi_setPara(impl_->bidi, u.units.data(), u.length(), para, nullptr, &st);
    // Resolved levels with rule L1 applied (white space at the end at the paragraph level).
    const UBiDiLevel* levels = U_SUCCESS(st) ? ubidi_getLevels(impl_->bidi, &st) : nullptr;
    if (U_FAILURE(st) || !levels) {
        platform::Log::Warning(std::string("[Text] bidi levels not resolved: ") + u_errorName(st));
        out.rtl = direction == StyledLine::Direction::RightToLeft;
        std::fill(out.levels.begin(), out.levels.end(), out.rtl ? 1 : 0);
        return out;
    }
    // Odd levels run right to left, even ones left to right.
    out.rtl = (ubidi_getParaLevel(impl_->bidi) & 1) != 0;
    // ICU gives a level per UTF-16 unit; both halves of a surrogate pair write to the same code
    // point's entry.
    for (int32_t i = u.length(); i-- > 0;) out.levels[u.codePointAt[static_cast<size_t>(i)]] = levels[i];
    return out;
}

// ---- Numbers ----

struct IcuNumberFormatter::Impl {
    // Made once per language and kind: building a formatter parses the locale's patterns.
    std::map<std::string, icu::number::LocalizedNumberFormatter> cache;

    // f is used only when the key is new, so the key must spell out every setting that f carries,
    // or one call would get another's format. Entries are never erased, which keeps the returned
    // reference valid.
    icu::number::LocalizedNumberFormatter& Get(const std::string& key, const std::string& tag,
                                                const icu::number::UnlocalizedNumberFormatter& f) {
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.emplace(key, f.locale(LocaleOf(tag))).first;
        return it->second;
    }
};

IcuNumberFormatter::IcuNumberFormatter() : impl_(std::make_unique<Impl>()) {}
IcuNumberFormatter::~IcuNumberFormatter() = default;

namespace {

// Leaves the result empty on failure, with the reason in st for the caller to test.
std::string Utf8(const icu::number::FormattedNumber& f, UErrorCode& st) {
    std::string out;
    icu::UnicodeString s = f.toString(st);
    if (U_SUCCESS(st)) s.toUTF8String(out);
    return out;
}

}  // namespace

std::string IcuNumberFormatter::Integer(int64_t value, const std::string& languageTag, bool sign) {
    using namespace icu::number;
    auto plain = icu::number::NumberFormatter::with();
    // The key's suffix separates signed from unsigned: "de+i" and "de i" are two formatters.
    auto& f = impl_->Get(languageTag + (sign ? "+i" : " i"), languageTag,
                         sign ? plain.sign(UNUM_SIGN_ALWAYS) : plain);
    UErrorCode st = U_ZERO_ERROR;
    std::string out = Utf8(f.formatInt(value, st), st);
    // to_string writes the minus itself, so only zero and above need a plus: 5 gives "+5", 0 gives
    // "+0", -3 gives "-3".
    if (U_FAILURE(st) || out.empty()) return (sign && value >= 0 ? "+" : "") + std::to_string(value);
    return out;
}

std::string IcuNumberFormatter::Percent(double percent, int fractionDigits, const std::string& languageTag) {
    using namespace icu::number;
    if (!std::isfinite(percent)) percent = 0;
    // Clamped before it enters the key and the precision, so out-of-range requests share the
    // formatter of the nearest limit. Halves round away from zero: 0.125 with two digits becomes
    // 0.13.
    fractionDigits = std::clamp(fractionDigits, 0, 20);
    // The value is already in percent: the unit adds the sign without scaling by 100.
    auto& f = impl_->Get(languageTag + " %" + std::to_string(fractionDigits), languageTag,
                         icu::number::NumberFormatter::with()
                             .unit(icu::MeasureUnit::getPercent())
                             .precision(Precision::fixedFraction(fractionDigits))
                             .roundingMode(UNUM_ROUND_HALFUP));
    UErrorCode st = U_ZERO_ERROR;
    std::string out = Utf8(f.formatDouble(percent, st), st);
    if (U_FAILURE(st) || out.empty()) {
        // Room for the longest case: 309 digits of the largest double, a sign, a point, 20
        // decimals and the percent sign make 332 characters.
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.*f%%", fractionDigits, percent);
        return buf;
    }
    return out;
}

}  // namespace engine::backends
