/*
 * Formats numbers through one installed NumberFormatter, passing it the current language tag on
 * each call. Until another is installed, PlainNumbers does the work and ignores the language.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Language.h"

namespace platform {

namespace {

// Digits the way a program prints them, for a build without a language-aware formatter.
class PlainNumbers : public NumberFormatter {
public:
    // to_string writes the minus itself: with sign, 5 gives "+5", 0 "+0" and -5 "-5".
    std::string Integer(int64_t value, const std::string&, bool sign) override {
        return (sign && value >= 0 ? "+" : "") + std::to_string(value);
    }
    std::string Percent(double percent, int fractionDigits, const std::string&) override {
        // NaN and infinities are shown as zero, "0.00%" with two decimals.
        if (!std::isfinite(percent)) percent = 0;
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.*f%%", std::clamp(fractionDigits, 0, 20), percent);
        return buf;
    }
};

struct State {
    std::unique_ptr<NumberFormatter> formatter = std::make_unique<PlainNumbers>();
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::unique_ptr<NumberFormatter> SetNumberFormatter(std::unique_ptr<NumberFormatter> formatter) {
    auto old = std::move(S().formatter);
    // Null becomes a PlainNumbers, so the stored pointer is never null and the Format functions
    // use it unchecked.
    S().formatter = formatter ? std::move(formatter) : std::make_unique<PlainNumbers>();
    return old;
}

std::string FormatInteger(int64_t value) { return S().formatter->Integer(value, CurrentLanguageTag(), false); }
std::string FormatSigned(int64_t value) { return S().formatter->Integer(value, CurrentLanguageTag(), true); }
std::string FormatPercent(double percent, int fractionDigits) {
    // Clamped here as well, so every installed formatter receives 0 to 20 digits.
    return S().formatter->Percent(percent, std::clamp(fractionDigits, 0, 20), CurrentLanguageTag());
}

}  // namespace platform
