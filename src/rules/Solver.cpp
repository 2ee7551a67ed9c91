#include "rules/Solver.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

#include "rules/Geometry.h"
#include "rules/Placement.h"

namespace {

constexpr int64_t kMaxSolveCellsTimesPieces = 4'000'000;

// The exact cover of a level: one column per Normal cell (reading order), then one per kind
// of piece (pieces that fit exactly the same sets of cells), which must be covered as many
// times as the kind has pieces. One row per place of a kind: identical pieces share their
// rows, so an arrangement is one set of rows however its twins are numbered.
struct Matrix {
    int32_t cells = 0;                 // cell columns
    std::vector<int32_t> need;         // per kind: its pieces
    std::vector<int32_t> kindOf;       // per piece
    std::vector<std::vector<int32_t>> piecesOf;  // per kind, rising
    std::vector<int32_t> rowStart{0};  // row r's columns are cols[rowStart[r] .. rowStart[r + 1])
    std::vector<int32_t> cols;         // the kind column first, then cell columns rising
    std::vector<int32_t> rowKind;
    std::vector<int32_t> kindFirstRow;  // per kind: its first row
    // Per piece, its own anchor on each of its kind's rows (twins of one shape may have their
    // anchors on different cells of it, so a row's anchor depends on the piece put there).
    std::vector<std::vector<CellPos>> anchorOn;
    int32_t Rows() const { return static_cast<int32_t>(rowKind.size()); }
};

const Geometry& GeometryOrThrow(const LevelData& level) {
    const Geometry* geometry = GeometryFor(level);  // parses
    if (!geometry)
        throw std::invalid_argument("level type " + std::to_string(static_cast<int32_t>(level.Type())) +
                                    " is not 0 to 4");
    return *geometry;
}

Matrix BuildMatrix(const LevelData& level) {
    const Geometry& geometry = GeometryOrThrow(level);
    const auto& shapes = level.Shapes();
    const auto& grid = level.GridCellTypes();
    const int32_t cols = level.XCells(), rows = level.YCells();
    Matrix m;
    // The matrix grows with cells times pieces: refuse what no real level comes near rather
    // than hang on a malformed one.
    int64_t normals = 0;
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < cols; ++x) normals += grid[y][x] == LevelData::CellType::Normal;
    const auto pieces = static_cast<int64_t>(shapes.size());
    if (normals > kMaxLevelCells || normals * pieces > kMaxSolveCellsTimesPieces)
        throw std::length_error("level too large to solve (" + std::to_string(normals) + " cells, " +
                                std::to_string(pieces) + " pieces)");
    std::vector<int32_t> cellColumn(static_cast<size_t>(std::max(cols, 0)) * std::max(rows, 0), -1);
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < cols; ++x)
            if (grid[y][x] == LevelData::CellType::Normal) cellColumn[static_cast<size_t>(y) * cols + x] = m.cells++;

    // Each piece's places as sorted column sets, and the order that sorts the sets, so two
    // pieces are compared as sets of sets.
    const placement::PlaceScanner scanner(level, geometry);
    struct PieceRows {
        std::vector<int32_t> anchors, sets;  // sets: `size` columns per place
        std::vector<int32_t> order;          // places sorted by their set
        size_t size = 0;
    };
    std::vector<PieceRows> all(shapes.size());
    std::vector<int32_t> cells;
    for (const LevelData::Shape& shape : shapes) {
        PieceRows& p = all[static_cast<size_t>(shape.index)];
        p.size = shape.cellPositions.size();
        cells.clear();
        scanner.Scan(shape, p.anchors, cells);
        p.sets.resize(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) p.sets[i] = cellColumn[static_cast<size_t>(cells[i])];
        for (size_t i = 0; i < p.anchors.size(); ++i)
            std::sort(p.sets.begin() + static_cast<std::ptrdiff_t>(i * p.size),
                      p.sets.begin() + static_cast<std::ptrdiff_t>((i + 1) * p.size));
        p.order.resize(p.anchors.size());
        std::iota(p.order.begin(), p.order.end(), 0);
        auto set = [&p](int32_t i) { return p.sets.begin() + static_cast<std::ptrdiff_t>(i * p.size); };
        std::sort(p.order.begin(), p.order.end(), [&](int32_t a, int32_t b) {
            return std::lexicographical_compare(set(a), set(a) + static_cast<std::ptrdiff_t>(p.size), set(b),
                                                set(b) + static_cast<std::ptrdiff_t>(p.size));
        });
    }
    auto same = [](const PieceRows& a, const PieceRows& b) {
        if (a.size != b.size || a.anchors.size() != b.anchors.size()) return false;
        for (size_t i = 0; i < a.order.size(); ++i)
            if (!std::equal(a.sets.begin() + static_cast<std::ptrdiff_t>(a.order[i] * a.size),
                            a.sets.begin() + static_cast<std::ptrdiff_t>((a.order[i] + 1) * a.size),
                            b.sets.begin() + static_cast<std::ptrdiff_t>(b.order[i] * b.size)))
                return false;
        return true;
    };
    m.kindOf.assign(shapes.size(), -1);
    m.anchorOn.resize(shapes.size());
    for (size_t s = 0; s < shapes.size(); ++s) {
        for (size_t k = 0; k < m.piecesOf.size() && m.kindOf[s] < 0; ++k)
            if (same(all[static_cast<size_t>(m.piecesOf[k][0])], all[s])) m.kindOf[s] = static_cast<int32_t>(k);
        if (m.kindOf[s] < 0) {
            m.kindOf[s] = static_cast<int32_t>(m.piecesOf.size());
            m.piecesOf.emplace_back();
            m.need.push_back(0);
            // The kind's rows: the first piece's places, in row order of their anchors.
            const PieceRows& p = all[s];
            m.kindFirstRow.push_back(m.Rows());
            for (size_t i = 0; i < p.anchors.size(); ++i) {
                m.cols.push_back(m.cells + m.kindOf[s]);
                m.cols.insert(m.cols.end(), p.sets.begin() + static_cast<std::ptrdiff_t>(i * p.size),
                              p.sets.begin() + static_cast<std::ptrdiff_t>((i + 1) * p.size));
                m.rowStart.push_back(static_cast<int32_t>(m.cols.size()));
                m.rowKind.push_back(m.kindOf[s]);
            }
        }
        // This piece's anchor on each row of its kind: row i is the first piece's place i,
        // whose set has the same rank among the first piece's sets as among this piece's.
        const std::vector<int32_t>& members = m.piecesOf[static_cast<size_t>(m.kindOf[s])];
        const PieceRows& first = all[members.empty() ? s : static_cast<size_t>(members[0])];
        const PieceRows& own = all[s];
        std::vector<int32_t> rank(first.order.size());
        for (size_t r = 0; r < first.order.size(); ++r) rank[static_cast<size_t>(first.order[r])] = static_cast<int32_t>(r);
        for (size_t i = 0; i < first.anchors.size(); ++i) {
            const int32_t a = own.anchors[static_cast<size_t>(own.order[static_cast<size_t>(rank[i])])];
            m.anchorOn[s].emplace_back(a % cols, a / cols);
        }
        m.piecesOf[static_cast<size_t>(m.kindOf[s])].push_back(static_cast<int32_t>(s));
        ++m.need[static_cast<size_t>(m.kindOf[s])];
    }
    return m;
}

