// Numbers as the player's language writes them: its digits, its separators and where its
// percent sign goes ("4.76%" in English, "4,76 %" in German). The formatter behind this
// interface (ICU on the desktop, the browser's own on the web) is keyed by a BCP 47 tag
// (platform/Language.h); the Format calls below use the player's current language.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class NumberFormatter {
public:
    virtual ~NumberFormatter() = default;
    // A whole number with the language's digits and grouping ("1,234", "1.234", "١٬٢٣٤");
    // with `sign`, positive numbers and zero carry a plus sign as the language writes it.
    virtual std::string Integer(int64_t value, const std::string& languageTag, bool sign) = 0;
    // `percent` is already in percent (4.76 reads "4.76%"), with exactly `fractionDigits` decimals.
    virtual std::string Percent(double percent, int fractionDigits, const std::string& languageTag) = 0;
};

// Installs the platform's formatter (null: the plain one, which knows no language and writes
// "1234" and "4.76%"). Returns the one it replaces, so a test can put it back.
std::unique_ptr<NumberFormatter> SetNumberFormatter(std::unique_ptr<NumberFormatter> formatter);

// In the current language, through the installed formatter.
std::string FormatInteger(int64_t value);
std::string FormatSigned(int64_t value);
std::string FormatPercent(double percent, int fractionDigits = 2);

}  // namespace platform
