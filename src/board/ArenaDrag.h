// The drag: one pointer served at a time from press to release, the piece it holds following
// the finger, the search for the cell where the piece would land with the translucent preview
// there, and the release that puts the piece on the board or sends it back to the tray. What
// a release means for the level (the save, completion) is the board's: it hears of every
// release of a held piece through `released`.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/ArenaNodes.h"
#include "board/ArenaSettings.h"
#include "engine/Components.h"
#include "engine/Input.h"
#include "engine/Tween.h"
#include "rules/Landing.h"
#include "rules/LevelData.h"
#include "rules/Move.h"

class ArenaDrag {
public:
    using GridTile = ArenaNodes::GridTile;
    using ShapeObject = ArenaNodes::ShapeObject;

    // `board` is the component whose node takes the pointer and the held piece; `level` is
    // read through, as the nodes read it.
    ArenaDrag(engine::Component& board, ArenaSettings& settings, ArenaNodes& nodes, const LevelData* const& level)
        : m_board(board), m_settings(settings), m_nodes(nodes), m_level(level) {}
    ArenaDrag(const ArenaDrag&) = delete;
    ArenaDrag& operator=(const ArenaDrag&) = delete;

    bool isPointerActive = false;
    int32_t activePointerId = 0;
    ShapeObject* activeShapeObject = nullptr;
    std::unique_ptr<ShapeObject> activeShapeObjectPlacement;

    // Applies a move of the drag (the board's Play); true when it held. A release calls it
    // before the preview goes and the pointer is free again.
    std::function<bool(const Move&)> play;

    // The pointer events, once the board takes input at all.
    void OnPointerDown(const engine::PointerEvent& e);
    void OnDrag(const engine::PointerEvent& e);
    void OnPointerUp(const engine::PointerEvent& e);

    bool TryStartDraggingShapeOnGrid(engine::Vec2 screenPosition);
    // Picks up the placed piece nearest to the press and lifts it above the finger.
    bool TryStartDraggingShapeOnGrid(engine::Vec2 pressPosition, engine::Vec2 fingerPosition);
    bool TryStartDraggingShapeInContainer(engine::Vec2 screenPosition);
    void SetShapeObjectAsActive(ShapeObject& shapeObject, engine::Vec2 initialScreenPosition);
    void UpdateActiveShapeObjectPosition(engine::Vec2 screenPosition, bool rapid);
    // Thin callers of the landing rule (landing::Cells), with the cells' reference points.
    // The orientation check keeps cells of one point type: a triangle's is 1 when flipped.
    GridTile* GetClosestGridTile(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    std::vector<GridTile*> GetClosestGridTiles(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    std::optional<CellPos> TryGetValidGridCellPos();
    // The landing cell of the held piece with its anchor tile at `point` (landing::Cells::LandingCell).
    std::optional<CellPos> NearestFittingCell(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    // Thin callers of BoardState::Fits.
    bool CanPlaceActiveShapeOnGridAt(CellPos gridCellPos);
    bool CanPlaceShapeOnGridAt(const ShapeObject& shapeObject, CellPos gridCellPos) const;
    // Drops the held piece on its landing cell through a drop move; gives that cell.
    bool TryPlaceActiveShapeOnGrid(CellPos& cellPos);

    // Drops whatever is held without a release (the level is cleared): no piece, no preview,
    // no pointer served.
    void Reset();

private:
    // The held piece's preview is made and its outline shown.
    void BeginHold();
    // The placed piece whose cell is nearest to the point on the board, with that cell.
    ShapeObject* PlacedShapeNear(engine::Vec2 screenPosition, GridTile*& cell);
    void DisposePlacementPreview();
    void EndPickupAnimation();
    bool Play(const Move& move) { return play && play(move); }
    // Hands the board's cells and their reference points to the landing rule.
    void RefreshCells();
    GridTile* TileOf(size_t i) const;
    static landing::Filter FilterOf(bool doTriangleOrientationCheck, bool onlyFlipped);
    std::optional<CellPos> LandingCell(engine::Vec2 point, landing::Filter filter);
    float Radius() const;

    engine::Component& m_board;
    ArenaSettings& m_settings;
    ArenaNodes& m_nodes;
    const LevelData* const& m_level;
    engine::TweenPtr m_pickupTween;
    engine::Vec2 m_activeTargetPosition;  // where the held piece is asked to be
    landing::Cells m_cells;
    bool m_cellsSet = false;
    std::optional<CellPos> m_previewCell;  // where the preview lies now
    // A press on the board before the drag begins (the engine's drag threshold): the placed
    // piece nearest to it is lifted by the first drag event, so a tap never moves it.
    std::optional<engine::Vec2> m_pressOnGrid;
};
