/*
 * Keeps a board as two arrays, a kind and a piece number for each cell, and renumbers the pieces
 * with a flood fill after edits that can split them. Level text and JSON become a board only once
 * type, sides and cells have been checked, and the same fill then tidies their numbers. The answer
 * check writes the board as level text, lets the solver search it and compares the result with the
 * painted pieces. The cut runs the other way: it first rules out requests that cannot work, then
 * asks the generator for level text, which TakePieces can lay over the outline.
 */
#include "maker/Draft.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

#include "rules/Geometry.h"
#include "rules/Placement.h"
#include "rules/Solver.h"

namespace maker {

namespace {

using Kind = LevelData::CellType;

// Neighbour lists per geometry and size; the editor offers few sizes, so they are kept.
const std::vector<std::vector<CellPos>>& NeighbourTable(const GenGeometry& g, int32_t w, int32_t h) {
    // A std::map does not move its entries, so references handed out stay valid while other sizes
    // are added.
    static std::map<std::tuple<int32_t, bool, int32_t, int32_t>, std::vector<std::vector<CellPos>>> cache;
    const auto key = std::make_tuple(static_cast<int32_t>(g.type), g.horizontal, w, h);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const ::Geometry* geometry = GeometryFor(g.type, g.horizontal);
        // Without tables for the geometry the entry holds one empty list per cell, so indexing it
        // by cell still works.
        it = cache.emplace(key, geometry ? EdgeNeighbours(*geometry, w, h) : std::vector<std::vector<CellPos>>(
                                                                                  static_cast<size_t>(w) * h))
                 .first;
    }
    return it->second;
}

// Gives 20 columns for Isosceles and 10 otherwise; the height limit is kMaxSide for both.
int32_t MaxWidth(const GenGeometry& g) {
    // An isosceles square is two columns of the level text.
    return g.type == LevelData::LevelType::Isosceles ? 2 * kMaxSide : kMaxSide;
}

}  // namespace

const std::vector<std::pair<std::string, GenGeometry>>& Layouts() {
    static const auto all = GenGeometries();
    return all;
}

// Compares whole geometries; one that is not among the layouts gives an empty name.
std::string LayoutName(const GenGeometry& g) {
    for (const auto& [name, geometry] : Layouts())
        if (geometry == g) return name;
    return {};
}

// Sides are clamped, not refused: 12 x 1 becomes 10 x 2, or 12 x 2 on Isosceles. FromLevelText and
// FromJson must refuse such boards, so they check the size before they construct.
Draft::Draft(GenGeometry geometry, int32_t width, int32_t height)
    : m_geometry(geometry),
      m_width(std::clamp(width, kMinSide, MaxWidth(geometry))),
      m_height(std::clamp(height, kMinSide, kMaxSide)) {
    if (!GeometryFor(m_geometry.type, m_geometry.horizontal)) m_geometry = {};
    m_kinds.assign(static_cast<size_t>(m_width) * m_height, Kind::Normal);
    m_piece.assign(m_kinds.size(), -1);
}

const std::vector<CellPos>& Draft::Neighbours(CellPos p) const {
    return NeighbourTable(m_geometry, m_width, m_height)[Index(p)];
}

