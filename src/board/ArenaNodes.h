// What the board draws: the pools and the four layers of the grid area, the cells of a level
// (one tile and one outline each), the pieces with their tray slots, and the board state they
// show. Which piece covers which cell is the board state's alone; a grid tile only draws.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ArenaSettings.h"
#include "board/Tile.h"
#include "engine/Components.h"
#include "rules/BoardState.h"
#include "rules/Geometry.h"
#include "rules/LevelData.h"

class ArenaNodes {
public:
    using TileTemplates = ArenaSettings::TileTemplates;

    // One board cell as drawn; none for a Blank cell.
    class GridTile {
    public:
        CellPos cellPos;
        bool placeable = false;             // a Normal cell
        engine::Node* tile = nullptr;       // its empty-cell or block tile
        engine::Node* tileBorder = nullptr; // its outline tile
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

    // `level` is the board's level on the board (none before the first set-up); it is read
    // through, so the nodes always draw the level the board holds.
    ArenaNodes(ArenaSettings& settings, const LevelData* const& level) : m_settings(settings), m_level(level) {}
    ArenaNodes(const ArenaNodes&) = delete;
    ArenaNodes& operator=(const ArenaNodes&) = delete;

    // The four layers of the grid area, bottom to top.
    engine::Node* gridPlacedShapesContainer = nullptr;  // Block cells and placed pieces
    engine::Node* gridPlacedHintsContainer = nullptr;   // hints and the placement preview
    engine::Node* gridEmptyTileContainer = nullptr;     // Normal cells
    engine::Node* gridBorderTileContainer = nullptr;    // every cell's outline

    std::vector<std::vector<std::unique_ptr<GridTile>>> gridTiles;  // gridTiles[y][x]
    std::vector<std::unique_ptr<ShapeObject>> shapeObjects;
    std::vector<std::unique_ptr<ShapeObject>> hintShapeObjects;
    float shapeScale = 1;  // the tray scale

    // Pools and layers, made once when the board is created; the pools park under `owner`.
    void InitializeObjectPools(engine::Node* owner);
    void InitializeObjectPools(TileTemplates& tileTemplates, engine::Node* poolContainer);
    std::shared_ptr<Tovrel::ObjectPool> CreateObjectPool(const engine::NodeTemplate& tmpl, engine::Node* poolContainer);
    void InitalizeGridContainers();
    engine::Node* CreateGridTileContainer(const std::string& name);
    void ReturnAllTilesToPool(TileTemplates& tileTemplates);

    // The grid. CreateGrid refuses a level the board cannot show (a type without geometry,
    // a grid without a drawn cell: std::invalid_argument; a grid of more than kMaxLevelCells
    // cells: std::length_error) before it takes any tile. It binds the nodes' own board
    // state to the level and shows it, until the board hands over another (Show).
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
    // Returns a preview's or a hint's tiles and outline copies to their pools and destroys
    // its container.
    void DisposeShape(ShapeObject& shapeObject);

    // The board cell at (x, y); null for a Blank cell or a position off the board.
    GridTile* GetGridTileAt(CellPos pos) const;
    // A cell's reference point for the nearest-cell searches, in the grid area's coordinates.
    engine::Vec2 GridTileReferencePoint(const GridTile& gridTile) const;
    // None when a cell would fall off the board (or, for isosceles, on a cell of another
    // orientation); entries are null for Blank cells.
    std::optional<std::vector<GridTile*>> GetShapeGridTiles(const ShapeObject& shapeObject, CellPos anchorPos,
                                                            CellPos gridCellPos);
    // Puts a piece onto the board with its anchor on a cell; a real piece then shows what the
    // board state holds for it (ShapePlacedOnGrid), a hint or a preview is only drawn there.
    // The nodes only read the state: the board applied the move that put the piece there.
    void MoveShapeToGrid(ShapeObject& shapeObject, CellPos gridCellPos);
    // Reads the state back: the piece is on the board when the state places it on that cell
    // (a drop move recorded it in the cells), and its cells' labels are refreshed.
    void ShapePlacedOnGrid(ShapeObject& shapeObject, CellPos gridCellPos);
    // Shows a lifted piece: its cells' labels are cleared. The lift move freed the cells;
    // the placement stays in the state until the release. Always true.
    bool RemoveShapeFromGrid(ShapeObject& shapeObject, GridTile& targetGridTile);

    // Cover, from the board state: the placed piece on a cell (none when free or Blank),
    // which of its cells lies there, and whether a piece may go there (a free Normal cell).
    ShapeObject* PlacedShape(const GridTile& gridTile) const;
    CellPos PlacedShapeTilePos(const GridTile& gridTile) const;
    bool CanPlaceShapeTile(const GridTile& gridTile) const { return gridTile.placeable && !PlacedShape(gridTile); }

    // The state drawn, read only: the one the board hands over (Show), else the nodes' own,
    // bound by CreateGrid and empty.
    const BoardState& Board() const { return m_shown ? *m_shown : m_gridState; }
    void Show(const BoardState* state) { m_shown = state; }

    // Every node of the level back to its pool or destroyed; the lists emptied.
    void Clear();

private:
    // The pieces' tiles and outline copies for one geometry.
    void BuildShapeTiles(const Geometry& geometry, const LevelData::Shape& shape, ShapeObject& shapeObject);

    ArenaSettings& m_settings;
    const LevelData* const& m_level;
    engine::Node* m_poolContainer = nullptr;
    BoardState m_gridState;
    const BoardState* m_shown = nullptr;
    // The colour index of each piece of the level: touching pieces never share one.
    std::vector<int32_t> m_pieceColours;
};
