// The board: pools and layers, the grid of each geometry (tile size, positions, tile sets,
// centring), the refusal of levels it cannot show, the tray layout, and pieces that cover
// their cells exactly at a board cell's scale.
#include <gtest/gtest.h>

#include <cmath>

#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "engine/Engine.h"
#include "framework/ObjectPool.h"
#include "platform/Log.h"

namespace {

using engine::Node;
using engine::Vec2;

// Tests make a board with Board and then either run the whole set-up through Play or call single
// steps on nodes. arena is a plain pointer that the fixture never deletes, and it follows the
// latest Board call, so Play works on that board and must not come before it.
class ArenaTest : public ::testing::Test {
protected:
    Arena& Board(tile_art::StandaloneBoardOptions o = {}) {
        arena = tile_art::BuildStandaloneBoard(o);
        return *arena;
    }
    // Builds the level the way a level set-up does: grid, tray, pieces.
    void Play(const LevelData& level) {
        arena->nodes.CreateGrid(level);
        // The tray is divided by piece count before the pieces are made, because their common
        // scale comes from the size of a tray slot.
        arena->nodes.SetupShapesContainer(static_cast<int32_t>(level.Shapes().size()));
        arena->nodes.CreateShapes(level);
    }
    // A pooled node carries a PoolObject that names its pool. The component is used unchecked, so
    // the node must have come from a pool.
    static Tovrel::ObjectPool* PoolOf(Node* n) { return n->GetComponent<Tovrel::PoolObject>()->pool; }

    engine::Engine eng;
    Arena* arena = nullptr;
};

// maxCellSize is an upper limit on the tile size: a roomy grid area does not make tiles larger
// than this.
tile_art::StandaloneBoardOptions Opts(Vec2 grid, Vec2 tray, int32_t maxCellSize) {
    tile_art::StandaloneBoardOptions o;
    o.gridArea = grid;
    o.tray = tray;
    o.maxCellSize = maxCellSize;
    return o;
}

void ExpectVec(Vec2 a, Vec2 b, float eps = 0.01f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(ArenaTest, CreationMakesThePoolsAndTheFourLayers) {
    Arena& a = Board();
    Node* grid = a.gridContainer;
    ASSERT_EQ(grid->childCount(), 4u);
    const char* names[] = {"border_tile_container", "empty_tile_container", "placed_shapes_container", "placed_hints_container"};
    Node* layers[] = {a.nodes.gridBorderTileContainer, a.nodes.gridEmptyTileContainer, a.nodes.gridPlacedShapesContainer, a.nodes.gridPlacedHintsContainer};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grid->GetChild(i), layers[i]);
        EXPECT_EQ(layers[i]->name(), names[i]);
        ExpectVec(layers[i]->RectSize(), grid->RectSize());
    }
    Node* pools = a.RectT()->Find("pool_container");
    ASSERT_NE(pools, nullptr);
    EXPECT_FALSE(pools->activeSelf());
    // One square set, two triangle, two hexagon, four isosceles and one diamond set make ten.
    EXPECT_EQ(a.TileSetsInClearOrder().size(), 10u);
    for (Arena::TileTemplates* t : a.TileSetsInClearOrder()) {
        for (Tovrel::ObjectPool* p : {t->TilePool(), t->EmptyGridTilePool(), t->BlockGridTilePool(), t->BorderGridTilePool()}) {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->size(), 1u);
        }
    }
    // Ten sets with four pools each, and one node waiting in each pool, give 40 children.
    EXPECT_EQ(pools->childCount(), 40u);
}

