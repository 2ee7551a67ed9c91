// The harness's ads command reaches the simulated networks' fill and refuses bad lines.
#include "../ads/AdsFixture.h"
#include "app/harness/AdsCommands.h"
#include "app/harness/Harness.h"

namespace adstest {
namespace {

class StepHost : public app::HarnessHost {
public:
    explicit StepHost(engine::Engine& e) : eng(e) {}
    engine::Engine& engine() override { return eng; }
    void StepFrame() override { eng.Step(app::Harness::kFrame); }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "no screen";
        return false;
    }
    engine::NullAudio* audio() override { return nullptr; }
    engine::Engine& eng;
};

// The registry is shared by the whole test binary: the command leaves with the test.
class AdsCommandTest : public AdsFixture {
protected:
    void TearDown() override {
        app::Harness::Unregister("ads");
        AdsFixture::TearDown();
    }
};

TEST_F(AdsCommandTest, SetsTheFillAndRefusesBadLines) {
    app::RegisterAdsCommands();
    StepHost h(eng);
    app::Harness harness(h);
    std::vector<std::string> out;
    harness.out = [&](const std::string& s) { out.push_back(s); };
    EXPECT_TRUE(harness.RunLine("ads Unity video none", "t:1"));
    EXPECT_EQ(Simulation::Get(NetworkId::Second, AdKind::Video).fill, Fill::None);
    EXPECT_FALSE(harness.RunLine("ads Unity video", "t:2"));
    EXPECT_FALSE(harness.RunLine("ads Admob popup ready", "t:3"));
    ASSERT_EQ(harness.failures().size(), 2u);
    EXPECT_NE(harness.failures()[0].find("usage: ads NETWORK KIND"), std::string::npos);
    EXPECT_NE(harness.failures()[1].find("unknown ad kind \"popup\""), std::string::npos);
}

}  // namespace
}  // namespace adstest
