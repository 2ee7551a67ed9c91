// The node side of the board: pools, layers, the cells of a level and its pieces, laid out by
// the level's Geometry and drawn from the board state.
#include "board/ArenaNodes.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "framework/GameTool.h"
#include "platform/Log.h"
#include "rules/PieceColours.h"
#include "rules/Placement.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// Starting value for the running minima below: the first real number compared with it wins, and
// its negative does the same for the maxima.
constexpr float kFloatMax = std::numeric_limits<float>::max();

std::string CellText(int32_t x, int32_t y) { return CellPos(x, y).ToString(); }

// The pools a set needs for a cell: a missing one is a fault of the set's templates.
Tovrel::ObjectPool& Need(Tovrel::ObjectPool* pool, const char* what, int32_t x, int32_t y) {
    // The exception names the cell and the template, and Arena::Start turns it into the tip and
    // the return to the menu. A set may therefore lack a template as long as no level on the board
    // asks for it.
    if (!pool) throw std::runtime_error(std::string("the tile set of cell ") + CellText(x, y) + " has no " + what + " template");
    return *pool;
}

// The pieces' builders share one size set per geometry; its piece template gives the unit.
Vec2 TemplateSize(const engine::NodeTemplate& t) { return t ? t->sizeDelta() : Vec2{}; }

}  // namespace

// The isosceles list is a view into the tile sets, so it is laid over this object's own sets with
// the source's count. Copying the view itself would leave it pointing into the other object.
ArenaSettings::ArenaSettings(const ArenaSettings& o)
    : tileTemplates(o.tileTemplates),
      isoscelesTileTemplatesList(&Set(TileSetId::Isosceles0), o.isoscelesTileTemplatesList.size()),
      gridContainer(o.gridContainer),
      shapesContainer(o.shapesContainer),
      maxCellSize(o.maxCellSize),
      shapesInRow(o.shapesInRow),
      shapePlacementAlpha(o.shapePlacementAlpha),
      shapeColors(o.shapeColors),
      hintMinAlpha(o.hintMinAlpha),
      hintMaxAlpha(o.hintMaxAlpha),
      hintAnimDuration(o.hintAnimDuration),
      hintAnimCurve(o.hintAnimCurve) {
    // A copy starts without pools. InitializeObjectPools later fills it with pools under its own
    // owner, so the two boards do not hand out each other's nodes.
    for (TileTemplates& t : tileTemplates) t.ClearPools();
}

// ---- pools and layers ----

void ArenaNodes::InitializeObjectPools(Node* owner) {
    // The container has to exist before the pools, since each pool is created with it.
    m_poolContainer = Tovrel::ObjectPool::CreatePoolContainer(owner, "pool_container");
    // A set that HasTileSet reports as missing gets no pools here, and Clear skips it in the same
    // way.
    for (TileTemplates* t : m_settings.TileSetsInClearOrder()) InitializeObjectPools(*t, m_poolContainer);
}

void ArenaNodes::InitializeObjectPools(TileTemplates& t, Node* poolContainer) {
    // Without a piece tile the set is unusable; the error surfaces when a level needs it.
    if (!t.tileTemplate) platform::Log::Error("[Arena] a tile set has no piece tile template");
    // A template that is not set gives a null pool here. Need raises the error for it once a cell
    // asks for that kind of tile.
    t.SetTilePool(CreateObjectPool(t.tileTemplate, poolContainer));
    t.SetEmptyGridTilePool(CreateObjectPool(t.emptyGridTileTemplate, poolContainer));
    t.SetBlockGridTilePool(CreateObjectPool(t.blockGridTileTemplate, poolContainer));
    t.SetBorderGridTilePool(CreateObjectPool(t.borderGridTileTemplate, poolContainer));
}

// A null template gives a null pool instead of an error, so whoever uses the pools has to check
// for null, as Need and ReturnAllTilesToPool do.
std::shared_ptr<Tovrel::ObjectPool> ArenaNodes::CreateObjectPool(const engine::NodeTemplate& tmpl, Node* poolContainer) {
    if (!tmpl) return nullptr;
    return std::make_shared<Tovrel::ObjectPool>(tmpl, 1, poolContainer, Tovrel::ObjectPool::PoolBehaviour::AlphaGroup);
}

// Makes the four sibling layers of the grid area: outlines, empty cells, pieces, hints. Block
// cells share the layer of the placed pieces (see GetGridTile). They must exist before CreateGrid
// or MoveShapeToGrid uses them as parents.
void ArenaNodes::InitalizeGridContainers() {
    gridBorderTileContainer = CreateGridTileContainer("border_tile_container");
    gridEmptyTileContainer = CreateGridTileContainer("empty_tile_container");
    gridPlacedShapesContainer = CreateGridTileContainer("placed_shapes_container");
    gridPlacedHintsContainer = CreateGridTileContainer("placed_hints_container");
}