// Dancing links over flat arrays (node 0 the root, 1..columns the headers), with kind columns
// that take as many rows as the kind has pieces. A kind column chosen to branch on tries, in
// turn, each of its rows as the first one the kind uses and strikes it out afterwards, so an
// arrangement of identical pieces is reached along one path only (Knuth's multiplicities).
class Search {
public:
    // Where the second arrangement goes, when someone asks for it.
    void KeepSecond(std::vector<SolvedPiece>* second) { m_second = second; }

    // `orders`: the numbered solutions one arrangement stands for (1 to count arrangements).
    Search(const Matrix& m, const SolveOptions& options, SolveResult& result, int64_t orders)
        : m_matrix(m), m_options(options), m_result(result), m_orders(orders) {
        const int32_t columns = m.cells + static_cast<int32_t>(m.need.size());
        const size_t nodes = static_cast<size_t>(columns) + 1 + m.cols.size();
        L.resize(nodes), R.resize(nodes), U.resize(nodes), D.resize(nodes), C.resize(nodes), rowOf.assign(nodes, -1);
        size.assign(static_cast<size_t>(columns) + 1, 0);
        need.assign(static_cast<size_t>(columns) + 1, 1);
        for (size_t k = 0; k < m.need.size(); ++k) need[static_cast<size_t>(m.cells) + 1 + k] = m.need[k];
        for (int32_t i = 0; i <= columns; ++i) {
            L[i] = i == 0 ? columns : i - 1;
            R[i] = i == columns ? 0 : i + 1;
            U[i] = D[i] = C[i] = i;
        }
        m_firstKind = m.cells + 1;
        int32_t x = columns + 1;
        for (int32_t r = 0; r < m.Rows(); ++r) {
            const int32_t first = x;
            for (int32_t k = m.rowStart[r]; k < m.rowStart[r + 1]; ++k, ++x) {
                const int32_t c = m.cols[static_cast<size_t>(k)] + 1;
                C[x] = c, rowOf[x] = r;
                U[x] = U[c], D[x] = c, D[U[c]] = x, U[c] = x;
                ++size[c];
                L[x] = x == first ? x : x - 1;
                R[x] = first;
                if (x != first) R[x - 1] = x, L[first] = x;
            }
        }
        m_chosen.reserve(m.kindOf.size());
    }

