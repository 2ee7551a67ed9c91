// Plain-colour triangles as rows of spans, and a cache of the spans of meshes drawn before.
// A mesh is rasterised in coordinates relative to a whole-pixel origin taken from its first
// vertex, so the same mesh moved by whole pixels (a dragged piece, a board tile repainted
// under it) gives the same spans, shifted: the cache returns them without rasterising again,
// and a mesh drawn from the cache is exactly the mesh rasterised afresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Vertex;

namespace engine::backends {

// Part of a row: pixels x0 <= x < x1, one colour (r, g, b, a from the lowest byte up).
struct Span {
    int16_t x0 = 0, x1 = 0;
    uint32_t rgba = 0;
};

// A mesh's spans row by row from row y0 on, in drawing order within each row (rows are
// independent, so this is the picture of drawing the triangles one after another). Spans
// of one colour that meet are one span: a fan of triangles (a convex polygon) is one span
// a row, and a clip finds its rows directly.
struct RasterMesh {
    int32_t y0 = 0;
    std::vector<uint32_t> rowStart;  // one more than the rows, into spans; empty: no rows
    std::vector<Span> spans;
    std::vector<int> slow;  // indices of triangles whose colour changes along a row
    int rows() const { return rowStart.empty() ? 0 : static_cast<int>(rowStart.size()) - 1; }
    // f(y, span) for each span, row by row from row y0.
    template <class F>
    void ForEach(F&& f) const {
        for (int r = 0; r < rows(); ++r)
            for (uint32_t k = rowStart[static_cast<size_t>(r)]; k < rowStart[static_cast<size_t>(r) + 1]; ++k) f(y0 + r, spans[k]);
    }
    void clear() {
        y0 = 0;
        rowStart.clear();
        spans.clear();
        slow.clear();
    }
};

// Pixel centres decide coverage, half-open on the right and bottom, so triangles sharing an
// edge never overlap; a triangle's colour is sampled once per row (vertical gradients) or
// once for all (plain colour). Only rows rowLo <= y < rowHi are produced, and columns are
// clamped to colLo..colHi (within what a Span holds).
// Each span of each triangle in turn, as it is found; triangles whose colour changes along
// a row are added to slow instead.
using SpanSink = void (*)(void* ctx, int y, int x0, int x1, uint32_t rgba);
void ForEachSpan(const SDL_Vertex* v, const int* idx, size_t ni, int rowLo, int rowHi, int colLo, int colHi,
                 std::vector<int>& slow, SpanSink sink, void* ctx);
// The same kept row by row (replaces what out held).
void RasteriseSpans(const SDL_Vertex* v, const int* idx, size_t ni, int rowLo, int rowHi, int colLo, int colHi,
                    RasterMesh& out);

class SpanCache {
public:
    explicit SpanCache(size_t budgetBytes) : budget_(budgetBytes) {}
    // The kept spans of a mesh whose vertices are relative to its origin (texture coordinates
    // are ignored), rasterised now if need be; valid until the next call. Null for a mesh
    // seen for the first time, or too large to keep: the caller draws it as it goes.
    const RasterMesh* Get(const SDL_Vertex* rel, size_t nv, const int* idx, size_t ni);
    void Clear();
    size_t bytes() const { return bytes_; }
    size_t entries() const { return map_.size(); }
    uint64_t hits() const { return hits_; }
    uint64_t misses() const { return misses_; }

private:
    struct Entry {
        std::vector<uint32_t> key;  // the bits of x, y and the colour per vertex
        std::vector<int> idx;
        RasterMesh mesh;
        std::list<uint64_t>::iterator lru;
        size_t bytes = 0;
    };
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t hits_ = 0, misses_ = 0;
    std::unordered_map<uint64_t, Entry> map_;
    std::list<uint64_t> lru_;  // most recent first
    std::vector<uint32_t> keyScratch_;
    // Hashes of meshes drawn once: a mesh is kept the second time it comes, so that what
    // animates (a new mesh every frame) does not crowd out what is drawn again and again.
    static constexpr size_t kSeenSlots = 8192;
    std::vector<uint64_t> seen_ = std::vector<uint64_t>(kSeenSlots, 0);
};

}  // namespace engine::backends
