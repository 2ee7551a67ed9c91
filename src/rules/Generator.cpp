#include "rules/Generator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <set>

#include "rules/Geometry.h"
#include "rules/Solver.h"

namespace {

using Kind = LevelData::CellType;

// splitmix64: small, fast and the same everywhere, unlike the standard distributions, so a
// seed makes the same pack on every compiler.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, n); 0 when n <= 0.
    int32_t Below(int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(Next() % static_cast<uint64_t>(n)); }
    int32_t Between(int32_t lo, int32_t hi) { return lo + Below(hi - lo + 1); }
    // The shift leaves 53 bits, as many as a double holds exactly, and the factor is 2^-53, so the
    // result lies in [0, 1) and never reaches 1.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    uint64_t m_state;
};

struct Board {
    int32_t cols = 0, rows = 0;
    std::vector<Kind> kinds;  // index y * cols + x
    // No bounds check: callers keep x and y within the whole grid, margin included.
    Kind& At(int32_t x, int32_t y) { return kinds[static_cast<size_t>(y) * cols + x]; }
};


// Blanks a rectangle of the board area, clipped to it.
void Cut(Board& b, int32_t m, int32_t w, int32_t h, int32_t x0, int32_t y0, int32_t cw, int32_t ch, Kind k) {
    // Coordinates are relative to the play area, and the margin m is added on writing. With w = 6,
    // x0 = 4 and cw = 5, columns 4 and 5 are set and the rest is clipped, so the margin is never
    // touched.
    for (int32_t y = std::max(0, y0); y < std::min(h, y0 + ch); ++y)
        for (int32_t x = std::max(0, x0); x < std::min(w, x0 + cw); ++x) b.At(m + x, m + y) = k;
}

Board MakeOutline(const GeneratorOptions& o, GenOutline outline, Rng& rng) {
    if (!o.given.empty()) return Board{o.width, o.height, o.given};
    const int32_t m = o.margin, w = o.width, h = o.height;
    Board b;
    b.cols = w + 2 * m;
    b.rows = h + 2 * m;
    b.kinds.assign(static_cast<size_t>(b.cols) * b.rows, Kind::Blank);
    Cut(b, m, w, h, 0, 0, w, h, Kind::Normal);
    const int32_t small = std::min(w, h);
    switch (outline) {
        case GenOutline::Rect:
        case GenOutline::Mixed: break;
        case GenOutline::Notched: {
            const int32_t notches = 1 + rng.Below(3);
            for (int32_t i = 0; i < notches; ++i) {
                const int32_t depth = 1 + rng.Below(std::max(1, small / 4));
                const int32_t side = rng.Below(4);
                const int32_t along = side < 2 ? w : h;
                const int32_t len = 1 + rng.Below(std::max(1, along / 3));
                const int32_t at = rng.Below(std::max(1, along - len + 1));
                if (side == 0) Cut(b, m, w, h, at, 0, len, depth, Kind::Blank);
                if (side == 1) Cut(b, m, w, h, at, h - depth, len, depth, Kind::Blank);
                if (side == 2) Cut(b, m, w, h, 0, at, depth, len, Kind::Blank);
                if (side == 3) Cut(b, m, w, h, w - depth, at, depth, len, Kind::Blank);
            }
            break;
        }
        case GenOutline::Holed: {
            const int32_t holes = 1 + rng.Below(2);
            for (int32_t i = 0; i < holes && w > 2 && h > 2; ++i) {
                const int32_t cw = 1 + rng.Below(std::min(2, w - 2)), ch = 1 + rng.Below(std::min(2, h - 2));
                // Drawn one statement each: the order in which a call's arguments are worked out
                // differs between compilers, and the browser build must cut the same hole. (The
                // row comes first, as the desktop compiler had it, so the shipped packs stay.)
                const int32_t y0 = 1 + rng.Below(h - 1 - ch);
                const int32_t x0 = 1 + rng.Below(w - 1 - cw);
                Cut(b, m, w, h, x0, y0, cw, ch, Kind::Blank);
            }
            break;
        }
        case GenOutline::Rounded: {
            const int32_t k = 1 + rng.Below(std::max(1, small / 3));
            for (int32_t corner = 0; corner < 4; ++corner) {
                if (rng.Below(4) == 0) continue;  // not every corner, so outlines differ
                for (int32_t dy = 0; dy < k; ++dy)
                    for (int32_t dx = 0; dx + dy < k; ++dx) {
                        const int32_t x = corner & 1 ? w - 1 - dx : dx, y = corner & 2 ? h - 1 - dy : dy;
                        if (x >= 0 && y >= 0 && x < w && y < h) b.At(m + x, m + y) = Kind::Blank;
                    }
            }
            break;
        }
    }
    for (int32_t i = 0; i < o.blocks; ++i) {
        // Blocks sit on playable cells; a few tries find one even on a ragged outline.
        for (int32_t t = 0; t < 16; ++t) {
            const int32_t x = m + rng.Below(w), y = m + rng.Below(h);
            if (b.At(x, y) == Kind::Normal) {
                b.At(x, y) = Kind::Block;
                break;
            }
        }
    }
    return b;
}

