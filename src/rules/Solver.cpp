#include "rules/Solver.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "rules/Geometry.h"
#include "rules/Placement.h"

namespace {

// Knuth's dancing links over flat arrays: node 0 is the root, nodes 1..columns the column
// headers, the rest the ones of the matrix.
class ExactCover {
public:
    explicit ExactCover(int32_t columns) {
        const int32_t n = columns + 1;
        L.resize(n); R.resize(n); U.resize(n); D.resize(n); C.resize(n); rowOf.assign(n, -1);
        size.assign(n, 0);
        for (int32_t i = 0; i < n; ++i) {
            L[i] = i == 0 ? columns : i - 1;
            R[i] = i == columns ? 0 : i + 1;
            U[i] = D[i] = C[i] = i;
        }
    }

    // Adds a row with ones in the given columns (0-based).
    void AddRow(int32_t row, const std::vector<int32_t>& columns) {
        int32_t first = -1;
        for (int32_t col : columns) {
            const int32_t c = col + 1;
            const int32_t x = static_cast<int32_t>(L.size());
            L.push_back(x); R.push_back(x);
            U.push_back(U[c]); D.push_back(c); C.push_back(c); rowOf.push_back(row);
            D[U[c]] = x;
            U[c] = x;
            ++size[c];
            if (first < 0) {
                first = x;
            } else {
                L[x] = L[first];
                R[x] = first;
                R[L[first]] = x;
                L[first] = x;
            }
        }
    }

    // Twins: of the pieces of one kind only the first not yet on the board may be put down, so
    // each arrangement is met once, whatever the order its places are filled in. kind[p] is
    // the first piece of p's kind; rowPiece gives each row's piece. Unplaced twins have the
    // same places left, so the search, taking the first of equally constrained columns,
    // always asks for that first twin when it asks for a piece of the kind.
    void BreakSymmetry(std::vector<int32_t> kind, std::vector<int32_t> rowPiece) {
        m_kind = std::move(kind);
        m_rowPiece = std::move(rowPiece);
        m_placed.assign(m_kind.size(), 0);
    }

    void Solve(const SolveOptions& options, const std::function<void(const std::vector<int32_t>&)>& onFirst,
               SolveResult& result) {
        m_options = &options;
        m_result = &result;
        m_onFirst = &onFirst;
        m_stop = false;
        Search();
    }

private:
    void Cover(int32_t c) {
        R[L[c]] = R[c];
        L[R[c]] = L[c];
        for (int32_t i = D[c]; i != c; i = D[i])
            for (int32_t j = R[i]; j != i; j = R[j]) {
                D[U[j]] = D[j];
                U[D[j]] = U[j];
                --size[C[j]];
            }
    }
    void Uncover(int32_t c) {
        for (int32_t i = U[c]; i != c; i = U[i])
            for (int32_t j = L[i]; j != i; j = L[j]) {
                ++size[C[j]];
                D[U[j]] = j;
                U[D[j]] = j;
            }
        R[L[c]] = c;
        L[R[c]] = c;
    }

    void Search() {
        if (R[0] == 0) {
            if (++m_result->solutions == 1) (*m_onFirst)(m_chosen);
            if (m_options->limit > 0 && m_result->solutions >= m_options->limit) {
                m_result->limitReached = true;
                m_stop = true;
            }
            return;
        }
        if (m_options->maxNodes > 0 && m_result->nodes >= m_options->maxNodes) {
            m_result->nodesExhausted = true;
            m_stop = true;
            return;
        }
        ++m_result->nodes;
        // The column with the fewest choices keeps the tree narrow.
        int32_t best = R[0];
        for (int32_t c = R[best]; c != 0; c = R[c])
            if (size[c] < size[best]) best = c;
        if (size[best] == 0) return;
        Cover(best);
        for (int32_t r = D[best]; r != best && !m_stop; r = D[r]) {
            const int32_t row = rowOf[r];
            if (!InOrder(row)) continue;
            m_chosen.push_back(row);
            ++m_result->placements;
            if (!m_kind.empty()) m_placed[static_cast<size_t>(m_rowPiece[row])] = 1;
            for (int32_t j = R[r]; j != r; j = R[j]) Cover(C[j]);
            Search();
            for (int32_t j = L[r]; j != r; j = L[j]) Uncover(C[j]);
            if (!m_kind.empty()) m_placed[static_cast<size_t>(m_rowPiece[row])] = 0;
            m_chosen.pop_back();
        }
        Uncover(best);
    }

