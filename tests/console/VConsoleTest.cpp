#include <gtest/gtest.h>

#include <memory>

#include "console/VConsole.h"
#include "engine/Components.h"
#include "engine/Engine.h"
#include "platform/Log.h"

using Tovrel::VConsole;
using Tovrel::VConsoleTrigger;

namespace {

class QuietLog : public ::testing::Test {
protected:
    void SetUp() override { platform::Log::SetEchoToStderr(false); }
    void TearDown() override { platform::Log::SetEchoToStderr(true); }
};

using VConsoleNoConsole = QuietLog;

TEST_F(VConsoleNoConsole, LinesGoToThePlatformLogOnly) {
    engine::Engine eng;
    platform::LogCapture log;
    VConsole::VLog("plain");
    VConsole::Warn("warn {0}", 1);
    VConsole::Error("{0} and {1}", "a", 2.5f);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0], std::make_pair(platform::LogLevel::Info, std::string("plain")));
    EXPECT_EQ(log.Lines()[1], std::make_pair(platform::LogLevel::Warning, std::string("warn 1")));
    EXPECT_EQ(log.Lines()[2], std::make_pair(platform::LogLevel::Error, std::string("a and 2.5")));
    EXPECT_FALSE(VConsole::Exists());
}

class VConsoleTest : public QuietLog {
protected:
    void SetUp() override {
        QuietLog::SetUp();
        auto root = std::make_unique<engine::Node>("VConsole");
        auto* panel = root->CreateChild("Panel");
        panel->SetActive(false);
        auto* list = panel->CreateChild("List");
        auto* item = list->CreateChild("ItemText");
        item->AddComponent<engine::Text>();
        console = root->AddComponent<VConsole>();
        console->itemText = item;
        console->list = list;
        console->panel = panel;
        eng.AddRoot(std::move(root));
        this->list = list;
    }
    engine::Text* Line(size_t i) const { return list->GetChild(i)->GetComponent<engine::Text>(); }

    engine::Engine eng;
    VConsole* console = nullptr;
    engine::Node* list = nullptr;
};

TEST_F(VConsoleTest, TemplateLeavesTheListAndLinesAreColouredBySeverity) {
    EXPECT_EQ(console->LineCnt(), 0u);
    platform::LogCapture log;
    VConsole::Log("coins {0}", 5);
    VConsole::Warn("low {0}", "fuel");
    VConsole::Error("bad {0} {1}", 1, 2);
    VConsole::Log("{0} stays");  // no arguments: written as it stands
    ASSERT_EQ(console->LineCnt(), 4u);
    struct Want {
        const char* text;
        engine::Color color;
    } want[] = {{"coins 5", {0, 1, 0, 1}},
                {"low fuel", {1, 0.92156863f, 0.015686275f, 1}},
                {"bad 1 2", {1, 0, 0, 1}},
                {"{0} stays", {0, 1, 0, 1}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Line(i)->text(), want[i].text);
        EXPECT_EQ(Line(i)->color(), want[i].color) << i;
        EXPECT_TRUE(list->GetChild(i)->activeSelf());
        EXPECT_EQ(log.Lines()[i].second, want[i].text);
    }
}

TEST_F(VConsoleTest, ShowFlipsThePanelAndClearEmptiesTheList) {
    engine::Node* panel = console->panel.get();
    console->OnBtnShow();
    EXPECT_TRUE(panel->activeSelf());
    console->OnBtnShow();
    EXPECT_FALSE(panel->activeSelf());
    VConsole::Log("one");
    VConsole::Log("two");
    console->OnBtnClear();
    EXPECT_EQ(console->LineCnt(), 0u);
    VConsole::Log("three");
    ASSERT_EQ(console->LineCnt(), 1u);
    EXPECT_EQ(Line(0)->text(), "three");
}

TEST_F(VConsoleTest, TenthPressOnTheTriggerShowsTheConsole) {
    auto area = std::make_unique<engine::Node>("Trigger");
    area->SetAnchors({0, 1}, {0, 1});
    area->SetPivot({0, 1});
    area->SetSizeDelta({100, 100});
    area->AddComponent<engine::Image>();
    auto* trigger = area->AddComponent<VConsoleTrigger>();
    trigger->vConsole = console->panel;
    eng.AddRoot(std::move(area));
    engine::Vec2 corner{50, engine::Engine::kDesignHeight - 50};
    for (int i = 1; i <= 10; ++i) {
        eng.PointerDown(1, corner);
        eng.PointerUp(1, corner);
        eng.Step(1.0f / 60);
        EXPECT_EQ(console->panel->activeSelf(), i == 10) << "press " << i;
    }
    // The count is never reset: every later press shows it again.
    console->panel->SetActive(false);
    eng.PointerDown(1, corner);
    eng.Step(1.0f / 60);
    EXPECT_TRUE(console->panel->activeSelf());
    EXPECT_EQ(trigger->m_clickCnt, 11);
}

TEST_F(VConsoleTest, TriggerCountsPressesButLeavesThemToTheButtonBelow) {
    auto screen = std::make_unique<engine::Node>("Screen");
    screen->StretchToParent();
    engine::Node* back = screen->CreateChild("BtnBack");
    back->SetAnchors({0, 1}, {0, 1});
    back->SetPivot({0, 1});
    back->SetSizeDelta({80, 80});
    back->AddComponent<engine::Image>();
    int clicks = 0;
    back->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    eng.AddRoot(std::move(screen));
    auto area = std::make_unique<engine::Node>("Trigger");  // drawn above the screen
    area->SetAnchors({0, 1}, {0, 1});
    area->SetPivot({0, 1});
    area->SetSizeDelta({100, 100});
    auto* trigger = area->AddComponent<VConsoleTrigger>();
    trigger->vConsole = console->panel;
    eng.AddRoot(std::move(area));
    engine::Vec2 corner{40, engine::Engine::kDesignHeight - 40};
    for (int i = 0; i < 10; ++i) {
        eng.PointerDown(1, corner);
        eng.PointerUp(1, corner);
        eng.Step(1.0f / 60);
    }
    EXPECT_EQ(clicks, 10);
    EXPECT_EQ(trigger->m_clickCnt, 10);
    EXPECT_TRUE(console->panel->activeSelf());
    // A press outside the corner is not counted.
    eng.PointerDown(1, {400, 400});
    eng.Step(1.0f / 60);
    EXPECT_EQ(trigger->m_clickCnt, 10);
}

TEST_F(VConsoleTest, TestScreenLogsTheTablesShapeCell) {
    auto n = std::make_unique<engine::Node>("Test");
    auto* test = n->AddComponent<Tovrel::Test>();
    test->text = "key,EN\nShape1,Square\n";
    eng.AddRoot(std::move(n));
    platform::LogCapture log;
    test->OnBtnCsv();
    EXPECT_TRUE(log.Contains("Square"));
    test->text = "key,EN\nOther,1\n";
    test->OnBtnCsv();  // a missing cell is logged, not thrown
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().first, platform::LogLevel::Error);
}

}  // namespace
