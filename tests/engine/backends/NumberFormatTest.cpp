// Numbers in each language's way, through the desktop's formatter (ICU), and the language
// codes of the game as the tags the formatter takes.
#include <gtest/gtest.h>

#include "engine/backends/IcuText.h"
#include "platform/Language.h"
#include "platform/Numbers.h"

using engine::backends::IcuNumberFormatter;

TEST(NumberFormat, LanguageCodesBecomeTags) {
    struct Case {
        const char* code;
        const char* tag;
    } cases[] = {
        {"EN", "en"}, {"CN", "zh-CN"}, {"TW", "zh-TW"}, {"JA", "ja"}, {"JP", "ja"}, {"KO", "ko"},
        {"UK", "uk"}, {"AR", "ar"},    {"DE", "de"},    {"",   "und"}, {"E1", "und"}, {"ENGLISH", "und"},
    };
    for (auto& c : cases) EXPECT_EQ(platform::LanguageTagFor(c.code), c.tag) << c.code;
}

TEST(NumberFormat, EachLanguageWritesNumbersItsWay) {
    IcuNumberFormatter f;
    // Separators are the ones each language prints: U+00A0 no-break space, U+202F narrow
    // no-break space; Arabic has its own digits, separators and percent sign.
    struct Case {
        const char* code;
        const char* count;    // 1234567
        const char* percent;  // 4.76 with two decimals
        const char* whole;    // 100 with two decimals
        const char* reward;   // +25
    } cases[] = {
        {"EN", "1,234,567", "4.76%", "100.00%", "+25"},
        {"DE", "1.234.567", "4,76\u00A0%", "100,00\u00A0%", "+25"},
        {"FR", "1\u202F234\u202F567", "4,76\u00A0%", "100,00\u00A0%", "+25"},
        {"ES", "1.234.567", "4,76\u00A0%", "100,00\u00A0%", "+25"},
        {"RU", "1\u00A0234\u00A0567", "4,76\u00A0%", "100,00\u00A0%", "+25"},
        {"UK", "1\u00A0234\u00A0567", "4,76%", "100,00%", "+25"},
        {"TR", "1.234.567", "%4,76", "%100,00", "+25"},
        {"PT", "1.234.567", "4,76%", "100,00%", "+25"},
        {"CN", "1,234,567", "4.76%", "100.00%", "+25"},
        {"TW", "1,234,567", "4.76%", "100.00%", "+25"},
        {"JA", "1,234,567", "4.76%", "100.00%", "+25"},
        {"TH", "1,234,567", "4.76%", "100.00%", "+25"},
        {"AR", "١٬٢٣٤٬٥٦٧", "٤٫٧٦٪\u061C", "١٠٠٫٠٠٪\u061C", "\u061C+٢٥"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string tag = platform::LanguageTagFor(c.code);
        EXPECT_EQ(f.Integer(1234567, tag, false), c.count);
        EXPECT_EQ(f.Percent(4.76, 2, tag), c.percent);
        EXPECT_EQ(f.Percent(100, 2, tag), c.whole);
        EXPECT_EQ(f.Integer(25, tag, true), c.reward);
    }
    // The pack share of the result panel: two decimals, rounded half up as the game always did.
    EXPECT_EQ(f.Percent(200.0 / 3, 2, "en"), "66.67%");
    EXPECT_EQ(f.Percent(100.0 / 3, 2, "de"), "33,33\u00A0%");
    EXPECT_EQ(f.Percent(0.125, 2, "en"), "0.13%");
    // Nothing a broken division gives is printed as such.
    EXPECT_EQ(f.Percent(std::nan(""), 2, "en"), "0.00%");
    EXPECT_EQ(f.Percent(1.0 / 0.0, 2, "en"), "0.00%");
    EXPECT_EQ(f.Integer(INT64_MIN, "en", false), "-9,223,372,036,854,775,808");
}

TEST(NumberFormat, FormatCallsFollowTheCurrentLanguage) {
    auto previous = platform::SetNumberFormatter(std::make_unique<IcuNumberFormatter>());
    const std::string before = platform::CurrentLanguage();
    platform::SetCurrentLanguage("DE");
    EXPECT_EQ(platform::FormatPercent(4.76), "4,76\u00A0%");
    EXPECT_EQ(platform::FormatInteger(2500), "2.500");
    platform::SetCurrentLanguage("EN");
    EXPECT_EQ(platform::FormatPercent(4.76), "4.76%");
    EXPECT_EQ(platform::FormatSigned(25), "+25");
    // Without a platform formatter, numbers are written plainly, whatever the language.
    platform::SetNumberFormatter(nullptr);
    platform::SetCurrentLanguage("FR");
    EXPECT_EQ(platform::FormatPercent(4.76), "4.76%");
    EXPECT_EQ(platform::FormatInteger(2500), "2500");
    EXPECT_EQ(platform::FormatSigned(25), "+25");
    platform::SetCurrentLanguage(before);
    platform::SetNumberFormatter(std::move(previous));
}