using Neighbours = std::vector<std::vector<int32_t>>;

// Turns neighbour positions into indices of Board::kinds. The column count must be that of the
// board with its margin, or the indices point at other cells. Cells without neighbours keep an
// empty list, so list i still belongs to cell i.
Neighbours NeighbourIndices(const Geometry& g, int32_t cols, int32_t rows) {
    Neighbours out;
    for (const auto& list : EdgeNeighbours(g, cols, rows)) {
        std::vector<int32_t>& n = out.emplace_back();
        for (const CellPos& p : list) n.push_back(p.y * cols + p.x);
    }
    return out;
}

// Flood fill from the first Normal cell: the cells are connected if it reaches as many as the
// caller counted. A board with no Normal cell is refused, which also spares Partition from drawing
// out of an empty list.
bool NormalsConnected(const Board& b, const Neighbours& nb, int32_t normals) {
    std::vector<char> seen(b.kinds.size(), 0);
    int32_t start = -1;
    for (size_t i = 0; i < b.kinds.size() && start < 0; ++i)
        if (b.kinds[i] == Kind::Normal) start = static_cast<int32_t>(i);
    if (start < 0) return false;
    std::deque<int32_t> queue{start};
    seen[start] = 1;
    int32_t reached = 0;
    while (!queue.empty()) {
        const int32_t c = queue.front();
        queue.pop_front();
        ++reached;
        for (int32_t n : nb[c])
            if (!seen[n] && b.kinds[n] == Kind::Normal) {
                // Marked when queued, not when taken out, so a cell with several reached
                // neighbours is queued and counted once.
                seen[n] = 1;
                queue.push_back(n);
            }
    }
    return reached == normals;
}

