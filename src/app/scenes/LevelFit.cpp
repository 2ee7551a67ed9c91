#include "app/scenes/LevelFit.h"

#include <algorithm>
#include <cstdio>

#include "app/art/TileArt.h"
#include "rules/Geometry.h"
#include "engine/Engine.h"

namespace app {

namespace {
// Float rounding of positions summed over a hundred cells stays far below this.
constexpr float kSlack = 0.01f;

std::string Units(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// How far the board's tiles reach past the grid area; 0 when all lie inside. The first tile
// that reaches furthest is named in *where.
float BoardOverflow(const Arena& arena, const LevelData& level, std::string* where) {
    const engine::Vec2 half = arena.gridContainer->RectSize() * 0.5f;
    const Geometry* g = GeometryFor(level);
    float worst = 0;
    for (const auto& row : arena.nodes.gridTiles)
        for (const auto& cell : row) {
            if (!cell) continue;
            const engine::Vec2 centre = cell->tile->anchoredPosition();
            const engine::Vec3 scale = cell->tile->localScale();
            const engine::Vec2 size = cell->tile->RectSize();
            const engine::Vec2 drawn(size.x * scale.x, size.y * scale.y);
            for (const engine::Vec2& v : TileSetPolygon(g->TileSet(cell->cellPos.x, cell->cellPos.y))) {
                const engine::Vec2 p = centre + engine::Vec2::Scale(v, drawn);
                const float out = std::max(std::abs(p.x) - half.x, std::abs(p.y) - half.y);
                if (out > worst + kSlack) {
                    worst = out;
                    *where = cell->cellPos.ToString();
                }
            }
        }
    return worst > kSlack ? worst : 0;
}
}  // namespace

std::string LevelFitFault(const LevelData& level, const BoardLayout& layout) {
    tile_art::StandaloneBoardOptions o;
    o.gridArea = layout.gridArea;
    o.tray = layout.tray;
    o.trayPadding = layout.trayPadding;
    o.maxCellSize = layout.maxCellSize;
    o.shapesInRow = layout.shapesInRow;
    Arena& arena = *tile_art::BuildStandaloneBoard(o);
    engine::Node* root = arena.RectT();
    // The pieces' containers are roots of their own: cleared with the board, or a pack of a
    // hundred thousand levels keeps every piece it ever checked.
    struct Remove {
        Arena& arena;
        engine::Node* n;
        ~Remove() {
            arena.nodes.Clear();
            engine::Node::DestroyImmediate(n);
        }
    } remove{arena, root};

    arena.nodes.CreateGrid(level);
    std::string fault, where;
    if (const float out = BoardOverflow(arena, level, &where); out > 0) {
        const engine::Vec2 area = arena.gridContainer->RectSize();
        fault = "the board runs " + Units(out) + " units past its " + Units(area.x) + " x " + Units(area.y) +
                " area (cell " + where + ")";
    }
    const auto pieces = static_cast<int32_t>(level.Shapes().size());
    arena.nodes.SetupShapesContainer(pieces);
    arena.nodes.CreateShapes(level);
    const engine::Vec2 slot = arena.nodes.TrayCellSize();
    if (slot.x <= 0 || slot.y <= 0) {
        fault += (fault.empty() ? "" : "; ") + std::string("the tray has no room for ") + std::to_string(pieces) +
                 " pieces";
        return fault;
    }
    // Tiles drawn smaller than the smallest of the shipped levels' are specks a finger cannot
    // pick out. Every piece rests at one scale, so the first tile of the first piece tells.
    if (!arena.nodes.shapeObjects.empty()) {
        const engine::Node* container = arena.nodes.shapeObjects.front()->tileContainer;
        for (size_t i = 0; const engine::Node* tile = container->GetChild(i); ++i) {
            if (tile == arena.nodes.shapeObjects.front()->tileContainerBorder) continue;
            const engine::Vec2 size = tile->RectSize() * arena.nodes.shapeScale;
            if (const float drawn = std::min(size.x, size.y); drawn < kMinTrayTile - kSlack)
                fault += (fault.empty() ? "" : "; ") + std::string("the tray draws its tiles ") + Units(drawn) +
                         " units small, below the " + Units(kMinTrayTile) + " a player can pick out";
            break;
        }
    }
    for (const auto& piece : arena.nodes.shapeObjects) {
        const engine::Vec2 size = piece->tileContainer->RectSize() * arena.nodes.shapeScale;
        if (size.x > slot.x + kSlack || size.y > slot.y + kSlack) {
            fault += (fault.empty() ? "" : "; ") + std::string("piece ") + std::to_string(piece->shape->index) +
                     " is " + Units(size.x) + " x " + Units(size.y) + " in a tray slot of " + Units(slot.x) + " x " +
                     Units(slot.y);
            break;
        }
    }
    return fault;
}

}  // namespace app
