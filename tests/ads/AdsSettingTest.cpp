// The ad settings asset and the simulated networks' fill: defaults when the asset is
// missing, bad entries logged and skipped, the shipped asset complete, the harness's names.
#include <fstream>
#include <sstream>

#include "AdsFixture.h"

namespace adstest {
namespace {

using Tovrel::AdsSetting;

// Checks how the ad settings text and the simulation's configuration are read, and what stays in
// place when parts of them are missing or malformed. The settings tests register text under the
// asset's name, or take the asset away, and then reset AdsSetting so that the next access reads
// the new state. The simulation tests hand their input straight to Simulation and read the stored
// values back.
class AdsSettingTest : public AdsFixture {};

TEST_F(AdsSettingTest, MissingAssetGivesTestModeAndNoIdsAndTheNetworksReportTheirErrors) {
    engine::Resources::ClearRegistered();
    std::string root = engine::Resources::Root();
    engine::Resources::SetRoot((dir / "no-assets").string());
    AdsSetting::ResetForTests();
    EXPECT_TRUE(AdsSetting::Instance().testMode);
    EXPECT_EQ(AdsSetting::GetBannerId("Admob"), "");
    EXPECT_EQ(AdsSetting::GetGameId(), "");

    AdsManager::Init();
    Run(1.5);
    // Only EXPECT checks may come before this line: a failed one still gets here, so the folder
    // change does not leak into later tests.
    engine::Resources::SetRoot(root);
    EXPECT_TRUE(log.Contains("OnAdmobBannerFailedToLoaded: Invalid ad unit id"));
    EXPECT_TRUE(log.Contains("OnAdmobVideoFailedToLoaded: Invalid ad unit id"));
    EXPECT_TRUE(log.Contains("OnUnityAdsDidError: Initialization failed: no game id"));
    int paid = 0;
    AdsManager::ShowRewardAd([&] { ++paid; }, "GetCoin");
    EXPECT_EQ(Tip(), "视频未加载完成！");
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsSettingTest, MalformedFieldsKeepTheirDefaults) {
    // Each bad value has the wrong type: an array for an object, a number for a string, a string
    // for a boolean. Good fields beside them are still read, as videoId is next to the refused
    // bannerId.
    engine::Resources::RegisterText("Settings/AdsSetting",
                                    R"({"firstNetworkIds": [], "firstNetworkTestIds": {"bannerId": 5, "videoId": "t/v"},
                                        "secondNetworkIds": {"anGameId": "g"}, "testMode": "yes"})");
    AdsSetting::ResetForTests();
    EXPECT_TRUE(AdsSetting::Instance().testMode);
    // testMode stays true, so the first network's ids come from firstNetworkTestIds: the refused
    // bannerId reads as empty and videoId as t/v.
    EXPECT_EQ(AdsSetting::GetBannerId("Admob"), "");
    EXPECT_EQ(AdsSetting::GetVideoId("Admob"), "t/v");
    EXPECT_EQ(AdsSetting::GetGameId(), "g");
    EXPECT_TRUE(log.Contains("[AdsSetting] firstNetworkIds is not an object"));
    EXPECT_TRUE(log.Contains("[AdsSetting] firstNetworkTestIds.bannerId is not a string"));
    EXPECT_TRUE(log.Contains("[AdsSetting] testMode is not true or false"));

    engine::Resources::RegisterText("Settings/AdsSetting", "not json");
    AdsSetting::ResetForTests();
    EXPECT_TRUE(AdsSetting::Instance().testMode);
}

TEST_F(AdsSettingTest, ShippedAssetHasEveryIdAndAValidSimulation) {
    std::ifstream in(std::string(TESSERA_SOURCE_DIR) + "/assets/settings/AdsSetting.json");
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = platform::json::Parse(ss.str());
    // The result is dereferenced further down, so a missing or broken file has to end the test
    // here.
    ASSERT_TRUE(j);
    engine::Resources::RegisterText("Settings/AdsSetting", ss.str());
    AdsSetting::ResetForTests();
    const auto& s = AdsSetting::Instance();
    // testMode decides which of the two sets is used, so both must be filled.
    for (const auto* ids : {&s.firstNetworkIds, &s.firstNetworkTestIds}) {
        EXPECT_FALSE(ids->bannerId.empty());
        EXPECT_FALSE(ids->interstitialId.empty());
        EXPECT_FALSE(ids->videoId.empty());
    }
    EXPECT_FALSE(AdsSetting::GetGameId().empty());
    EXPECT_FALSE(AdsSetting::GetVideoId("Unity").empty());
    log.Clear();
    Simulation::Configure((*j)["simulation"]);
    for (auto& [level, line] : log.Lines()) EXPECT_NE(level, platform::LogLevel::Error) << line;
}

TEST_F(AdsSettingTest, SimulationConfigurationSkipsBadEntries) {
    Simulation::Configure(*platform::json::Parse(R"({
        "videoSeconds": "long", "interstitialSeconds": 2,
        "Admob": {"banner": "sometimes", "video": {"fill": "none", "loadDelay": -1}, "popup": "ready"},
        "Unity": 3})"));
    EXPECT_EQ(Simulation::videoSeconds(), 5);
    EXPECT_EQ(Simulation::interstitialSeconds(), 2);
    EXPECT_EQ(Simulation::Get(NetworkId::First, AdKind::Banner).fill, Fill::Ready);
    EXPECT_EQ(Simulation::Get(NetworkId::First, AdKind::Video).fill, Fill::None);
    // A refused delay does not spoil its entry: the fill none is taken while -1 leaves the delay
    // at 1.0.
    EXPECT_EQ(Simulation::Get(NetworkId::First, AdKind::Video).loadDelay, 1.0);
    for (const char* line : {"videoSeconds is not a number", "bad fill for Admob banner", "bad loadDelay for Admob video",
                             "unknown ad kind popup", "Unity is not an object"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(AdsSettingTest, HarnessFillNames) {
    struct Case {
        const char *net, *kind, *fill;
        bool ok;
        const char* why;
    } cases[] = {
        {"Admob", "video", "none", true, ""},
        {"unity", "Banner", "FAIL", true, ""},
        {"Other", "video", "ready", false, "unknown ad network \"Other\""},
        {"Unity", "popup", "ready", false, "unknown ad kind \"popup\""},
        {"Unity", "video", "maybe", false, "unknown fill \"maybe\""},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(Simulation::SetFill(c.net, c.kind, c.fill, &error), c.ok) << c.net << " " << c.kind << " " << c.fill;
        // Accepted rows have an empty why, which find locates at 0, so this check only bites on
        // the refused rows.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // The first two rows took effect, the second despite its mixed case, and the refused rows
    // after them changed neither value.
    EXPECT_EQ(Simulation::Get(NetworkId::First, AdKind::Video).fill, Fill::None);
    EXPECT_EQ(Simulation::Get(NetworkId::Second, AdKind::Banner).fill, Fill::Fail);
}

}  // namespace
}  // namespace adstest