// Cuts the Normal cells into `pieces` connected regions of lo..hi cells by growing them from
// spread-out seeds, the region furthest below its own target size first. Empty on failure.
std::vector<int32_t> Partition(const Board& b, const Neighbours& nb, int32_t pieces, int32_t lo, int32_t hi, Rng& rng) {
    std::vector<int32_t> normals;
    for (size_t i = 0; i < b.kinds.size(); ++i)
        if (b.kinds[i] == Kind::Normal) normals.push_back(static_cast<int32_t>(i));
    const int32_t total = static_cast<int32_t>(normals.size());
    std::vector<int32_t> owner(b.kinds.size(), -1);

    // Seeds: each the farthest (by steps) of a few random cells from the seeds so far.
    std::vector<int32_t> dist(b.kinds.size(), std::numeric_limits<int32_t>::max());
    // Lowers dist to the steps from the nearest seed so far. The search goes on only through cells
    // the new seed is closer to, so earlier distances stay where they are shorter.
    auto spread = [&](int32_t from) {
        std::deque<int32_t> q{from};
        dist[from] = 0;
        while (!q.empty()) {
            const int32_t c = q.front();
            q.pop_front();
            for (int32_t n : nb[c])
                if (b.kinds[n] == Kind::Normal && dist[n] > dist[c] + 1) {
                    dist[n] = dist[c] + 1;
                    q.push_back(n);
                }
        }
    };
    std::vector<int32_t> size(pieces, 0), target(pieces, 0);
    std::vector<std::vector<int32_t>> frontier(pieces);
    for (int32_t p = 0; p < pieces; ++p) {
        int32_t best = -1;
        for (int32_t t = 0; t < 4; ++t) {
            const int32_t c = normals[rng.Below(total)];
            // Before the first seed all distances are equal, so the first draw wins; later the
            // farthest free cell of the four does.
            if (owner[c] < 0 && (best < 0 || dist[c] > dist[best])) best = c;
        }
        // All four draws hit cells that are already seeds. Giving up is cheap, as the caller goes
        // on to another attempt.
        if (best < 0) return {};
        owner[best] = p;
        size[p] = 1;
        spread(best);
        // Not filtered here: blank, block and owned cells are removed when the frontier is next
        // looked at.
        for (int32_t n : nb[best]) frontier[p].push_back(n);
    }
    // Targets between lo and hi that add up to about the number of cells.
    double sum = 0;
    std::vector<double> want(pieces);
    // Weights from 0.6 up to 1.6, so pieces differ in size but none is meant to dwarf the rest.
    for (double& w : want) sum += (w = 0.6 + rng.Unit());
    // Rounded shares of the cells: 20 cells with weights 1.0, 1.5 and 0.7 and sizes 4 to 10 give
    // 6, 9 and 4. These make 19, not 20, so a target only steers the order of growth; the hard
    // limits are hi in the loop and lo at the end.
    for (int32_t p = 0; p < pieces; ++p)
        target[p] = std::clamp(static_cast<int32_t>(want[p] / sum * total + 0.5), lo, hi);

    int32_t assigned = pieces;
    while (assigned < total) {
        int32_t pick = -1;
        double pickRatio = 0;
        for (int32_t p = 0; p < pieces; ++p) {
            if (size[p] >= hi) continue;
            auto& f = frontier[p];
            // Other regions may have taken cells since this list was filled, so it is cleaned
            // before each use. A region left with nothing is boxed in and sits this round out.
            f.erase(std::remove_if(f.begin(), f.end(), [&](int32_t c) { return owner[c] >= 0 || b.kinds[c] != Kind::Normal; }),
                    f.end());
            if (f.empty()) continue;
            // Fill relative to target, with a little noise to vary close calls: 4 of 10 grows
            // before 3 of 6, since 0.4 plus at most 0.05 stays below 0.5.
            const double ratio = double(size[p]) / target[p] + rng.Unit() * 0.05;
            if (pick < 0 || ratio < pickRatio) pick = p, pickRatio = ratio;
        }
        if (pick < 0) return {};  // cells left that no region can take
        auto& f = frontier[pick];
        // A cell is listed once for every time it was reached from this region, so one that
        // touches the region on several sides is likelier to be drawn. Whatever is drawn borders
        // the region, which keeps the region connected.
        const int32_t c = f[rng.Below(static_cast<int32_t>(f.size()))];
        owner[c] = pick;
        ++size[pick];
        ++assigned;
        for (int32_t n : nb[c])
            if (owner[n] < 0 && b.kinds[n] == Kind::Normal) f.push_back(n);
    }
    // A region can be boxed in before it reaches the lower limit, which shows only once all cells
    // are given out.
    for (int32_t s : size)
        if (s < lo) return {};
    return owner;
}

struct Candidate {
    Board board;
    // The piece number for each cell of the board, or -1 where the cell is not Normal.
    std::vector<int32_t> owner;
    int32_t pieces = 0;
    int64_t solutions = 0;
    int64_t nodes = 0;
    int64_t difficulty = 0;
};