TEST_F(ArenaTest, SquareGridIsCappedPlacedAndCentredOnTheDrawnTiles) {
    Arena& a = Board(Opts({900, 1000}, {700, 300}, 120));
    // Two blank columns on the left must not move or shrink anything.
    LevelData withMargin("0,0,true,2,5, 0,0,2,2,1, 0,0,3,0,3", "p", 0);
    // After the geometry and its flag the text gives rows, columns and then the cells row by row:
    // 0 is blank, 1 a block, and 2 upwards the number of a piece. Here that is two rows of five.
    Play(withMargin);
    // Three drawn columns would allow 900 / 3 = 300 and two rows 1000 / 2 = 500, so the limit of
    // 120 decides.
    EXPECT_EQ(a.nodes.GetTileSize(withMargin), Vec2(120, 120));
    ASSERT_EQ(a.nodes.gridTiles.size(), 2u);
    // A blank cell keeps a null entry, so the indexes still match the level's columns; code that
    // walks the grid has to test for null.
    EXPECT_EQ(a.nodes.gridTiles[0][0], nullptr);
    EXPECT_EQ(a.nodes.gridTiles[1][3], nullptr);
    Arena::GridTile& block = *a.nodes.gridTiles[0][4];
    EXPECT_FALSE(block.placeable);
    // A block can never take a piece, so its tile lies in the layer of placed shapes from the
    // start, while a free cell's tile lies in the empty layer.
    EXPECT_EQ(block.tile->parent(), a.nodes.gridPlacedShapesContainer);
    EXPECT_EQ(block.tileBorder->parent(), a.nodes.gridBorderTileContainer);
    EXPECT_TRUE(a.nodes.gridTiles[0][2]->placeable);
    EXPECT_TRUE(a.nodes.CanPlaceShapeTile(*a.nodes.gridTiles[0][2]));
    EXPECT_EQ(a.nodes.gridTiles[0][2]->tile->parent(), a.nodes.gridEmptyTileContainer);
    // CellPos is column then row, but gridTiles is indexed by row then column.
    EXPECT_EQ(a.nodes.gridTiles[1][4]->cellPos, CellPos(4, 1));
    // Three drawn columns, two rows, centred: (2,0) at the top-left, 120 apart.
    ExpectVec(a.nodes.gridTiles[0][2]->tile->anchoredPosition(), {-120, 60});
    // Columns 2, 3 and 4 stand at x = -120, 0 and 120, and the rows at y = 60 and -60. Had the
    // blank columns counted, column 4 would be at 240.
    ExpectVec(a.nodes.gridTiles[0][4]->tile->anchoredPosition(), {120, 60});
    ExpectVec(a.nodes.gridTiles[1][4]->tileBorder->anchoredPosition(), {120, -60});
    // Tiles are stretched from their template to the tile size.
    EXPECT_NEAR(block.tile->localScale().x * block.tile->RectSize().x, 120, 0.01f);
    EXPECT_NEAR(block.tileBorder->localScale().y * block.tile->RectSize().y, 120, 0.01f);
}

TEST_F(ArenaTest, CellsTakeTheirGeometrysTileSets) {
    Arena& a = Board();
    // set is compared by address, so a case passes only with that very set and not with one that
    // looks alike. rotation is in degrees about z.
    struct Case { const char* text; int x, y; Arena::TileTemplates* set; float rotation; };
    std::vector<Case> cases = {
        {"0,1,true,2,2,2,2,2,2", 0, 0, &a.triangleTileTemplates, 0},
        {"0,1,true,2,2,2,2,2,2", 1, 0, &a.triangleFlippedTileTemplates, 0},
        {"0,1,false,2,2,2,2,2,2", 0, 0, &a.triangleFlippedTileTemplates, 0},
        {"0,1,false,2,2,2,2,2,2", 1, 0, &a.triangleTileTemplates, 0},
        {"0,2,false,2,2,2,2,2,2", 1, 1, &a.hexagonVerticalTileTemplates, 0},
        {"0,2,true,2,2,2,2,2,2", 1, 1, &a.hexagonHorizontalTileTemplates, 0},
        {"0,3,true,2,2,2,2,2,2", 0, 0, &a.isoscelesTileTemplatesList[0], 0},
        {"0,3,true,2,2,2,2,2,2", 1, 0, &a.isoscelesTileTemplatesList[1], 180},
        {"0,3,true,2,2,2,2,2,2", 0, 1, &a.isoscelesTileTemplatesList[2], 270},
        {"0,3,true,2,2,2,2,2,2", 1, 1, &a.isoscelesTileTemplatesList[3], 90},
        {"0,4,true,2,2,2,2,2,2", 1, 1, &a.diamondTileTemplates, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + CellPos(c.x, c.y).ToString());
        LevelData level(c.text, "p", 0);
        // One board serves the whole table. The tiles go back for all ten sets, as the previous
        // case may have used another geometry, and the cells are then dropped so that none still
        // points at a returned tile.
        for (Arena::TileTemplates* t : a.TileSetsInClearOrder()) a.nodes.ReturnAllTilesToPool(*t);
        a.nodes.gridTiles.clear();
        a.nodes.CreateGrid(level);
        EXPECT_EQ(a.nodes.GetTileTemplates(level, c.x, c.y), c.set);
        Arena::GridTile& cell = *a.nodes.gridTiles[c.y][c.x];
        // Beyond asking which set belongs to the cell, this checks that CreateGrid really took the
        // tile from that set's pool.
        EXPECT_EQ(PoolOf(cell.tile), c.set->EmptyGridTilePool());
        EXPECT_EQ(PoolOf(cell.tileBorder), c.set->BorderGridTilePool());
        EXPECT_EQ(cell.tile->localEulerAngles().z, c.rotation);
    }
}

