/*
 * Runs the I18N component and its I18NText labels inside a real engine, with a small table built
 * into the test. The fixture adds the I18N node first; labels are added afterwards and show their
 * text once the engine has stepped. SetLang announces the language through a static event, and
 * subscribed labels refresh during that call. Failed lookups throw to a direct caller, while a
 * label logs the failure and keeps its text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "i18n/I18N.h"
#include "platform/Log.h"

using Tovrel::I18N;
using Tovrel::I18NText;

namespace {

// OnlyEN has no CN field, so it can be looked up only in EN. Num holds numbers, which are typed
// and lose their spelling.
const char* kTable =
    "key,EN,CN\n"
    "Hello,Hello,你好\n"
    "Level,Level {0},第{0}关\n"
    "Pair,{1}-{0},{1}-{0}\n"
    "Braces,{{x}} {0},{{x}} {0}\n"
    "Lone,a { b,a { b\n"
    "Num,1.50,007\n"
    "OnlyEN,yes\n";

class I18NTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        auto n = std::make_unique<engine::Node>("I18N");
        auto* c = n->AddComponent<I18N>();
        // The table has to be set before AddRoot, because it is loaded while the node is being
        // added. The engine then owns the node, and i18n only points into it.
        c->assetLang = kTable;
        i18n = c;
        eng.AddRoot(std::move(n));
    }
    // The echo switch is global, so it is put back for the tests that follow.
    void TearDown() override { platform::Log::SetEchoToStderr(true); }

    engine::Text* Label(const std::string& key, std::vector<std::string> params = {}, const std::string& initial = "") {
        auto n = std::make_unique<engine::Node>("Label");
        auto* text = n->AddComponent<engine::Text>();
        text->SetText(initial);
        auto* t = n->AddComponent<I18NText>();
        // The fields are set directly because the node is not in the engine yet; on a live label
        // the setters also refresh the text.
        t->langKey = key;
        t->langParams = std::move(params);
        eng.AddRoot(std::move(n));
        return text;
    }

    engine::Engine eng;
    I18N* i18n = nullptr;
};

TEST_F(I18NTest, LookupsInTheCurrentLanguage) {
    EXPECT_EQ(i18n->GetLang(), "EN");
    EXPECT_EQ(i18n->GetValue("Hello"), "Hello");
    EXPECT_EQ(i18n->GetValue("Level", {"5"}), "Level 5");
    // Placeholders go by number, not by order: {1}-{0} with a and b gives b-a.
    EXPECT_EQ(i18n->GetValue("Pair", {"a", "b"}), "b-a");
    // Doubled braces become single ones, and {0} is still filled in.
    EXPECT_EQ(i18n->GetValue("Braces", {"y"}), "{x} y");
    EXPECT_EQ(i18n->GetValue("Num"), "1.5");
    i18n->SetLang("CN");
    EXPECT_EQ(i18n->GetValue("Hello"), "你好");
    EXPECT_EQ(i18n->GetValue("Num"), "7");
}

TEST_F(I18NTest, FailingLookupsThrow) {
    EXPECT_THROW(i18n->GetValue("Missing"), std::out_of_range);
    // An explicit empty list is still formatted, so {0} finds no value and throws. A label without
    // parameters shows the text unformatted instead.
    EXPECT_THROW(i18n->GetValue("Level", {}), Tovrel::FormatError);
    EXPECT_THROW(i18n->GetValue("Pair", {"a"}), Tovrel::FormatError);
    // A single brace that opens no placeholder is an error even though a parameter is given.
    EXPECT_THROW(i18n->GetValue("Lone", {"a"}), Tovrel::FormatError);
    i18n->SetLang("CN");
    EXPECT_THROW(i18n->GetValue("OnlyEN"), std::out_of_range);
}

TEST_F(I18NTest, UnknownLanguageKeepsTheCurrentOneAndStillAnnounces) {
    std::vector<std::string> seen;
    // The event outlives this test and the listener refers to the local seen, so it must be
    // removed before the test ends.
    int id = I18N::OnLanguageChanged().AddListener([&](const std::string& l) { seen.push_back(l); });
    i18n->SetLang("CN");
    platform::LogCapture log;
    i18n->SetLang("XX");
    I18N::OnLanguageChanged().RemoveListener(id);
    EXPECT_TRUE(log.Contains("Language XX not recognized! Using default language."));
    EXPECT_EQ(i18n->GetLang(), "CN");
    // The second CN comes from the XX request: listeners receive the language that was kept, not
    // the one asked for.
    EXPECT_EQ(seen, (std::vector<std::string>{"CN", "CN"}));
}

TEST_F(I18NTest, LabelsFollowTheLanguage) {
    engine::Text* hello = Label("Hello");
    engine::Text* level = Label("Level", {"3"});
    engine::Text* none = Label("", {}, "as designed");
    eng.Step(0.016f);
    EXPECT_EQ(hello->text(), "Hello");
    EXPECT_EQ(level->text(), "Level 3");
    i18n->SetLang("CN");
    // No Step is needed here, since the labels refresh inside SetLang.
    EXPECT_EQ(hello->text(), "你好");
    EXPECT_EQ(level->text(), "第3关");
    // An empty key leaves the text set by hand alone.
    EXPECT_EQ(none->text(), "as designed");
    i18n->SetLang("XX");
    EXPECT_EQ(hello->text(), "你好");
    // A label made later shows the current language without an event.
    engine::Text* late = Label("Hello");
    eng.Step(0.016f);
    EXPECT_EQ(late->text(), "你好");
}

TEST_F(I18NTest, FailedRefreshKeepsTheTextAndOtherLabelsStillRefresh) {
    // The two labels that can fail are added before hello, so hello also shows that their errors
    // do not stop the event from reaching later listeners.
    engine::Text* onlyEn = Label("OnlyEN");
    engine::Text* badFormat = Label("Pair", {"a"}, "before");
    engine::Text* hello = Label("Hello");
    platform::LogCapture log;
    eng.Step(0.016f);
    EXPECT_EQ(onlyEn->text(), "yes");
    EXPECT_EQ(badFormat->text(), "before");
    i18n->SetLang("CN");
    EXPECT_EQ(onlyEn->text(), "yes");
    EXPECT_EQ(hello->text(), "你好");
    // onlyEn fails in CN, and badFormat lacks its second parameter in both languages.
    EXPECT_GE(log.Count("[I18NText]"), 2);
}

TEST_F(I18NTest, SetterRefreshesAndDestroyedLabelsUnsubscribe) {
    engine::Text* t = Label("Hello");
    eng.Step(0.016f);
    // The event is shared by the whole process, so the test compares with an earlier count, not
    // with a fixed number.
    size_t before = I18N::OnLanguageChanged().Count();
    t->node()->GetComponent<I18NText>()->SetLangKey("Level");
    EXPECT_EQ(t->text(), "Level {0}");  // no parameters: the text as it stands
    t->node()->GetComponent<I18NText>()->SetLangParams({"9"});
    EXPECT_EQ(t->text(), "Level 9");
    engine::Node::Destroy(t->node());
    // The count is already lower without another Step.
    EXPECT_EQ(I18N::OnLanguageChanged().Count(), before - 1);
    i18n->SetLang("CN");  // must not reach the destroyed label
}

TEST(I18NTable, BrokenTableIsLoggedAndLookupsFail) {
    platform::Log::SetEchoToStderr(false);
    engine::Engine eng;
    auto n = std::make_unique<engine::Node>("I18N");
    n->AddComponent<I18N>()->assetLang = "key,EN\nA,1\nA,2\n";
    // The capture has to exist before AddRoot, where the table is read and the error logged.
    platform::LogCapture log;
    eng.AddRoot(std::move(n));
    EXPECT_TRUE(log.Contains("translation table not loaded"));
    // Nothing of the table is kept, not even the first row of A.
    EXPECT_THROW(I18N::Instance()->GetValue("A"), std::out_of_range);
    platform::Log::SetEchoToStderr(true);
}

}  // namespace
