// An engine with a panel manager (for tips and the banner loop), the ad host, a fixed local
// clock, a fresh data directory for analytics.jsonl, and the simulated networks on short
// loads: first network 0.5 s, second network 1 s, videos of 5 s, interstitials of 3 s.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdsHost.h"
#include "ads/AdsManager.h"
#include "ads/AdsSetting.h"
#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/GuiManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ads/SimulatedNetworks.h"
#include "platform/analytics/Analytics.h"

namespace adstest {

// The longest load delay here, 1 s, is what InitAndLoad has to outlast.
inline const char* kSettings = R"({
  "firstNetworkIds": {"bannerId": "prod/banner", "interstitialId": "prod/interstitial", "videoId": "prod/video"},
  "firstNetworkTestIds": {"bannerId": "test/banner", "interstitialId": "test/interstitial", "videoId": "test/video"},
  "secondNetworkIds": {"anGameId": "game-1", "iosGameId": "game-2", "bannerId": "banner",
                       "interstitialId": "video", "videoId": "rewardedVideo"},
  "testMode": true,
  "simulation": {
    "videoSeconds": 5, "interstitialSeconds": 3,
    "Admob": {"banner": {"loadDelay": 0.5}, "interstitial": {"loadDelay": 0.5}, "video": {"loadDelay": 0.5}},
    "Unity": {"banner": {"loadDelay": 1}, "interstitial": {"loadDelay": 1}, "video": {"loadDelay": 1}}
  }
})";

using platform::ads::AdKind;
using platform::ads::Fill;
using platform::ads::NetworkId;
using platform::ads::Simulation;
using Tovrel::AdsManager;

// Gives each test reset ad singletons, its own directory and an engine stepped by hand. Game time
// moves only through eng.Step: Run and InitAndLoad turn seconds into frames. Results are read back
// through Tip, from the label SetUp builds, and through Events and AdEvents, from the analytics
// file. A derived fixture changes the settings by overriding SettingsText, which SetUp calls
// before the reset.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's names keep parallel runs from sharing a directory; the
        // removal clears what an earlier run with the same id may have left.
        dir = std::filesystem::temp_directory_path() /
              ("tessera-ads-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        platform::Files::SetPersistentDataPath(dir.string());
        platform::Clock::SetFixed("2026-12-23T10:00:00");
        engine::Resources::RegisterText("Settings/AdsSetting", SettingsText());
        // The data path, clock and settings text are already in place, so what is built after the
        // reset starts from this test's values.
        ResetAll();

        auto root = std::make_unique<engine::Node>("GuiManager");
        root->StretchToParent();
        root->AddComponent<Tovrel::GuiManager>();
        root->CreateChild("Mask")->SetActive(false);
        // Tip looks the label up by path, so TipBg and LabTip must keep their names and nesting.
        root->CreateChild("TipBg")->CreateChild("LabTip")->AddComponent<engine::Text>();
        eng.AddRoot(std::move(root));
        eng.Step(kFrame);
    }
    void TearDown() override {
        ResetAll();
        // The registration outlasts the fixture, so settings from a derived class are replaced by
        // the defaults before the next test.
        engine::Resources::RegisterText("Settings/AdsSetting", kSettings);
        platform::Clock::SetSource(nullptr);
        // The error_code form reports a failed deletion without throwing, so a leftover directory
        // does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    virtual std::string SettingsText() { return kSettings; }
    static void ResetAll() {
        AdsManager::ResetForTests();
        platform::ads::Networks::Reset();
        Tovrel::AdsSetting::ResetForTests();
        platform::analytics::Analytics::ResetForTests();
    }

    static constexpr float kFrame = 1.0f / 60;
    // Frames of 1/60 s until `seconds` of game time have passed.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.5 s gives 90, 0.01 s gives 1 (from 0.6) and
        // 0.005 s gives none (from 0.3).
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) eng.Step(kFrame);
    }
    // Init, then long enough for every first load of both networks.
    void InitAndLoad() {
        AdsManager::Init();
        // 90 frames, half a second past the longest delay in kSettings; settings with slower loads
        // need a further Run.
        Run(1.5);
    }
    Tovrel::AdsHost* host() { return Tovrel::AdsHost::Find(); }
    std::string Tip() {
        auto* n = eng.FindNode("GuiManager/TipBg/LabTip", false);
        return n ? n->GetComponent<engine::Text>()->text() : "";
    }

    // The analytics events written so far, one JSON object each.
    std::vector<platform::Json> Events() {
        std::vector<platform::Json> out;
        auto text = platform::Files::ReadAllText(platform::analytics::Analytics::FilePath());
        if (!text) return out;
        size_t pos = 0;
        while (pos < text->size()) {
            size_t nl = text->find('\n', pos);
            // A last line without its newline is still read, while a line that does not parse is
            // skipped.
            if (nl == std::string::npos) nl = text->size();
            if (auto j = platform::json::Parse(text->substr(pos, nl - pos))) out.push_back(*j);
            pos = nl + 1;
        }
        return out;
    }
    // "name Plat Desc" of each ad event, for compact comparisons.
    std::vector<std::string> AdEvents() {
        std::vector<std::string> out;
        for (auto& e : Events()) {
            const auto& p = e["parameters"];
            // Plat marks an ad event here, and events without it are left out. Desc is read
            // without a check, so an event with Plat has to carry both as strings.
            if (p.contains("Plat")) out.push_back(e["name"].get<std::string>() + " " + p["Plat"].get<std::string>() + " " +
                                                  p["Desc"].get<std::string>());
        }
        return out;
    }

    engine::Engine eng;
    platform::LogCapture log;
    std::filesystem::path dir;
};

}  // namespace adstest