TEST_F(ArenaTest, EveryGeometryCentresItsGridInTheArea) {
    // The same three rows of four in each geometry, with a blank at the start of the second row
    // and a block in its third column.
    for (const char* text : {"0,0,true,3,4,2,2,2,2,0,2,1,2,3,3,3,3", "0,1,true,3,4,2,2,2,2,0,2,1,2,3,3,3,3",
                             "0,2,false,3,4,2,2,2,2,0,2,1,2,3,3,3,3", "0,2,true,3,4,2,2,2,2,0,2,1,2,3,3,3,3",
                             "0,3,true,3,4,2,2,2,2,0,2,1,2,3,3,3,3", "0,4,true,3,4,2,2,2,2,0,2,1,2,3,3,3,3"}) {
        SCOPED_TRACE(text);
        engine::Engine local;
        Arena& a = Board(Opts({700, 600}, {700, 300}, 150));
        LevelData level(text, "p", 0);
        a.nodes.CreateGrid(level);
        Vec2 t = a.nodes.GetTileSize(level);
        // The limits start inside out, so the first drawn cell sets all four.
        float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
        for (auto& row : a.nodes.gridTiles)
            for (auto& cell : row) {
                if (!cell) continue;
                Vec2 p = cell->tile->anchoredPosition();
                // The position is a tile's centre, so half a tile is added on either side to reach
                // the outer edge of the grid.
                xMin = std::min(xMin, p.x - t.x / 2); xMax = std::max(xMax, p.x + t.x / 2);
                yMin = std::min(yMin, p.y - t.y / 2); yMax = std::max(yMax, p.y + t.y / 2);
            }
        // Edges at equal distances from the centre cancel out: -300 and 300, for example, sum to
        // 0.
        EXPECT_NEAR(xMin + xMax, 0, 0.01f);
        EXPECT_NEAR(yMin + yMax, 0, 0.01f);
        EXPECT_LE(xMax - xMin, 700.01f);
    }
}

TEST_F(ArenaTest, LevelsTheBoardCannotShowAreRefusedBeforeAnyTileIsTaken) {
    Arena& a = Board();
    // In turn: two geometry numbers the board does not know, a grid with nothing but blanks, and a
    // grid of no rows and no columns.
    for (const char* text : {"0,7,true,1,2,2,2", "0,-1,true,1,2,2,2", "0,0,true,2,2,0,0,0,0", "0,2,true,0,0"}) {
        SCOPED_TRACE(text);
        LevelData level(text, "p", 0);
        EXPECT_THROW(a.nodes.CreateGrid(level), std::invalid_argument);
        EXPECT_TRUE(a.nodes.gridTiles.empty());
        EXPECT_EQ(a.nodes.gridEmptyTileContainer->childCount(), 0u);
    }
    // The header promises two rows of two but only one cell follows. Constructing the level does
    // not throw; the error comes when the grid is built.
    LevelData broken("0,0,true,2,2,2", "p", 0);
    EXPECT_THROW(a.nodes.CreateGrid(broken), std::out_of_range);
}

