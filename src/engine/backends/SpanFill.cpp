/*
 * Draws plain-colour triangle meshes as rows of horizontal spans. The vertices are first shifted
 * to a whole-pixel origin, so a mesh moved by whole pixels gives the same relative data and can
 * reuse its cached spans. Cached or freshly rasterised spans both go through one painter, which
 * adds the origin back, clips, and either writes pixels or batches rectangles for SDL. Triangles
 * that spans cannot represent are collected in a separate index list and handed to
 * SDL_RenderGeometry with the original vertices.
 */
#include "engine/backends/SpanFill.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/Spans.h"

namespace engine::backends {

namespace {
struct PixelClip {
    int x = 0, y = 0, w = 0, h = 0;
};
}  // namespace

void SpanFill::Fill(const SDL_Vertex* sv, size_t nv, const int* idx, size_t ni, const Target& t) {
    if (nv == 0 || ni < 3) return;
    SDL_Surface* direct = t.direct;
    int ox = 0, oy = 0;
    const bool near = WholePixelOrigin(sv[0].position, ox, oy);
    std::vector<SDL_Vertex>& rel = rel_;
    rel.resize(nv);
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (size_t k = 0; k < nv; ++k) {
        rel[k].position = {sv[k].position.x - static_cast<float>(ox), sv[k].position.y - static_cast<float>(oy)};
        rel[k].color = sv[k].color;
        rel[k].tex_coord = {0, 0};
        x0 = std::min(x0, rel[k].position.x), x1 = std::max(x1, rel[k].position.x);
        y0 = std::min(y0, rel[k].position.y), y1 = std::max(y1, rel[k].position.y);
    }
    const PixelClip clip_{t.clipX, t.clipY, t.clipW, t.clipH};
    // Exclusive ends: a clip of x 10 and w 20 covers columns 10 to 29, and clipX1 is 30.
    const int clipX1 = clip_.x + clip_.w, clipY1 = clip_.y + clip_.h;
    // Wholly beside the clip: nothing to draw.
    if (std::ceil(x1 - 0.5f) + static_cast<float>(ox) <= static_cast<float>(clip_.x) ||
        std::ceil(x0 - 0.5f) + static_cast<float>(ox) >= static_cast<float>(clipX1) ||
        std::ceil(y1 - 0.5f) + static_cast<float>(oy) <= static_cast<float>(clip_.y) ||
        std::ceil(y0 - 0.5f) + static_cast<float>(oy) >= static_cast<float>(clipY1))
        return;
    // One span drawn, clipped: straight into the pixels, or queued for SDL.
    struct Painter {
        SDL_Renderer* queue;
        const PixelClip& clip;
        uint64_t& pixels;
        SDL_Surface* direct;
        int ox, oy, clipX1, clipY1;
        uint32_t inkOf = 0;
        bool haveInk = false;
        SpanInk ink;
        std::vector<SDL_Rect>& batch;
        Uint8 lastA = 0;
        void Flush() {
            if (!batch.empty()) SDL_RenderFillRects(queue, batch.data(), static_cast<int>(batch.size()));
            batch.clear();
        }
        // Takes a half-open span in mesh coordinates. With ox 5 and a clip from 10 to 30, a span
        // 0..40 becomes 5..45 and is cut to 10..30.
        void Span(int y, int x0, int x1, uint32_t rgba) {
            y += oy;
            const int a = std::max(x0 + ox, clip.x), b = std::min(x1 + ox, clipX1);
            if (b <= a || y < clip.y || y >= clipY1) return;
            // haveInk is needed because 0 is itself a possible colour, so inkOf alone cannot tell
            // that nothing was set yet.
            if (!haveInk || rgba != inkOf) {
                Uint8 col[4];
                ColourBytes(rgba, col);
                if (direct) {
                    ink = SpanInk::Of(direct->format, col);
                } else {
                    // SDL fills the whole batch with the current draw colour, so the spans of the
                    // old colour must go out before it changes.
                    Flush();
                    SDL_SetRenderDrawColor(queue, col[0], col[1], col[2], col[3]);
                    if (!haveInk || col[3] != lastA)
                        SDL_SetRenderDrawBlendMode(queue, col[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    lastA = col[3];
                }
                inkOf = rgba;
                haveInk = true;
            }
            if (direct) {
                // pitch counts bytes, so the row is found through a byte pointer before the cast
                // to 32-bit pixels.
                ink.Fill(reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct->pixels) + y * direct->pitch) + a, b - a);
                pixels += static_cast<uint64_t>(b - a);
            } else {
                batch.push_back({a, y, b - a, 1});
            }
        }
    };
    auto& batch = batch_;
    batch.clear();
    Painter paint{t.queue, clip_, pixels_, direct, ox, oy, clipX1, clipY1, 0, false, {}, batch, 0};
    // A mesh of screen size drawn again is kept and drawn from its rows; the first time, or
    // far larger (or far away), it is drawn as it is rasterised, the clip's rows only.
    const float limit = static_cast<float>(std::min(4 * std::max({t.outW, t.outH, 1024}), 30000));
    // Null also when the cache declines the mesh. The size limit is 7680 for a 1920x1080 output,
    // and its cap of 30000 suits the 16-bit span ends.
    const RasterMesh* mesh =
        near && x1 - x0 < limit && y1 - y0 < limit ? cache_.Get(rel.data(), rel.size(), idx, ni) : nullptr;
    if (mesh) {
        // Only the clip's rows are looked at.
        const int ry0 = mesh->y0 + oy;
        // With ry0 at -3 and the clip starting at 0, drawing begins at stored row 3; when the
        // ranges do not meet, the loop runs zero times.
        const int from = std::max(ry0, clip_.y), to = std::min(ry0 + mesh->rows(), clipY1);
        for (int y = from; y < to; ++y) {
            const size_t row = static_cast<size_t>(y - ry0);
            for (uint32_t k = mesh->rowStart[row]; k < mesh->rowStart[row + 1]; ++k)
                paint.Span(y - oy, mesh->spans[k].x0, mesh->spans[k].x1, mesh->spans[k].rgba);
        }
        slow_ = mesh->slow;  // the mesh may not outlive another draw
    } else {
        // ForEachSpan appends to this list, so the last mesh's indices must go first.
        slow_.clear();
        ForEachSpan(rel.data(), idx, ni, clip_.y - oy, clipY1 - oy, clip_.x - ox, clipX1 - ox,
                    slow_, [](void* p, int y, int a, int b, uint32_t rgba) { static_cast<Painter*>(p)->Span(y, a, b, rgba); },
                    &paint);
    }
    paint.Flush();
    // Untextured geometry uses the draw blend mode, which an opaque span may have left at NONE.
    SDL_SetRenderDrawBlendMode(t.queue, SDL_BLENDMODE_BLEND);
    if (!slow_.empty())
        SDL_RenderGeometry(t.queue, nullptr, sv, static_cast<int>(nv), slow_.data(),
                           static_cast<int>(slow_.size()));
}

}  // namespace engine::backends