Node* ArenaNodes::CreateGridTileContainer(const std::string& name) {
    if (!m_settings.gridContainer) throw std::runtime_error("[Arena] no grid area");
    Node* n = m_settings.gridContainer->CreateChild(name);
    // All layers fill the same area, so one anchored position means the same spot in each.
    // CreateGriTile relies on this when it gives a tile and its outline, which lie in different
    // layers, the same position.
    n->StretchToParent();
    return n;
}

void ArenaNodes::ReturnAllTilesToPool(TileTemplates& t) {
    for (Tovrel::ObjectPool* p : {t.BlockGridTilePool(), t.BorderGridTilePool(), t.EmptyGridTilePool(), t.TilePool()})
        if (p) p->ReturnAllObjectsToPool();
}

// Lists the sets that are present, in the order of their ids. The pointers lead into this object's
// own array and are good only as long as the settings live.
std::vector<ArenaSettings::TileTemplates*> ArenaSettings::TileSetsInClearOrder() {
    std::vector<TileTemplates*> out;
    for (int32_t i = 0; i < kTileSetCount; ++i)
        if (HasTileSet(static_cast<TileSetId>(i))) out.push_back(&tileTemplates[static_cast<size_t>(i)]);
    return out;
}

// An id outside the range is simply missing, so callers may ask about any value.
bool ArenaSettings::HasTileSet(TileSetId set) const {
    const int32_t i = static_cast<int32_t>(set);
    if (i < 0 || i >= kTileSetCount) return false;
    // The isosceles list is a span over its four sets; a set it no longer covers is missing.
    const TileTemplates* t = &tileTemplates[static_cast<size_t>(i)];
    const TileTemplates* list = isoscelesTileTemplatesList.data();
    // Sets outside the four isosceles ones are present whatever the list holds; inside them only
    // those the span reaches count. With a span of size 2, list + 0 and list + 1 are present,
    // while list + 2 and list + 3 are missing.
    return t < list || t >= list + 4 || t < list + isoscelesTileTemplatesList.size();
}

ArenaSettings::TileTemplates& ArenaSettings::TileSetTemplates(TileSetId set) {
    // TileSetName is asked only for an id in range; any other id is reported as "such". The caller
    // gets a valid reference or an exception, never a null.
    if (!HasTileSet(set))
        throw std::out_of_range(std::string("the board has no ") + (static_cast<int32_t>(set) >= 0 && static_cast<int32_t>(set) < kTileSetCount ? TileSetName(set) : "such") + " tile set");
    return tileTemplates[static_cast<size_t>(set)];
}

// ---- the grid ----

void ArenaNodes::CheckLevelPlayable(const LevelData& levelData) {
    // These checks run before the first tile is taken from a pool. The code after them in
    // CreateGrid dereferences the geometry without asking again.
    if (!GeometryFor(levelData))
        throw std::invalid_argument("level " + levelData.Id() + ": level type " +
                                    std::to_string(static_cast<int32_t>(levelData.Type())) + " has no board geometry");
    if (levelData.VisualXCells() <= 0 || levelData.VisualYCells() <= 0)
        throw std::invalid_argument("level " + levelData.Id() + ": the grid has no cell to draw");
    // The product is taken in 64 bits, because two 32-bit sizes can overflow: 70000 by 70000 is
    // 4900000000, past the 32-bit limit of 2147483647, and could wrap to a count that passes the
    // test below.
    const int64_t cells = int64_t{levelData.XCells()} * levelData.YCells();
    if (cells > kMaxLevelCells)
        throw std::length_error("level " + levelData.Id() + ": the grid has " + std::to_string(cells) +
                                " cells, more than the " + std::to_string(kMaxLevelCells) + " a board sets up");
}

