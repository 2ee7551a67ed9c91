// `layout`: where the board puts every cell of a level, and how the tray shares out its space,
// computed by a real board on a headless engine.
#include "LevelsCommon.h"
#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "engine/Engine.h"
#include "framework/ObjectPool.h"

namespace levels_tool {

namespace {
Json Pair(engine::Vec2 v) { return Json::array({v.x, v.y}); }

// The tile set whose pool handed out this cell's tile.
const char* TileSetOf(Arena& arena, engine::Node* tile) {
    auto* marker = tile->GetComponent<Tovrel::PoolObject>();
    for (int i = 0; i < kTileSetCount; ++i) {
        auto id = static_cast<TileSetId>(i);
        if (!arena.HasTileSet(id)) continue;
        Arena::TileTemplates& t = arena.TileSetTemplates(id);
        if (marker && (marker->pool == t.EmptyGridTilePool() || marker->pool == t.BlockGridTilePool())) return TileSetName(id);
    }
    return "?";
}
}  // namespace

int Layout(const Args& args, std::ostream& out) {
    const std::string text = LevelTextFrom(args);
    auto area = args.Get("--area");
    auto maxCell = args.Get("--max-cell");
    if (!area || !maxCell) throw UsageError("layout needs --area WxH and --max-cell M");

    // Bounds far beyond any screen, so a typo cannot make a size that overflows a tile.
    constexpr float kMaxLength = 100000;
    tile_art::StandaloneBoardOptions o;
    auto [aw, ah] = ParseSize(*area, "--area", kMaxLength);
    o.gridArea = {aw, ah};
    o.maxCellSize = static_cast<int32_t>(WholeNumber(*maxCell, "--max-cell", 1, static_cast<int64_t>(kMaxLength)));
    auto tray = args.Get("--tray");
    if (tray) {
        auto [tw, th] = ParseSize(*tray, "--tray", kMaxLength);
        o.tray = {tw, th};
    }
    if (auto n = args.Get("--shapes-in-row")) o.shapesInRow = static_cast<int32_t>(WholeNumber(*n, "--shapes-in-row", 1, 1000));
    if (auto t = args.Get("--template")) {
        auto [tw, th] = ParseSize(*t, "--template", kMaxLength);
        o.templateSize = engine::Vec2(tw, th);
    }

    engine::Engine eng;
    Arena& arena = *tile_art::BuildStandaloneBoard(o);
    LevelData level(text, "input", 0);
    arena.nodes.CreateGrid(level);  // throws for a malformed text or a level the board refuses

    Json j;
    j["tileSize"] = Pair(arena.nodes.GetTileSize(level));
    Json cells = Json::array();
    for (auto& row : arena.nodes.gridTiles)
        for (auto& cell : row) {
            if (!cell) continue;
            cells.push_back({{"x", cell->cellPos.x},
                             {"y", cell->cellPos.y},
                             {"position", Pair(cell->tile->anchoredPosition())},
                             {"tileSet", TileSetOf(arena, cell->tile)}});
        }
    j["cells"] = std::move(cells);
    if (tray) {
        const int32_t n = static_cast<int32_t>(level.Shapes().size());
        arena.nodes.SetupShapesContainer(n);
        // The padding and spacing come first: a tray too small for them has no slot at all.
        if (const engine::Vec2 slot = arena.nodes.TrayCellSize(); slot.x <= 0 || slot.y <= 0)
            throw BadValue("--tray " + *tray + " leaves no room for " + std::to_string(n) + " pieces (a slot of " +
                           std::to_string(slot.x) + " x " + std::to_string(slot.y) + ")");
        arena.nodes.CreateShapes(level);
        const engine::GridLayoutGroup& g = *arena.shapesContainer;
        j["tray"] = {{"columns", g.Columns(n)},
                     {"rows", g.Rows(n)},
                     {"spacing", Pair(g.spacing)},
                     {"cellSize", Pair(g.cellSize)},
                     {"shapeScale", arena.nodes.shapeScale}};
    }
    PrintJson(out, j);
    return 0;
}

}  // namespace levels_tool
