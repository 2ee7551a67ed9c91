// A board set up the way the scene sets it up: a catalogue with one pack of the given level
// texts, the selection on one of them, the store on a fresh data directory, recorded sound,
// and a stand-alone board whose first frame has run (level set up, tray laid out). Pieces are
// moved through real pointer events with the same driver the harness uses.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../audio_fx/AudioFxFixture.h"
#include "app/scenes/GameScene.h"
#include "app/harness/PointerDriver.h"
#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "content/LevelDataManager.h"
#include "platform/Json.h"

namespace playtest {

class PlayFixture : public audiotest::AudioFxFixture {
protected:
    // Opens level `level` of a pack holding `levels`.
    Arena& Open(const std::vector<std::string>& levels, int level = 0, tile_art::StandaloneBoardOptions o = {}) {
        if (!catalogue) {
            auto n = std::make_unique<engine::Node>("LevelDataManager");
            catalogue = n->AddComponent<LevelDataManager>();
            eng.AddRoot(std::move(n));
        }
        platform::Json pack = platform::Json::object();
        pack["p"] = levels;
        catalogue->bundleInfos = {BundleInfo("b", pack.dump())};
        Global& g = Global::Instance();
        g.m_selBundle = 0;
        g.m_selPack = 0;
        g.m_selLevel = level;
        arena = tile_art::BuildStandaloneBoard(o);
        arena->hintMinAlpha = 0.2f;
        arena->hintMaxAlpha = 0.8f;
        arena->hintAnimCurve = AnimationCurve::Linear(0, 0, 1, 1);
        arena->showResult = [this] { ++resultsShown; };
        Frames(2);
        return *arena;
    }

    void Step() { eng.Step(1.0f / 60); }
    app::play::StepFn Stepper() {
        return [this] { Step(); };
    }
    // Drags piece k so that its anchor is let go over cell (x, y); fails the test if the
    // gesture cannot be made.
    void Place(int k, int x, int y, int pointerId = 0) {
        std::string err;
        ASSERT_TRUE(app::play::PlacePiece(eng, *arena, k, CellPos(x, y), Stepper(), err, pointerId)) << err;
    }
    void Return(int k) {
        std::string err;
        ASSERT_TRUE(app::play::ReturnPiece(eng, *arena, k, Stepper(), err)) << err;
    }
    void Press(engine::Vec2 p, int id = 0) {
        eng.PointerDown(id, p);
        Step();
    }
    void MoveTo(engine::Vec2 p, int id = 0) {
        eng.PointerMove(id, p);
        Step();
    }
    void Release(engine::Vec2 p, int id = 0) {
        eng.PointerUp(id, p);
        Step();
    }
    engine::Vec2 Cell(int x, int y) const { return app::play::CellScreenPoint(*arena, CellPos(x, y)); }
    engine::Vec2 Slot(int k) const { return app::play::SlotScreenPoint(*arena->nodes.shapeObjects[size_t(k)]); }
    Arena::ShapeObject& Piece(int k) const { return *arena->nodes.shapeObjects[size_t(k)]; }
    Arena::ShapeObject* At(int x, int y) const {
        Arena::GridTile* t = arena->nodes.GetGridTileAt(CellPos(x, y));
        return t ? arena->nodes.PlacedShape(*t) : nullptr;
    }
    // The level in progress as the file on disk holds it.
    platform::Json Saved() const { return platform::json::Get(Save(), "lastLevelSave"); }
    static platform::Json Pos(int x, int y) { return platform::Json{{"x", x}, {"y", y}}; }

    LevelDataManager* catalogue = nullptr;
    Arena* arena = nullptr;
    int resultsShown = 0;
};

// Two rows of two: piece 0 on top, piece 1 below.
inline const char* const kTwoRows = "t,0,False,2,2,2,2,3,3";

}  // namespace playtest
