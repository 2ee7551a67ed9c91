// Which palette colour each piece of a level wears: its own index in the palette's cycle,
// unless a piece it touches in the level's solution already wears that one. Then the first
// colour none of its neighbours wears. So levels with no more pieces than colours look as
// they always did, and two touching pieces never share a colour.
#pragma once
#include <cstdint>
#include <vector>

#include "rules/LevelData.h"

// Piece index -> colour index in [0, paletteSize), for every piece of the level. The same
// level and palette size always give the same colours. Parses the level (and throws as its
// parse does); an empty palette gives every piece colour 0.
std::vector<int32_t> PieceColourIndices(const LevelData& level, int32_t paletteSize);

// Pairs of piece indices (a < b) whose cells share an edge in the level's solution.
std::vector<std::pair<int32_t, int32_t>> TouchingPieces(const LevelData& level);
