// Analytics events in analytics.jsonl: the GameTool reports with their parameters, the SDK's
// start-up callbacks and window visibility, and a sink that cannot be written.
#include "AdsFixture.h"
#include "engine/AppEvents.h"
#include "framework/GameTool.h"

namespace adstest {
namespace {

using platform::analytics::Analytics;
using Tovrel::GameTool;

class AnalyticsTest : public AdsFixture {};

TEST_F(AnalyticsTest, ReportsLandOneLinePerEventWithTheirParametersInOrder) {
    GameTool::StartLevel("0_2_14");  // opening the game screen sends nothing
    GameTool::FinishLevel("0_2_14");
    platform::Clock::Advance(1.25);
    GameTool::LogEvent("reward_video", "Unity", "SignIn");
    auto text = platform::Files::ReadAllText(Analytics::FilePath());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\"time\":\"2026-12-23T10:00:00.000\",\"name\":\"fb_mobile_level_achieved\",\"parameters\":{\"fb_level\":\"0_2_14\"}}\n"
              "{\"time\":\"2026-12-23T10:00:01.250\",\"name\":\"reward_video\",\"parameters\":{\"Plat\":\"Unity\",\"Desc\":\"SignIn\"}}\n");
    EXPECT_TRUE(log.Contains("[Analytics] {\"time\":\"2026-12-23T10:00:00.000\",\"name\":\"fb_mobile_level_achieved\""));
}

TEST_F(AnalyticsTest, StartUpCallbacksAndWindowVisibility) {
    bool completeSawInit = false;
    Analytics::Initialize(
        [&] {
            completeSawInit = Analytics::IsInitialized();
            if (completeSawInit) Analytics::ActivateApp();
        },
        // What the main screen passes: hidden pauses the game, shown resumes it.
        [&](bool shown) { eng.SetTimeScale(shown ? 1.0f : 0.0f); });
    EXPECT_TRUE(completeSawInit);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["name"], "app_activated");

    AdsManager::Init();  // the ad host connects the SDK to the window's reports
    engine::AppEvents::VisibilityChanged().Invoke(false);
    EXPECT_EQ(eng.timeScale(), 0.0f);
    engine::AppEvents::VisibilityChanged().Invoke(true);
    EXPECT_EQ(eng.timeScale(), 1.0f);
}

TEST_F(AnalyticsTest, TheSinkRotatesAtItsBoundKeepingOnePreviousFile) {
    // A file just short of the bound: the next event starts a new one, the full one is kept.
    std::filesystem::create_directories(dir);
    const std::string old(Analytics::kMaxFileBytes - 10, 'x');
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic(Analytics::FilePath(), old));
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic(Analytics::FilePath() + ".1", "oldest"));
    GameTool::FinishLevel("0_0_0");
    EXPECT_EQ(platform::Files::ReadAllText(Analytics::FilePath() + ".1"), old);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["parameters"]["fb_level"], "0_0_0");
    GameTool::FinishLevel("0_0_1");
    EXPECT_EQ(Events().size(), 2u) << "appended while under the bound";
}

TEST_F(AnalyticsTest, AnUnwritableSinkIsLoggedAndTheGameGoesOn) {
    // The data directory is a plain file: nothing can be created below it.
    std::filesystem::create_directories(dir);
    std::string blocker = (dir / "blocker").string();
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic(blocker, "x"));
    platform::Files::SetPersistentDataPath(blocker);
    GameTool::FinishLevel("0_0_0");
    EXPECT_TRUE(log.Contains("[Analytics] cannot append to analytics.jsonl"));
    platform::Files::SetPersistentDataPath(dir.string());
    GameTool::FinishLevel("0_0_1");
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["parameters"]["fb_level"], "0_0_1");
}

}  // namespace
}  // namespace adstest
