// The catalogue: lookups by index and by selection, the test-level override, level counts,
// and index errors.
#include <gtest/gtest.h>

#include "content/LevelDataManager.h"
#include "engine/Engine.h"

namespace {

class LevelDataManagerTest : public ::testing::Test {
protected:
    // The three bundles differ on purpose: b0 holds packs of 3 and 5 levels, b1 packs of 4, 1 and
    // 1, and the last has no pack text at all. The selection source reads the fixture's field on
    // every call, so a test changes the selection by assigning to it.
    void SetUp() override {
        auto n = std::make_unique<engine::Node>("LevelDataManager");
        mgr = n->AddComponent<LevelDataManager>();
        mgr->bundleInfos.emplace_back("b0", std::string(R"({"p1": ["a", "b", "c"], "p2": ["d", "e", "f", "g", "h"]})"));
        mgr->bundleInfos.emplace_back("b1", std::string(R"({"q0": ["i", "j", "k", "l"], "q1": ["m"], "q2": ["n"]})"));
        mgr->bundleInfos.emplace_back("empty", std::nullopt);
        eng.AddRoot(std::move(n));
        LevelDataManager::SetSelectionSource([this] { return selection; });
    }
    // The source is static and captures this fixture, so it has to be cleared before the fixture
    // goes, or a later lookup would read a dead object.
    void TearDown() override { LevelDataManager::SetSelectionSource({}); }

    engine::Engine eng;
    LevelDataManager* mgr = nullptr;
    LevelDataManager::Selection selection;
};

// A level's id is its pack's name and its index in that pack: bundle 0, pack 1, level 4 is the
// fifth text of p2, "h", with id "p2_4". The bundle without text answers with an empty list and a
// count of 0.
TEST_F(LevelDataManagerTest, LooksUpByIndex) {
    EXPECT_EQ(LevelDataManager::Instance(), mgr);
    EXPECT_EQ(mgr->GetBundleAllLevelCnt(0), 8);
    const LevelData& l = mgr->GetLevelInfo(0, 1, 4);
    EXPECT_EQ(l.Id(), "p2_4");
    EXPECT_EQ(l.LevelText(), "h");
    EXPECT_EQ(mgr->GetPackInfo(1, 2).packName, "q2");
    EXPECT_EQ(mgr->GetLevelInfos(1, 0).size(), 4u);
    EXPECT_EQ(mgr->GetBundleInfo(2).bundleName, "empty");
    EXPECT_TRUE(mgr->GetPackInfos(2).empty());
    EXPECT_EQ(mgr->GetBundleAllLevelCnt(2), 0);
}

TEST_F(LevelDataManagerTest, TestLevelOverridesOnlyTheIndexLookup) {
    mgr->bundleInfos[0] = BundleInfo("b0", std::string(R"({"a": ["x"], "b": ["y"], "c": ["0", "1", "2", "3", "4", "5"]})"));
    mgr->testLevel = true;
    mgr->bundle = 0;
    mgr->pack = 2;
    mgr->level = 5;
    EXPECT_EQ(mgr->GetLevelInfo(1, 0, 0).Id(), "c_5");
    // The override is applied before the arguments are looked at, so even indices outside the
    // lists give c_5.
    EXPECT_EQ(mgr->GetLevelInfo(9, 9, 9).Id(), "c_5");
    selection = {1, 0, 3};
    // The selection lookup passes the override by and finds the level that was selected.
    EXPECT_EQ(mgr->GetSelLevelInfo().Id(), "q0_3");
}

TEST_F(LevelDataManagerTest, SelectionLookups) {
    selection = {1, 0, 3};
    // Comparing addresses shows that the lookups return the manager's own stored objects and not
    // copies.
    EXPECT_EQ(&mgr->GetSelBundleInfo(), &mgr->bundleInfos[1]);
    EXPECT_EQ(mgr->GetSelPackInfos().size(), 3u);
    EXPECT_EQ(mgr->GetSelPackInfo().packName, "q0");
    EXPECT_EQ(mgr->GetSelLevelInfos().size(), 4u);
    EXPECT_EQ(mgr->GetSelLevelInfo().Id(), "q0_3");
    EXPECT_EQ(&mgr->GetSelLevelInfo(), &mgr->GetLevelInfo(1, 0, 3));
}

// The screens' lookups answer nothing where the throwing ones throw, and the same object
// where they answer.
TEST_F(LevelDataManagerTest, FindLookupsAnswerNullWhereTheIndexNamesNothing) {
    // There are three bundles, so index 3 is the first one past the end.
    EXPECT_EQ(mgr->FindBundleInfo(3), nullptr);
    EXPECT_EQ(mgr->FindBundleInfo(-1), nullptr);
    EXPECT_EQ(mgr->FindPackInfos(3), nullptr);
    EXPECT_EQ(mgr->FindPackInfo(0, 2), nullptr);
    EXPECT_EQ(mgr->FindLevelInfos(2, 0), nullptr);  // a bundle without packs
    EXPECT_EQ(mgr->FindPackInfo(1, 2), &mgr->GetPackInfo(1, 2));
    EXPECT_EQ(mgr->FindLevelInfos(0, 1), &mgr->GetLevelInfos(0, 1));
    selection = {};
    EXPECT_EQ(mgr->FindSelBundleInfo(), nullptr);
    EXPECT_EQ(mgr->FindSelLevelInfos(), nullptr);
    selection = {1, 1, 0};
    EXPECT_EQ(mgr->FindSelPackInfo(), &mgr->GetPackInfo(1, 1));
    EXPECT_EQ(mgr->FindSelPackInfos(), &mgr->GetPackInfos(1));
    EXPECT_EQ(mgr->FindSelLevelInfos()->size(), 1u);
}

TEST_F(LevelDataManagerTest, IndicesOutsideTheirListsThrow) {
    EXPECT_THROW(mgr->GetBundleInfo(3), std::out_of_range);
    EXPECT_THROW(mgr->GetPackInfo(0, 2), std::out_of_range);
    // Pack p1 has levels 0 to 2, so 3 is just past its end.
    EXPECT_THROW(mgr->GetLevelInfo(0, 0, 3), std::out_of_range);
    EXPECT_THROW(mgr->GetLevelInfo(0, -1, 0), std::out_of_range);
    selection = {};  // nothing selected yet
    EXPECT_THROW(mgr->GetSelBundleInfo(), std::out_of_range);
    // Bundle and pack are valid here; the level index alone makes the lookup throw.
    selection = {0, 0, -1};
    EXPECT_THROW(mgr->GetSelLevelInfo(), std::out_of_range);
    // Having no source at all throws the same error as an empty selection.
    LevelDataManager::SetSelectionSource({});
    EXPECT_THROW(mgr->GetSelPackInfos(), std::out_of_range);
}

}  // namespace