// Builds the cells in two passes: the first places each tile where the geometry says and grows the
// bounding box, the second shifts them all so that the box is centred. It expects gridTiles to be
// empty, which SetupLevel ensures by calling Clear first.
void ArenaNodes::CreateGrid(const LevelData& levelData) {
    CheckLevelPlayable(levelData);
    // A fresh state bound to the level has no moves to apply again, so nothing of the level shown
    // before remains in it.
    m_gridState = BoardState();
    m_gridState.Bind(levelData, *GeometryFor(levelData));
    const Vec2 tileSize = GetTileSize(levelData);
    // The box starts inside out, so the first drawn tile sets all four edges.
    float xMin = kFloatMax, yMin = kFloatMax, xMax = -kFloatMax, yMax = -kFloatMax;
    const auto& types = levelData.GridCellTypes();
    const int32_t rows = levelData.YCells(), cols = levelData.XCells();
    // The clamp to zero keeps a negative count from turning into a huge unsigned size in reserve.
    gridTiles.reserve(gridTiles.size() + static_cast<size_t>(std::max(rows, 0)));
    for (int32_t y = 0; y < rows; ++y) {
        auto& row = gridTiles.emplace_back();
        row.reserve(static_cast<size_t>(std::max(cols, 0)));
        for (int32_t x = 0; x < cols; ++x) {
            LevelData::CellType t = types[y][x];
            if (t == LevelData::CellType::Blank) {
                // Blank cells keep an empty slot, so that gridTiles[y][x] stays the cell at column
                // x and row y. Code that walks the rows must therefore expect null entries.
                row.push_back(nullptr);
                continue;
            }
            auto& cell = row.emplace_back(CreateGriTile(levelData, x, y, tileSize, t));
            // The position is the tile's centre, so the box reaches half a tile further on each
            // side. Two tiles of width 100 at x = 0 and x = 100 give -50 to 150 and a centre of
            // 50; after the shift they stand at -50 and 50.
            Vec2 p = cell->tile->anchoredPosition();
            xMin = std::min(xMin, p.x - tileSize.x * 0.5f);
            yMin = std::min(yMin, p.y - tileSize.y * 0.5f);
            xMax = std::max(xMax, p.x + tileSize.x * 0.5f);
            yMax = std::max(yMax, p.y + tileSize.y * 0.5f);
        }
    }
    // Centre the drawn tiles' bounding box, Block cells included, whatever the Blank margins.
    Vec2 centre(xMin + (xMax - xMin) * 0.5f, yMax - (yMax - yMin) * 0.5f);
    // The shift needs the finished box, hence the second pass. Tile and outline move by the same
    // amount or they would come apart. If every cell is Blank the centre has no meaning, but then
    // no tile uses it either.
    for (auto& row : gridTiles)
        for (auto& cell : row) {
            if (!cell) continue;
            cell->tile->SetAnchoredPosition(cell->tile->anchoredPosition() - centre);
            cell->tileBorder->SetAnchoredPosition(cell->tileBorder->anchoredPosition() - centre);
        }
}

// Gives a zero size when the level has no geometry or the board has no grid area. CreateGrid has
// ruled out the first case before it calls this.
Vec2 ArenaNodes::GetTileSize(const LevelData& levelData) const {
    const Geometry* g = GeometryFor(levelData);
    if (!g || !m_settings.gridContainer) return {0, 0};
    // Sized by the drawn extent, half-tile offsets included, so the board stays inside its area.
    return g->TileSize(m_settings.gridContainer->RectSize(), static_cast<float>(m_settings.maxCellSize), levelData);
}

// The per-geometry operations: one named geometry each, whatever the level's type says.
namespace {
// The geometry comes from the caller and the level only supplies its extent, so the answer is for
// that geometry even if the level is of another type.
Vec2 TileSizeAs(const ArenaSettings& a, const LevelData& l, const Geometry& g) {
    return a.gridContainer ? g.TileSize(a.gridContainer->RectSize(), float(a.maxCellSize), l) : Vec2{};
}
}  // namespace

Vec2 ArenaNodes::GetSquareTileSize(const LevelData& l) const { return TileSizeAs(m_settings, l, geometries::Square()); }
Vec2 ArenaNodes::GetTriangleTileSize(const LevelData& l) const { return TileSizeAs(m_settings, l, geometries::Triangle(l.IsReverse())); }
Vec2 ArenaNodes::GetHexagonTileSize(const LevelData& l) const { return TileSizeAs(m_settings, l, geometries::Hexagon(l.IsVertHexagons())); }
Vec2 ArenaNodes::GetIsoscelesTileSize(const LevelData& l) const { return TileSizeAs(m_settings, l, geometries::Isosceles()); }
Vec2 ArenaNodes::GetDiamondTileSize(const LevelData& l) const { return TileSizeAs(m_settings, l, geometries::Diamond()); }

// Takes a tile and its outline from the pools, stretches both to the board's tile size and places
// them. The position is not centred yet; CreateGrid does that once all cells exist.
std::unique_ptr<ArenaNodes::GridTile> ArenaNodes::CreateGriTile(const LevelData& levelData, int32_t x, int32_t y, Vec2 tileSize,
                                                     LevelData::CellType cellType) {
    Node* tile = GetGridTile(levelData, x, y, cellType);
    Node* border = GetGridBorderTile(levelData, x, y, cellType);
    // GetGridTile gives null for a cell type that is neither Normal nor Block. The outline is
    // already out of its pool by then; the Clear in Arena::Start's error path returns it.
    if (!tile) throw std::invalid_argument("cell " + CellText(x, y) + " has no tile");
    // The templates' rects give the stretch to the board tile size.
    Vec2 rs = tile->RectSize();
    // RectSize does not include the node's scale, so a stretch left on a pooled tile does not
    // disturb the ratio. A template of 100 by 100 on a board with tiles of 80 by 80 gets 0.8 on
    // both axes. The outline takes the tile's stretch, not one from its own rect.
    Vec3 scale(tileSize.x / rs.x, tileSize.y / rs.y, 1);
    tile->SetLocalScale(scale);
    border->SetLocalScale(scale);
    Vec2 pos = GetTilePosition(levelData, tile, x, y, tileSize);
    tile->SetAnchoredPosition(pos);
    border->SetAnchoredPosition(pos);
    auto cell = std::make_unique<GridTile>();
    cell->cellPos = CellPos(x, y);
    cell->tile = tile;
    cell->tileBorder = border;
    // Block cells are drawn and count for the bounding box, but they are not marked as placeable.
    cell->placeable = cellType == LevelData::CellType::Normal;
    SetDebugText(*cell, "");
    return cell;
}

