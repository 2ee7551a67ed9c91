// The board component: the grid of a level's cells in the grid area and the level's pieces
// in the tray. What differs by geometry comes from the level's Geometry; the board keeps the
// nodes, the pools and the layers.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <array>
#include <string>
#include <vector>

#include "rules/Geometry.h"
#include "board/LevelSaveData.h"
#include "board/Tile.h"
#include "board/UIAnimation.h"
#include "rules/LevelData.h"
#include "engine/Components.h"
#include "engine/Input.h"
#include "engine/Tween.h"
#include "framework/ObjectPool.h"

class Arena : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
public:
    // One geometry's tile set: the templates and the pools that hand out their copies.
    class TileTemplates {
    public:
        engine::NodeTemplate tileTemplate;           // a piece tile; carries a Tile
        engine::NodeTemplate emptyGridTileTemplate;  // an uncovered Normal cell
        engine::NodeTemplate blockGridTileTemplate;  // a Block cell
        engine::NodeTemplate borderGridTileTemplate; // the outline drawn under a cell or a piece tile

        Tovrel::ObjectPool* TilePool() const { return m_tilePool.get(); }
        void SetTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_tilePool = std::move(p); }
        Tovrel::ObjectPool* BorderGridTilePool() const { return m_borderPool.get(); }
        void SetBorderGridTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_borderPool = std::move(p); }
        Tovrel::ObjectPool* BlockGridTilePool() const { return m_blockPool.get(); }
        void SetBlockGridTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_blockPool = std::move(p); }
        Tovrel::ObjectPool* EmptyGridTilePool() const { return m_emptyPool.get(); }
        void SetEmptyGridTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_emptyPool = std::move(p); }

        // The pools are made by the board that uses the set; a copy of the board makes its own.
        void ClearPools() { m_tilePool.reset(); m_borderPool.reset(); m_blockPool.reset(); m_emptyPool.reset(); }

    private:
        std::shared_ptr<Tovrel::ObjectPool> m_tilePool, m_borderPool, m_blockPool, m_emptyPool;
    };

    class ShapeObject;

    // One board cell as drawn; none for a Blank cell. Which piece covers it is the board
    // state's (Board()); the board copies it here after every change, for the drawing side.
    class GridTile {
    public:
        CellPos cellPos;
        bool placeable = false;             // a Normal cell
        engine::Node* tile = nullptr;       // its empty-cell or block tile
        engine::Node* tileBorder = nullptr; // its outline tile
        ShapeObject* placedShape = nullptr; // the placed piece that covers it
        CellPos placedShapeTilePos;         // which cell of that piece lies here

        bool CanPlaceShapeTile() const { return placeable && placedShape == nullptr; }
    };

    // One piece on screen: a real piece of the level, a placement preview or a hint.
    class ShapeObject {
    public:
        const LevelData::Shape* shape = nullptr;
        engine::Node* tileContainer = nullptr;        // "tile_container": moves and scales the piece
        engine::Node* tileContainerBorder = nullptr;  // "tile_container_border": the outline copies
        engine::Node* shapeContainerMarker = nullptr; // the tray slot; none for previews and hints
        std::vector<Tile*> tiles;                     // tile i stands for cell i of the shape
        bool isOnGrid = false;
        bool isActiveShape = false;
    };

    // Editor values. The tile sets, by TileSetId; the named fields are the sets in it.
    std::array<TileTemplates, kTileSetCount> tileTemplates;
    TileTemplates& squareTileTemplates = Set(TileSetId::Square);
    TileTemplates& triangleTileTemplates = Set(TileSetId::Triangle);
    TileTemplates& triangleFlippedTileTemplates = Set(TileSetId::TriangleFlipped);
    TileTemplates& hexagonVerticalTileTemplates = Set(TileSetId::HexagonVertical);
    TileTemplates& hexagonHorizontalTileTemplates = Set(TileSetId::HexagonHorizontal);
    // Lower-left, upper-right, upper-left, lower-right. An editor may give fewer (a shorter
    // span): a level that needs a missing one fails at set-up.
    std::span<TileTemplates> isoscelesTileTemplatesList{&Set(TileSetId::Isosceles0), 4};
    TileTemplates& diamondTileTemplates = Set(TileSetId::Diamond);
    engine::Node* gridContainer = nullptr;                  // the grid area
    engine::GridLayoutGroup* shapesContainer = nullptr;     // the tray
    int32_t maxCellSize = 0;
    int32_t shapesInRow = 4;
    float shapePlacementAlpha = 0.5f;
    std::vector<engine::Color> shapeColors;
    float hintMinAlpha = 0.5f, hintMaxAlpha = 0.5f;
    float hintAnimDuration = 1;
    AnimationCurve hintAnimCurve;

    // The four layers of the grid area, bottom to top.
    engine::Node* gridPlacedShapesContainer = nullptr;  // Block cells and placed pieces
    engine::Node* gridPlacedHintsContainer = nullptr;   // hints and the placement preview
    engine::Node* gridEmptyTileContainer = nullptr;     // Normal cells
    engine::Node* gridBorderTileContainer = nullptr;    // every cell's outline

    const LevelData* activeLevelData = nullptr;
    std::vector<std::vector<std::unique_ptr<GridTile>>> gridTiles;  // gridTiles[y][x]
    std::vector<std::unique_ptr<ShapeObject>> shapeObjects;
    std::vector<std::unique_ptr<ShapeObject>> hintShapeObjects;
    float shapeScale = 1;  // the tray scale

    bool isPointerActive = false;
    int32_t activePointerId = 0;
    ShapeObject* activeShapeObject = nullptr;
    std::unique_ptr<ShapeObject> activeShapeObjectPlacement;
    std::unique_ptr<LevelSaveData> m_levelSaveData;

    // Set by the scene: the level to play instead of the catalogue's selection (a level text
    // outside every pack, which is then played without touching the saved progress), and how
    // the result is opened once the level is complete (else the panel manager's "ResultPanel").
    const LevelData* levelOverride = nullptr;
    // With levelOverride: the date of the daily puzzle it is. A daily puzzle keeps its level
    // in progress and its hints like a level of the catalogue, under its date.
    std::string dailyDate;
    std::function<void()> showResult;

    Arena() = default;
    // Copies (from a node template) take the editor values only.
    Arena(const Arena& o);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Arena>(*this); }
    void RemapReferences(const engine::CloneMap& m) override;

    void Awake() override;
    // Sets up the selected level; a level the board cannot show is logged, a tip is shown and
    // the player goes back to the menu.
    void Start() override;

    engine::Node* RectT() const { return node(); }

    // Pools and layers, made once when the board is created.
    void InitializeObjectPools();
    void InitializeObjectPools(TileTemplates& tileTemplates, engine::Node* poolContainer);
    std::shared_ptr<Tovrel::ObjectPool> CreateObjectPool(const engine::NodeTemplate& tmpl, engine::Node* poolContainer);
    void InitalizeGridContainers();
    engine::Node* CreateGridTileContainer(const std::string& name);
    void ReturnAllTilesToPool(TileTemplates& tileTemplates);
    // Every tile set the board has, in the order of TileSetId (a level clear returns them so).
    std::vector<TileTemplates*> TileSetsInClearOrder();
    // False for an isosceles set past the end of a shortened isoscelesTileTemplatesList.
    bool HasTileSet(TileSetId set) const;

    // The grid. CreateGrid refuses a level the board cannot show (a type without geometry,
    // a grid without a drawn cell: std::invalid_argument; a grid of more than kMaxLevelCells
    // cells: std::length_error) before it takes any tile.
    void CreateGrid(const LevelData& levelData);
    static void CheckLevelPlayable(const LevelData& levelData);
    engine::Vec2 GetTileSize(const LevelData& levelData) const;
    engine::Vec2 GetSquareTileSize(const LevelData& levelData) const;
    engine::Vec2 GetTriangleTileSize(const LevelData& levelData) const;
    engine::Vec2 GetHexagonTileSize(const LevelData& levelData) const;
    engine::Vec2 GetIsoscelesTileSize(const LevelData& levelData) const;
    engine::Vec2 GetDiamondTileSize(const LevelData& levelData) const;
    std::unique_ptr<GridTile> CreateGriTile(const LevelData& levelData, int32_t x, int32_t y, engine::Vec2 tileSize,
                                            LevelData::CellType cellType);
    engine::Node* GetGridTile(const LevelData& levelData, int32_t x, int32_t y, LevelData::CellType cellType);
    engine::Node* GetGridBorderTile(const LevelData& levelData, int32_t x, int32_t y, LevelData::CellType cellType);
    TileTemplates* GetTileTemplates(const LevelData& levelData, int32_t x, int32_t y);
    TileTemplates& GetIsoscelesTileTemplates(int32_t x, int32_t y);
    engine::Vec2 GetTilePosition(const LevelData& levelData, engine::Node* tile, int32_t x, int32_t y, engine::Vec2 tileSize) const;
    engine::Vec2 GetSquareTilePosition(const LevelData& levelData, engine::Node* tile, int32_t x, int32_t y, engine::Vec2 tileSize) const;
    engine::Vec2 GetTriangleTilePosition(const LevelData& levelData, engine::Node* tile, int32_t x, int32_t y, engine::Vec2 tileSize) const;
    engine::Vec2 GetHexagonTilePosition(const LevelData& levelData, engine::Node* tile, int32_t x, int32_t y, engine::Vec2 tileSize) const;
    engine::Vec2 GetIsoscelesTilePosition(const LevelData& levelData, engine::Node* tile, int32_t x, int32_t y, engine::Vec2 tileSize) const;
    engine::Vec2 GetDiamondTilePosition(const LevelData& levelData, engine::Node* tile, int32_t x, int32_t y, engine::Vec2 tileSize) const;
    void SetDebugText(GridTile& gridTile, const std::string& message);
    // The templates of one tile set; std::out_of_range for a set the board lacks.
    TileTemplates& TileSetTemplates(TileSetId set);

    // The pieces and the tray.
    void SetupShapesContainer(int32_t numShapes);
    void CreateShapes(const LevelData& levelData);
    std::unique_ptr<ShapeObject> CreateShape(const LevelData& levelData, const LevelData::Shape& shape, bool isActiveShape);
    void CreateSquareShape(const LevelData::Shape& shape, ShapeObject& shapeObject);
    void CreateTriangleShape(const LevelData::Shape& shape, ShapeObject& shapeObject, bool isReverse);
    void CreateHexagonShape(const LevelData::Shape& shape, ShapeObject& shapeObject, bool isVertHexagons);
    void CreateIsoscelesShape(const LevelData::Shape& shape, ShapeObject& shapeObject);
    void CreateDiamondShape(const LevelData::Shape& shape, ShapeObject& shapeObject);
    void SetShapeTileColor(ShapeObject& shapeObject);
    void MoveToShapeMarker(ShapeObject& shapeObject, bool animate);
    // The tray cell size the last SetupShapesContainer chose.
    engine::Vec2 TrayCellSize() const;

    // Dragging, snapping and placement (ArenaDrag.cpp). One pointer is served at a time.
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    bool TryStartDraggingShapeOnGrid(engine::Vec2 screenPosition);
    bool TryStartDraggingShapeInContainer(engine::Vec2 screenPosition);
    void SetShapeObjectAsActive(ShapeObject& shapeObject, engine::Vec2 initialScreenPosition);
    void UpdateActiveShapeObjectPosition(engine::Vec2 screenPosition, bool rapid);
    GridTile* GetClosestGridTile(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    std::vector<GridTile*> GetClosestGridTiles(engine::Vec2 point, bool doTriangleOrientationCheck, bool onlyFlipped);
    std::optional<CellPos> TryGetValidGridCellPos();
    bool CanPlaceActiveShapeOnGridAt(CellPos gridCellPos);
    // None when a cell would fall off the board (or, for isosceles, on a cell of another
    // orientation); entries are null for Blank cells.
    std::optional<std::vector<GridTile*>> GetShapeGridTiles(const ShapeObject& shapeObject, CellPos anchorPos,
                                                            CellPos gridCellPos);
    bool TryPlaceActiveShapeOnGrid(CellPos& cellPos);
    void MoveShapeToGrid(ShapeObject& shapeObject, CellPos gridCellPos);
    void ShapePlacedOnGrid(ShapeObject& shapeObject, CellPos gridCellPos);
    bool RemoveShapeFromGrid(ShapeObject& shapeObject, GridTile& targetGridTile);
    // The board cell at (x, y); null for a Blank cell or a position off the board.
    GridTile* GetGridTileAt(CellPos pos) const;
    // A cell's reference point for the nearest-cell searches, in the grid area's coordinates.
    engine::Vec2 GridTileReferencePoint(const GridTile& gridTile) const;
    // Whether the piece fits with its anchor on that cell, given the pieces on the board now.
    bool CanPlaceShapeOnGridAt(const ShapeObject& shapeObject, CellPos gridCellPos) const;
    // Which piece lies where and which hints are shown: the level save's state while a level
    // is set up, else the board's own (a grid built without a level set-up).
    BoardState& Board() { return m_levelSaveData ? m_levelSaveData->board : m_board; }
    const BoardState& Board() const { return m_levelSaveData ? m_levelSaveData->board : m_board; }

    // Level set-up, hints and completion (ArenaLevel.cpp).
    void SetupLevel(const LevelData& levelData);
    void Clear();
    void UseHint();
    void DisplayHint(int32_t shapeIndex);
    void CheckLevelCompleted();
    void BreakShapes();
    void ClearLevelSaveData();
    // From the last drop of a level on: the board takes no more input and sells no hints.
    bool IsLevelCompleted() const { return m_levelCompleted; }

    static constexpr const char* kTypeName = "Arena";

private:
    TileTemplates& Set(TileSetId set) { return tileTemplates[static_cast<size_t>(set)]; }
    // The pieces' tiles and outline copies for one geometry.
    void BuildShapeTiles(const Geometry& geometry, const LevelData::Shape& shape, ShapeObject& shapeObject);

    engine::Node* m_poolContainer = nullptr;
    BoardState m_board;
    // Copies the board state's cover of these cells into their grid tiles.
    void ShowCover(const std::vector<GridTile*>& cells);

    // The drag (ArenaDrag.cpp).
    void DisposePlacementPreview();
    void EndPickupAnimation();
    // The release's entry in the level save: the anchor's cell, or none when it went back.
    void RecordPlacement(int32_t index, std::optional<CellPos> cell);
    engine::TweenPtr m_pickupTween;
    engine::Vec2 m_activeTargetPosition;  // where the held piece is asked to be

    // The level (ArenaLevel.cpp).
    bool SaveProgress() const { return levelOverride == nullptr || !dailyDate.empty(); }
    void ShowResult();
    bool m_levelCompleted = false;
};
