#include "app/harness/PlayCommands.h"

#include <charconv>
#include <optional>

#include "app/scenes/EndlessLevel.h"
#include "app/scenes/GameScene.h"
#include "app/harness/Harness.h"
#include "app/harness/PointerDriver.h"
#include "framework/GuiManager.h"
#include "platform/Log.h"

namespace app::play {

namespace {
// As a scene switch does, and until their hide effects have ended, so nothing covers the board.
void CloseAllPanels(Harness& h) {
    if (!Tovrel::GuiManager::Exists()) return;
    Tovrel::GuiManager::Instance()->CloseAllUi();
    for (int i = 0; i < 120 && Tovrel::GuiManager::Exists() && Tovrel::GuiManager::Instance()->GetActivePanelCnt() > 0; ++i)
        h.Step(Harness::kFrame);
}

// One frame for a board that has not set up yet, then the board as it is after that frame.
Arena* SetUpArena(Harness& h, std::string& err) {
    h.Step(Harness::kFrame);
    Arena* arena = FindArena(h.engine());
    if (!arena || !arena->activeLevelData) err = "there is no level on the board (it could not be set up)";
    return arena && arena->activeLevelData ? arena : nullptr;
}
}  // namespace

void RegisterPlayCommands() {
    // Endless puzzles made ahead take N generator cuts a frame (0: as the game does, which in a
    // run nobody watches is all at once; hold: none), so a script can tap one still in the making.
    Harness::Register("endless-slice", [](Harness&, const Harness::Call& c, std::string& err) {
        int64_t cuts = -1;
        const std::string a = c.args.empty() ? std::string() : c.args[0];
        const bool number = std::from_chars(a.data(), a.data() + a.size(), cuts).ptr == a.data() + a.size() && cuts >= 0;
        if (c.args.size() != 1 || (!number && a != "hold")) {
            err = "usage: endless-slice CUTS|hold";
            return false;
        }
        SetEndlessSliceCuts(number ? cuts : -1);
        return true;
    });
    // The command line's --play and --play-text, for scripts that start elsewhere.
    Harness::Register("play", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (c.args.size() != 1) {
            err = "usage: play BUNDLE/PACK/LEVEL";
            return false;
        }
        CloseAllPanels(h);
        if (!StartPlay(h.engine(), c.args[0], err)) return false;
        h.Step(Harness::kFrame);
        return true;
    });
    Harness::Register("play-text", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (c.rest.empty()) {
            err = "usage: play-text \"LEVEL TEXT\"";
            return false;
        }
        CloseAllPanels(h);
        if (!StartPlayText(h.engine(), c.rest, err)) return false;
        h.Step(Harness::kFrame);
        return true;
    });
    Harness::Register("place-piece", [](Harness& h, const Harness::Call& c, std::string& err) {
        int v[3];
        if (c.args.size() != 3) {
            err = "usage: place-piece K X Y";
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            auto [p, ec] = std::from_chars(c.args[i].data(), c.args[i].data() + c.args[i].size(), v[i]);
            if (ec != std::errc() || p != c.args[i].data() + c.args[i].size()) {
                err = "not a number: " + c.args[i];
                return false;
            }
        }
        Arena* arena = FindArena(h.engine());
        if (!arena) {
            err = "there is no board";
            return false;
        }
        // The board sets up before its first frame; one that cannot goes back to the menu
        // and is gone after that frame, so it is looked up again.
        if (!arena->activeLevelData && !(arena = SetUpArena(h, err))) return false;
        const CellPos target(v[1], v[2]);
        if (!PlacePiece(h.engine(), *arena, v[0], target, [&h] { h.Step(Harness::kFrame); }, err)) return false;
        const Arena::ShapeObject* piece = arena->nodes.shapeObjects.empty() ? nullptr : arena->nodes.shapeObjects[size_t(v[0])].get();
        std::optional<CellPos> at;
        if (arena->m_levelSaveData)
            if (auto it = arena->m_levelSaveData->placedCellPositions.find(v[0]); it != arena->m_levelSaveData->placedCellPositions.end())
                at = it->second;
        if (piece && piece->isOnGrid && at)
            platform::Log::Info("[Harness] piece " + std::to_string(v[0]) + " landed on " + at->ToString());
        else
            platform::Log::Info("[Harness] piece " + std::to_string(v[0]) + " was refused at " + target.ToString() +
                                " and went back to the tray");
        return true;
    });
    // The moves applied since the level was set up, one log line each, in order.
    Harness::Register("moves", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (!c.args.empty()) {
            err = "usage: moves";
            return false;
        }
        Arena* arena = FindArena(h.engine());
        if (!arena) {
            err = "there is no board";
            return false;
        }
        const auto& moves = arena->Moves();
        platform::Log::Info("[Harness] " + std::to_string(moves.size()) + " moves since the level was set up");
        for (size_t i = 0; i < moves.size(); ++i)
            platform::Log::Info("[Harness] move " + std::to_string(i + 1) + ": " + moves[i].ToString());
        return true;
    });
    Harness::Register("solve", [](Harness& h, const Harness::Call& c, std::string& err) {
        int pieces = -1;
        if (c.args.size() > 1 ||
            (c.args.size() == 1 &&
             (std::from_chars(c.args[0].data(), c.args[0].data() + c.args[0].size(), pieces).ptr != c.args[0].data() + c.args[0].size() ||
              pieces < 0))) {
            err = "usage: solve [PIECES]";
            return false;
        }
        Arena* arena = FindArena(h.engine());
        if (!arena) {
            err = "there is no board";
            return false;
        }
        if (!arena->activeLevelData && !(arena = SetUpArena(h, err))) return false;
        return Solve(h.engine(), *arena, [&h] { h.Step(Harness::kFrame); }, err, pieces);
    });
}

}  // namespace app::play
