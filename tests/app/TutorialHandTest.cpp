// The first level's lesson hand, played through the real game scene: the faint piece it carries
// was once drawn at board size while still over the tray, spilling over the bottom bar and off
// the screen. It starts at the tray piece's size and grows to the board's along the way.
#include <gtest/gtest.h>

#include <algorithm>

#include "../data/DataFixture.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/TutorialHand.h"
#include "board/Arena.h"
#include "board/Tile.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/GuiManager.h"
#include "platform/Log.h"

using engine::Node;
using engine::Vec2;

namespace {

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    void AddRect(const Node& n) {
        Vec2 c[4];
        n.GetWorldCorners(c);
        for (Vec2 p : c) Add(p);
    }
    float Width() const { return x1 - x0; }
};

// The carried piece as drawn on the screen.
Box Drawn(const Node& ghost) {
    Box b;
    const engine::Affine m = ghost.WorldMatrix();
    for (auto& poly : ghost.GetComponent<engine::PolygonGraphic>()->polys)
        for (Vec2 p : poly.points) b.Add(m.Apply(p));
    return b;
}

class TutorialHandTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        Global::SetCatalogue(nullptr);  // the shipped packs: the lesson is on 1-1
        platform::Log::SetEchoToStderr(false);
        engine::Resources::SetRoot(std::string(TESSERA_SOURCE_DIR) + "/assets");
        eng.SetRenderer(&renderer);
        app::RegisterGameScene(eng);
    }
    void TearDown() override {
        platform::Log::SetEchoToStderr(true);
        DataFixture::TearDown();
    }
    engine::Engine eng;
    engine::NullRenderer renderer;
};

TEST_F(TutorialHandTest, TheCarriedPieceGrowsFromTraySizeToBoardSizeAndStaysOnTheScreen) {
    Global::Instance().Init();
    std::string error;
    ASSERT_TRUE(app::StartPlay(eng, "0/0/0", error)) << error;
    eng.Step(1.0f / 60);
    auto* lesson = eng.FindObjectOfType<app::TutorialHand>();
    Arena* arena = eng.FindObjectOfType<Arena>();
    ASSERT_TRUE(lesson && arena);
    Node* bar = eng.FindNode("Game/BottomBar");
    ASSERT_NE(bar, nullptr);
    Box barBox;
    barBox.AddRect(*bar);

    // One round, frame by frame, from the moment the hand shows.
    Node* hand = nullptr;
    for (int i = 0; i < 120 && !(hand && hand->activeInHierarchy()); ++i) {
        eng.Step(1.0f / 60);
        hand = eng.FindNode("Game/TutorialHand/Hand");
    }
    ASSERT_TRUE(hand && hand->activeInHierarchy());
    Node* ghost = hand->Find("Piece");
    const float fade = lesson->fadeSeconds, press = lesson->pressSeconds, move = lesson->moveSeconds;
    std::vector<std::pair<float, Box>> frames;
    for (float t = 0; t <= fade + 2 * press + move; t += 1.0f / 60) {
        frames.emplace_back(t, Drawn(*ghost));
        eng.Step(1.0f / 60);
    }

    // The piece it carries is the first one in the tray.
    const Arena::ShapeObject* piece = nullptr;
    for (auto& p : arena->nodes.shapeObjects)
        if (!piece && !p->isOnGrid) piece = p.get();
    ASSERT_NE(piece, nullptr);
    Box tray, board;
    for (Tile* tile : piece->tiles) tray.AddRect(*tile->RectT());
    for (const CellPos& c : piece->shape->cellPositions) board.AddRect(*arena->nodes.GetGridTileAt(c)->tile);
    ASSERT_LT(tray.Width(), board.Width() * 0.9f);  // the tray shows its pieces smaller

    for (auto& [t, b] : frames) {
        EXPECT_TRUE(b.x0 >= 0 && b.x1 <= engine::Engine::kDesignWidth && b.y1 <= engine::Engine::kDesignHeight)
            << "off the screen at " << t << " s";
        EXPECT_GE(b.y0, barBox.y1) << "over the bottom bar at " << t << " s";
    }
    // Over the tray: on the tray piece, at its size.
    const Box& first = frames.front().second;
    EXPECT_NEAR(first.Width(), tray.Width(), tray.Width() * 0.08f);
    EXPECT_NEAR(first.x0, tray.x0, tray.Width() * 0.08f);
    EXPECT_NEAR(first.y0, tray.y0, tray.Width() * 0.08f);
    // Growing all the way to the board ...
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i].first > fade + press && frames[i].first <= fade + press + move) {
            EXPECT_GE(frames[i].second.Width(), frames[i - 1].second.Width() - 0.5f) << "shrinks at " << frames[i].first << " s";
        }
    // ... where, the finger lifted, it covers the piece's own cells.
    const Box& last = frames.back().second;
    EXPECT_NEAR(last.Width(), board.Width(), 4.0f);
    EXPECT_NEAR(last.x0, board.x0, 4.0f);
    EXPECT_NEAR(last.y0, board.y0, 4.0f);
}

}  // namespace
