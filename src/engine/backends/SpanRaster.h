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

// One row of one triangle: pixels x0 <= x < x1 (none when x1 <= x0), one colour (r, g, b,
// a from the lowest byte up).
struct Span {
    int32_t x0 = 0, x1 = 0;
    uint32_t rgba = 0;
};

// The spans of one triangle, a row each from row y0 on: a clip finds its rows directly.
struct SpanRun {
    int32_t y0 = 0;
    uint32_t first = 0, count = 0;  // into RasterMesh::spans
};

struct RasterMesh {
    std::vector<SpanRun> runs;  // in drawing order
    std::vector<Span> spans;
    std::vector<int> slow;      // indices of triangles whose colour changes along a row
    void clear() {
        runs.clear();
        spans.clear();
        slow.clear();
    }
};

// Pixel centres decide coverage, half-open on the right and bottom, so triangles sharing an
// edge never overlap; a triangle's colour is sampled once per row (vertical gradients) or
// once for all (plain colour). Only rows rowLo <= y < rowHi are produced. Appends to out.
void RasteriseSpans(const SDL_Vertex* v, const int* idx, size_t ni, int rowLo, int rowHi, RasterMesh& out);

class SpanCache {
public:
    explicit SpanCache(size_t budgetBytes) : budget_(budgetBytes) {}
    // The spans of a mesh whose vertices are relative to its origin (texture coordinates are
    // ignored), from the cache or rasterised now; valid until the next call.
    const RasterMesh& Get(const SDL_Vertex* rel, size_t nv, const int* idx, size_t ni);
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
    RasterMesh uncached_;
};

}  // namespace engine::backends