TEST_F(ArenaTest, MissingTemplatesStopTheSetUpWithAnError) {
    engine::Engine local;
    auto root = std::make_unique<Node>("Board");
    Node* grid = root->CreateChild("grid");
    grid->SetSizeDelta({700, 700});
    auto* tray = root->CreateChild("tray")->AddComponent<engine::GridLayoutGroup>();
    auto* b = root->AddComponent<Arena>();
    tile_art::InstallTileArt(*b);
    // The templates are altered before the board joins the engine. The missing one then simply has
    // no pool, and only a level that needs it fails.
    b->squareTileTemplates.blockGridTileTemplate = nullptr;
    // Keeps sets 0 and 1 only; the single row of four isosceles cells below asks for a set beyond
    // them.
    b->isoscelesTileTemplatesList = b->isoscelesTileTemplatesList.first(2);
    b->gridContainer = grid;
    b->shapesContainer = tray;
    b->maxCellSize = 100;
    local.AddRoot(std::move(root));
    EXPECT_EQ(b->squareTileTemplates.BlockGridTilePool(), nullptr);
    LevelData noBlocks("0,0,true,1,2,2,2", "p", 0);
    EXPECT_NO_THROW(b->nodes.CreateGrid(noBlocks));
    // Drops the cells of the last attempt, so the next level starts from an empty grid.
    b->nodes.gridTiles.clear();
    LevelData withBlock("0,0,true,1,2,2,1", "p", 0);
    EXPECT_THROW(b->nodes.CreateGrid(withBlock), std::runtime_error);
    b->nodes.gridTiles.clear();
    LevelData iso("0,3,true,1,4,2,2,2,2", "p", 0);
    EXPECT_THROW(b->nodes.CreateGrid(iso), std::out_of_range);
}

TEST_F(ArenaTest, TrayLayoutByPieceCount) {
    struct Case { Vec2 tray; int pieces; int columns; Vec2 spacing; Vec2 cell; };
    // Up to four pieces share one row; from five on there are two rows, with the columns rounded
    // up. Nine pieces take five columns: (900 - 4 * 40) / 5 = 148 wide and (400 - 20) / 2 = 190
    // high.
    for (const Case& c : std::vector<Case>{
             {{900, 300}, 3, 3, {90, 20}, {240, 300}},
             {{900, 400}, 5, 3, {90, 20}, {240, 190}},
             {{900, 400}, 9, 5, {40, 20}, {148, 190}},
             {{900, 400}, 12, 6, {7, 9}, {144.166f, 195.5f}},  // the editor's spacing stays
             {{900, 400}, 4, 4, {50, 20}, {187.5f, 400}},
             {{900, 400}, 1, 1, {7, 9}, {900, 400}},
         }) {
        SCOPED_TRACE(c.pieces);
        engine::Engine local;
        Arena& a = Board(Opts({700, 700}, c.tray, 100));
        // An unusual spacing set beforehand shows which column counts replace it: one and six
        // columns leave it as it is.
        a.shapesContainer->spacing = {7, 9};
        a.nodes.SetupShapesContainer(c.pieces);
        EXPECT_EQ(a.shapesContainer->constraint, engine::GridLayoutGroup::Constraint::FixedColumnCount);
        EXPECT_EQ(a.shapesContainer->constraintCount, c.columns);
        EXPECT_EQ(a.shapesContainer->spacing, c.spacing);
        ExpectVec(a.nodes.TrayCellSize(), c.cell);
    }
    // Inner margins come off the tray before it is shared out.
    Arena& a = Board(Opts({700, 700}, {900, 300}, 100));
    a.shapesContainer->padding = {10, 20, 30, 40};
    a.nodes.SetupShapesContainer(2);
    // Left and right margins take 10 + 20 and the gap between the two columns 90, leaving 390
    // each; top and bottom take 30 + 40, leaving 230 of 300.
    ExpectVec(a.nodes.TrayCellSize(), {(900 - 90 - 30) / 2.0f, 230});
}

