/*
 * Finds the board cell a piece lands on for a given point, trying cells within a radius from the
 * nearest outwards until the piece fits. Set must come first: it stores the cells with their
 * points and sorts them into buckets. LandingCell searches those buckets and asks FitsAt, which
 * remembers the board's answers for one piece, while Nearest and Candidates scan the cells
 * directly. ForPiece makes the filter these searches take.
 */
#include "rules/Landing.h"

#include <algorithm>
#include <cmath>

namespace landing {

float Radius(Vec2 gridAreaSize) { return gridAreaSize.y * 0.5f; }

Filter ForPiece(const Geometry& geometry, const LevelData::Shape& shape) {
    if (!geometry.AnchorNeedsSameOrientation() || shape.cellPositions.empty()) return {};
    const CellPos a = shape.Anchor();
    return {geometry.PointType(a.x, a.y)};
}

void Cells::Set(const Geometry& geometry, std::vector<CellPos> cells, std::vector<Vec2> points, float bucketSize) {
    m_cells = std::move(cells);
    m_points = std::move(points);
    m_pointTypes.clear();
    for (const CellPos& c : m_cells) m_pointTypes.push_back(geometry.PointType(c.x, c.y));
    // Answers cached for the old cells no longer apply, so the next FitsAt starts afresh.
    m_fitsFor = -1;
    if (m_cells.empty()) {
        m_cols = m_rows = 0;
        return;
    }
    Vec2 lo = m_points[0], hi = lo;
    for (const Vec2& p : m_points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Extent / 512 limits the grid to about 513 × 513 buckets, and the floor of 1 avoids dividing
    // by zero when all points coincide.
    m_size = std::max({bucketSize, 1.0f, std::max(hi.x - lo.x, hi.y - lo.y) / 512});  // a bounded bucket grid
    m_origin = lo;
    m_cols = static_cast<int>((hi.x - lo.x) / m_size) + 1;
    m_rows = static_cast<int>((hi.y - lo.y) / m_size) + 1;
    const size_t buckets = static_cast<size_t>(m_cols) * static_cast<size_t>(m_rows);
    std::vector<uint32_t> of(m_cells.size());
    // Counts go one place to the right so that the running sum turns them into starts: counts 2,
    // 0, 3 become 0, 2, 2, 5, and bucket b ends where bucket b + 1 starts.
    m_bucketStart.assign(buckets + 1, 0);
    for (size_t i = 0; i < m_points.size(); ++i) {
        const int bx = std::clamp(static_cast<int>((m_points[i].x - lo.x) / m_size), 0, m_cols - 1);
        const int by = std::clamp(static_cast<int>((m_points[i].y - lo.y) / m_size), 0, m_rows - 1);
        of[i] = static_cast<uint32_t>(by * m_cols + bx);
        ++m_bucketStart[of[i] + 1];
    }
    for (size_t b = 0; b < buckets; ++b) m_bucketStart[b + 1] += m_bucketStart[b];
    m_bucketCells.assign(m_cells.size(), 0);
    std::vector<uint32_t> fill(m_bucketStart.begin(), m_bucketStart.end() - 1);
    for (size_t i = 0; i < m_cells.size(); ++i) m_bucketCells[fill[of[i]]++] = static_cast<uint32_t>(i);
}

std::optional<size_t> Cells::Nearest(Vec2 point, Filter filter) const {
    std::optional<size_t> best;
    float bestDistance = 0;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (!Passes(i, filter)) continue;
        const float d = Vec2::Distance(m_points[i], point);
        // Strictly less keeps the lower index on a tie.
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<size_t> Cells::Candidates(Vec2 point, float radius, Filter filter) const {
    std::vector<std::pair<float, size_t>> kept;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (!Passes(i, filter)) continue;
        const float d = Vec2::Distance(m_points[i], point);
        if (d <= radius) kept.emplace_back(d, i);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> out;
    out.reserve(kept.size());
    // Equal distances stand side by side in cell order and only the first is kept: distances 5, 3,
    // 5, 7 with radius 6 give indices 1, 0.
    for (size_t i = 0; i < kept.size(); ++i)
        if (i == 0 || kept[i].first != kept[i - 1].first) out.push_back(kept[i].second);
    return out;
}

bool Cells::FitsAt(const BoardState& board, int32_t piece, uint32_t i) {
    // m_fits holds -1 for not asked yet, 0 for no and 1 for yes. A change of the board alone does
    // not clear it here.
    if (m_fitsFor != piece || m_fits.size() != m_cells.size()) {
        m_fits.assign(m_cells.size(), -1);
        m_fitsFor = piece;
    }
    int8_t& f = m_fits[i];
    if (f < 0) f = board.Fits(piece, m_cells[i]) ? 1 : 0;
    return f == 1;
}

std::optional<CellPos> Cells::LandingCell(const BoardState& board, int32_t piece, Vec2 point, float radius, Filter filter) {
    if (m_cells.empty()) return std::nullopt;
    // Rings of buckets around the point's bucket: once ring k is looked at, every cell not yet
    // seen lies at least k bucket sizes away, so the candidates nearer than that are final and
    // are tried nearest first (of equal distances only the first in visiting order).
    const float fx = std::floor((point.x - m_origin.x) / m_size), fy = std::floor((point.y - m_origin.y) / m_size);
    // Clamping before the cast keeps a distant point within int range; far lies outside the grid,
    // and distances are still measured from the real point.
    const float far = static_cast<float>(m_cols + m_rows) + 2;
    const int bx = static_cast<int>(std::clamp(fx, -far, far)), by = static_cast<int>(std::clamp(fy, -far, far));
    m_pending.clear();
    bool tried = false;
    float lastD = 0;
    auto visit = [&](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= m_cols || cy >= m_rows) return;
        const size_t b = static_cast<size_t>(cy) * static_cast<size_t>(m_cols) + static_cast<size_t>(cx);
        for (uint32_t k = m_bucketStart[b]; k < m_bucketStart[b + 1]; ++k) {
            const uint32_t i = m_bucketCells[k];
            if (!Passes(i, filter)) continue;
            const float d = Vec2::Distance(m_points[i], point);
            if (d <= radius) m_pending.push_back({d, i});
        }
    };
    for (int k = 0;; ++k) {
        if (k == 0) {
            visit(bx, by);
        } else {
            // The top and bottom rows include the corners and the sides leave them out, so no
            // bucket is visited twice.
            for (int i = -k; i <= k; ++i) {
                visit(bx + i, by - k);
                visit(bx + i, by + k);
            }
            for (int j = -k + 1; j <= k - 1; ++j) {
                visit(bx - k, by + j);
                visit(bx + k, by + j);
            }
        }
        const bool all = bx - k <= 0 && by - k <= 0 && bx + k >= m_cols - 1 && by + k >= m_rows - 1;
        const float sure = static_cast<float>(k) * m_size;
        // Strictly less, because an unseen cell may lie at exactly this distance and win the tie
        // by its lower index.
        auto ready = std::partition(m_pending.begin(), m_pending.end(), [&](const Candidate& c) { return all || c.d < sure; });
        std::sort(m_pending.begin(), ready,
                  [](const Candidate& a, const Candidate& b) { return a.d < b.d || (a.d == b.d && a.order < b.order); });
        for (auto it = m_pending.begin(); it != ready; ++it) {
            // As in Candidates, a second cell at the same distance is skipped, even when the first
            // did not fit.
            if (tried && it->d == lastD) continue;
            tried = true;
            lastD = it->d;
            if (FitsAt(board, piece, it->order)) return m_cells[it->order];
        }
        m_pending.erase(m_pending.begin(), ready);
        // Once sure exceeds the radius, no unseen cell can qualify: with buckets of 10 and radius
        // 25 the search ends after ring 3 at the latest.
        if (all || sure > radius) return std::nullopt;
    }
}

}  // namespace landing
