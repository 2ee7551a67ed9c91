// A picture of one level as the board draws it, unsolved (pieces in the tray) or solved
// (every piece on its own cells), rendered off-screen into a PNG by the game's renderer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/Arena.h"

namespace level_picture {

// True when this build can draw pictures (it has the SDL backends).
bool Available();

// Renders the level into `pngFile` (750 × 1334, the design canvas). Throws the level's parse
// error, std::invalid_argument for a level the board refuses, and std::runtime_error when
// nothing could be drawn or written.
void Render(const std::string& levelText, bool solved, const std::string& pngFile);

// One bundle's difficulty curve: its levels' difficulties in play order, and the pack of each.
struct Curve {
    std::string name;
    std::vector<int64_t> difficulty;
    std::vector<int32_t> pack;
};
// A chart of the curves into `pngFile` (750 × 1334): one band per curve, top to bottom, a bar
// per level on one scale for all, packs in alternating shades. Throws std::runtime_error when
// nothing could be drawn or written.
void RenderCurves(const std::vector<Curve>& curves, const std::string& pngFile);

// Puts a piece onto the board with its anchor on its own solution cell, as a drop there would.
void PlaceOnSolution(Arena& arena, Arena::ShapeObject& piece);

}  // namespace level_picture