bool Draft::Touch(CellPos a, CellPos b) const {
    // The bounds come first because Neighbours indexes its table without a check.
    if (!Contains(a) || !Contains(b)) return false;
    const auto& n = Neighbours(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}

int32_t Draft::NormalCells() const {
    return static_cast<int32_t>(std::count(m_kinds.begin(), m_kinds.end(), Kind::Normal));
}

int32_t Draft::UnpaintedCells() const {
    int32_t n = 0;
    // Each comparison adds 0 or 1. The kind is tested too, since Block and Blank cells also hold
    // -1.
    for (size_t i = 0; i < m_kinds.size(); ++i) n += m_kinds[i] == Kind::Normal && m_piece[i] < 0;
    return n;
}

// Starts a fill at each cell not yet numbered, in reading order, and spreads only over neighbours
// with the same old number. Old numbers thus only have to tell pieces apart, and gaps do no harm.
// Erase the middle of a three-cell row that was piece 0 and its ends become pieces 0 and 1. Equal
// paintings end up with equal numbers, which comparing drafts relies on.
void Draft::Renumber() {
    // New numbers go to a second array because they overlap the old ones, which the fill still
    // compares against.
    std::vector<int32_t> fresh(m_piece.size(), -1);
    int32_t next = 0;
    for (int32_t y = 0; y < m_height; ++y)
        for (int32_t x = 0; x < m_width; ++x) {
            const size_t start = Index({x, y});
            if (m_piece[start] < 0 || fresh[start] >= 0) continue;
            // A piece that fell apart becomes one piece per connected part.
            const int32_t old = m_piece[start];
            std::deque<CellPos> queue{{x, y}};
            fresh[start] = next;
            while (!queue.empty()) {
                const CellPos c = queue.front();
                queue.pop_front();
                for (const CellPos& n : Neighbours(c)) {
                    const size_t i = Index(n);
                    if (m_piece[i] == old && fresh[i] < 0) {
                        fresh[i] = next;
                        queue.push_back(n);
                    }
                }
            }
            ++next;
        }
    m_piece = std::move(fresh);
    m_pieces = next;
}

bool Draft::SetKind(CellPos p, Kind kind) {
    if (!Contains(p) || KindAt(p) == kind) return false;
    m_kinds[Index(p)] = kind;
    // A cell that stops being Normal must not keep a piece number, and one that becomes Normal
    // starts unpainted.
    m_piece[Index(p)] = -1;
    Renumber();
    return true;
}

// Takes the stroke in order and does not return to a skipped cell. On a bare row of square tiles,
// the stroke 0, 2, 1 paints 0 and 1 but not 2, which touched nothing when its turn came.
bool Draft::Paint(const std::vector<CellPos>& stroke) {
    const Draft before = *this;
    int32_t piece = -1;
    for (const CellPos& c : stroke) {
        if (!Contains(c) || KindAt(c) != Kind::Normal) continue;
        if (piece < 0) {
            // Numbers in use run from 0 to m_pieces - 1, so m_pieces is free for a new piece;
            // Renumber sets the final count.
            piece = PieceAt(c) >= 0 ? PieceAt(c) : m_pieces++;
            m_piece[Index(c)] = piece;
            continue;
        }
        if (PieceAt(c) == piece) continue;
        const auto& n = Neighbours(c);
        if (std::any_of(n.begin(), n.end(), [&](const CellPos& m) { return PieceAt(m) == piece; }))
            m_piece[Index(c)] = piece;
    }
    Renumber();
    // Compared after Renumber, so a stroke that stays inside its own piece reads as no change.
    return !(*this == before);
}

bool Draft::Erase(const std::vector<CellPos>& cells) {
    bool changed = false;
    for (const CellPos& c : cells)
        if (Contains(c) && PieceAt(c) >= 0) {
            m_piece[Index(c)] = -1;
            changed = true;
        }
    if (changed) Renumber();
    return changed;
}

Draft Draft::Resized(int32_t width, int32_t height) const {
    Draft d(m_geometry, width, height);
    // The bounds use d's clamped sides, not the ones asked for, so the copy stays inside both
    // boards.
    for (int32_t y = 0; y < std::min(m_height, d.m_height); ++y)
        for (int32_t x = 0; x < std::min(m_width, d.m_width); ++x) {
            d.m_kinds[d.Index({x, y})] = KindAt({x, y});
            d.m_piece[d.Index({x, y})] = PieceAt({x, y});
        }
    // The new edge can split a piece or remove it whole, which leaves the copied numbers with
    // gaps.
    d.Renumber();
    return d;
}

bool Draft::ClearPieces() {
    if (m_pieces == 0) return false;
    std::fill(m_piece.begin(), m_piece.end(), -1);
    m_pieces = 0;
    return true;
}

// The outline is compared cell by cell before the first write, so a mismatch leaves the painted
// pieces as they were. An exception while the text is read also gives false.
bool Draft::TakePieces(const std::string& levelText) {
    try {
        LevelData level(levelText, "make", 0);
        if (level.XCells() != m_width || level.YCells() != m_height || level.Type() != m_geometry.type) return false;
        for (int32_t y = 0; y < m_height; ++y)
            for (int32_t x = 0; x < m_width; ++x)
                if (level.GridCellTypes()[y][x] != KindAt({x, y})) return false;
        std::fill(m_piece.begin(), m_piece.end(), -1);
        for (const LevelData::Shape& s : level.Shapes())
            for (const CellPos& c : s.cellPositions) m_piece[Index(c)] = s.index;
        Renumber();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> Draft::LevelText() const {
    // With each Normal cell painted, piece + 2 is at least 2 below. An unpainted cell would come
    // out as 1 and read as a Block.
    if (NormalCells() == 0 || UnpaintedCells() > 0) return std::nullopt;
    // The height goes before the width. Cells follow in reading order: Blank, Block, piece 0,
    // piece 1 are written 0,1,2,3.
    std::string text = "made," + std::to_string(static_cast<int32_t>(m_geometry.type)) + "," +
                       (m_geometry.horizontal ? "True" : "False") + "," + std::to_string(m_height) + "," +
                       std::to_string(m_width);
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        const int32_t v = m_kinds[i] == Kind::Blank ? 0 : m_kinds[i] == Kind::Block ? 1 : m_piece[i] + 2;
        text += "," + std::to_string(v);
    }
    return text;
}

std::optional<Draft> Draft::FromLevelText(const std::string& text, std::string& why) {
    try {
        if (std::string fault = LevelTextFault(text); !fault.empty()) {
            why = fault;
            return std::nullopt;
        }
        LevelData level(text, "make", 0);
        const GenGeometry g{level.Type(), !level.IsVertHexagons()};
        if (!GeometryFor(g.type, g.horizontal)) {
            why = "a level type without geometry";
            return std::nullopt;
        }
        // Must come before the Draft is built: its constructor would clamp a board that is too
        // large, and the shape cells beyond the edge would then index past the row or the array.
        if (level.XCells() < kMinSide || level.XCells() > MaxWidth(g) || level.YCells() < kMinSide ||
            level.YCells() > kMaxSide) {
            why = "a board of " + std::to_string(level.XCells()) + " x " + std::to_string(level.YCells()) +
                  " cells, outside what the editor makes";
            return std::nullopt;
        }
        Draft d(g, level.XCells(), level.YCells());
        for (int32_t y = 0; y < d.m_height; ++y)
            for (int32_t x = 0; x < d.m_width; ++x) d.m_kinds[d.Index({x, y})] = level.GridCellTypes()[y][x];
        for (const LevelData::Shape& s : level.Shapes())
            for (const CellPos& c : s.cellPositions) d.m_piece[d.Index(c)] = s.index;
        d.Renumber();
        return d;
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
}

platform::Json Draft::ToJson() const {
    platform::Json cells = platform::Json::array();
    // An unpainted Normal cell holds -1 and so becomes 2, while piece 0 becomes 3.
    for (size_t i = 0; i < m_kinds.size(); ++i)
        cells.push_back(m_kinds[i] == Kind::Blank ? 0 : m_kinds[i] == Kind::Block ? 1 : 3 + m_piece[i]);
    platform::Json j = platform::Json::object();
    j["type"] = static_cast<int32_t>(m_geometry.type);
    j["horizontal"] = m_geometry.horizontal;
    j["width"] = m_width;
    j["height"] = m_height;
    j["cells"] = std::move(cells);
    return j;
}

std::optional<Draft> Draft::FromJson(const platform::Json& j, std::string& why) {
    if (!j.is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    const auto type = platform::json::ToInt(platform::json::Get(j, "type"));
    const auto horizontal = platform::json::ToBool(platform::json::Get(j, "horizontal"));
    const auto width = platform::json::ToInt(platform::json::Get(j, "width"));
    const auto height = platform::json::ToInt(platform::json::Get(j, "height"));
    const platform::Json& cells = platform::json::Get(j, "cells");
    if (!type || !horizontal || !width || !height || !cells.is_array()) {
        why = "type, horizontal, width, height or cells missing";
        return std::nullopt;
    }
    const GenGeometry g{static_cast<LevelData::LevelType>(*type), *horizontal};
    // The range is tested on the number itself, before GeometryFor is asked about the cast value.
    if (*type < 0 || *type > 4 || !GeometryFor(g.type, g.horizontal)) {
        why = "type " + std::to_string(*type) + " has no geometry";
        return std::nullopt;
    }
    // The sides are bounded before they are multiplied, so the product is small and positive when
    // it is compared with the cell count.
    if (*width < kMinSide || *width > MaxWidth(g) || *height < kMinSide || *height > kMaxSide ||
        cells.size() != static_cast<size_t>(*width) * static_cast<size_t>(*height)) {
        why = "a board size outside the editor's, or a cell count that does not match it";
        return std::nullopt;
    }
    Draft d(g, *width, *height);
    const int32_t maxPiece = static_cast<int32_t>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto v = platform::json::ToInt(cells[i]);
        // A board needs at most one piece per cell, so 4 cells allow the values 0 to 6.
        if (!v || *v < 0 || *v >= 3 + maxPiece) {
            why = "cell " + std::to_string(i) + " is not 0, 1, 2 or a piece";
            return std::nullopt;
        }
        d.m_kinds[i] = *v == 0 ? Kind::Blank : *v == 1 ? Kind::Block : Kind::Normal;
        d.m_piece[i] = *v >= 3 ? *v - 3 : -1;
    }
    d.Renumber();
    return d;
}

// A new edit makes the undone steps stale, so redo is emptied. The 201st step pushes out the
// oldest.
void History::Record(const Draft& before) {
    m_undo.push_back(before);
    if (m_undo.size() > kMaxSteps) m_undo.erase(m_undo.begin());
    m_redo.clear();
}

// Moves one step from one stack to the other, as Redo does in reverse, so the two together stay
// within kMaxSteps without a check here.
std::optional<Draft> History::Undo(const Draft& now) {
    if (m_undo.empty()) return std::nullopt;
    Draft d = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(now);
    return d;
}

std::optional<Draft> History::Redo(const Draft& now) {
    if (m_redo.empty()) return std::nullopt;
    Draft d = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(now);
    return d;
}

void History::Clear() {
    m_undo.clear();
    m_redo.clear();
}

Answer CheckAnswer(const Draft& draft, int64_t maxSteps) {
    Answer a;
    if (draft.NormalCells() == 0) return a;
    const std::optional<std::string> text = draft.LevelText();
    if (!text) {
        a.verdict = Answer::Verdict::Unpainted;
        return a;
    }
    try {
        LevelData level(*text, "make", 0);
        SolveOptions o;
        o.limit = kAnswerLimit;
        o.maxNodes = maxSteps;
        o.distinct = true;
        std::vector<SolvedPiece> secondFound;
        const SolveResult r = SolveLevel(level, o, secondFound);
        a.count = r.solutions;
        a.countAtLeast = !r.Exhaustive();
        // Two answers prove Many even if the budget ran out. One answer with the budget spent is
        // TooHard and not One, because a second may not have been reached yet.
        if (r.solutions >= 2) a.verdict = Answer::Verdict::Many;
        else if (r.nodesExhausted) a.verdict = Answer::Verdict::TooHard;
        else a.verdict = r.solutions == 1 ? Answer::Verdict::One : Answer::Verdict::None;
        if (a.verdict != Answer::Verdict::Many || !r.solution || secondFound.empty()) return a;

        // Which kind of piece covers each cell: identical pieces trading places is no new answer.
        const ::Geometry& geometry = *GeometryFor(level);
        const std::vector<int32_t> kind = IdenticalPieces(level);
        const int32_t w = draft.Width(), h = draft.Height();
        // Turns the solver's placements into a piece number per cell, the same form as the painted
        // board; cells that no placed piece covers stay -1.
        auto cover = [&](const std::vector<SolvedPiece>& s) {
            std::vector<int32_t> piece(static_cast<size_t>(w) * h, -1);
            for (const SolvedPiece& p : s) {
                const LevelData::Shape& shape = level.Shapes()[static_cast<size_t>(p.index)];
                if (auto cells = placement::ShapeGridCells(level, geometry, shape, shape.Anchor(), p.anchor))
                    for (const CellPos& c : *cells)
                        if (draft.Contains(c)) piece[static_cast<size_t>(c.y) * w + c.x] = p.index;
            }
            return piece;
        };
        // Keeps -1 as it is, so holes match holes. If pieces 0 and 2 are identical, a cell painted
        // 0 and covered by 2 counts as equal.
        auto kindAt = [&](int32_t piece) { return piece < 0 ? -1 : kind[static_cast<size_t>(piece)]; };
        std::vector<int32_t> painted(static_cast<size_t>(w) * h, -1);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) painted[static_cast<size_t>(y) * w + x] = draft.PieceAt({x, y});
        auto differs = [&](const std::vector<int32_t>& other) {
            for (size_t i = 0; i < other.size(); ++i)
                if (kindAt(painted[i]) != kindAt(other[i])) return true;
            return false;
        };
        // The painted answer is one of the two the search kept, or neither: show one that is not it.
        std::vector<int32_t> second = cover(*r.solution);
        // When the first answer matches the painting in kinds, the other one is taken.
        if (!differs(second)) second = cover(secondFound);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (kindAt(painted[i]) != kindAt(second[i])) a.differ.emplace_back(x, y);
            }
        // Moved out only now, as the loop above still reads it.
        a.secondPiece = std::move(second);
    } catch (const std::exception&) {
        a.verdict = Answer::Verdict::TooHard;
    }
    return a;
}

// Tests that need no search come first and set hopeless, which tells the caller to stop trying
// seeds.
CutResult CutSlice(const Draft& draft, const CutRequest& request) {
    CutResult out;
    const int32_t normals = draft.NormalCells();
    auto hopeless = [&](std::string why) {
        out.why = std::move(why);
        out.hopeless = true;
        return out;
    };
    if (request.minPieces < 1 || request.maxPieces < request.minPieces) return hopeless("the piece count must be A-B, 1 <= A <= B");
    // A minSize of 0 counts as one cell per piece, so a board without Normal cells is refused here
    // too. Four pieces of at least 3 cells need 12.
    if (normals < request.minPieces * std::max(1, request.minSize))
        return hopeless("the board has fewer cells than the pieces need");
    // A maxSize of 0 skips this test. With at most 4 pieces of 6 cells, 24 can be covered and a
    // board of 25 is refused.
    if (request.maxSize > 0 && normals > request.maxPieces * request.maxSize)
        return hopeless("the board has more cells than the pieces can cover");
    // The pieces are connected, so they can only cover Normal cells that are.
    int32_t reached = 0;
    {
        std::vector<char> seen(static_cast<size_t>(draft.Width()) * draft.Height(), 0);
        std::deque<CellPos> queue;
        for (int32_t y = 0; y < draft.Height() && queue.empty(); ++y)
            for (int32_t x = 0; x < draft.Width() && queue.empty(); ++x)
                if (draft.KindAt({x, y}) == Kind::Normal) queue.emplace_back(x, y);
        // The start is marked at once; otherwise a neighbour would queue it again and reached
        // would count it twice.
        if (!queue.empty()) seen[static_cast<size_t>(queue.front().y) * draft.Width() + queue.front().x] = 1;
        const ::Geometry* geometry = GeometryFor(draft.Geometry().type, draft.Geometry().horizontal);
        const auto nb = EdgeNeighbours(*geometry, draft.Width(), draft.Height());
        while (!queue.empty()) {
            const CellPos c = queue.front();
            queue.pop_front();
            ++reached;
            for (const CellPos& n : nb[static_cast<size_t>(c.y) * draft.Width() + c.x]) {
                char& s = seen[static_cast<size_t>(n.y) * draft.Width() + n.x];
                if (!s && draft.KindAt(n) == Kind::Normal) {
                    s = 1;
                    queue.push_back(n);
                }
            }
        }
    }
    if (reached != normals) return hopeless("the board's cells are not all connected");

    GeneratorOptions o;
    o.geometry = draft.Geometry();
    o.width = draft.Width();
    o.height = draft.Height();
    for (int32_t y = 0; y < draft.Height(); ++y)
        for (int32_t x = 0; x < draft.Width(); ++x) o.given.push_back(draft.KindAt({x, y}));
    // The piece count from the seed, so the slices of one cut try every count asked for.
    const int32_t span = request.maxPieces - request.minPieces + 1;
    // For 4 to 6 pieces the span is 3, so seeds 6, 7 and 8 ask for 4, 5 and 6 pieces.
    o.minPieces = o.maxPieces = request.minPieces + static_cast<int32_t>(request.seed % static_cast<uint64_t>(span));
    o.minSize = request.minSize;
    o.maxSize = request.maxSize;
    o.count = 1;
    o.seed = request.seed;
    o.unique = true;
    o.attempts = std::max(1, request.attempts);
    o.solveNodes = std::max<int64_t>(1, request.solveSteps);
    try {
        out.levelText = GenerateLevels(o).front().text;
    } catch (const GeneratorError& e) {
        // Leaves hopeless false, so the caller may go on with the next seed; other exceptions end
        // the search below.
        out.why = e.what();
    } catch (const std::exception& e) {
        return hopeless(e.what());
    }
    return out;
}

}  // namespace maker
