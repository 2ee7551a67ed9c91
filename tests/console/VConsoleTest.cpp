/*
 * Checks the on-screen console in three stages: with no console node, with one built in code, and
 * with a corner trigger laid over a sample screen. The static VConsole calls fill in their
 * placeholders and write to the platform log; a live console shows that log's lines as text nodes
 * under its list. The fixtures extend one another, so a derived SetUp runs its base first. The
 * trigger tests feed pointer presses and frame steps to the engine, so the gaps between taps come
 * from the stepped seconds and not from the clock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "console/VConsole.h"
#include "engine/Components.h"
#include "engine/Engine.h"
#include "platform/Log.h"

using Tovrel::VConsole;
using Tovrel::VConsoleTrigger;

namespace {

// The echo switch is global to the log, so TearDown turns it back on for the tests that follow. A
// derived fixture that overrides SetUp must call this one, or its lines reach stderr.
class QuietLog : public ::testing::Test {
protected:
    void SetUp() override { platform::Log::SetEchoToStderr(false); }
    void TearDown() override { platform::Log::SetEchoToStderr(true); }
};

using VConsoleNoConsole = QuietLog;

// With no console node the calls must still work, as game code may log before a console exists.
// VLog and the formatted calls map to Info, Warning and Error, and 2.5f is written as "2.5"
// without trailing zeros.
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
        // The panel starts hidden, so the first flip shows it, and the lines logged in most tests
        // here are collected while it is out of sight.
        panel->SetActive(false);
        auto* list = panel->CreateChild("List");
        auto* item = list->CreateChild("ItemText");
        item->AddComponent<engine::Text>();
        console = root->AddComponent<VConsole>();
        console->itemText = item;
        console->list = list;
        console->panel = panel;
        // AddRoot takes ownership of the tree. The node itself does not move, so the raw pointers
        // kept by the fixture stay usable until the console's node is destroyed.
        eng.AddRoot(std::move(root));
        this->list = list;
    }
    // Child i of the list is line i only because the template no longer sits among the children.
    engine::Text* Line(size_t i) const { return list->GetChild(i)->GetComponent<engine::Text>(); }

    engine::Engine eng;
    VConsole* console = nullptr;
    engine::Node* list = nullptr;
};

TEST_F(VConsoleTest, TemplateLeavesTheListAndLinesAreColouredBySeverity) {
    // ItemText was added under the list in SetUp, so a count of zero shows that the template was
    // taken out and is not counted as a line.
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
    // The capture begins before the first call and the list starts empty, so index i names the
    // same message in both. The console text must equal the log text, with the severity shown by
    // colour alone.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Line(i)->text(), want[i].text);
        EXPECT_EQ(Line(i)->color(), want[i].color) << i;
        EXPECT_TRUE(list->GetChild(i)->activeSelf());
        EXPECT_EQ(log.Lines()[i].second, want[i].text);
    }
}

// One log path: a line of the platform log shows in the console as the console's own calls
// do, once each, and a console that is gone hears nothing more.
TEST_F(VConsoleTest, ThePlatformLogShowsInTheConsoleOnceALine) {
    platform::Log::Warning("[Arena] a platform line");
    VConsole::Log("a console line");
    // Two lines for two calls: a console that added its own line and then heard it again from the
    // platform log would hold three.
    ASSERT_EQ(console->LineCnt(), 2u);
    EXPECT_EQ(Line(0)->text(), "[Arena] a platform line");
    EXPECT_EQ(Line(0)->color(), VConsole::kWarnColor);
    EXPECT_EQ(Line(1)->text(), "a console line");
    engine::Node::Destroy(console->node());
    // The frame lets the destroy take effect before the next line is logged, which would otherwise
    // still find a console.
    eng.Step(1.0f / 60);
    platform::Log::Error("after the console");  // no listener left behind
    EXPECT_FALSE(VConsole::Exists());
}

TEST_F(VConsoleTest, ShowFlipsThePanelAndClearEmptiesTheList) {
    engine::Node* panel = console->panel.get();
    console->OnBtnShow();
    EXPECT_TRUE(panel->activeSelf());
    console->OnBtnShow();
    EXPECT_FALSE(panel->activeSelf());
    VConsole::Log("one");
    VConsole::Log("two");
    // Clearing must also reset the positions: the line logged next is expected at index 0, with no
    // gap left by "one" and "two".
    console->OnBtnClear();
    EXPECT_EQ(console->LineCnt(), 0u);
    VConsole::Log("three");
    ASSERT_EQ(console->LineCnt(), 1u);
    EXPECT_EQ(Line(0)->text(), "three");
}

TEST_F(VConsoleTest, OnlyTheNewestLinesStayAndTheViewFollowsThem) {
    const int n = static_cast<int>(VConsole::kMaxLines);
    for (int i = 0; i < n + 50; ++i) VConsole::Log("line {0}", i);
    ASSERT_EQ(console->LineCnt(), VConsole::kMaxLines);
    EXPECT_EQ(Line(0)->text(), "line 50");
    EXPECT_EQ(Line(VConsole::kMaxLines - 1)->text(), "line " + std::to_string(n + 49));
    EXPECT_TRUE(list->GetChild(VConsole::kMaxLines - 1)->activeSelf());
}

// A trigger over a screen whose back button sits inside the corner, as on the game screen.
class VConsoleTriggerTest : public VConsoleTest {
protected:
    void SetUp() override {
        // The base comes first because the trigger needs the panel of the console built there.
        VConsoleTest::SetUp();
        auto screen = std::make_unique<engine::Node>("Screen");
        screen->StretchToParent();
        screen->AddComponent<engine::Image>();  // a background takes hits but is no control
        engine::Node* back = screen->CreateChild("BtnBack");
        back->SetAnchors({0, 1}, {0, 1});
        back->SetPivot({0, 1});
        back->SetSizeDelta({60, 60});
        back->AddComponent<engine::Image>();
        back->AddComponent<engine::Button>()->onClick.AddListener([this] { ++backClicks; });
        eng.AddRoot(std::move(screen));
        auto area = std::make_unique<engine::Node>("Trigger");  // drawn above the screen
        area->SetAnchors({0, 1}, {0, 1});
        area->SetPivot({0, 1});
        area->SetSizeDelta({100, 100});
        trigger = area->AddComponent<VConsoleTrigger>();
        trigger->vConsole = console->panel;
        eng.AddRoot(std::move(area));
    }
    // A tap takes one 1/60 s frame plus the wait after it, so with the default 0.3 s taps start
    // about 0.317 s apart. Ten taps span nine gaps, about 2.85 s, which fits the three-second
    // limit.
    void Press(engine::Vec2 p, float after = 0.3f) {
        eng.PointerDown(1, p);
        eng.Step(1.0f / 60);
        eng.PointerUp(1, p);
        eng.Step(after);
    }
    bool Shown() const { return console->panel->activeSelf(); }

    // Pointer y grows upwards, so distances from the top edge are taken off the design height. A
    // point 85 units in lies beyond the 60-unit button but within the 100-unit corner; one 30
    // units in lies within both.
    const engine::Vec2 empty{85, engine::Engine::kDesignHeight - 85};  // inside the corner, beside Back
    const engine::Vec2 onBack{30, engine::Engine::kDesignHeight - 30};
    int backClicks = 0;
    VConsoleTrigger* trigger = nullptr;
};

TEST_F(VConsoleTriggerTest, TenTapsOnTheEmptyCornerShowTheConsoleAndTenMoreHideIt) {
    for (int i = 1; i <= 10; ++i) {
        Press(empty);
        EXPECT_EQ(Shown(), i == 10) << "tap " << i;
    }
    // The count starts afresh once the panel flips, so hiding it takes ten full taps and not one
    // more.
    for (int i = 1; i <= 10; ++i) {
        Press(empty);
        EXPECT_EQ(Shown(), i != 10) << "tap " << i;
    }
    Press({400, 400});  // outside the corner: not counted
    EXPECT_EQ(trigger->m_clickCnt, 0);
}

TEST_F(VConsoleTriggerTest, PressesAControlTakesNeverReveal) {
    for (int i = 0; i < 25; ++i) Press(onBack);
    EXPECT_EQ(backClicks, 25);  // every press still reaches the button below
    EXPECT_FALSE(Shown());
    // A Back press between taps on the empty corner starts the count again.
    for (int i = 0; i < 9; ++i) Press(empty);
    Press(onBack);
    // Eighteen taps on the empty corner have now been made, but at most nine in a row. The next
    // one is the tenth since the Back press and opens the console.
    for (int i = 0; i < 9; ++i) Press(empty);
    EXPECT_FALSE(Shown());
    Press(empty);
    EXPECT_TRUE(Shown());
}

// Ten taps count only within three seconds in all: slow taps never open the console, however
// many; the last ten quick ones do, whatever came before.
TEST_F(VConsoleTriggerTest, TenTapsMustFallWithinThreeSeconds) {
    for (int i = 0; i < 30; ++i) Press(empty, 0.45f);  // 0.47 s apart: ten span 4.2 s
    EXPECT_FALSE(Shown());
    EXPECT_LT(trigger->m_clickCnt, VConsoleTrigger::kTaps);
    for (int i = 0; i < 10; ++i) Press(empty, 0.25f);  // ten in 2.4 s
    EXPECT_TRUE(Shown());
    // Hiding the panel directly and waiting 3.5 s, longer than the limit, starts the last part
    // with no earlier tap still counting. The nine taps after it expire in the same way, so the
    // final tap counts as the first.
    console->panel->SetActive(false);
    eng.Step(3.5f);
    for (int i = 0; i < 9; ++i) Press(empty);
    eng.Step(3.5f);
    Press(empty);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(trigger->m_clickCnt, 1);
}

// The text is a small table: a header row, then a key with its EN value. The first press logs the
// cell for Shape1; the second table has no such key, so the newest captured line must be an error.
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
