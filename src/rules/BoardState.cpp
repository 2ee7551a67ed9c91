/*
 * Keeps a board's placements, hints and held pieces in step with m_cover, the map from each cell
 * to the piece on it. Until Bind supplies a level, Apply hands moves to Record, which touches
 * placements and hints only. After that Apply checks a move, updates the sets and the map together
 * and logs it, and Bind sends the recorded placements and hints down that same path. The queries
 * read the map and work out a piece's cells from its anchor.
 */
#include "rules/BoardState.h"

#include <algorithm>
#include <cassert>

#include "rules/Placement.h"

namespace {
std::string PieceName(int32_t k) { return "piece " + std::to_string(k); }
}  // namespace

// Only the addresses of level and geometry are kept, so both must outlive the state or its next
// Bind.
std::vector<BoardState::Refusal> BoardState::Bind(const LevelData& level, const Geometry& geometry) {
    // Taken out first because Clear empties both members. Held pieces are not carried over: one
    // that was lifted lies on the board again if its recorded place still holds.
    const std::map<int32_t, CellPos> placements = std::move(m_placements);
    const std::set<int32_t> hints = std::move(m_hints);
    m_level = &level;
    m_geometry = &geometry;
    m_cols = std::max(level.XCells(), 0);
    m_rows = std::max(level.YCells(), 0);
    // Clear sizes m_cover from m_cols and m_rows, so both are set before it: a 5 by 4 board gets
    // 20 entries of -1.
    Clear();
    std::vector<Refusal> refused;
    auto replay = [&](const Move& m) {
        if (MoveResult r = Apply(m); !r) refused.push_back({m, r.reason});
    };
    // Where two recorded pieces overlap, the lower index wins: if 2 and 5 claim one cell, 2 lands
    // and 5 is refused.
    for (const auto& [k, cell] : placements) replay(Move::Drop(k, cell));
    for (int32_t h : hints) replay(Move::Hint(h));
    return refused;
}

void BoardState::Clear() {
    m_placements.clear();
    m_hints.clear();
    m_held.clear();
    m_moves.clear();
    m_cover.assign(static_cast<size_t>(m_cols) * static_cast<size_t>(m_rows), -1);
}

// Null while unbound, for an index out of range and for a shape without cells, so callers that get
// a shape may use m_level and m_geometry.
const LevelData::Shape* BoardState::ShapeOf(int32_t piece) const {
    if (!m_level || piece < 0) return nullptr;
    const auto& shapes = m_level->Shapes();
    if (static_cast<size_t>(piece) >= shapes.size() || shapes[static_cast<size_t>(piece)].cellPositions.empty()) return nullptr;
    return &shapes[static_cast<size_t>(piece)];
}

std::optional<std::vector<CellPos>> BoardState::CellsOf(int32_t piece, CellPos anchorCell) const {
    const LevelData::Shape* shape = ShapeOf(piece);
    if (!shape) return std::nullopt;
    return placement::ShapeGridCells(*m_level, *m_geometry, *shape, shape->Anchor(), anchorCell);
}

// The checks run in this order because the loop indexes the grid and m_cover without bounds tests,
// relying on CellsOf having refused places off the board.
std::string BoardState::WhyNot(int32_t piece, CellPos anchorCell) const {
    const LevelData::Shape* shape = ShapeOf(piece);
    if (!shape) return "the level has no " + PieceName(piece);
    if (!placement::AnchorMayLandOn(*m_geometry, *shape, anchorCell))
        return "its anchor cannot lie on " + anchorCell.ToString() + ", a cell of another orientation";
    auto cells = CellsOf(piece, anchorCell);
    if (!cells) return "with its anchor on " + anchorCell.ToString() + " it does not lie on the board's cells";
    for (const CellPos& c : *cells) {
        if (m_level->GridCellTypes()[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] != LevelData::CellType::Normal)
            return "cell " + c.ToString() + " under it is no free cell of the board";
        const int32_t by = m_cover[IndexOf(c)];
        // A piece's own cells do not block it, so it can shift by one cell without being lifted
        // first.
        if (by >= 0 && by != piece) return "cell " + c.ToString() + " under it is taken by " + PieceName(by);
    }
    return "";
}

MoveResult BoardState::Record(const Move& m) {
    // Unbound: the save's own record, checked when the level binds it.
    if (m.piece < 0) return MoveResult::Refused("there is no " + PieceName(m.piece));
    switch (m.kind) {
        case Move::Kind::Drop: m_placements[m.piece] = m.cell; break;
        case Move::Kind::Return: m_placements.erase(m.piece); break;
        case Move::Kind::Hint: m_hints.insert(m.piece); break;
        case Move::Kind::Unhint: m_hints.erase(m.piece); break;
        case Move::Kind::Lift: return MoveResult::Refused("the board has no level to lift a piece from");
    }
    return MoveResult::Done();
}

// Scans the whole map, so it needs no anchor and does nothing for a piece that covers no cell. The
// placement is left to the caller.
void BoardState::Uncover(int32_t piece) { std::replace(m_cover.begin(), m_cover.end(), piece, -1); }