// The level text: pieces keyed 2, 3, ... in reading order, so the keys match the indices.
std::string LevelText(const Candidate& c, const GenGeometry& shape, const std::string& stamp) {
    // Maps a piece's growth number to its key in the text. Owners 2, 0, 2, 1 in reading order
    // become keys 2, 3, 2, 4, so the same cut grown in another order gives the same text and is
    // recognised as a duplicate.
    std::vector<int32_t> key(static_cast<size_t>(c.pieces), -1);
    int32_t next = 2;
    std::string text = stamp + "," + std::to_string(static_cast<int32_t>(shape.type)) + "," +
                       (shape.horizontal ? "True" : "False") + "," + std::to_string(c.board.rows) + "," +
                       std::to_string(c.board.cols);
    for (size_t i = 0; i < c.board.kinds.size(); ++i) {
        int32_t v = 0;
        switch (c.board.kinds[i]) {
            case Kind::Blank: v = 0; break;
            case Kind::Block: v = 1; break;
            case Kind::Normal: {
                int32_t& k = key[static_cast<size_t>(c.owner[i])];
                // Needs an owner for every Normal cell, which a non-empty result of Partition
                // guarantees.
                if (k < 0) k = next++;
                v = k;
                break;
            }
        }
        text += "," + std::to_string(v);
    }
    return text;
}

// `count` of the levels (sorted easy to hard), from the easiest to the hardest, chosen so that
// the pack climbs as evenly as it can: the steps' ratios as close as they come to one ratio,
// a step that does not rise or that jumps by more than half again costing extra. Chosen by
// dynamic programming over the sorted levels, so the pick is the same on every machine.
std::vector<Candidate> AlongCurve(std::vector<Candidate> sorted, int32_t count) {
    const auto n = static_cast<int32_t>(sorted.size());
    if (n <= count || count < 2) return sorted;
    auto value = [&](int32_t i) { return std::log(double(std::max<int64_t>(1, sorted[static_cast<size_t>(i)].difficulty))); };
    const double ideal = (value(n - 1) - value(0)) / double(count - 1);
    auto cost = [&](int32_t i, int32_t j) {
        const double r = value(j) - value(i);
        double c = (r - ideal) * (r - ideal);
        if (r <= 0) c += 0.01 + ideal * ideal;     // standing still
        if (r > std::log(1.5)) c += 1.0;           // a jump a player feels
        return c;
    };
    constexpr double kNone = 1e300;
    std::vector<double> best(static_cast<size_t>(count) * n, kNone);
    std::vector<int32_t> from(static_cast<size_t>(count) * n, -1);
    best[0] = 0;
    for (int32_t k = 1; k < count; ++k)
        for (int32_t j = k; j < n - (count - 1 - k); ++j)
            for (int32_t i = k - 1; i < j; ++i) {
                const double prev = best[static_cast<size_t>(k - 1) * n + i];
                if (prev >= kNone) continue;
                const double c = prev + cost(i, j);
                if (c < best[static_cast<size_t>(k) * n + j]) {
                    best[static_cast<size_t>(k) * n + j] = c;
                    from[static_cast<size_t>(k) * n + j] = i;
                }
            }
    std::vector<int32_t> picks(static_cast<size_t>(count));
    int32_t at = n - 1;
    for (int32_t k = count - 1; k >= 0; --k) {
        picks[static_cast<size_t>(k)] = at;
        if (k > 0) at = from[static_cast<size_t>(k) * n + at];
    }
    std::vector<Candidate> out;
    out.reserve(picks.size());
    for (int32_t i : picks) out.push_back(std::move(sorted[static_cast<size_t>(i)]));
    return out;
}

void Check(bool ok, const std::string& what) {
    if (!ok) throw GeneratorError(what);
}

}  // namespace

std::vector<std::pair<std::string, GenGeometry>> GenGeometries() {
    std::vector<std::pair<std::string, GenGeometry>> out;
    for (const LevelTypeInfo& t : LevelTypes()) {
        // A layout without a name in one of its two forms is not offered in that form.
        if (t.plain.name) out.push_back({t.plain.name, {t.type, false}});
        if (t.horizontal.name) out.push_back({t.horizontal.name, {t.type, true}});
    }
    return out;
}

