/*
 * Feeds locale strings through the platform's language override to check the game code that comes
 * back, and checks that two floats trade values in place.
 */
#include <gtest/gtest.h>

#include "framework/GameTool.h"
#include "framework/MathTool.h"

using platform::SystemInfo;
using platform::SystemLanguage;

TEST(GameTool, SystemLanguageMapsToGameCodes) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {
        {"en_US.UTF-8", "EN"}, {"nl_NL.UTF-8", "EN"}, {"sv_SE", "EN"},  {"C", "EN"},     {"", "EN"},
        {"zh_CN.UTF-8", "CN"}, {"zh", "CN"},          {"zh_TW", "TW"},  {"zh_HK", "TW"}, {"ar_EG", "AR"},
        {"pt_BR", "PT"},       {"uk_UA", "UK"},       {"id_ID", "ID"},  {"ja_JP", "JA"}, {"ko_KR", "KO"},
        {"th_TH", "TH"},       {"vi_VN", "VI"},       {"tr_TR", "TR"},  {"de_DE", "DE"}, {"ru_RU", "RU"},
    };
    for (auto& c : cases) {
        // The override goes through FromLocale, so locale parsing and code mapping are tested
        // together. Chinese splits by region: zh_HK gives TW, plain zh gives CN.
        SystemInfo::OverrideLanguage(SystemInfo::FromLocale(c.locale));
        EXPECT_EQ(Tovrel::GameTool::GetSystemLan(), c.code) << c.locale;
    }
    // The override outlives this loop, so it is cleared for later tests.
    SystemInfo::ClearLanguageOverride();
}

TEST(MathTool, SwapValue) {
    float a = 1, b = 2;
    Tovrel::MathTool::SwapValue(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}
