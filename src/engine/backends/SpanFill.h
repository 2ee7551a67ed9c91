// Meshes filled as rows of spans in a software target. SDL's software rasteriser tests every
// pixel of a triangle's bounding box, blending one at a time: a full-screen gradient costs
// tens of milliseconds. Plain-colour triangles, and those whose colour changes only from row
// to row (vertical gradients), are the same picture as rows of filled spans (SpanRaster.h),
// written at memory speed. A mesh is rasterised relative to a whole-pixel origin and its
// spans are kept: the same mesh drawn again, in the same place or moved by whole pixels, is
// only written.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backends/SpanRaster.h"

namespace engine::backends {

class SpanFill {
public:
    struct Target {
        SDL_Surface* direct = nullptr;  // spans written straight into these pixels, or, when null,
        SDL_Renderer* queue = nullptr;  // queued for SDL; SDL also draws what spans cannot (sideways gradients)
        int clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // output pixels
        int outW = 0, outH = 0;
    };
    explicit SpanFill(size_t cacheBytes) : cache_(cacheBytes) {}
    // One mesh (vertices in output pixels, triangles as index triples), clipped.
    void Fill(const SDL_Vertex* sv, size_t nv, const int* idx, size_t ni, const Target& t);
    const SpanCache& cache() const { return cache_; }
    // Pixels written straight into a surface so far.
    uint64_t pixelsWritten() const { return pixels_; }

private:
    SpanCache cache_;
    uint64_t pixels_ = 0;
    std::vector<SDL_Vertex> rel_;
    std::vector<int> slow_;
    std::vector<SDL_Rect> batch_;
};

}  // namespace engine::backends