    bool InOrder(int32_t row) const {
        if (m_kind.empty()) return true;
        const int32_t piece = m_rowPiece[row], kind = m_kind[static_cast<size_t>(piece)];
        for (int32_t p = kind; p < piece; ++p)
            if (m_kind[static_cast<size_t>(p)] == kind && !m_placed[static_cast<size_t>(p)]) return false;
        return true;
    }

    std::vector<int32_t> L, R, U, D, C, rowOf, size;
    std::vector<int32_t> m_chosen;
    std::vector<int32_t> m_kind, m_rowPiece;
    std::vector<char> m_placed;
    const SolveOptions* m_options = nullptr;
    SolveResult* m_result = nullptr;
    const std::function<void(const std::vector<int32_t>&)>* m_onFirst = nullptr;
    bool m_stop = false;
};

constexpr int64_t kMaxSolveCellsTimesPieces = 4'000'000;

// Every place of every piece, with the cover columns of its cells in rising order, and the
// pieces grouped by the places they can take: two pieces are of one kind exactly when their
// sets of covered cells are the same sets.
struct PieceCovers {
    std::vector<std::vector<placement::Place>> places;
    std::vector<std::vector<std::vector<int32_t>>> sets;
    std::vector<int32_t> kind;
};

PieceCovers CoversOf(const LevelData& level, const Geometry& geometry, const std::vector<int32_t>& cellColumn) {
    const auto& shapes = level.Shapes();
    const int32_t cols = level.XCells();
    PieceCovers c;
    c.places.resize(shapes.size());
    c.sets.resize(shapes.size());
    c.kind.resize(shapes.size());
    std::map<std::vector<std::vector<int32_t>>, int32_t> kindOf;
    for (const LevelData::Shape& shape : shapes) {
        const auto s = static_cast<size_t>(shape.index);
        c.places[s] = placement::AllPlaces(level, geometry, shape);
        for (const placement::Place& place : c.places[s]) {
            std::vector<int32_t>& set = c.sets[s].emplace_back();
            for (const CellPos& p : place.cells) set.push_back(cellColumn[static_cast<size_t>(p.y) * cols + p.x]);
            std::sort(set.begin(), set.end());
        }
        std::vector<std::vector<int32_t>> sorted = c.sets[s];
        std::sort(sorted.begin(), sorted.end());
        c.kind[s] = kindOf.emplace(std::move(sorted), shape.index).first->second;
    }
    return c;
}

// The cover column of each Normal cell (reading order), -1 elsewhere; the count in *columns.
std::vector<int32_t> CellColumns(const LevelData& level, int32_t* columns) {
    const auto& grid = level.GridCellTypes();
    const int32_t cols = level.XCells(), rows = level.YCells();
    std::vector<int32_t> cellColumn(static_cast<size_t>(std::max(cols, 0)) * std::max(rows, 0), -1);
    *columns = 0;
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < cols; ++x)
            if (grid[y][x] == LevelData::CellType::Normal) cellColumn[static_cast<size_t>(y) * cols + x] = (*columns)++;
    return cellColumn;
}

const Geometry& GeometryOrThrow(const LevelData& level) {
    const Geometry* geometry = GeometryFor(level);  // parses
    if (!geometry)
        throw std::invalid_argument("level type " + std::to_string(static_cast<int32_t>(level.Type())) +
                                    " is not 0 to 4");
    return *geometry;
}

}  // namespace

namespace {
// The level's sizes against the solver's bounds; throws std::length_error beyond them.
void CheckSolvable(const LevelData& level, int32_t columns) {
    // The matrix grows with cells times pieces and the search of placements with cells squared:
    // refuse what no real level comes near rather than hang on a malformed one.
    const int64_t pieces = static_cast<int64_t>(level.Shapes().size());
    if (columns > kMaxLevelCells || int64_t{columns} * pieces > kMaxSolveCellsTimesPieces)
        throw std::length_error("level too large to solve (" + std::to_string(columns) + " cells, " +
                                std::to_string(pieces) + " pieces)");
}
}  // namespace

std::vector<int32_t> IdenticalPieces(const LevelData& level) {
    const Geometry& geometry = GeometryOrThrow(level);
    int32_t columns = 0;
    const std::vector<int32_t> cellColumn = CellColumns(level, &columns);
    CheckSolvable(level, columns);
    return CoversOf(level, geometry, cellColumn).kind;
}

std::optional<int64_t> LevelDifficulty(const LevelData& level, int64_t maxNodes) {
    SolveOptions o;
    o.limit = 0;
    o.maxNodes = maxNodes;
    o.distinct = true;
    const SolveResult r = SolveLevel(level, o);
    if (!r.Exhaustive()) return std::nullopt;
    return r.placements;
}

