#include "rules/PieceColours.h"

#include <algorithm>
#include <set>

#include "rules/Geometry.h"

std::vector<std::pair<int32_t, int32_t>> TouchingPieces(const LevelData& level) {
    const auto& shapes = level.Shapes();
    const Geometry* geometry = GeometryFor(level);
    const int32_t cols = level.XCells(), rows = level.YCells();
    if (!geometry || cols <= 0 || rows <= 0) return {};
    std::vector<int32_t> pieceOf(static_cast<size_t>(cols) * static_cast<size_t>(rows), -1);
    for (const auto& s : shapes)
        for (const CellPos& c : s.cellPositions)
            if (c.x >= 0 && c.x < cols && c.y >= 0 && c.y < rows) pieceOf[static_cast<size_t>(c.y * cols + c.x)] = s.index;
    std::set<std::pair<int32_t, int32_t>> pairs;
    const auto neighbours = EdgeNeighbours(*geometry, cols, rows);
    for (size_t cell = 0; cell < pieceOf.size(); ++cell) {
        const int32_t a = pieceOf[cell];
        if (a < 0) continue;
        for (const CellPos& n : neighbours[cell]) {
            const int32_t b = pieceOf[static_cast<size_t>(n.y * cols + n.x)];
            if (b >= 0 && b != a) pairs.emplace(std::min(a, b), std::max(a, b));
        }
    }
    return {pairs.begin(), pairs.end()};
}

namespace {

// Backtracking over pieces in index order, each trying its own colour first and then the
// others in palette order. Without any clash this is one pass that keeps every piece's own
// colour; a clash moves only the later piece. Pieces tile a plane, so their touch graph is
// planar and four colours always suffice: with the game's eight the search hardly ever has
// to step back, and the step cap only guards against a palette too small for some level.
struct Colouring {
    const std::vector<std::vector<int32_t>>& earlier;  // neighbours with a lower index
    int32_t colours;
    std::vector<int32_t> out;
    long steps = 0;

    bool Fits(size_t piece, int32_t c) const {
        for (int32_t n : earlier[piece])
            if (out[static_cast<size_t>(n)] == c) return false;
        return true;
    }
    bool Solve(size_t piece) {
        if (piece == out.size()) return true;
        if (++steps > 200000) return false;
        const int32_t own = static_cast<int32_t>(piece % static_cast<size_t>(colours));
        for (int32_t k = 0; k < colours; ++k) {
            const int32_t c = k == 0 ? own : (k <= own ? k - 1 : k);
            if (!Fits(piece, c)) continue;
            out[piece] = c;
            if (Solve(piece + 1)) return true;
        }
        return false;
    }
};

}  // namespace

std::vector<int32_t> PieceColourIndices(const LevelData& level, int32_t paletteSize) {
    const size_t n = level.Shapes().size();
    if (paletteSize <= 0) return std::vector<int32_t>(n, 0);
    std::vector<int32_t> own(n);
    for (size_t i = 0; i < n; ++i) own[i] = static_cast<int32_t>(i % static_cast<size_t>(paletteSize));
    if (n <= static_cast<size_t>(paletteSize)) return own;  // every piece has a colour of its own

    // Shapes() is in index order (piece i has index i).
    std::vector<std::vector<int32_t>> earlier(n);
    for (const auto& [a, b] : TouchingPieces(level))
        if (static_cast<size_t>(b) < n) earlier[static_cast<size_t>(b)].push_back(a);
    Colouring search{earlier, paletteSize, std::vector<int32_t>(n, -1)};
    if (search.Solve(0)) return search.out;
    // A palette too small for this level: the cycle, as before.
    return own;
}
