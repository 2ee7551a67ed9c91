// What differs between the five board geometries, and nothing else: the tile size for a grid
// area, where a cell's tile stands, which tile set it shows, its polygon, how a piece's cells
// are laid out in the piece and where they land when the piece's anchor moves. Neighbours are
// not a primitive: they follow from shared polygon edges, one rule for every geometry.
#pragma once
#include <cstdint>
#include <vector>

#include "rules/CellPos.h"
#include "rules/LevelData.h"
#include "platform/Math.h"

// The tile sets a cell can show; one per template set of the board.
enum class TileSetId : int32_t {
    Square,
    Triangle,
    TriangleFlipped,
    HexagonVertical,
    HexagonHorizontal,
    Isosceles0,  // lower-left half of its square
    Isosceles1,  // upper-right half
    Isosceles2,  // upper-left half
    Isosceles3,  // lower-right half
    Diamond,
};
// A new set goes last, so the count follows the last one.
constexpr int kTileSetCount = static_cast<int>(TileSetId::Diamond) + 1;

// What the level tools, the board's art and its templates know of one tile set: one row per
// set, in the order of TileSetId.
struct TileSetInfo {
    TileSetId id;
    const char* name;  // "square", "triangleFlipped", "isosceles2", ...: the names the level tools print
    // The outline of the tile within its rect, as fractions of the rect's size around the
    // rect's centre (x right, y up, counter-clockwise). Stretched to the board tile size these
    // polygons tile the plane edge to edge.
    std::vector<platform::Vec2> polygon;
    platform::Vec2 aspect;   // the rect's proportions: (1, 1) for a square, (1, 0.866) for a triangle
    float templateRotation;  // degrees the templates are turned: the isosceles sets are one triangle turned
    bool outlineOnChild;     // the outline's image is its node's first child, not the node
};
const TileSetInfo& TileSetInfoOf(TileSetId set);
const char* TileSetName(TileSetId set);
const std::vector<platform::Vec2>& TileSetPolygon(TileSetId set);

// Where the tiles of one piece stand inside the piece, in units of the tile template size.
struct PieceLayout {
    platform::Vec2 size;                    // the piece's rect size
    std::vector<platform::Vec2> positions;  // tile i: offset of its centre from the piece's centre
    std::vector<TileSetId> sets;          // tile i's set
};

class Geometry {
public:
    virtual ~Geometry() = default;

    virtual LevelData::LevelType Type() const = 0;

    // A tile's height per width, and its width per height (kept apart so each is the exact
    // constant of the documented sizes).
    struct Proportion {
        float heightPerWidth, widthPerHeight;
    };
    virtual Proportion TileProportion() const = 0;

    // The drawn board's size in tiles: the bounding box of the tiles of every non-Blank cell,
    // as a multiple of the tile's width and of its height. The half-tile offsets of odd rows
    // or columns count here, and so do Blank margins of odd width, which move the parity.
    platform::Vec2 BoardExtent(const LevelData& level) const;
    // The board tile size: the largest tile with the geometry's proportion at which a board of
    // that extent fits the area, capped by maxCellSize in the dimension that limits it (the
    // width when the width limits, else the height; the other follows the proportion).
    platform::Vec2 TileSize(platform::Vec2 area, float maxCellSize, platform::Vec2 extent) const;
    platform::Vec2 TileSize(platform::Vec2 area, float maxCellSize, const LevelData& level) const {
        return TileSize(area, maxCellSize, BoardExtent(level));
    }
    // The centre of cell (x, y)'s tile before the grid is centred; rows go down, y is up.
    virtual platform::Vec2 CellPosition(int32_t x, int32_t y, platform::Vec2 tileSize) const = 0;
    virtual TileSetId TileSet(int32_t x, int32_t y) const = 0;
    // The orientation class of a cell (its "point type"): cells of one point type show their
    // tile the same way round. 0 for every cell where all tiles look alike; a triangle's is 1
    // when it is flipped; an isosceles half's is the index of its four orientations.
    virtual int32_t PointType(int32_t x, int32_t y) const { return 0; }
    // The set whose piece tile template gives a piece's unit size.
    virtual TileSetId SizeSet() const = 0;
    // The piece's tiles in template units T, in the order of its cells.
    virtual PieceLayout LayoutPiece(const LevelData::Shape& shape, platform::Vec2 templateSize) const = 0;

    // The board cell under piece cell `cell` when the piece's cell `anchorPos` lies on board
    // cell `gridCellPos`. Offset rows (or columns) need a shift when the anchor moves by an odd
    // number of them, or the piece would change its shape. May lie outside the board.
    virtual CellPos MovedCell(CellPos cell, CellPos anchorPos, CellPos gridCellPos) const;

    // Triangles: an anchor only lands on a cell of its own point type (the board filters its
    // candidate cells by it).
    virtual bool AnchorNeedsSameOrientation() const { return false; }
    // Isosceles halves: every tile of a piece only lands on a drawn cell of its own point type.
    virtual bool EveryTileNeedsSameOrientation() const { return false; }
    // Offset of a cell's reference point (for nearest-cell searches) from its tile's centre;
    // drawnSize is the tile's size on screen. Two isosceles halves share one centre.
    virtual platform::Vec2 ReferenceOffset(int32_t x, int32_t y, platform::Vec2 drawnSize) const { return {}; }

    // Cell (x, y)'s tile polygon in grid coordinates before centring.
    std::vector<platform::Vec2> TilePolygon(int32_t x, int32_t y, platform::Vec2 tileSize) const;
};

// One row per level type: how people and tools name it, and its geometry for each value of
// the level text's orientation flag (field 3). The one place that maps a type to geometry.
struct LevelTypeInfo {
    LevelData::LevelType type;
    const char* name;  // "Square", "Hexagon", ...: how the level tools print the type
    struct Variant {
        const char* name;  // the generator's name ("hex-v"); none when the flag changes nothing here
        const Geometry* geometry;
    };
    Variant plain;       // field 3 false (IsVertHexagons, IsReverse)
    Variant horizontal;  // field 3 true
};
const std::vector<LevelTypeInfo>& LevelTypes();
// nullptr for a type outside 0 to 4.
const LevelTypeInfo* LevelTypeInfoOf(LevelData::LevelType type);

// The geometries by name, for callers that want one whatever the level says.
namespace geometries {
const Geometry& Square();
const Geometry& Triangle(bool isReverse);
const Geometry& Hexagon(bool isVertHexagons);
const Geometry& Isosceles();
const Geometry& Diamond();
}  // namespace geometries

// The geometry of a level type with the level text's orientation flag (field 3); nullptr for
// a type outside 0 to 4.
const Geometry* GeometryFor(LevelData::LevelType type, bool horizontal);
// Reads the level's type (which parses it).
const Geometry* GeometryFor(const LevelData& level);

// Cells of a cols × rows grid whose tile polygons share an edge, per cell (index y * cols + x),
// each list in row order.
std::vector<std::vector<CellPos>> EdgeNeighbours(const Geometry& geometry, int32_t cols, int32_t rows);
