// ICU behind the platform's text and number interfaces: line-break opportunities by the
// rules of each script (UAX #14 with the strict CJK rules for Chinese and Japanese, a
// dictionary for Thai, which writes no spaces between words), bidirectional levels
// (UAX #9), grapheme clusters, and numbers written in each language's way.
#pragma once
#include <memory>
#include <string>

#include "engine/backends/TextLayout.h"
#include "platform/Numbers.h"

namespace engine::backends {

class IcuTextAnalysis : public TextAnalysis {
public:
    IcuTextAnalysis();
    ~IcuTextAnalysis() override;
    IcuTextAnalysis(const IcuTextAnalysis&) = delete;
    IcuTextAnalysis& operator=(const IcuTextAnalysis&) = delete;

    std::vector<size_t> LineBreaks(std::u32string_view text, const std::string& languageTag) override;
    std::vector<size_t> CharacterBreaks(std::u32string_view text) override;
    Bidi Levels(std::u32string_view text, StyledLine::Direction direction) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class IcuNumberFormatter : public platform::NumberFormatter {
public:
    IcuNumberFormatter();
    ~IcuNumberFormatter() override;
    IcuNumberFormatter(const IcuNumberFormatter&) = delete;
    IcuNumberFormatter& operator=(const IcuNumberFormatter&) = delete;

    std::string Integer(int64_t value, const std::string& languageTag, bool sign) override;
    std::string Percent(double percent, int fractionDigits, const std::string& languageTag) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::backends
