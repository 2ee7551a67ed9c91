// The life of a level on the board: opening saves it as the level in progress, reopening
// restores pieces and pulsing hints, saved entries that no longer fit are dropped, a level the
// board cannot show sends the player back, hints are sold in level order for coins, and the
// last drop completes the level, after which the board takes no input.
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "framework/GameTool.h"
#include "platform/Log.h"

namespace {

using engine::Vec2;
using platform::Json;
using playtest::PlayFixture;

const char* const kThreeRows = "t,0,False,3,2,2,2,3,3,4,4";

Json LevelSave(Json hints, Json positions, int level = 0) {
    return Json{{"hints", std::move(hints)}, {"positions", std::move(positions)}, {"bundle", 0}, {"pack", 0}, {"level", level}};
}

class SetupTest : public PlayFixture {
protected:
    void WriteLevelSave(const Json& save) {
        WriteSave(Json{{"lastLevelSave", save}}.dump());
        Restart();
    }
};

TEST_F(SetupTest, OpeningALevelMakesItTheLevelInProgressReplacingAnother) {
    WriteLevelSave(LevelSave(Json::array({1}), Json{{"0", Pos(0, 0)}}, 1));
    Open({kThreeRows, kThreeRows}, 0);
    EXPECT_EQ(Saved(), LevelSave(Json::array(), Json::object()));
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Piece(k).isOnGrid);
    EXPECT_TRUE(arena->nodes.hintShapeObjects.empty());
}

TEST_F(SetupTest, ReopeningRestoresThePiecesInTheirCellsAndThePulsingHint) {
    const Json stored = LevelSave(Json::array({1}), Json{{"0", Pos(0, 0)}, {"2", Pos(0, 2)}});
    WriteLevelSave(stored);
    Arena& a = Open({kThreeRows});
    EXPECT_EQ(At(1, 0), &Piece(0));
    EXPECT_EQ(At(1, 2), &Piece(2));
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(Piece(0).shapeContainerMarker->childCount(), 0u);  // the slot is empty
    EXPECT_EQ(Piece(1).tileContainer->parent(), Piece(1).shapeContainerMarker);
    EXPECT_EQ(Saved(), stored);

    ASSERT_EQ(a.nodes.hintShapeObjects.size(), 1u);
    engine::Node* hint = a.nodes.hintShapeObjects[0]->tileContainer;
    EXPECT_EQ(hint->parent(), a.nodes.gridPlacedHintsContainer);
    // Where the piece lies in the solution: its anchor tile on cell (0,1).
    const Vec2 anchor = Tovrel::GameTool::SwitchToRect(a.nodes.hintShapeObjects[0]->tiles[0]->node(), a.gridContainer);
    const Vec2 cell = Tovrel::GameTool::SwitchToRect(a.nodes.GetGridTileAt({0, 1})->tile, a.gridContainer);
    EXPECT_NEAR(anchor.x, cell.x, 0.01f);
    EXPECT_NEAR(anchor.y, cell.y, 0.01f);
    // It pulses between the two opacities, one second each way, and blocks nothing.
    auto* group = hint->GetComponent<engine::AlphaGroup>();
    float low = 1, high = 0;
    for (int i = 0; i < 150; ++i) {
        Step();
        low = std::min(low, group->alpha());
        high = std::max(high, group->alpha());
    }
    EXPECT_NEAR(low, a.hintMinAlpha, 0.02f);
    EXPECT_NEAR(high, a.hintMaxAlpha, 0.02f);
    Place(1, 0, 1);
    EXPECT_EQ(At(0, 1), &Piece(1));
}

TEST_F(SetupTest, ARestoredFullBoardCompletesAtSetUp) {
    // The game ended after the last drop was saved and before the completion cleared it.
    WriteLevelSave(LevelSave(Json::array({1}), Json{{"0", Pos(0, 0)}, {"1", Pos(0, 1)}, {"2", Pos(0, 2)}}));
    Arena& a = Open({kThreeRows});
    EXPECT_TRUE(a.IsLevelCompleted());
    EXPECT_TRUE(Saved().is_null());
    auto played = Played(effects);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), "Sounds/success");
    for (int i = 0; i < 63; ++i) Step();
    EXPECT_EQ(resultsShown, 1);
}

TEST_F(SetupTest, SavedEntriesThatNoLongerFitAreSkippedAndDropped) {
    // Piece 1 on piece 0's cells, a piece the level does not have, a place off the board, a
    // hint of a piece the level does not have.
    WriteLevelSave(LevelSave(Json::array({9, 2}),
                             Json{{"0", Pos(0, 0)}, {"1", Pos(0, 0)}, {"7", Pos(0, 1)}, {"2", Pos(5, 5)}}));
    platform::LogCapture log;
    Arena& a = Open({kThreeRows});
    EXPECT_EQ(At(0, 0), &Piece(0));
    EXPECT_FALSE(Piece(1).isOnGrid);
    EXPECT_FALSE(Piece(2).isOnGrid);
    EXPECT_EQ(a.nodes.hintShapeObjects.size(), 1u);
    EXPECT_EQ(log.Count("it is skipped"), 4);
    EXPECT_EQ(Saved(), LevelSave(Json::array({2}), Json{{"0", Pos(0, 0)}}));
    // The level is not complete with one piece on the board, whatever the save held.
    Place(1, 0, 1);
    EXPECT_FALSE(a.IsLevelCompleted());
}

