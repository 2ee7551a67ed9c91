// The board component: the grid of a level's cells in the grid area and the level's pieces
// in the tray. What differs by geometry comes from the level's Geometry; the board keeps the
// nodes, the pools and the layers.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/Geometry.h"
#include "board/Tile.h"
#include "content/LevelData.h"
#include "engine/Components.h"
#include "framework/ObjectPool.h"

class Arena : public engine::Component {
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

    // One board cell; none for a Blank cell.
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

    // Editor values.
    TileTemplates squareTileTemplates;
    TileTemplates triangleTileTemplates;
    TileTemplates triangleFlippedTileTemplates;
    TileTemplates hexagonVerticalTileTemplates;
    TileTemplates hexagonHorizontalTileTemplates;
    std::vector<TileTemplates> isoscelesTileTemplatesList;  // lower-left, upper-right, upper-left, lower-right
    TileTemplates diamondTileTemplates;
    engine::Node* gridContainer = nullptr;                  // the grid area
    engine::GridLayoutGroup* shapesContainer = nullptr;     // the tray
    int32_t maxCellSize = 0;
    int32_t shapesInRow = 4;
    float shapePlacementAlpha = 0.5f;
    std::vector<engine::Color> shapeColors;
    float hintMinAlpha = 0.5f, hintMaxAlpha = 0.5f;
    float hintAnimDuration = 1;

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

    Arena() = default;
    // Copies (from a node template) take the editor values only.
    Arena(const Arena& o);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Arena>(*this); }
    void RemapReferences(const engine::CloneMap& m) override;

    void Awake() override;

    engine::Node* RectT() const { return node(); }

    // Pools and layers, made once when the board is created.
    void InitializeObjectPools();
    void InitializeObjectPools(TileTemplates& tileTemplates, engine::Node* poolContainer);
    std::shared_ptr<Tovrel::ObjectPool> CreateObjectPool(const engine::NodeTemplate& tmpl, engine::Node* poolContainer);
    void InitalizeGridContainers();
    engine::Node* CreateGridTileContainer(const std::string& name);
    void ReturnAllTilesToPool(TileTemplates& tileTemplates);
    // Every tile set in the order a level clear returns them.
    std::vector<TileTemplates*> TileSetsInClearOrder();

    // The grid. CreateGrid refuses a level the board cannot show (a type without geometry,
    // a grid without a drawn cell) with std::invalid_argument before it takes any tile.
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
    // The templates of one tile set.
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

    static constexpr const char* kTypeName = "Arena";

private:
    // The pieces' tiles and outline copies for one geometry.
    void BuildShapeTiles(const Geometry& geometry, const LevelData::Shape& shape, ShapeObject& shapeObject);

    engine::Node* m_poolContainer = nullptr;
};
