#include "engine/backends/SpanRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::backends {

namespace {

// std::ceil as an int without the library call, for values an int holds (outside that
// range the row or column is clipped anyway).
inline int CeilToInt(float v) {
    v = std::clamp(v, -1e9f, 1e9f);
    const int i = static_cast<int>(v);  // towards zero: the ceiling already for negative values
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

inline float Min3(float a, float b, float c) { return std::min(a, std::min(b, c)); }
inline float Max3(float a, float b, float c) { return std::max(a, std::max(b, c)); }

// A colour channel in 0..255 rounded to the nearest byte, halves up (the values are never
// negative here, so this is std::lround without its library call).
inline uint32_t ToByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

void ForEachSpan(const SDL_Vertex* sv, const int* idx, size_t ni, int rowLo, int rowHi, int colLo, int colHi,
                 std::vector<int>& slow, SpanSink sink, void* ctx) {
    for (size_t k = 0; k + 2 < ni; k += 3) {
        const SDL_Vertex* p[3] = {&sv[idx[k]], &sv[idx[k + 1]], &sv[idx[k + 2]]};
        const float x0 = p[0]->position.x, y0 = p[0]->position.y, x1 = p[1]->position.x, y1 = p[1]->position.y;
        const float x2 = p[2]->position.x, y2 = p[2]->position.y;
        const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
        if (std::fabs(area) < 1e-6f) continue;
        // Colour as a plane over the triangle: c = c0 + gx * (x - x0) + gy * (y - y0).
        float c[3][4];
        for (int v = 0; v < 3; ++v) {
            c[v][0] = p[v]->color.r;
            c[v][1] = p[v]->color.g;
            c[v][2] = p[v]->color.b;
            c[v][3] = p[v]->color.a;
        }
        float gx[4], gy[4];
        bool rowUniform = true;
        const float width = Max3(x0, x1, x2) - Min3(x0, x1, x2);
        for (int ch = 0; ch < 4; ++ch) {
            const float d1 = c[1][ch] - c[0][ch], d2 = c[2][ch] - c[0][ch];
            gx[ch] = (d1 * (y2 - y0) - d2 * (y1 - y0)) / area;
            gy[ch] = (d2 * (x1 - x0) - d1 * (x2 - x0)) / area;
            if (std::fabs(gx[ch]) * width > 0.5f) rowUniform = false;
        }
        if (!rowUniform) {
            slow.insert(slow.end(), {idx[k], idx[k + 1], idx[k + 2]});
            continue;
        }
        bool uniform = true;
        for (int ch = 0; ch < 4; ++ch) uniform &= c[0][ch] == c[1][ch] && c[0][ch] == c[2][ch];
        int r0 = CeilToInt(Min3(y0, y1, y2) - 0.5f), r1 = CeilToInt(Max3(y0, y1, y2) - 0.5f);
        r0 = std::max(r0, rowLo);
        r1 = std::min(r1, rowHi);
        if (r0 >= r1) continue;
        // Each edge is walked from its upper end, so the two triangles that share it compute
        // the very same crossings and meet without a gap or an overlap.
        float ex[3][4] = {{x0, y0, x1, y1}, {x1, y1, x2, y2}, {x2, y2, x0, y0}};
        for (auto& e : ex)
            if (e[1] > e[3] || (e[1] == e[3] && e[0] > e[2])) {
                std::swap(e[0], e[2]);
                std::swap(e[1], e[3]);
            }
        // The rows whose centre crosses each edge: lo <= r + 0.5 < hi, i.e. ceil(lo - 0.5) <= r
        // < ceil(hi - 0.5) (subtracting 0.5 is exact at the sizes of a screen). A row crosses
        // two edges or none, so the rows fall into at most two runs with one pair of edges each.
        int rs[3], re[3];
        for (int i = 0; i < 3; ++i) {
            rs[i] = CeilToInt(std::min(ex[i][1], ex[i][3]) - 0.5f);
            re[i] = CeilToInt(std::max(ex[i][1], ex[i][3]) - 0.5f);
        }
        int cuts[8] = {r0, r1}, nc = 2;
        for (int i = 0; i < 3; ++i)
            for (int v : {rs[i], re[i]})
                if (v > r0 && v < r1) cuts[nc++] = v;
        for (int i = 1; i < nc; ++i)  // a handful: insertion sort
            for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
        uint32_t rgba = 0;
        bool haveColour = false;
        for (int seg = 0; seg + 1 < nc; ++seg) {
            const int s0 = cuts[seg], s1 = cuts[seg + 1];
            if (s0 >= s1) continue;
            int pair[2], np = 0;
            for (int i = 0; i < 3 && np < 2; ++i)
                if (rs[i] <= s0 && s0 < re[i]) pair[np++] = i;
            if (np < 2) continue;
            const float* ea = ex[pair[0]];
            const float* eb = ex[pair[1]];
            const float sa = (ea[2] - ea[0]) / (ea[3] - ea[1]), sb = (eb[2] - eb[0]) / (eb[3] - eb[1]);
            for (int r = s0; r < s1; ++r) {
                const float yc = static_cast<float>(r) + 0.5f;
                const float xa = ea[0] + (yc - ea[1]) * sa;
                const float xb = eb[0] + (yc - eb[1]) * sb;
                const float xl = std::min(xa, xb), xr = std::max(xa, xb);
                const int a = std::clamp(CeilToInt(xl - 0.5f), colLo, colHi), b = std::clamp(CeilToInt(xr - 0.5f), colLo, colHi);
                if (b <= a) continue;
                if (!uniform || !haveColour) {
                    const float xm = (xl + xr) * 0.5f;
                    rgba = 0;
                    for (int ch = 0; ch < 4; ++ch)
                        rgba |= ToByte(c[0][ch] + gx[ch] * (xm - x0) + gy[ch] * (yc - y0)) << (8 * ch);
                    haveColour = true;
                }
                sink(ctx, r, a, b, rgba);
            }
        }
    }
}

void RasteriseSpans(const SDL_Vertex* sv, const int* idx, size_t ni, int rowLo, int rowHi, int colLo, int colHi,
                    RasterMesh& out) {
    out.clear();
    struct Raw {
        int32_t y, x0, x1;
        uint32_t rgba;
    };
    static thread_local std::vector<Raw> raw;
    raw.clear();
    ForEachSpan(sv, idx, ni, rowLo, rowHi, colLo, colHi, out.slow,
                [](void* r, int y, int x0, int x1, uint32_t rgba) { static_cast<std::vector<Raw>*>(r)->push_back({y, x0, x1, rgba}); },
                &raw);
    if (raw.empty()) return;
    // Row by row, each row's spans in the order drawn (counted into their rows, which keeps
    // that order), and spans of one colour that meet the one before them merged into it.
    int yMin = raw.front().y, yMax = yMin;
    for (const Raw& q : raw) yMin = std::min(yMin, q.y), yMax = std::max(yMax, q.y);
    out.y0 = yMin;
    const int rows = yMax - yMin + 1;
    static thread_local std::vector<uint32_t> at;
    static thread_local std::vector<Raw> sorted;
    at.assign(static_cast<size_t>(rows) + 1, 0);
    for (const Raw& q : raw) ++at[static_cast<size_t>(q.y - yMin) + 1];
    for (size_t r = 1; r < at.size(); ++r) at[r] += at[r - 1];
    sorted.resize(raw.size());
    for (const Raw& q : raw) sorted[at[static_cast<size_t>(q.y - yMin)]++] = q;
    out.rowStart.resize(static_cast<size_t>(rows) + 1);
    out.spans.reserve(raw.size());
    size_t k = 0;
    for (int r = 0; r < rows; ++r) {
        const size_t rowFirst = out.spans.size();
        out.rowStart[static_cast<size_t>(r)] = static_cast<uint32_t>(rowFirst);
        for (; k < sorted.size() && sorted[k].y == out.y0 + r; ++k) {
            const Raw& q = sorted[k];
            if (out.spans.size() > rowFirst) {
                Span& last = out.spans.back();
                if (last.rgba == q.rgba && last.x1 == q.x0) {
                    last.x1 = static_cast<int16_t>(q.x1);
                    continue;
                }
                if (last.rgba == q.rgba && q.x1 == last.x0) {
                    last.x0 = static_cast<int16_t>(q.x0);
                    continue;
                }
            }
            out.spans.push_back({static_cast<int16_t>(q.x0), static_cast<int16_t>(q.x1), q.rgba});
        }
    }
    out.rowStart[static_cast<size_t>(rows)] = static_cast<uint32_t>(out.spans.size());
    // The scratch of an unusually large mesh is not kept for the life of the program.
    if (raw.capacity() > (1u << 14)) {
        raw = {};
        sorted = {};
        at = {};
    }
}

const RasterMesh* SpanCache::Get(const SDL_Vertex* rel, size_t nv, const int* idx, size_t ni) {
    // The key: every vertex's position and colour, and the triangles.
    keyScratch_.resize(nv * 3);
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t w) { h = (h ^ w) * 1099511628211ull; };
    for (size_t k = 0; k < nv; ++k) {
        uint32_t* q = &keyScratch_[k * 3];
        std::memcpy(&q[0], &rel[k].position.x, sizeof(float));
        std::memcpy(&q[1], &rel[k].position.y, sizeof(float));
        std::memcpy(&q[2], &rel[k].color, sizeof(uint32_t));
        mix(q[0]);
        mix(q[1]);
        mix(q[2]);
    }
    for (size_t k = 0; k < ni; ++k) mix(static_cast<uint32_t>(idx[k]));
    mix(static_cast<uint32_t>(nv));
    // The low bits of that product hardly change from mesh to mesh; the map and the seen
    // slots index by them, so every bit is stirred into every other first.
    h ^= h >> 31;
    h *= 0x7fb5d329728ea185ull;
    h ^= h >> 27;
    h *= 0x81dadef4bc2dd44dull;
    h ^= h >> 33;

    auto it = map_.find(h);
    if (it != map_.end()) {
        Entry& e = it->second;
        if (e.idx.size() == ni && e.key.size() == keyScratch_.size() &&
            std::memcmp(e.key.data(), keyScratch_.data(), keyScratch_.size() * sizeof(uint32_t)) == 0 &&
            std::memcmp(e.idx.data(), idx, ni * sizeof(int)) == 0) {
            ++hits_;
            lru_.splice(lru_.begin(), lru_, e.lru);
            return &e.mesh;
        }
        // Another mesh with the same hash: this one takes its place.
        bytes_ -= e.bytes;
        lru_.erase(e.lru);
        map_.erase(it);
    }
    ++misses_;
    uint64_t& seen = seen_[h % kSeenSlots];
    if (seen != h) {
        seen = h;
        return nullptr;
    }
    RasterMesh mesh;
    RasteriseSpans(rel, idx, ni, -(1 << 30), 1 << 30, -32767, 32767, mesh);
    size_t bytes = mesh.spans.size() * sizeof(Span) + mesh.rowStart.size() * sizeof(uint32_t) + (mesh.slow.size() + ni) * sizeof(int) + keyScratch_.size() * sizeof(uint32_t) + 96;
    if (bytes > budget_ / 4) return nullptr;  // too large to be worth keeping
    while (bytes_ + bytes > budget_ && !lru_.empty()) {
        auto old = map_.find(lru_.back());
        bytes_ -= old->second.bytes;
        map_.erase(old);
        lru_.pop_back();
    }
    lru_.push_front(h);
    Entry& e = map_[h];
    e.key = keyScratch_;
    e.idx.assign(idx, idx + ni);
    e.mesh = std::move(mesh);
    e.mesh.spans.shrink_to_fit();
    e.mesh.rowStart.shrink_to_fit();
    e.lru = lru_.begin();
    e.bytes = bytes;
    bytes_ += bytes;
    return &e.mesh;
}

void SpanCache::Clear() {
    map_.clear();
    lru_.clear();
    bytes_ = 0;
    std::fill(seen_.begin(), seen_.end(), 0);
}

}  // namespace engine::backends