TEST_F(SetupTest, ALevelTheBoardCannotShowSendsThePlayerBackWithATip) {
    // One more cell than a board sets up: refused before a tile is taken.
    std::string huge = "t,0,False,101,100";
    for (int i = 0; i < 101 * 100; ++i) huge += "," + std::to_string(2 + i / 100);
    const std::string cases[] = {
        "t,7,False,1,2,2,2",   // no such level type
        "t,0,False,2,2,0,0,0,0",  // nothing to draw
        "t,0,False,2,2,2",     // cells missing
        "t,zero,False,1,1,2",  // not a number
        huge,
    };
    for (const std::string& level : cases) {
        eng.RegisterScene("Main", [](std::vector<std::unique_ptr<engine::Node>>&) {});
        WriteLevelSave(LevelSave(Json::array(), Json::object(), 3));
        tips.clear();
        platform::LogCapture log;
        const int loads = eng.sceneLoadCount();
        Open({level});
        EXPECT_TRUE(log.Contains("the level cannot be set up")) << level;
        if (level == huge) {
            EXPECT_TRUE(log.Contains("10100 cells, more than the 10000"));
        }
        EXPECT_EQ(tips, std::vector<std::string>{"关卡加载失败"}) << level;
        EXPECT_EQ(eng.sceneLoadCount(), loads + 1) << level;
        EXPECT_EQ(eng.activeScene(), "Main") << level;
        EXPECT_EQ(eng.FindObjectOfType<Arena>(true), nullptr) << level;  // the board went with the scene
        // The other level's progress is untouched.
        EXPECT_EQ(Saved(), LevelSave(Json::array(), Json::object(), 3)) << level;
    }
}

TEST_F(SetupTest, HintsAreSoldOneAPieceInLevelOrderForCoins) {
    Global& g = Global::Instance();
    g.SetCoin(120);
    Arena& a = Open({kThreeRows});
    Place(0, 0, 0);  // a placed piece still gets the first hint
    a.UseHint();
    a.UseHint();
    EXPECT_EQ(g.Coin(), 20);
    EXPECT_EQ(Saved()["hints"], Json::array({0, 1}));
    ASSERT_EQ(a.nodes.hintShapeObjects.size(), 2u);
    EXPECT_EQ(a.nodes.hintShapeObjects[1]->shape->index, 1);

    a.UseHint();  // 20 coins: refused by the store with its tip
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "资源不足");
    EXPECT_EQ(g.Coin(), 20);
    EXPECT_EQ(Saved()["hints"], Json::array({0, 1}));
    EXPECT_EQ(a.nodes.hintShapeObjects.size(), 2u);

    g.SetCoin(500);
    a.UseHint();
    a.UseHint();  // every piece had its hint
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "已经没有提示了");
    EXPECT_EQ(g.Coin(), 450);
    EXPECT_EQ(Saved()["hints"], Json::array({0, 1, 2}));
}

TEST_F(SetupTest, TheLastDropCompletesTheLevelAndTheBoardTakesNoMoreInput) {
    Global& g = Global::Instance();
    g.SetCoin(100);
    Arena& a = Open({playtest::kTwoRows});
    Place(0, 0, 0);
    Place(1, 0, 1);
    EXPECT_TRUE(a.IsLevelCompleted());
    auto played = Played(effects);
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2], "Sounds/shape-placed");
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), "Sounds/success");
    EXPECT_TRUE(Saved().is_null());

    // Every tile flies off; the result opens one second after the drop, not before.
    const engine::Vec3 start = Piece(0).tiles[0]->node()->localPosition();
    for (int i = 0; i < 55; ++i) Step();
    EXPECT_EQ(resultsShown, 0);
    EXPECT_NE(Piece(0).tiles[0]->node()->localPosition(), start);
    for (int i = 0; i < 8; ++i) Step();
    EXPECT_EQ(resultsShown, 1);

    // Pressing a placed piece or buying a hint changes nothing any more.
    Press(Cell(0, 0));
    EXPECT_EQ(a.drag.activeShapeObject, nullptr);
    for (int i = 0; i < 20; ++i) Step();
    Release(Cell(0, 0));
    a.UseHint();
    EXPECT_EQ(g.Coin(), 100);
    EXPECT_TRUE(Saved().is_null());
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(resultsShown, 1);
}

TEST_F(SetupTest, TheLastDropSavesEverythingTheLevelEarnedInOneWriteBeforeItShows) {
    Global& g = Global::Instance();
    g.SetExperience(4);  // this pass is the fifth point: the gift box's coins come with it
    Arena& a = Open({playtest::kTwoRows});
    Place(0, 0, 0);
    WatchSaves();
    Place(1, 0, 1);
    ASSERT_TRUE(a.IsLevelCompleted());
    // One document, never a full board saved as a level in progress; written before the
    // result panel, the experience bar or the box show any of it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0]["lastLevelSave"].is_null());
    EXPECT_EQ(seen[0]["lvDatas"][0][0], 1);
    EXPECT_EQ(seen[0]["experience"], 5);
    EXPECT_EQ(seen[0]["coin"], 25);
    EXPECT_EQ(resultsShown, 0);
    ASSERT_TRUE(a.Result());
    EXPECT_EQ(a.Result()->giftCoins, 25);
    EXPECT_TRUE(a.Result()->firstPass);

    // Killed during the break animation: the next run has all of it and pays none of it again.
    Global& after = Restart();
    Arena& again = Open({playtest::kTwoRows});
    EXPECT_FALSE(again.IsLevelCompleted());
    EXPECT_EQ(after.Experience(), 5);
    EXPECT_EQ(after.Coin(), 25);
    EXPECT_EQ(after.GetPackUnlockLevelCnt(0, 0), 1);
}

TEST_F(SetupTest, AHintsCoinsAndTheHintAreOneWrite) {
    Global& g = Global::Instance();
    g.SetCoin(120);
    Arena& a = Open({kThreeRows});
    WatchSaves();
    a.UseHint();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["coin"], 70);
    EXPECT_EQ(seen[0]["lastLevelSave"]["hints"], Json::array({0}));
}

}  // namespace