    void Run() { Step(); }

private:
    void Cover(int32_t c) {
        R[L[c]] = R[c], L[R[c]] = L[c];
        for (int32_t i = D[c]; i != c; i = D[i])
            for (int32_t j = R[i]; j != i; j = R[j]) D[U[j]] = D[j], U[D[j]] = U[j], --size[C[j]];
    }
    void Uncover(int32_t c) {
        for (int32_t i = U[c]; i != c; i = U[i])
            for (int32_t j = L[i]; j != i; j = L[j]) ++size[C[j]], D[U[j]] = j, U[D[j]] = j;
        R[L[c]] = c, L[R[c]] = c;
    }
    // A row leaves (and comes back to) every column it lies in.
    void Strike(int32_t r) {
        int32_t j = r;
        do D[U[j]] = D[j], U[D[j]] = U[j], --size[C[j]], j = R[j];
        while (j != r);
    }
    void Unstrike(int32_t r) {
        int32_t j = L[r];
        do ++size[C[j]], D[U[j]] = j, U[D[j]] = j, j = L[j];
        while (j != L[r]);
    }
    bool IsKind(int32_t c) const { return c >= m_firstKind; }

    // Takes row node r's row: every column of it but `except` is covered, a kind column that
    // needs more rows only counts one down. Undone by Release in reverse.
    void Take(int32_t r, int32_t except) {
        for (int32_t j = R[r]; ; j = R[j]) {
            const int32_t c = C[j];
            if (c != except) {
                if (IsKind(c) && need[c] > 1) --need[c];
                else need[c] = 0, Cover(c);
            }
            if (j == r) break;
        }
    }
    void Release(int32_t r, int32_t except) {
        for (int32_t j = r; ; j = L[j]) {
            const int32_t c = C[j];
            if (c != except) {
                if (need[c] == 0) need[c] = 1, Uncover(c);
                else ++need[c];
            }
            if (j == R[r]) break;
        }
    }

    // Searches below the current state; returns the solutions found there (in arrangements).
    int64_t Step() {
        if (R[0] == 0) {
            const int64_t before = m_result.solutions;
            m_result.solutions = before > INT64_MAX - m_orders ? INT64_MAX : before + m_orders;
            if (before == 0) m_result.solution = Record();
            else if (m_second && m_second->empty()) *m_second = Record();
            if (m_options.limit > 0 && m_result.solutions >= m_options.limit) {
                m_result.solutions = std::min(m_result.solutions, m_options.limit);
                m_result.limitReached = true;
                m_stop = true;
            }
            return 1;
        }
        if (m_options.maxNodes > 0 && m_result.nodes >= m_options.maxNodes) {
            m_result.nodesExhausted = true;
            m_stop = true;
            return 0;
        }
        // The clock is read every few thousand steps: a step can cost a great deal on a large
        // board, but reading the clock at every one would cost more on a small one.
        if ((m_result.nodes & 1023) == 1023 && m_options.deadline != std::chrono::steady_clock::time_point{} &&
            std::chrono::steady_clock::now() > m_options.deadline) {
            m_result.nodesExhausted = m_result.timedOut = true;
            m_stop = true;
            return 0;
        }
        ++m_result.nodes;
        // The column with the fewest choices keeps the tree narrow; a kind that needs n more
        // of its s rows has s - n + 1 choices for its first one.
        int32_t best = -1;
        int32_t fewest = INT32_MAX;
        for (int32_t c = R[0]; c != 0; c = R[c]) {
            const int32_t choices = IsKind(c) ? size[c] - need[c] + 1 : size[c];
            if (choices < fewest) {
                best = c, fewest = choices;
                if (choices <= 0) break;
            }
        }
        if (fewest <= 0) return 0;
        if (fewest > 1) {
            ++m_result.guesses;
            m_result.searchSpace += std::log2(static_cast<double>(fewest));
        }
        int64_t found = 0;
        if (!IsKind(best) || need[best] == 1) {
            Cover(best);
            const int32_t saved = need[best];
            need[best] = 0;
            for (int32_t r = D[best]; r != best && !m_stop; r = D[r]) found += Try(r, best, fewest);
            need[best] = saved;
            Uncover(best);
        } else {
            // The first row the kind takes, then the next after it, and so on: a row tried
            // stays struck out for the rest of this branch.
            const size_t mark = m_struck.size();
            while (!m_stop && size[best] >= need[best]) {
                const int32_t r = D[best];
                Strike(r);
                m_struck.push_back(r);
                --need[best];
                found += Try(r, best, fewest);
                ++need[best];
            }
            while (m_struck.size() > mark) {
                Unstrike(m_struck.back());
                m_struck.pop_back();
            }
        }
        return found;
    }