MoveResult BoardState::Apply(const Move& m) {
    if (!m_level) return Record(m);
    if (!ShapeOf(m.piece)) return MoveResult::Refused("the level has no " + PieceName(m.piece));
    switch (m.kind) {
        case Move::Kind::Lift:
            if (!m_placements.count(m.piece)) return MoveResult::Refused(PieceName(m.piece) + " is not on the board");
            if (IsHeld(m.piece)) return MoveResult::Refused(PieceName(m.piece) + " is held already");
            Uncover(m.piece);
            m_held.insert(m.piece);
            break;
        case Move::Kind::Drop: {
            // Checked before anything changes, so a refusal leaves the state intact. An empty
            // answer also means CellsOf has a value for the same arguments, which the loop below
            // dereferences.
            if (std::string why = WhyNot(m.piece, m.cell); !why.empty()) return MoveResult::Refused(why);
            const auto cells = CellsOf(m.piece, m.cell);
            // Must come before the new cells are marked. A piece moving from [0,0],[1,0] to
            // [1,0],[2,0] gives up both old cells, then takes its two new ones; the other way
            // round it would end up covering none.
            Uncover(m.piece);
            for (const CellPos& c : *cells) m_cover[IndexOf(c)] = m.piece;
            m_placements[m.piece] = m.cell;
            m_held.erase(m.piece);
            break;
        }
        case Move::Kind::Return:
            Uncover(m.piece);
            m_placements.erase(m.piece);
            m_held.erase(m.piece);
            break;
        case Move::Kind::Hint: m_hints.insert(m.piece); break;
        case Move::Kind::Unhint: m_hints.erase(m.piece); break;
    }
    // Reached by accepted moves only, including those that change nothing, such as a repeated
    // Hint.
    m_moves.push_back(m);
    assert(CheckInvariants().empty());
    return MoveResult::Done();
}

std::optional<CellPos> BoardState::PlacementOf(int32_t piece) const {
    auto it = m_placements.find(piece);
    if (it == m_placements.end()) return std::nullopt;
    return it->second;
}

// Empty also for an unbound state or a cell off the board, so IsFree answers true there.
std::optional<BoardState::Occupant> BoardState::OccupantAt(CellPos cell) const {
    if (!m_level || !OnBoard(cell)) return std::nullopt;
    const int32_t piece = m_cover[IndexOf(cell)];
    if (piece < 0) return std::nullopt;
    auto at = m_placements.find(piece);
    if (at == m_placements.end()) return std::nullopt;
    // The piece cell whose board cell this is.
    if (auto cells = CellsOf(piece, at->second))
        for (size_t i = 0; i < cells->size(); ++i)
            if ((*cells)[i] == cell) return Occupant{piece, ShapeOf(piece)->cellPositions[i]};
    return std::nullopt;
}

bool BoardState::Fits(int32_t piece, CellPos anchorCell) const {
    const LevelData::Shape* shape = ShapeOf(piece);
    if (!shape) return false;
    return placement::CanPlaceShapeAt(*m_level, *m_geometry, *shape, anchorCell, [&](CellPos c) {
        // Reads the map unchecked, so it must be handed board cells only.
        const int32_t by = m_cover[IndexOf(c)];
        return by < 0 || by == piece;
    });
}

// Comparing counts is enough because Apply lets in only indices of the level's shapes, each once.
// A held piece still counts, as its placement stays.
bool BoardState::IsComplete() const { return m_level && m_placements.size() >= m_level->Shapes().size(); }

std::string BoardState::CheckInvariants() const {
    if (!m_level) return "";
    for (int32_t k : m_held)
        if (!m_placements.count(k)) return PieceName(k) + " is held but has no placement";
    for (int32_t h : m_hints)
        if (!ShapeOf(h)) return "a hint names no piece of the level: " + std::to_string(h);
    // SIZE_MAX marks a cell no placement claims; no piece index equals it.
    std::vector<size_t> expected(m_cover.size(), SIZE_MAX);
    for (const auto& [k, anchor] : m_placements) {
        if (!ShapeOf(k)) return "a placement names no piece of the level: " + std::to_string(k);
        if (IsHeld(k)) continue;
        auto cells = CellsOf(k, anchor);
        if (!cells) return PieceName(k) + " lies off the board at " + anchor.ToString();
        for (const CellPos& c : *cells) {
            if (m_cover[IndexOf(c)] != k) return PieceName(k) + " does not cover " + c.ToString();
            expected[IndexOf(c)] = static_cast<size_t>(k);
        }
    }
    // The loop above finds cells a piece should cover but does not; this one finds leftovers, such
    // as a cell still naming a held piece. With 4 columns, entry 6 is reported as [2,1].
    for (size_t i = 0; i < m_cover.size(); ++i)
        if (m_cover[i] >= 0 && expected[i] != static_cast<size_t>(m_cover[i]))
            return "cell " + CellPos(static_cast<int32_t>(i % static_cast<size_t>(m_cols)), static_cast<int32_t>(i / static_cast<size_t>(m_cols))).ToString() +
                   " names " + PieceName(m_cover[i]) + ", which does not lie there";
    return "";
}