Node* ArenaNodes::GetGridTile(const LevelData& levelData, int32_t x, int32_t y, LevelData::CellType cellType) {
    TileTemplates* t = GetTileTemplates(levelData, x, y);
    if (!t) throw std::invalid_argument("cell " + CellText(x, y) + " has no tile set");
    if (cellType == LevelData::CellType::Normal)
        return Need(t->EmptyGridTilePool(), "empty-cell", x, y).GetObject(gridEmptyTileContainer);
    // Block tiles go into the layer of the placed pieces, not the one of the empty cells.
    if (cellType == LevelData::CellType::Block)
        return Need(t->BlockGridTilePool(), "block", x, y).GetObject(gridPlacedShapesContainer);
    return nullptr;
}

// The cell type plays no part: Normal and Block cells alike get the outline of the cell's own tile
// set.
Node* ArenaNodes::GetGridBorderTile(const LevelData& levelData, int32_t x, int32_t y, LevelData::CellType) {
    TileTemplates* t = GetTileTemplates(levelData, x, y);
    if (!t) throw std::invalid_argument("cell " + CellText(x, y) + " has no tile set");
    return Need(t->BorderGridTilePool(), "outline", x, y).GetObject(gridBorderTileContainer);
}

// Null means only that the level has no geometry. A set the board lacks ends in the exception from
// TileSetTemplates instead.
ArenaNodes::TileTemplates* ArenaNodes::GetTileTemplates(const LevelData& levelData, int32_t x, int32_t y) {
    const Geometry* g = GeometryFor(levelData);
    return g ? &m_settings.TileSetTemplates(g->TileSet(x, y)) : nullptr;
}

ArenaNodes::TileTemplates& ArenaNodes::GetIsoscelesTileTemplates(int32_t x, int32_t y) {
    return m_settings.TileSetTemplates(geometries::Isosceles().TileSet(x, y));
}

// The position in the geometry's own coordinates, before CreateGrid centres the board. The node is
// not used.
Vec2 ArenaNodes::GetTilePosition(const LevelData& levelData, Node*, int32_t x, int32_t y, Vec2 tileSize) const {
    const Geometry* g = GeometryFor(levelData);
    return g ? g->CellPosition(x, y, tileSize) : Vec2{0, 0};
}

// This and the four functions after it answer for one named geometry without looking at the
// level's type. The level is read only for the triangle's reverse flag and the hexagon's
// orientation.
Vec2 ArenaNodes::GetSquareTilePosition(const LevelData&, Node*, int32_t x, int32_t y, Vec2 s) const {
    return geometries::Square().CellPosition(x, y, s);
}
Vec2 ArenaNodes::GetTriangleTilePosition(const LevelData& l, Node*, int32_t x, int32_t y, Vec2 s) const {
    return geometries::Triangle(l.IsReverse()).CellPosition(x, y, s);
}
Vec2 ArenaNodes::GetHexagonTilePosition(const LevelData& l, Node*, int32_t x, int32_t y, Vec2 s) const {
    return geometries::Hexagon(l.IsVertHexagons()).CellPosition(x, y, s);
}
Vec2 ArenaNodes::GetIsoscelesTilePosition(const LevelData&, Node*, int32_t x, int32_t y, Vec2 s) const {
    return geometries::Isosceles().CellPosition(x, y, s);
}
Vec2 ArenaNodes::GetDiamondTilePosition(const LevelData&, Node*, int32_t x, int32_t y, Vec2 s) const {
    return geometries::Diamond().CellPosition(x, y, s);
}

void ArenaNodes::SetDebugText(GridTile& gridTile, const std::string& message) {
    if (!gridTile.tile) return;
    // A tile without a text label is left as it is. The first line of the label is the cell
    // position; an empty message leaves just that line.
    if (auto* label = gridTile.tile->GetComponentInChildren<engine::Text>())
        label->SetText(gridTile.cellPos.ToString() + "\n" + message);
}

// ---- pieces and the tray ----