    int64_t Try(int32_t r, int32_t column, int32_t choices) {
        m_chosen.push_back(rowOf[r]);
        ++m_result.placements;
        Take(r, column);
        const int64_t found = Step();
        Release(r, column);
        m_chosen.pop_back();
        if (found == 0 && choices > 1 && !m_stop) ++m_result.wrongGuesses;
        return found;
    }

    // The arrangement in hand, each kind's places handed to its pieces in index order.
    std::vector<SolvedPiece> Record() const {
        std::vector<SolvedPiece> s(m_matrix.kindOf.size());
        std::vector<size_t> next(m_matrix.need.size(), 0);
        std::vector<int32_t> rows = m_chosen;
        std::sort(rows.begin(), rows.end());
        for (int32_t row : rows) {
            const auto kind = static_cast<size_t>(m_matrix.rowKind[static_cast<size_t>(row)]);
            const int32_t piece = m_matrix.piecesOf[kind][next[kind]++];
            const auto at = static_cast<size_t>(row - m_matrix.kindFirstRow[kind]);
            s[static_cast<size_t>(piece)] = {piece, m_matrix.anchorOn[static_cast<size_t>(piece)][at]};
        }
        return s;
    }

    const Matrix& m_matrix;
    const SolveOptions& m_options;
    SolveResult& m_result;
    const int64_t m_orders;
    std::vector<SolvedPiece>* m_second = nullptr;
    std::vector<int32_t> L, R, U, D, C, rowOf, size, need;
    std::vector<int32_t> m_chosen, m_struck;
    int32_t m_firstKind = 0;
    bool m_stop = false;
};

}  // namespace

int64_t SolveResult::Difficulty() const {
    // What a player goes through: every piece put down on the way (the forced ones and those
    // of guesses taken back), each wrong guess once more, and a bit for each doubling of the
    // choices met. Rounded once, so the figure is the same on every machine.
    return placements + 2 * wrongGuesses + std::llround(searchSpace);
}

CoverRows ExactCoverRows(const LevelData& level) {
    const Matrix m = BuildMatrix(level);  // the same bounds and errors as a solve
    CoverRows out;
    out.columns = m.cells + static_cast<int32_t>(m.kindOf.size());
    for (size_t piece = 0; piece < m.kindOf.size(); ++piece) {
        const auto kind = static_cast<size_t>(m.kindOf[piece]);
        const int32_t first = m.kindFirstRow[kind];
        const int32_t end = kind + 1 < m.kindFirstRow.size() ? m.kindFirstRow[kind + 1] : m.Rows();
        for (int32_t r = first; r < end; ++r) {
            std::vector<int32_t>& row = out.rows.emplace_back();
            for (int32_t k = m.rowStart[static_cast<size_t>(r)] + 1; k < m.rowStart[static_cast<size_t>(r) + 1]; ++k)
                row.push_back(m.cols[static_cast<size_t>(k)]);
            row.push_back(m.cells + static_cast<int32_t>(piece));
            out.places.push_back({static_cast<int32_t>(piece), m.anchorOn[piece][static_cast<size_t>(r - first)]});
        }
    }
    return out;
}