TEST_F(ArenaTest, PiecesRestInTheirSlotsAtOneTrayScale) {
    Arena& a = Board(Opts({700, 700}, {900, 300}, 100));
    LevelData level("0,0,true,1,5,2,2,2,3,4", "p", 0);
    Play(level);
    ASSERT_EQ(a.nodes.shapeObjects.size(), 3u);
    // A slot is (900 - 2 * 90) / 3 = 240 wide and the longest piece 300, hence 240 / 300 = 0.8.
    // The two single-cell pieces would fit unscaled but take the same scale.
    EXPECT_FLOAT_EQ(a.nodes.shapeScale, 0.8f);
    ASSERT_EQ(a.shapesContainer->node()->childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        Arena::ShapeObject& p = *a.nodes.shapeObjects[i];
        // The piece points at the level's own shape and holds no copy, so the level must outlive
        // its pieces.
        EXPECT_EQ(p.shape, &level.Shapes()[i]);
        EXPECT_TRUE(p.isActiveShape);
        EXPECT_FALSE(p.isOnGrid);
        EXPECT_EQ(p.shapeContainerMarker, a.shapesContainer->node()->GetChild(i));
        EXPECT_EQ(p.shapeContainerMarker->name(), "shape_marker");
        EXPECT_EQ(p.tileContainer->parent(), p.shapeContainerMarker);
        EXPECT_EQ(p.tileContainer->name(), "tile_container");
        EXPECT_EQ(p.tileContainer->anchoredPosition(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(p.tileContainer->localScale().x, 0.8f);
        EXPECT_EQ(p.tiles.size(), p.shape->cellPositions.size());
    }
    ExpectVec(a.nodes.shapeObjects[0]->tileContainer->RectSize(), {300, 100});
    // A preview repeats a piece and leaves the tray scale alone.
    auto preview = a.nodes.CreateShape(level, level.Shapes()[1], false);
    // The false passed to CreateShape makes a piece that is not in play: it gets no slot in the
    // tray.
    EXPECT_FALSE(preview->isActiveShape);
    EXPECT_EQ(preview->shapeContainerMarker, nullptr);
    EXPECT_FLOAT_EQ(a.nodes.shapeScale, 0.8f);
}

TEST_F(ArenaTest, PieceColoursRepeatWhenThereAreMorePiecesThanColours) {
    Arena& a = Board();
    std::vector<engine::Color> five = {engine::Color::Hex(0x111111), engine::Color::Hex(0x222222), engine::Color::Hex(0x333333),
                                       engine::Color::Hex(0x444444), engine::Color::Hex(0x555555)};
    a.shapeColors = five;
    LevelData level("0,0,true,1,7,2,3,4,5,6,7,8", "p", 0);
    Play(level);
    ASSERT_EQ(a.nodes.shapeObjects.size(), 7u);
    // The colour index wraps at the palette's size: piece 5 takes colour 5 % 5 = 0 and piece 6
    // takes colour 1.
    EXPECT_EQ(a.nodes.shapeObjects[5]->tiles[0]->tileBkg->color(), five[0]);
    EXPECT_EQ(a.nodes.shapeObjects[6]->tiles[0]->tileBkg->color(), five[1]);
    EXPECT_EQ(a.nodes.shapeObjects[2]->tiles[0]->tileBkg->color(), five[2]);
    // With an empty palette there is nothing to wrap around to, and making a piece throws.
    a.shapeColors.clear();
    EXPECT_THROW(a.nodes.CreateShape(level, level.Shapes()[0], false), std::out_of_range);
}

TEST_F(ArenaTest, PiecesCoverTheirCellsExactlyAtABoardCellsScale) {
    // A level of each geometry whose pieces have odd and even rows and columns.
    const std::string cells = "2,2,3,3,4, 5,2,3,6,4, 5,5,6,6,4";
    for (const char* head : {"0,0,true", "0,1,true", "0,1,false", "0,2,false", "0,2,true", "0,3,true", "0,4,true"}) {
        SCOPED_TRACE(head);
        engine::Engine local;
        Arena& a = Board(Opts({700, 600}, {700, 300}, 130));
        LevelData level(std::string(head) + ",3,5," + cells, "p", 0);
        Play(level);
        for (auto& piece : a.nodes.shapeObjects) {
            const auto& cellsOfPiece = piece->shape->cellPositions;
            // The piece's first cell is the reference on both sides, so only offsets are compared
            // and it does not matter where the piece itself lies.
            const Arena::GridTile& anchorCell = *a.nodes.gridTiles[cellsOfPiece[0].y][cellsOfPiece[0].x];
            engine::Vec3 s = anchorCell.tile->localScale();
            Node* border = piece->tileContainerBorder;
            ASSERT_EQ(piece->tileContainer->GetChild(0), border);
            EXPECT_FALSE(border->activeSelf());
            ASSERT_EQ(border->childCount(), cellsOfPiece.size());
            for (size_t i = 0; i < cellsOfPiece.size(); ++i) {
                const Arena::GridTile& cell = *a.nodes.gridTiles[cellsOfPiece[i].y][cellsOfPiece[i].x];
                Vec2 onPiece = piece->tiles[i]->RectT()->anchoredPosition() - piece->tiles[0]->RectT()->anchoredPosition();
                Vec2 onBoard = cell.tile->anchoredPosition() - anchorCell.tile->anchoredPosition();
                // Tiles on a piece are spaced at their unscaled size. Multiplied by the board
                // tile's scale, the offsets must equal those between the board's cells, or a
                // dropped piece would not line up.
                ExpectVec({onPiece.x * s.x, onPiece.y * s.y}, onBoard, 0.05f);
                // Border i belongs to tile i: the borders are made in the order of the cells and
                // share their positions.
                EXPECT_EQ(border->GetChild(i)->anchoredPosition(), piece->tiles[i]->RectT()->anchoredPosition());
                EXPECT_EQ(piece->tiles[i]->RectT()->localEulerAngles(), cell.tile->localEulerAngles());
                EXPECT_EQ(piece->tiles[i]->RectT()->parent(), piece->tileContainer);
            }
        }
    }
}

TEST_F(ArenaTest, PieceContainerSizeAndTileOffsetsOfEachGeometry) {
    Arena& a = Board(Opts({700, 700}, {700, 300}, 100));
    // The piece has cells (1,0), (2,0) and (2,1), so it does not start at the grid's corner.
    LevelData tri("0,1,true,2,3,0,2,2,0,0,2", "p", 0);
    a.nodes.CreateGrid(tri);
    a.nodes.SetupShapesContainer(1);
    auto piece = a.nodes.CreateShape(tri, tri.Shapes()[0], true);
    // Neighbouring triangles overlap by half their width: two columns of 100-wide tiles take 100 +
    // 50 = 150, and two rows take 2 * 86.6 = 173.2.
    ExpectVec(piece->tileContainer->RectSize(), {150, 173.205f});
    ExpectVec(piece->tiles[0]->RectT()->anchoredPosition(), {-25, 43.30f});
    ExpectVec(piece->tiles[2]->RectT()->anchoredPosition(), {25, -43.30f});
    // Which way a triangle points follows from its cell in the level, not its place in the piece.
    // The first tile is from column 1 and so flipped; counted from the piece's own corner it would
    // be upright.
    EXPECT_EQ(PoolOf(piece->tiles[0]->RectT()), a.triangleFlippedTileTemplates.TilePool());
    EXPECT_EQ(PoolOf(piece->tiles[1]->RectT()), a.triangleTileTemplates.TilePool());
}

TEST_F(ArenaTest, DebugLabelsShowTheCell) {
    auto root = std::make_unique<Node>("Board");
    Node* grid = root->CreateChild("grid");
    grid->SetSizeDelta({700, 700});
    auto* b = root->AddComponent<Arena>();
    tile_art::InstallTileArt(*b);
    // Templates carry no label by default here, so a copy is given a child with a Text and put in
    // the old one's place before the board joins the engine.
    std::unique_ptr<Node> labelled = b->squareTileTemplates.emptyGridTileTemplate->Clone();
    labelled->CreateChild("debug")->AddComponent<engine::Text>();
    b->squareTileTemplates.emptyGridTileTemplate = engine::NodeTemplate(std::move(labelled));
    b->gridContainer = grid;
    b->maxCellSize = 100;
    eng.AddRoot(std::move(root));
    LevelData level("0,0,true,1,2,2,1", "p", 0);
    b->nodes.CreateGrid(level);
    // The label is the cell's position and a line break; SetDebugText fills the second line and
    // keeps the first.
    EXPECT_EQ(b->nodes.gridTiles[0][0]->tile->GetComponentInChildren<engine::Text>()->text(), "[0,0]\n");
    b->nodes.SetDebugText(*b->nodes.gridTiles[0][0], "taken");
    EXPECT_EQ(b->nodes.gridTiles[0][0]->tile->GetComponentInChildren<engine::Text>()->text(), "[0,0]\ntaken");
    b->nodes.SetDebugText(*b->nodes.gridTiles[0][1], "block tiles have no label");  // nothing happens
}

}  // namespace
