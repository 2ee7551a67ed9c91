// The automation harness against a small scene with the null renderer: each command's
// effect, the failure lines, the summary and the exit status.
#include <gtest/gtest.h>

#include "app/harness/Harness.h"
#include "engine/Components.h"
#include "platform/Log.h"

using app::Harness;

namespace {

// Gives the harness an engine with silent audio and records what it asks for. Screenshots write no
// file: the path is kept and success reported, so tests can check how paths are built.
class TestHost : public app::HarnessHost {
public:
    engine::Engine& engine() override { return eng; }
    void StepFrame() override {
        eng.Step(Harness::kFrame);
        ++frames;
    }
    bool Screenshot(const std::string& file, std::string& error) override {
        shots.push_back(file);
        return true;
    }
    engine::NullAudio* audio() override { return &sound; }
    engine::Engine eng;
    engine::NullAudio sound;
    int frames = 0;
    std::vector<std::string> shots;
};

class BackendsHarness : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        host.eng.SetRenderer(&renderer);
        auto root = std::make_unique<engine::Node>("Canvas");
        root->StretchToParent();
        engine::Node* btn = root->CreateChild("Btn");
        btn->SetAnchoredPosition({100, -200});  // centre at (475, 467) on screen
        btn->SetSizeDelta({200, 100});
        btn->AddComponent<engine::Image>();
        auto* b = btn->AddComponent<engine::Button>();
        engine::Node* lab = btn->CreateChild("Label");
        label = lab->AddComponent<engine::Text>();
        label->SetText("0");
        // Each click raises the counter and writes it to the label, so a script can check it with
        // expect-text and a test through clicks.
        b->onClick.AddListener([this] { label->SetText(std::to_string(++clicks)); });
        engine::Node* hidden = root->CreateChild("Hidden");
        hidden->SetActive(false);
        host.eng.AddRoot(std::move(root));
        // Steps the engine directly, not through StepFrame, so host.frames is still 0 when a test
        // begins.
        host.eng.Step(Harness::kFrame);
    }
    // Makes a new harness for each script, so pass and failure counts start again, while the
    // scene, the clicks and the collected lines carry over. The name "t" is what failure lines
    // begin with, as in "t:1: ".
    int Run(const std::string& script, const std::string& shotDir = {}) {
        Harness h(host, shotDir);
        h.out = [this](const std::string& s) { lines.push_back(s); };
        int rc = h.RunText(script, "t");
        summary = h.Summary();
        return rc;
    }
    TestHost host;
    engine::NullRenderer renderer;
    engine::Text* label = nullptr;
    int clicks = 0;
    std::vector<std::string> lines;
    std::string summary;
};

}  // namespace

TEST_F(BackendsHarness, CommandsDriveTheGameAndExpectationsCount) {
    int rc = Run(
        "# comment\n"
        "\n"
        "tap Btn\n"
        "press 475 467\n"
        "release 475 467\n"
        "expect-text Btn 2\n"
        "expect-text Canvas/Btn/Label \"2\"\n"
        "expect-visible Btn\n"
        "expect-hidden Hidden\n"
        "drag 10 10 600 900 5 3\n"
        "wait 0.5\n"
        "screenshot a.png\n",
        "shots");
    EXPECT_EQ(rc, 0) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(clicks, 2);
    // Only the four expect commands count as passed; taps, waits and the screenshot do not. The
    // label reads 2 because the tap is one click and the press with its release another.
    EXPECT_EQ(summary, "4 passed, 0 failed");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), summary);
    EXPECT_EQ(host.shots, std::vector<std::string>{"shots/a.png"});
    // Without a folder only an absolute path is taken: a relative one would land wherever the game was started.
    host.shots.clear();
    EXPECT_EQ(Run("screenshot /shots/b.png\n"), 0);
    EXPECT_EQ(host.shots, std::vector<std::string>{"/shots/b.png"});
}

TEST_F(BackendsHarness, WaitStepsWholeFramesOfGameTime) {
    double t0 = host.eng.time();
    EXPECT_EQ(Run("wait 1\nwait 0.25\n"), 0);
    // 60 frames for the first wait and 15 for the second.
    EXPECT_EQ(host.frames, 75);
    // The escape ends at the w, which is no hex digit. A command starting with a letter from a to
    // f would be read as part of it, and the string would have to be split there.
    EXPECT_EQ(Run("\xEF\xBB\xBFwait 0\n"), 0);  // a byte order mark is not a command
    EXPECT_NEAR(host.eng.time() - t0, 1.25, 1e-6);
}