GenGeometry ParseGenGeometry(const std::string& name) {
    std::string known;
    for (const auto& [n, g] : GenGeometries()) {
        if (n == name) return g;
        // Collected on the way, so that a failed search can list every accepted name in its error.
        known += (known.empty() ? "" : ", ") + n;
    }
    throw GeneratorError("unknown geometry " + name + " (" + known + ")");
}

GenOutline ParseGenOutline(const std::string& name) {
    if (name == "rect") return GenOutline::Rect;
    if (name == "notched") return GenOutline::Notched;
    if (name == "holed") return GenOutline::Holed;
    if (name == "rounded") return GenOutline::Rounded;
    if (name == "mixed") return GenOutline::Mixed;
    throw GeneratorError("unknown outline " + name + " (rect, notched, holed, rounded, mixed)");
}

namespace {

// GenerateLevels a cut at a time: LevelSearch steps it for callers that spread the work over
// frames, GenerateLevels runs it through, so both make the same levels from the same options.
class PackRun {
public:
    explicit PackRun(const GeneratorOptions& o) : o_(o), rng_(o.seed) {
        Check(o.width >= 1 && o.width <= 64 && o.height >= 1 && o.height <= 64, "width and height must be 1 to 64");
        Check(o.margin >= 0 && o.margin <= 8, "margin must be 0 to 8");
        Check(o.minPieces >= 1 && o.minPieces <= o.maxPieces && o.maxPieces <= 200,
              "pieces must be A-B with 1 <= A <= B <= 200");
        Check((o.minSize == 0 && o.maxSize == 0) || (o.minSize >= 1 && o.minSize <= o.maxSize),
              "sizes must be A-B with 1 <= A <= B");
        Check(o.count >= 1 && o.count <= 10000, "count must be 1 to 10000");
        Check(o.blocks >= 0 && o.blocks < o.width * o.height, "blocks must leave playable cells");
        Check(o.given.empty() || (o.given.size() == static_cast<size_t>(o.width) * o.height && o.margin == 0),
              "a given outline must have one kind per cell and no margin");
        Check(o.attempts >= 1, "attempts must be at least 1");
        Check(o.pool >= 1 && o.pool <= 100, "pool must be 1 to 100");
        Check(o.solveNodes >= 1, "the solver's steps per cut must be at least 1");
        Check(o.width * o.height >= o.minPieces * std::max(1, o.minSize), "the board is too small for the pieces");
        geometry_ = GeometryFor(o.geometry.type, o.geometry.horizontal);
        nb_ = NeighbourIndices(*geometry_, o.width + 2 * o.margin, o.height + 2 * o.margin);
        Check(o.minDifficulty >= 0 && o.maxDifficulty >= 0 && (o.maxDifficulty == 0 || o.minDifficulty <= o.maxDifficulty),
              "difficulty must be A-B with 0 <= A <= B");
        solve_.limit = o.unique ? 2 : 1000;
        solve_.maxNodes = o.solveNodes;  // a cut that takes longer to check is not worth shipping
        solve_.distinct = true;
        start_ = std::chrono::steady_clock::now();
        made_ = o.count * o.pool;  // levels made; `count` of them are kept
        BeginLevel();
    }

    bool Done() const { return level_ >= made_; }

    // One cut of the level being made (or the end of its tries). Throws GeneratorError, saying
    // what was tried, when a level's tries run out with nothing kept.
    void Step() {
        if (Done()) return;
        if (o_.seconds > 0 && elapsed() > o_.seconds) {
            outOfTime_ = true;
            Fail();
        }
        ++attempt_;
        if (Try()) {
            ++level_;
            BeginLevel();
        } else if (outOfTime_ || attempt_ >= o_.attempts) {
            Fail();
        }
    }

    // The pack's levels, easiest first; once Done().
    std::vector<GeneratedLevel> Finish() {
        // Easy to hard: less search first, then fewer pieces, then more solutions.
        std::stable_sort(found_.begin(), found_.end(), [](const Candidate& a, const Candidate& b) {
            if (a.difficulty != b.difficulty) return a.difficulty < b.difficulty;
            if (a.pieces != b.pieces) return a.pieces < b.pieces;
            return a.solutions > b.solutions;
        });
        if (o_.pool > 1) found_ = AlongCurve(std::move(found_), o_.count);
        std::vector<GeneratedLevel> out;
        for (size_t i = 0; i < found_.size(); ++i) {
            const Candidate& c = found_[i];
            out.push_back({LevelText(c, o_.geometry, "g" + std::to_string(o_.seed) + "-" + std::to_string(i)), c.pieces,
                           c.solutions, c.nodes, c.difficulty});
        }
        return out;
    }

private:
    double elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

