// What scripts check of the save file, and the restart that plays a killed process.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/SaveProbe.h"
#include "engine/Engine.h"

namespace {

// Runs SaveProbe against a real save file written through the Global singleton. ExpectSave
// compares the value at a JSON pointer with expected JSON text and puts the reason for a mismatch
// into err. RestartFromSave throws the running scene and Global's memory away, then loads the
// named scene, whose builder calls Init to read the file again. The order of calls matters: the
// missing-file case has to come before the first save.
class SaveProbeTest : public datatest::DataFixture {};

TEST_F(SaveProbeTest, ExpectSaveComparesTheFileOnDiskAtAPointer) {
    std::string err;
    EXPECT_FALSE(SaveProbe::ExpectSave("/coin", "0", err));
    EXPECT_EQ(err, "there is no save file");

    Global& g = Global::Instance();
    g.Init();
    g.SetCoin(25);
    g.ClearLastLevelData();
    struct Case {
        const char* pointer;
        const char* json;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"/coin", "25", true, ""},
        {"/lastLevelSave", "null", true, ""},
        {"/lvDatas/0", "[0, 0, 0]", true, ""},
        {"/coin", "26", false, "/coin holds 25, not 26"},
        {"/lastSignTime", "0", false, "/lastSignTime holds \"0\", not 0"},
        {"/nothing", "1", false, "the save file holds nothing at /nothing"},
        {"coin", "25", false, "bad JSON pointer coin"},
        {"/coin", "{oops", false, "not JSON: {oops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        err.clear();
        EXPECT_EQ(SaveProbe::ExpectSave(c.pointer, c.json, err), c.ok);
        // A match at position 0 only, so a row may give just the start of a message and leave off
        // what follows it.
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
    }
}

// Saves when its tree goes, as a board saving on the way out would.
struct SavesOnDestroy : engine::ComponentT<SavesOnDestroy> {
    // Had this save reached the disk during the restart, the coin read back would be 999 and not
    // 40.
    void OnDestroy() override { Global::Instance().SetCoin(999); }
};

TEST_F(SaveProbeTest, RestartDropsMemoryWritesNothingAndReadsTheFileAgain) {
    engine::Engine eng;
    int loads = 0;
    eng.RegisterScene("Main", [&](std::vector<std::unique_ptr<engine::Node>>& roots) {
        ++loads;
        Global::Instance().Init();
        auto n = std::make_unique<engine::Node>("Keeper");
        n->AddComponent<SavesOnDestroy>();
        // An ordinary scene load would keep this node, leaving two roots after the second load
        // instead of one.
        n->SetDontDestroyOnLoad(true);
        roots.push_back(std::move(n));
    });
    eng.LoadScene("Main");
    Global::Instance().SetCoin(40);
    Global::Instance().m_selLevel = 3;  // in memory only, never saved

    std::string err;
    ASSERT_TRUE(SaveProbe::RestartFromSave(eng, "Main", err)) << err;
    // One load from LoadScene and one from the restart.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Save()["coin"], 40);
    EXPECT_EQ(Global::Instance().Coin(), 40);
    EXPECT_EQ(Global::Instance().SelLevel(), -1);
    EXPECT_EQ(eng.roots().size(), 1u);  // the survivor went too, and came back with the scene

    EXPECT_FALSE(SaveProbe::RestartFromSave(eng, "Nowhere", err));
    EXPECT_EQ(err, "no scene named Nowhere");
}

}  // namespace
