// The board component: it wires one level, its board state (which piece lies where, which
// hints are shown: what the level save holds), the drag and the nodes that draw them. The
// grid of the level's cells sits in the grid area, the level's pieces in the tray; what
// differs by geometry comes from the level's Geometry.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board/ArenaDrag.h"
#include "board/ArenaNodes.h"
#include "board/ArenaSettings.h"
#include "board/LevelSaveData.h"
#include "data/Global.h"
#include "engine/Components.h"
#include "engine/Input.h"
#include "rules/BoardState.h"
#include "rules/LevelData.h"
#include "rules/Move.h"

// The editor values are the component's own (ArenaSettings); the nodes and the drag read them.
class Arena : public engine::Component,
              public ArenaSettings,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
public:
    using TileTemplates = ArenaSettings::TileTemplates;
    using GridTile = ArenaNodes::GridTile;
    using ShapeObject = ArenaNodes::ShapeObject;

    const LevelData* activeLevelData = nullptr;
    // What is drawn (cells, pieces, tray, layers) and the pointer being served.
    ArenaNodes nodes{*this, activeLevelData};
    ArenaDrag drag{*this, *this, nodes, activeLevelData};
    std::unique_ptr<LevelSaveData> m_levelSaveData;

    // Set by the scene: the level to play instead of the catalogue's selection (a level text
    // outside every pack, which is then played without touching the saved progress), and how
    // the result is opened once the level is complete (else the panel manager's "ResultPanel").
    const LevelData* levelOverride = nullptr;
    // With levelOverride: the date of the daily puzzle it is. A daily puzzle keeps its level
    // in progress and its hints like a level of the catalogue, under its date.
    std::string dailyDate;
    // With levelOverride: the endless puzzle it is, kept in progress like a daily puzzle.
    std::optional<endless::Mark> endlessPuzzle;
    // With levelOverride: the received puzzle it is (its id) and its title. It keeps no level
    // in progress; its solve is recorded in the list of received puzzles.
    std::string receivedId;
    std::string receivedTitle;
    std::function<void()> showResult;

    Arena();
    // Copies (from a node template) take the editor values only.
    Arena(const Arena& o);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Arena>(*this); }
    void RemapReferences(const engine::CloneMap& m) override;

    // Pools and layers, made once when the board is created.
    void Awake() override;
    // Sets up the selected level; a level the board cannot show is logged, a tip is shown and
    // the player goes back to the menu.
    void Start() override;

    engine::Node* RectT() const { return node(); }

    // The pointer goes to the drag while a level is on the board and not yet complete.
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    // Which piece lies where and which hints are shown: the level save's state while a level
    // is set up, else the nodes' own (a grid built without a level set-up). Read only: moves
    // change it, through Play.
    const BoardState& Board() const { return nodes.Board(); }

    // Applies a move once (BoardState::Apply, through the level save, which then writes the
    // save), and shows it: the nodes read the state back. A drop may complete the level. A
    // refused move changes nothing and is logged with its reason; false then. The drag, the
    // hints, the restore of a save and the harness all come through here.
    bool Play(const Move& move);
    // The moves applied since the level was set up (the restored save's first), in order.
    const std::vector<Move>& Moves() const;

    // Level set-up, hints and completion.
    void SetupLevel(const LevelData& levelData);
    void Clear();
    void UseHint();
    void DisplayHint(int32_t shapeIndex);
    void CheckLevelCompleted();
    void BreakShapes();
    // Replay: drops the placed pieces of the level in progress and keeps its paid hints.
    void ClearLevelSaveData();
    // From the last drop of a level on: the board takes no more input and sells no hints.
    bool IsLevelCompleted() const { return m_levelCompleted; }
    // What the completion earned, saved when the last piece landed; none for a level outside
    // the packs (or before completion). The result panel shows it.
    const std::optional<LevelResult>& Result() const { return m_result; }

    static constexpr const char* kTypeName = "Arena";

private:
    void WireDrag();
    // What a move that held looks like on the board.
    void Show(const Move& move);
    // The save of the level in progress, whose state the nodes then draw.
    void SetLevelSave(std::unique_ptr<LevelSaveData> save);
    bool SaveProgress() const { return levelOverride == nullptr || !dailyDate.empty() || endlessPuzzle.has_value(); }
    // Completion in two steps, so a caller's batch can hold the first: what the full board
    // earned is recorded (true when the board just became complete), then it is shown.
    bool RecordCompletion();
    void ShowCompletion();
    void ShowResult();
    bool m_levelCompleted = false;
    std::optional<LevelResult> m_result;
};
