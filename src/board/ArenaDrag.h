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
#include "rules/LevelData.h"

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

    // A held piece was let go: put on the board with its anchor on `cell`, or sent back to
    // the tray (none). Called before the preview goes and the pointer is free again.
    std::function<void(int32_t piece, std::optional<CellPos> cell)> released;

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
    GridTile* GetClosestGridTile(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    std::vector<GridTile*> GetClosestGridTiles(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    std::optional<CellPos> TryGetValidGridCellPos();
    // The first cell of GetClosestGridTiles(point, ...) on which the held piece fits, found by
    // looking only at cells near the point: what a motion event costs does not grow with the
    // board. The same cell as going through that whole list, ties included.
    std::optional<CellPos> NearestFittingCell(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    bool CanPlaceActiveShapeOnGridAt(CellPos gridCellPos);
    bool TryPlaceActiveShapeOnGrid(CellPos& cellPos);
    // Whether the piece fits with its anchor on that cell, given the pieces on the board now.
    bool CanPlaceShapeOnGridAt(const ShapeObject& shapeObject, CellPos gridCellPos) const;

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

    // The board's cells in visiting order (row by row) with their reference points, in square
    // buckets about a tile wide; and, for the held piece, whether it fits on each, learnt as
    // the search meets them (the board does not change while a piece is held).
    struct CellIndex {
        struct Candidate {
            float d;
            uint32_t order;
        };
        std::vector<GridTile*> cells;
        std::vector<engine::Vec2> points;
        std::vector<uint32_t> bucketStart, bucketCells;  // bucket b holds bucketCells[bucketStart[b] ..]
        engine::Vec2 origin;
        float size = 1;
        int cols = 0, rows = 0;
        bool built = false;
        std::vector<int8_t> fits;  // per cell: 1 fits, 0 not, -1 not known yet
        const ShapeObject* fitsFor = nullptr;
        std::vector<Candidate> pending;
    };
    void BuildCellIndex();
    bool FitsAt(uint32_t order);

    engine::Component& m_board;
    ArenaSettings& m_settings;
    ArenaNodes& m_nodes;
    const LevelData* const& m_level;
    engine::TweenPtr m_pickupTween;
    engine::Vec2 m_activeTargetPosition;  // where the held piece is asked to be
    CellIndex m_index;
    std::optional<CellPos> m_previewCell;  // where the preview lies now
    // A press on the board before the drag begins (the engine's drag threshold): the placed
    // piece nearest to it is lifted by the first drag event, so a tap never moves it.
    std::optional<engine::Vec2> m_pressOnGrid;
};
