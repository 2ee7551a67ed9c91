// The board's art, drawn in code: the seven tile sets (piece tile, empty cell, block cell,
// outline) as node templates whose polygons tile edge to edge, the board palette and the
// piece colours. Also a stand-alone board for the level tools and tests.
#pragma once
#include <optional>
#include <vector>

#include "board/Arena.h"
#include "rules/Geometry.h"
#include "engine/Math.h"

namespace tile_art {

// One table of the board's colours, so a theme changes in one place.
struct BoardPalette {
    engine::Color backgroundTop, backgroundBottom;
    engine::Color emptyCell, emptyCellLine;
    engine::Color blockCell, blockCellInner;
    engine::Color outline;       // the rim drawn under the cells and behind a held piece
    engine::Color pieceLight;    // the top edge of a piece tile
    engine::Color pieceShade;    // its lower edges
    engine::Color pieceEdge;     // the thin line around it
    std::vector<engine::Color> pieces;
};
const BoardPalette& Palette();

// How far the board's rim reaches past its cells, in template units.
inline constexpr float kOutlineRim = 5.0f;

// The rect size of a set's templates, in template units; triangles and hexagons keep their
// regular proportions.
engine::Vec2 TemplateSize(TileSetId set);
// The rotation of a set's templates: the four isosceles sets are one right triangle turned.
float TemplateRotation(TileSetId set);

// The four templates of one set. `size` replaces the set's template size (the tools use it).
Arena::TileTemplates MakeTileTemplates(TileSetId set, std::optional<engine::Vec2> size = std::nullopt);
// Gives the board all seven sets (four isosceles ones) and the piece colours.
void InstallTileArt(Arena& arena, std::optional<engine::Vec2> templateSize = std::nullopt);

struct StandaloneBoardOptions {
    engine::Vec2 gridArea{700, 760};
    engine::Vec2 tray{700, 360};
    engine::GridLayoutGroup::Padding trayPadding;
    int32_t maxCellSize = 120;
    int32_t shapesInRow = 4;
    std::optional<engine::Vec2> templateSize;
    // The level the board sets up before its first frame, outside every pack (no progress is
    // read or written); none: the catalogue's selection, as in the game.
    const LevelData* level = nullptr;
};
// A board under a new top-level node of the current engine, with the grid area above the
// tray, both centred on the screen's width; the board has woken up (pools and layers made).
// It sets up its level only when the engine runs a frame.
Arena* BuildStandaloneBoard(const StandaloneBoardOptions& options);

}  // namespace tile_art