    void BeginLevel() {
        const int32_t span = o_.maxPieces - o_.minPieces + 1;
        pieces_ = o_.minPieces + std::min(span - 1, level_ * span / std::max(1, made_));
        attempt_ = tried_ = noCut_ = repeated_ = budget_ = several_ = band_ = rejected_ = 0;
        outOfTime_ = checking_ = false;
        lastRejection_.clear();
    }

    // One cut: true when it is kept.
    bool Try() {
        ++tried_;
        GenOutline outline = o_.outline;
        if (outline == GenOutline::Mixed) outline = static_cast<GenOutline>(rng_.Below(4));
        Candidate c;
        c.board = MakeOutline(o_, outline, rng_);
        const auto normals = static_cast<int32_t>(std::count(c.board.kinds.begin(), c.board.kinds.end(), Kind::Normal));
        int32_t lo = o_.minSize, hi = o_.maxSize;
        if (lo == 0) {
            const double avg = double(normals) / pieces_;
            lo = std::max(1, static_cast<int32_t>(avg * 0.6));
            hi = std::max(lo, static_cast<int32_t>(avg * 1.5 + 0.999));
        }
        if (normals < pieces_ * lo || normals > pieces_ * hi || !NormalsConnected(c.board, nb_, normals)) {
            ++noCut_;
            return false;
        }
        c.owner = Partition(c.board, nb_, pieces_, lo, hi, rng_);
        if (c.owner.empty()) {
            ++noCut_;
            return false;
        }
        c.pieces = pieces_;
        const std::string text = LevelText(c, o_.geometry, "check");
        if (seen_.count(text)) {
            ++repeated_;
            return false;
        }
        LevelData level(text, "generate", 0);
        if (o_.seconds > 0)
            solve_.deadline = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(o_.seconds));
        const SolveResult r = SolveLevel(level, solve_);
        if (r.timedOut) {
            outOfTime_ = checking_ = true;
            return false;
        }
        if (r.nodesExhausted) {
            ++budget_;
            return false;
        }
        if (o_.unique && r.solutions != 1) {
            ++several_;
            return false;
        }
        // A unique level's search was exhaustive, so it gives the difficulty.
        c.difficulty = r.Difficulty();
        if (c.difficulty < o_.minDifficulty || (o_.maxDifficulty > 0 && c.difficulty > o_.maxDifficulty)) {
            ++band_;
            return false;
        }
        if (o_.reject) {
            if (std::string why = o_.reject(level); !why.empty()) {
                ++rejected_;
                lastRejection_ = std::move(why);
                return false;
            }
        }
        c.solutions = r.solutions;
        c.nodes = r.nodes;
        seen_.insert(text);
        found_.push_back(std::move(c));
        return true;
    }