void ArenaNodes::SetupShapesContainer(int32_t numShapes) {
    // Has to run before CreateShapes, because CreateShape measures each piece against the cell
    // size worked out here.
    if (!m_settings.shapesContainer) throw std::runtime_error("[Arena] no tray");
    int32_t columns = numShapes, rows = 1;
    if (numShapes > m_settings.shapesInRow) {
        // Rounds up so that an odd count still fits in two rows: 7 pieces with a limit of 5 in a
        // row give 4 columns, 4 pieces above and 3 below.
        columns = (numShapes + 1) / 2;  // never more than two rows
        rows = 2;
    }
    engine::GridLayoutGroup& tray = *m_settings.shapesContainer;
    tray.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    tray.constraintCount = std::max(columns, 1);  // an empty tray still needs a valid layout
    // Fewer columns get wider gaps. A column count not listed keeps the spacing the tray already
    // has.
    switch (columns) {
        case 2:
        case 3: tray.spacing = {90, 20}; break;
        case 4: tray.spacing = {50, 20}; break;
        case 5: tray.spacing = {40, 20}; break;
        default: break;
    }
    Vec2 size = tray.node()->RectSize();
    const auto& pad = tray.padding;
    // What remains after gaps and padding is shared out evenly. A tray 1000 wide without padding,
    // with 4 columns and gaps of 50, gives (1000 - 150) / 4 = 212.5 for each cell.
    tray.cellSize = {(size.x - tray.spacing.x * float(columns - 1) - pad.left - pad.right) / float(columns),
                     (size.y - tray.spacing.y * float(rows - 1) - pad.top - pad.bottom) / float(rows)};
}

Vec2 ArenaNodes::TrayCellSize() const { return m_settings.shapesContainer ? m_settings.shapesContainer->cellSize : Vec2{}; }

void ArenaNodes::CreateShapes(const LevelData& levelData) {
    // Each CreateShape below lowers this to its own fit, so the loop ends with the scale of the
    // piece that needs the most shrinking.
    shapeScale = kFloatMax;
    // The colours must be worked out before the loop, since CreateShape already paints the tiles
    // with them.
    m_pieceColours = PieceColourIndices(levelData, static_cast<int32_t>(m_settings.shapeColors.size()));
    for (const LevelData::Shape& shape : levelData.Shapes()) {
        // Pieces are stored in the order of the level's shapes. Arena::Show and PlacedShape use a
        // piece number as an index into this list, so that order has to match the shapes' index.
        auto& piece = shapeObjects.emplace_back(CreateShape(levelData, shape, true));
        // The marker is the piece's place in the tray. It stays there while the piece is on the
        // board, so the piece has somewhere to return to.
        piece->shapeContainerMarker = m_settings.shapesContainer->node()->CreateChild("shape_marker");
    }
    // Only now is the tray scale final: every piece rests at the same scale.
    for (auto& piece : shapeObjects) MoveToShapeMarker(*piece, false);
}

// Builds a tray piece or, with isActiveShape false, a hint. The flag later decides the layer in
// MoveShapeToGrid and whether the board state is consulted.
std::unique_ptr<ArenaNodes::ShapeObject> ArenaNodes::CreateShape(const LevelData& levelData, const LevelData::Shape& shape,
                                                      bool isActiveShape) {
    const Geometry* g = GeometryFor(levelData);
    if (!g) throw std::invalid_argument("level " + levelData.Id() + " has no board geometry");
    auto piece = std::make_unique<ShapeObject>();
    // Only a pointer to the level's shape is kept, so the level data has to outlive the piece.
    piece->shape = &shape;
    piece->isActiveShape = isActiveShape;
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) throw std::runtime_error("[Arena] pieces need a running engine");
    // The piece is built as a root of its own; MoveToShapeMarker or MoveShapeToGrid then hangs it
    // where it belongs.
    piece->tileContainer = eng->AddRoot(std::make_unique<Node>("tile_container"));
    piece->tileContainer->SetSizeDelta({0, 0});
    BuildShapeTiles(*g, shape, *piece);
    // The largest scale at which the piece fits one tray cell; previews and hints repeat a
    // piece of the level and so never lower it.
    Vec2 s = piece->tileContainer->RectSize(), cell = TrayCellSize();
    // The tighter axis decides. A piece of 300 by 200 in a cell of 150 by 150 has ratios 2 and
    // 1.33, so the width wins with 150 / 300 = 0.5 and the piece is drawn 150 by 100.
    float fit = s.x / cell.x > s.y / cell.y ? cell.x / s.x : cell.y / s.y;
    shapeScale = std::min(shapeScale, fit);
    SetShapeTileColor(*piece);
    return piece;
}