TEST_F(BackendsHarness, EveryFailureIsOneClearLineAndTheStatusSaysSo) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"frobnicate 1", "unknown command frobnicate"},
        {"tap Nowhere", "no node Nowhere"},
        {"tap Hidden", "hidden"},
        {"expect-visible Hidden", "Hidden is hidden"},
        {"expect-hidden Btn", "Btn is shown"},
        {"expect-text Btn 7", "expected \"7\""},
        {"expect-text Nowhere x", "no node Nowhere"},
        {"wait soon", "not a number"},
        {"wait -1", "wait wants"},
        {"press 1", "usage: press X Y [ID]"},
        {"drag 0 0 1 1 0", "steps"},
        {"expect-scene Main", "the scene is"},
        {"expect-log never said", "no log line contains"},
        {"expect-sound success", "did not play"},
        {"set-clock yesterday", "not a local time"},
        {"screenshot en/a.png", "a relative path needs --screenshot-dir"},
        // Commands the game's parts register are unknown to a harness that has none of them.
        {"place-piece 0 1 1", "unknown command place-piece"},
        {"restart", "unknown command restart"},
    };
    for (auto& c : cases) {
        lines.clear();
        EXPECT_EQ(Run(c.line), 1) << c.line;
        // One line for the failure and one for the summary, which is printed even when a command
        // fails.
        ASSERT_EQ(lines.size(), 2u) << c.line;
        EXPECT_NE(lines[0].find("t:1: "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        // Takes what follows the comma and space of the summary, leaving the passed count out of
        // the comparison.
        EXPECT_EQ(lines[1].substr(lines[1].find(',') + 2), "1 failed");
    }
    // Later lines still run after a failure, and all failures are counted.
    lines.clear();
    // The middle line passes because none of the cases above clicks the button, so its label still
    // reads 0.
    EXPECT_EQ(Run("nope\nexpect-text Btn 0\nnope again\n"), 1);
    EXPECT_EQ(summary, "1 passed, 2 failed");
}

TEST_F(BackendsHarness, LogAndSoundExpectationsSeeWhatHappenedSinceTheirMark) {
    engine::AudioClip clip{"Sounds/success", "", 0};
    engine::AudioClip other{"Sounds/click", "", 0};
    // One harness serves the whole test, since Run would make a new one for each script and lose
    // the marks. It is made before the warning and the sound, so both count as new to it.
    Harness h(host);
    h.out = [this](const std::string& s) { lines.push_back(s); };
    platform::Log::Warning("[Board] level 3 restored");
    host.sound.Play(1, clip, false, 1);
    EXPECT_TRUE(h.RunLine("expect-log level 3 restored", "t"));
    // The same log line satisfies a second expectation: unlike a sound, it is not used up by the
    // first.
    EXPECT_TRUE(h.RunLine("expect-log \"[Board]\"", "t"));
    // The short name is enough to match the clip "Sounds/success".
    EXPECT_TRUE(h.RunLine("expect-sound success", "t"));
    // Consumed: it played once, so a second expectation fails until it plays again.
    EXPECT_FALSE(h.RunLine("expect-sound success", "t"));
    host.sound.Play(1, other, false, 1);
    EXPECT_FALSE(h.RunLine("expect-sound success", "t"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("played: Sounds/click"), std::string::npos);
}

TEST_F(BackendsHarness, ARegisteredCommandRunsUntilItIsUnregistered) {
    int placed = 0;
    // Registration is static, so the command is known to each harness Run makes afterwards. The
    // handler refuses a call by filling err and returning false, and args holds only what follows
    // the command's name.
    Harness::Register("place-piece", [&](Harness&, const Harness::Call& c, std::string& err) {
        if (c.args.size() != 3) {
            err = "usage: place-piece K X Y";
            return false;
        }
        ++placed;
        return true;
    });
    EXPECT_EQ(Run("place-piece 0 2 3\n"), 0);
    EXPECT_EQ(Run("place-piece 0\n"), 1);
    // The handler refers to the local counter, so it must be gone from the shared registry before
    // this test returns.
    Harness::Unregister("place-piece");
    // The call with too few arguments returned before the counter was raised.
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(Harness::IsRegistered("place-piece"));
}