    [[noreturn]] void Fail() {
        const auto n = [](int32_t v) { return std::to_string(v); };
        std::string what = "no level " + n(level_ + 1) + " of " + n(made_) + " (" + n(pieces_) + " pieces on " +
                           n(o_.width) + " x " + n(o_.height) + ") in " + n(tried_) + " cuts" +
                           (outOfTime_ ? " within " + std::to_string(static_cast<int64_t>(o_.seconds)) + " s" : "") + ": ";
        std::string parts;
        auto part = [&](int32_t count, const char* why) {
            if (count > 0) parts += (parts.empty() ? "" : ", ") + n(count) + " " + why;
        };
        part(noCut_, "could not be cut into pieces of those sizes");
        part(repeated_, "repeated a level");
        const std::string steps = "needed more than " + std::to_string(o_.solveNodes) + " search steps to check";
        part(budget_, steps.c_str());
        part(several_, "had more than one solution");
        part(band_, "were outside the difficulty range");
        part(checking_ ? 1 : 0, "was still being checked when the time ran out");
        const std::string misfit = "did not fit the screen (the last: " + lastRejection_ + ")";
        part(rejected_, rejected_ ? misfit.c_str() : "");
        what += parts.empty() ? "none could be checked" : parts;
        // The advice follows what cost the most: cuts too slow to check, then what most cuts
        // came to.
        std::string advice;
        if (outOfTime_ && (budget_ > 0 || checking_)) advice = "fewer, larger pieces (quicker to check) or a smaller board";
        else if (noCut_ > tried_ / 2) advice = "other --sizes, or a piece count that suits the board";
        else if (band_ > tried_ / 2) advice = "a wider --difficulty range, or pieces that suit the range";
        else if (rejected_ > tried_ / 2) advice = "a smaller board or fewer pieces (what the screen shows whole)";
        else if (several_ > 0 && several_ >= budget_) advice = "fewer, larger pieces, blocks or a ragged outline (fewer answers)";
        else if (budget_ > 0) advice = "fewer, larger pieces (quicker to check) or a smaller board";
        else advice = "more --attempts or another seed";
        if (outOfTime_) advice += ", or more --seconds";
        throw GeneratorError(what + "; try " + advice);
    }

    GeneratorOptions o_;
    const Geometry* geometry_ = nullptr;
    Neighbours nb_;
    Rng rng_;
    SolveOptions solve_;
    std::vector<Candidate> found_;
    std::set<std::string> seen_;  // grids already in the pack
    std::chrono::steady_clock::time_point start_;
    int32_t made_ = 0, level_ = 0, pieces_ = 0, attempt_ = 0;
    // What became of the cuts tried for this level, for the message when none is kept.
    int32_t tried_ = 0, noCut_ = 0, repeated_ = 0, budget_ = 0, several_ = 0, band_ = 0, rejected_ = 0;
    bool outOfTime_ = false, checking_ = false;  // checking: the time ran out in a solve
    std::string lastRejection_;
};

}  // namespace

std::vector<GeneratedLevel> GenerateLevels(const GeneratorOptions& o) {
    PackRun run(o);
    while (!run.Done()) run.Step();
    return run.Finish();
}

struct LevelSearch::Run : PackRun {
    using PackRun::PackRun;
};

LevelSearch::LevelSearch(GeneratorOptions o) {
    o.count = 1;
    o.pool = 1;
    run_ = std::make_unique<Run>(o);
}

LevelSearch::~LevelSearch() = default;
LevelSearch::LevelSearch(LevelSearch&&) noexcept = default;
LevelSearch& LevelSearch::operator=(LevelSearch&&) noexcept = default;

bool LevelSearch::Step() {
    if (!run_) return false;
    try {
        run_->Step();
    } catch (const GeneratorError& e) {
        error_ = e.what();
        run_.reset();
        return false;
    }
    if (!run_->Done()) return true;
    found_ = run_->Finish().front();
    run_.reset();
    return false;
}

GeneratedLevel GenerateLevel(const LevelRequest& r) {
    GeneratorOptions o;
    o.geometry = r.geometry;
    o.width = r.width;
    o.height = r.height;
    // The piece count from the seed, so neighbouring seeds vary it.
    const int32_t span = std::max(1, r.maxPieces - r.minPieces + 1);
    o.minPieces = o.maxPieces = r.minPieces + static_cast<int32_t>(r.seed % static_cast<uint64_t>(span));
    if (r.maxPieces < r.minPieces) o.maxPieces = r.maxPieces;  // refused below with the reason
    o.count = 1;
    o.seed = r.seed;
    o.unique = true;
    o.minDifficulty = r.minDifficulty;
    o.maxDifficulty = r.maxDifficulty;
    o.outline = r.outline;
    o.blocks = r.blocks;
    o.attempts = r.attempts;
    o.seconds = r.seconds;
    o.solveNodes = r.solveNodes;
    o.reject = r.reject;
    return GenerateLevels(o).front();
}