// This and the builders after it lay the piece out for the geometry they name, without asking for
// a level's type.
void ArenaNodes::CreateSquareShape(const LevelData::Shape& shape, ShapeObject& o) { BuildShapeTiles(geometries::Square(), shape, o); }
void ArenaNodes::CreateTriangleShape(const LevelData::Shape& shape, ShapeObject& o, bool isReverse) {
    BuildShapeTiles(geometries::Triangle(isReverse), shape, o);
}
void ArenaNodes::CreateHexagonShape(const LevelData::Shape& shape, ShapeObject& o, bool isVertHexagons) {
    BuildShapeTiles(geometries::Hexagon(isVertHexagons), shape, o);
}
void ArenaNodes::CreateIsoscelesShape(const LevelData::Shape& shape, ShapeObject& o) { BuildShapeTiles(geometries::Isosceles(), shape, o); }
void ArenaNodes::CreateDiamondShape(const LevelData::Shape& shape, ShapeObject& o) { BuildShapeTiles(geometries::Diamond(), shape, o); }

// Lays the piece out in the size of the unscaled template. Its tiles stay at scale 1 and only the
// container is scaled, by shapeScale in the tray and by the cell's stretch on the board.
void ArenaNodes::BuildShapeTiles(const Geometry& geometry, const LevelData::Shape& shape, ShapeObject& o) {
    const engine::NodeTemplate& unit = m_settings.TileSetTemplates(geometry.SizeSet()).tileTemplate;
    if (!unit) throw std::runtime_error(std::string("the ") + TileSetName(geometry.SizeSet()) + " tile set has no piece tile template");
    const Vec2 t = TemplateSize(unit);
    // The layout runs parallel to the shape's cells: entry i of positions and of sets belongs to
    // cellPositions[i]. Both loops below depend on that.
    const PieceLayout layout = geometry.LayoutPiece(shape, t);
    // CreateShape reads this size back to find the scale that fits a tray cell.
    o.tileContainer->SetSize(layout.size);

    o.tileContainerBorder = o.tileContainer->CreateChild("tile_container_border");
    o.tileContainerBorder->SetSizeDelta({0, 0});
    for (size_t i = 0; i < layout.positions.size(); ++i) {
        const CellPos& c = shape.cellPositions[i];
        TileTemplates& set = m_settings.TileSetTemplates(layout.sets[i]);
        Node* outline = Need(set.BorderGridTilePool(), "outline", c.x, c.y).GetObject(o.tileContainerBorder);
        // In some sets the picture sits on the outline's first child, so the colour has to be set
        // there and not on the outline node itself.
        Node* imageNode = TileSetInfoOf(layout.sets[i]).outlineOnChild ? outline->GetChild(0) : outline;
        if (auto* g = imageNode ? imageNode->GetComponent<engine::Graphic>() : nullptr) g->SetColor(engine::Color::White());
        // Pooled outlines may come back from the grid with a cell's stretch.
        outline->SetLocalScale({1, 1, 1});
        outline->SetAnchoredPosition(layout.positions[i]);
    }
    // The outlines are ready but hidden when the piece is finished.
    o.tileContainerBorder->SetActive(false);

    for (size_t i = 0; i < layout.positions.size(); ++i) {
        const CellPos& c = shape.cellPositions[i];
        TileTemplates& set = m_settings.TileSetTemplates(layout.sets[i]);
        Node* n = Need(set.TilePool(), "piece tile", c.x, c.y).GetObject(o.tileContainer);
        Tile* tile = n->GetComponent<Tile>();
        if (!tile) throw std::runtime_error("the piece tile template of cell " + CellText(c.x, c.y) + " has no Tile");
        // A pooled tile may still carry the scale of an earlier use, so it is set again here. Its
        // rotation is not; Clear resets that.
        n->SetLocalScale({1, 1, 1});
        n->SetAnchoredPosition(layout.positions[i]);
        // Tiles are kept in the order of the shape's cells. MoveShapeToGrid lines up the first one
        // with the target cell, so it has to be the tile of the shape's anchor.
        o.tiles.push_back(tile);
    }
}

void ArenaNodes::SetShapeTileColor(ShapeObject& o) {
    const auto& colours = m_settings.shapeColors;
    // Checked first because the modulo below cannot work with zero colours.
    if (colours.empty()) throw std::out_of_range("the board has no piece colours");
    const auto i = static_cast<size_t>(o.shape->index);
    // A piece without an entry in the colour list falls back on its own index, and the modulo
    // wraps either number: slot 7 with 5 colours takes colour 2. A hint shares its shape's index
    // and so gets the colour of the piece it stands for.
    const size_t slot = i < m_pieceColours.size() ? static_cast<size_t>(m_pieceColours[i]) : i;
    const engine::Color c = colours[slot % colours.size()];
    for (Tile* t : o.tiles) t->ShowAsPiece(c);
}

// Also undoes ShowAsHint, since a pooled tile may have served as a hint before: the background
// gets its full colour back, the bevel returns and the hint mark goes.
void Tile::ShowAsPiece(engine::Color c) {
    m_colour = c;
    if (engine::Graphic* g = tileBkg.get()) g->SetColor(c);
    if (engine::Node* b = bevel.get()) b->SetActive(true);
    if (engine::Graphic* h = hintMark.get()) h->node()->SetActive(false);
}