std::vector<int32_t> IdenticalPieces(const LevelData& level) {
    const Matrix m = BuildMatrix(level);
    std::vector<int32_t> out(m.kindOf.size());
    for (size_t s = 0; s < out.size(); ++s) out[s] = m.piecesOf[static_cast<size_t>(m.kindOf[s])][0];
    return out;
}

std::optional<int64_t> LevelDifficulty(const LevelData& level, int64_t maxNodes) {
    SolveOptions o;
    o.limit = 0;
    o.maxNodes = maxNodes;
    o.distinct = true;
    const SolveResult r = SolveLevel(level, o);
    if (!r.Exhaustive()) return std::nullopt;
    return r.Difficulty();
}

namespace {
SolveResult Solve(const LevelData& level, const SolveOptions& options, std::vector<SolvedPiece>* second) {
    const Matrix m = BuildMatrix(level);
    // Numbered solutions: every arrangement stands for each way of numbering its twins.
    int64_t orders = 1;
    if (!options.distinct)
        for (int32_t n : m.need)
            for (int32_t k = 2; k <= n; ++k) orders = orders > INT64_MAX / k ? INT64_MAX : orders * k;
    SolveResult result;
    Search search(m, options, result, orders);
    search.KeepSecond(second);
    search.Run();
    return result;
}
}  // namespace

SolveResult SolveLevel(const LevelData& level, const SolveOptions& options) { return Solve(level, options, nullptr); }

SolveResult SolveLevel(const LevelData& level, const SolveOptions& options, std::vector<SolvedPiece>& second) {
    second.clear();
    return Solve(level, options, &second);
}

std::string LevelTextFault(std::string_view text) {
    if (text.size() > kMaxLevelTextBytes)
        return "the level text is " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(kMaxLevelTextBytes) + " of any board";
    // Fields 4 and 5 (rows, columns) and the number of fields, without splitting the text.
    size_t fields = 1, at = 0;
    std::string_view head[5];
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',') {
            if (fields <= 5) head[fields - 1] = text.substr(at, i - at);
            ++fields;
            at = i + 1;
        }
    if (fields <= 5) head[fields - 1] = text.substr(at);
    if (fields < 5) return "does not parse: " + std::to_string(fields) + " fields, fewer than the 5 before the cells";
    int32_t rows = 0, cols = 0;
    try {
        rows = level_text::ParseInt(head[3]);
        cols = level_text::ParseInt(head[4]);
    } catch (const std::exception& e) {
        return std::string("does not parse: ") + e.what();
    }
    if (rows < 1 || cols < 1)
        return "the board is " + std::to_string(rows) + " rows by " + std::to_string(cols) + " columns; both must be 1 or more";
    if (int64_t{rows} * cols > kMaxLevelCells)
        return "the board is " + std::to_string(rows) + " x " + std::to_string(cols) + " cells, more than the " +
               std::to_string(kMaxLevelCells) + " a board sets up";
    const int64_t cells = int64_t{rows} * cols, values = static_cast<int64_t>(fields) - 5;
    if (values > cells)
        return std::to_string(values) + " cell values for " + std::to_string(rows) + " x " + std::to_string(cols) +
               " cells: " + std::to_string(values - cells) + " too many";
    return "";  // too few: the parser names the first missing field
}

std::string LevelPlayFault(const LevelData& level) {
    if (!GeometryFor(level)) return "level type " + std::to_string(static_cast<int32_t>(level.Type())) + " is not 0 to 4";
    if (level.VisualXCells() <= 0 || level.VisualYCells() <= 0) return "every cell is Blank";
    if (level.Shapes().empty()) return "no pieces (no Normal cell)";
    return "";
}

LevelCheck CheckLevel(const LevelData& level, const SolveOptions& options) {
    LevelCheck check;
    check.fault = LevelTextFault(level.LevelText());
    if (!check.Ok()) return check;
    try {
        level.ParseLevelFile();
    } catch (const std::exception& e) {
        check.fault = std::string("does not parse: ") + e.what();
        return check;
    }
    check.fault = LevelPlayFault(level);
    if (!check.Ok()) return check;
    const Geometry* geometry = GeometryFor(level);
    const auto& shapes = level.Shapes();
    const int32_t cols = level.XCells();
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