SolveResult SolveLevel(const LevelData& level, const SolveOptions& options) {
    const Geometry* geometry = &GeometryOrThrow(level);
    const auto& shapes = level.Shapes();

    // Column of each Normal cell, then one per piece.
    int32_t columns = 0;
    const std::vector<int32_t> cellColumn = CellColumns(level, &columns);
    CheckSolvable(level, columns);
    const int32_t pieceColumn0 = columns;
    columns += static_cast<int32_t>(shapes.size());

    ExactCover cover(columns);
    struct RowInfo {
        int32_t piece;
        CellPos anchor;
    };
    std::vector<RowInfo> rowInfo;
    std::vector<int32_t> rowPiece;
    const PieceCovers covers = CoversOf(level, *geometry, cellColumn);
    std::vector<int32_t> ones;
    for (const LevelData::Shape& shape : shapes) {
        const auto& places = covers.places[static_cast<size_t>(shape.index)];
        const auto& sets = covers.sets[static_cast<size_t>(shape.index)];
        for (size_t i = 0; i < places.size(); ++i) {
            ones.assign(1, pieceColumn0 + shape.index);
            ones.insert(ones.end(), sets[i].begin(), sets[i].end());
            cover.AddRow(static_cast<int32_t>(rowInfo.size()), ones);
            rowInfo.push_back({shape.index, places[i].anchor});
            rowPiece.push_back(shape.index);
        }
    }
    if (options.distinct) cover.BreakSymmetry(covers.kind, std::move(rowPiece));

    SolveResult result;
    std::function<void(const std::vector<int32_t>&)> onFirst = [&](const std::vector<int32_t>& chosen) {
        std::vector<SolvedPiece> s(shapes.size());
        for (int32_t r : chosen) s[static_cast<size_t>(rowInfo[r].piece)] = {rowInfo[r].piece, rowInfo[r].anchor};
        result.solution = std::move(s);
    };
    cover.Solve(options, onFirst, result);
    return result;
}

LevelCheck CheckLevel(const LevelData& level, const SolveOptions& options) {
    LevelCheck check;
    try {
        level.ParseLevelFile();
    } catch (const std::exception& e) {
        check.fault = std::string("does not parse: ") + e.what();
        return check;
    }
    const int32_t type = static_cast<int32_t>(level.Type());
    const Geometry* geometry = GeometryFor(level);
    if (!geometry) {
        check.fault = "level type " + std::to_string(type) + " is not 0 to 4";
        return check;
    }
    if (level.VisualXCells() <= 0 || level.VisualYCells() <= 0) {
        check.fault = "every cell is Blank";
        return check;
    }
    const auto& shapes = level.Shapes();
    if (shapes.empty()) {
        check.fault = "no pieces (no Normal cell)";
        return check;
    }
    const int32_t cols = level.XCells();
    if (int64_t{cols} * level.YCells() > 1'000'000) {
        check.fault = "grid too large (" + std::to_string(cols) + " x " + std::to_string(level.YCells()) + ")";
        return check;
    }
    const auto neighbours = EdgeNeighbours(*geometry, cols, level.YCells());
    for (const LevelData::Shape& s : shapes) {
        // Flood the piece from its anchor over shared edges.
        std::vector<char> reached(s.cellPositions.size(), 0);
        std::vector<size_t> stack{0};
        reached[0] = 1;
        size_t count = 1;
        while (!stack.empty()) {
            const CellPos c = s.cellPositions[stack.back()];
            stack.pop_back();
            for (const CellPos& n : neighbours[static_cast<size_t>(c.y) * cols + c.x])
                for (size_t i = 0; i < s.cellPositions.size(); ++i)
                    if (!reached[i] && s.cellPositions[i] == n) {
                        reached[i] = 1;
                        ++count;
                        stack.push_back(i);
                    }
        }
        if (count != s.cellPositions.size()) {
            check.fault = "piece " + std::to_string(s.index) + " is not connected (" + std::to_string(count) + " of " +
                          std::to_string(s.cellPositions.size()) + " cells reach its anchor)";
            return check;
        }
    }
    try {
        check.solve = SolveLevel(level, options);
    } catch (const std::exception& e) {
        check.fault = e.what();
        return check;
    }
    if (check.solve.solutions == 0)
        check.fault = check.solve.nodesExhausted ? "no solution found within the search budget" : "has no solution";
    return check;
}