// Relies on the colour stored by ShowAsPiece, so that has to come first; CreateShape has called it
// by the time Arena::DisplayHint gets here. A tile without a hint mark goes on looking like a
// piece.
void Tile::ShowAsHint() {
    engine::Graphic* h = hintMark.get();
    if (!h) return;
    h->SetColor(m_colour);
    h->node()->SetActive(true);
    if (engine::Graphic* g = tileBkg.get()) g->SetColor(m_colour.WithAlpha(0));
    if (engine::Node* b = bevel.get()) b->SetActive(false);
}

void ArenaNodes::MoveToShapeMarker(ShapeObject& o, bool animate) {
    o.tileContainer->SetParent(o.shapeContainerMarker, false);
    // Uses shapeScale as it stands now, which is why CreateShapes waits until all pieces are built
    // before it calls this.
    const Vec3 scale(shapeScale, shapeScale, 1);
    if (animate) {
        engine::tween::AnchorPos(o.tileContainer, {0, 0}, 0.3f);
        engine::tween::Scale(o.tileContainer, scale, 0.3f);
    } else {
        o.tileContainer->SetAnchoredPosition({0, 0});
        o.tileContainer->SetLocalScale(scale);
    }
    // Cleared at once, even while the piece is still gliding back. Arena::Show reads this flag to
    // decide whether a returned piece has to be moved.
    o.isOnGrid = false;
}

void ArenaNodes::DisposeShape(ShapeObject& o) {
    // Tiles and outlines go back to their pools before the container is destroyed; otherwise they
    // would be destroyed along with it.
    for (Tile* t : o.tiles)
        if (t) Tovrel::ObjectPool::ReturnObjectToPool(t->node());
    if (o.tileContainerBorder) Tovrel::ObjectPool::ReturnChildObjectsToPool(o.tileContainerBorder);
    Node::Destroy(o.tileContainer);
}

// ---- pieces on the board ----

ArenaNodes::GridTile* ArenaNodes::GetGridTileAt(CellPos pos) const {
    // The sign is tested before the casts, as a negative number would become a huge index. Null
    // stands both for a position outside the grid and for a Blank cell.
    if (pos.y < 0 || pos.x < 0 || static_cast<size_t>(pos.y) >= gridTiles.size()) return nullptr;
    const auto& row = gridTiles[static_cast<size_t>(pos.y)];
    if (static_cast<size_t>(pos.x) >= row.size()) return nullptr;
    return row[static_cast<size_t>(pos.x)].get();
}

Vec2 ArenaNodes::GridTileReferencePoint(const GridTile& cell) const {
    Vec2 p = cell.tile->anchoredPosition();
    const Geometry* g = m_level ? GeometryFor(*m_level) : nullptr;
    if (!g) return p;
    engine::Vec3 sc = cell.tile->localScale();
    Vec2 rs = cell.tile->RectSize();
    // The geometry expects the size as drawn, so the rect is multiplied by the stretch: 100 at a
    // scale of 0.8 is passed as 80.
    return p + g->ReferenceOffset(cell.cellPos.x, cell.cellPos.y, {rs.x * sc.x, rs.y * sc.y});
}

// Finds the board cells the piece covers when its cell anchorPos lies on gridCellPos. No value
// means there is no level, shape or geometry, or that ShapeGridCells gave no cells.
std::optional<std::vector<ArenaNodes::GridTile*>> ArenaNodes::GetShapeGridTiles(const ShapeObject& shapeObject, CellPos anchorPos,
                                                                                CellPos gridCellPos) {
    if (!m_level || !shapeObject.shape) return std::nullopt;
    const Geometry* g = GeometryFor(*m_level);
    if (!g) return std::nullopt;
    auto cells = placement::ShapeGridCells(*m_level, *g, *shapeObject.shape, anchorPos, gridCellPos);
    if (!cells) return std::nullopt;
    std::vector<GridTile*> out;
    out.reserve(cells->size());
    // An entry may be null where the grid has no tile, so callers test each pointer.
    for (const CellPos& c : *cells) out.push_back(GetGridTileAt(c));
    return out;
}

void ArenaNodes::MoveShapeToGrid(ShapeObject& shapeObject, CellPos gridCellPos) {
    GridTile* cell = GetGridTileAt(gridCellPos);
    // On a missing cell the piece stays where it was and only the log tells of it.
    if (!cell || shapeObject.tiles.empty()) {
        platform::Log::Error("[Arena] no board cell at " + gridCellPos.ToString() + " for piece " +
                             std::to_string(shapeObject.shape ? shapeObject.shape->index : -1));
        return;
    }
    Node* container = shapeObject.tileContainer;
    Node* layer = shapeObject.isActiveShape ? gridPlacedShapesContainer : gridPlacedHintsContainer;
    // Whatever animated the piece before, it lies where it is put from now on.
    if (shapeObject.isActiveShape) engine::tween::Kill(container);
    container->SetParent(layer, true);
    // The scale has to be set before the shift is measured, because it changes where the first
    // tile lies in relation to the container.
    container->SetLocalScale(cell->tile->localScale());
    // Both points are taken in the layer's coordinates, so their difference can be added to the
    // container. With the cell at (120, 40) and the first tile at (20, -10), the whole piece moves
    // by (100, 50), wherever its container's origin is.
    Vec2 shift = Tovrel::GameTool::SwitchToRect(cell->tile, layer) -
                 Tovrel::GameTool::SwitchToRect(shapeObject.tiles[0]->node(), layer);
    container->SetAnchoredPosition(container->anchoredPosition() + shift);
    // Hints are only drawn over the board and never count as placed, so they skip the check
    // against the state.
    if (shapeObject.isActiveShape) ShapePlacedOnGrid(shapeObject, gridCellPos);
}

// Marks the piece as on the grid only if the board state agrees. The move must therefore be
// applied to the state before it is drawn, as Arena::Play and Arena::SetupLevel do.
void ArenaNodes::ShapePlacedOnGrid(ShapeObject& shapeObject, CellPos gridCellPos) {
    const int32_t k = shapeObject.shape->index;
    auto cells = GetShapeGridTiles(shapeObject, shapeObject.shape->Anchor(), gridCellPos);
    // The state has to hold exactly this cell for the piece, and the piece must not be held. On a
    // mismatch the flag keeps its old value, although the nodes have already been moved.
    if (!cells || Board().PlacementOf(k) != std::optional<CellPos>(gridCellPos) || Board().IsHeld(k)) {
        platform::Log::Error("[Arena] piece " + std::to_string(k) + " is drawn at " + gridCellPos.ToString() +
                             " but the board state does not place it there");
        return;
    }
    shapeObject.isOnGrid = true;
}

// Resets the debug text of the cells the piece covered and nothing more: the state has already
// recorded the lift, and isOnGrid is not touched. The cells come from the state, not from the tile
// passed in.
bool ArenaNodes::RemoveShapeFromGrid(ShapeObject& shapeObject, GridTile&) {
    // The cells under the placement it keeps while held: the ones it covered.
    const auto at = Board().PlacementOf(shapeObject.shape->index);
    auto cells = at ? GetShapeGridTiles(shapeObject, shapeObject.shape->Anchor(), *at) : std::nullopt;
    if (cells)
        for (GridTile* t : *cells)
            if (t) SetDebugText(*t, "");
    return true;
}

// Looks the piece up through the board state, since the cells hold no link to it. A free cell
// gives null.
ArenaNodes::ShapeObject* ArenaNodes::PlacedShape(const GridTile& gridTile) const {
    auto at = Board().OccupantAt(gridTile.cellPos);
    if (!at || at->piece < 0 || static_cast<size_t>(at->piece) >= shapeObjects.size()) return nullptr;
    return shapeObjects[static_cast<size_t>(at->piece)].get();
}

CellPos ArenaNodes::PlacedShapeTilePos(const GridTile& gridTile) const {
    auto at = Board().OccupantAt(gridTile.cellPos);
    // A free cell gives a default CellPos; PlacedShape is the one to ask whether a piece lies
    // there.
    return at ? at->pieceCell : CellPos();
}

// ---- clearing ----

void ArenaNodes::Clear() {
    // A tile still breaking apart would go on flying and turning once the pool hands it out again.
    for (auto& piece : shapeObjects)
        for (Tile* t : piece->tiles)
            if (t && t->node()) {
                engine::tween::Kill(t->node());
                // Tile::Break turns the tile, and BuildShapeTiles resets only scale and position,
                // so the angle must be put right here or the next piece would get a tilted tile.
                t->node()->SetLocalEulerAngles({0, 0, 0});
            }
    // Every tile and outline returns to its pool before the containers below are destroyed, or the
    // pools would lose the nodes hanging under them.
    for (TileTemplates* t : m_settings.TileSetsInClearOrder()) ReturnAllTilesToPool(*t);
    for (auto& piece : shapeObjects) {
        // The container goes before its marker: a piece resting in the tray hangs under the marker
        // and would be gone with it, leaving a stale pointer here.
        if (piece->tileContainer) Node::Destroy(piece->tileContainer);
        if (piece->shapeContainerMarker) Node::Destroy(piece->shapeContainerMarker);
    }
    // Hints have no marker in the tray, so only their container is destroyed.
    for (auto& hint : hintShapeObjects)
        if (hint->tileContainer) Node::Destroy(hint->tileContainer);
    // The lists are emptied last, because the steps above still read the nodes through them.
    shapeObjects.clear();
    hintShapeObjects.clear();
    gridTiles.clear();
}
