#include "engine/backends/KeptGroups.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backends/SpanRaster.h"
#include "engine/backends/Spans.h"

namespace engine::backends {

void KeptGroups::Begin(uint64_t signature) {
    signature_ = signature;
    verts_.clear();
    idx_.clear();
    meshes_.clear();
}

void KeptGroups::Add(const SDL_Vertex* v, size_t nv, const int* idx, size_t ni) {
    meshes_.push_back({verts_.size(), nv, idx_.size(), ni});
    verts_.insert(verts_.end(), v, v + nv);
    idx_.insert(idx_.end(), idx, idx + ni);
}

void KeptGroups::DrainMeshes(const std::function<void(const SDL_Vertex*, size_t, const int*, size_t)>& draw) {
    for (const Mesh& m : meshes_) draw(verts_.data() + m.v0, m.nv, idx_.data() + m.i0, m.ni);
    meshes_.clear();
}

bool KeptGroups::End(SDL_Surface* screen, const Clip& clip, int outW, int outH) {
    if (meshes_.empty()) return true;
    int ox = 0, oy = 0;
    if (!screen || !WholePixelOrigin(verts_[0].position, ox, oy)) return false;
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    // The key: every vertex relative to the origin, the triangles and where each mesh starts.
    // Checked against the latest picture as it is worked out (a held piece comes again
    // unchanged nearly every frame); written out whole only when that one differs.
    const bool alphaScreen = screen->format->Amask != 0;
    auto keyWord = [&](size_t k) -> uint32_t {
        const size_t nv = verts_.size();
        if (k < nv * 3) {
            const SDL_Vertex& v = verts_[k / 3];
            uint32_t w;
            switch (k % 3) {
                case 0: { float f = v.position.x - fx; std::memcpy(&w, &f, sizeof w); break; }
                case 1: { float f = v.position.y - fy; std::memcpy(&w, &f, sizeof w); break; }
                default: std::memcpy(&w, &v.color, sizeof w); break;
            }
            return w;
        }
        k -= nv * 3;
        if (k < idx_.size()) return static_cast<uint32_t>(idx_[k]);
        const Mesh& m = meshes_[k - idx_.size()];
        return static_cast<uint32_t>(m.nv) << 16 ^ static_cast<uint32_t>(m.ni);
    };
    const size_t keyLength = verts_.size() * 3 + idx_.size() + meshes_.size();
    auto matches = [&](const Picture& p) {
        if (p.alphaScreen != alphaScreen || p.key.size() != keyLength) return false;
        for (size_t k = 0; k < keyLength; ++k)
            if (p.key[k] != keyWord(k)) return false;
        return true;
    };
    auto pic = std::find_if(pictures_.begin(), pictures_.end(), matches);
    if (pic != pictures_.end()) {
        ++hits_;
        pictures_.splice(pictures_.begin(), pictures_, pic);
        if (signature_) pictures_.front().signature = signature_;
    } else {
        const Made made = MakePicture(ox, oy, alphaScreen, outW, outH);
        if (made == Made::Refused) return false;
        if (made == Made::Empty) {  // covers no pixel centre: nothing to lay down
            meshes_.clear();
            return true;
        }
        Picture& p = pictures_.front();
        p.key.resize(keyLength);
        for (size_t k = 0; k < keyLength; ++k) p.key[k] = keyWord(k);
    }
    LayDown(pictures_.front(), ox, oy, screen, clip);
    meshes_.clear();
    return true;
}

// Rasterises the collected group relative to (ox, oy) into a new picture at the front, its
// key left to the caller.
KeptGroups::Made KeptGroups::MakePicture(int ox, int oy, bool alphaScreen, int outW, int outH) {
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    std::vector<RasterMesh> meshes(meshes_.size());
    std::vector<SDL_Vertex> rel;
    int x0 = 1 << 30, x1 = -(1 << 30), y0 = 1 << 30, y1 = -(1 << 30);
    for (size_t k = 0; k < meshes_.size(); ++k) {
        const Mesh& m = meshes_[k];
        rel.assign(verts_.begin() + static_cast<long>(m.v0), verts_.begin() + static_cast<long>(m.v0 + m.nv));
        for (auto& v : rel) v.position = {v.position.x - fx, v.position.y - fy};
        RasteriseSpans(rel.data(), idx_.data() + m.i0, m.ni, -(1 << 30), 1 << 30, -32767, 32767, meshes[k]);
        if (!meshes[k].slow.empty()) return Made::Refused;  // a sideways gradient: SDL draws it, not into a picture
        meshes[k].ForEach([&](int y, const Span& sp) {
            x0 = std::min(x0, static_cast<int>(sp.x0)), x1 = std::max(x1, static_cast<int>(sp.x1));
            y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
        });
    }
    ++misses_;
    if (x1 <= x0 || y1 <= y0) return Made::Empty;
    // Half the screen or more (a fading cover, not a piece): a picture would cost more to
    // make and lay down than drawing it, and its memory.
    if (static_cast<int64_t>(x1 - x0) * (y1 - y0) * 2 > static_cast<int64_t>(outW) * outH) return Made::Refused;
    // Drawn as onto a screen with an alpha channel, so that coverage is known per pixel:
    // premultiplied colour over premultiplied colour, as the spans blend.
    SDL_PixelFormat* argb = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    if (!argb) return Made::Refused;
    if (pictures_.size() >= kPictures) pictures_.pop_back();
    pictures_.emplace_front();
    Picture& p = pictures_.front();
    p.alphaScreen = alphaScreen;
    p.signature = signature_;
    p.phaseX = verts_[0].position.x - fx;
    p.phaseY = verts_[0].position.y - fy;
    p.x = x0, p.y = y0, p.w = x1 - x0, p.h = y1 - y0;
    p.px.assign(static_cast<size_t>(p.w) * static_cast<size_t>(p.h), 0);
    for (auto& mesh : meshes)
        mesh.ForEach([&](int y, const Span& sp) {
            Uint8 col[4];
            ColourBytes(sp.rgba, col);
            SpanInk::Of(argb, col).Fill(p.px.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(p.w) + (sp.x0 - x0),
                                        sp.x1 - sp.x0);
        });
    SDL_FreeFormat(argb);
    // Rows of segments; an opaque pixel takes the screen's format (no alpha byte on an XRGB
    // screen, as a span writes it).
    p.rowStart.assign(1, 0);
    for (int y = 0; y < p.h; ++y) {
        uint32_t* row = p.px.data() + static_cast<size_t>(y) * static_cast<size_t>(p.w);
        for (int x = 0; x < p.w;) {
            const uint32_t a = row[x] >> 24;
            int e = x + 1;
            if (a == 0) {
                while (e < p.w && (row[e] >> 24) == 0) ++e;
            } else {
                const bool opaque = a == 255;
                while (e < p.w && (row[e] >> 24) != 0 && ((row[e] >> 24) == 255) == opaque) ++e;
                if (opaque && !alphaScreen)
                    for (int k = x; k < e; ++k) row[k] &= 0x00ffffffu;
                p.segments.push_back({x, e, opaque});
            }
            x = e;
        }
        p.rowStart.push_back(static_cast<uint32_t>(p.segments.size()));
    }
    return Made::Picture;
}

bool KeptGroups::LayDownKept(uint64_t signature, SDL_FPoint at, SDL_Surface* screen, const Clip& clip) {
    if (!signature || !screen) return false;
    int ox = 0, oy = 0;
    if (!WholePixelOrigin(at, ox, oy)) return false;
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    const bool alphaScreen = screen->format->Amask != 0;
    // The same group at the same place within a pixel (a whole-pixel move, give or take
    // rounding): its picture stands for it; anything else draws the group again.
    constexpr float kPhase = 1.0f / 16;
    auto pic = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& q) {
        return q.signature == signature && q.alphaScreen == alphaScreen && std::fabs(q.phaseX - (at.x - fx)) < kPhase &&
               std::fabs(q.phaseY - (at.y - fy)) < kPhase;
    });
    if (pic == pictures_.end()) return false;
    ++hits_;
    pictures_.splice(pictures_.begin(), pictures_, pic);
    LayDown(pictures_.front(), ox, oy, screen, clip);
    return true;
}

// A picture laid down inside the clip, its origin at (ox, oy).
void KeptGroups::LayDown(const Picture& p, int ox, int oy, SDL_Surface* screen, const Clip& clip) {
    const bool alphaScreen = p.alphaScreen;
    const int px0 = p.x + ox, py0 = p.y + oy;
    const int cy0 = std::max(py0, clip.y), cy1 = std::min(py0 + p.h, clip.y + clip.h);
    const int cx0 = clip.x, cx1 = clip.x + clip.w;
    for (int y = cy0; y < cy1; ++y) {
        const int py = y - py0;
        const uint32_t* src = p.px.data() + static_cast<size_t>(py) * static_cast<size_t>(p.w);
        uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch);
        for (uint32_t k = p.rowStart[static_cast<size_t>(py)]; k < p.rowStart[static_cast<size_t>(py) + 1]; ++k) {
            const Segment& sg = p.segments[k];
            const int a = std::max(sg.x0 + px0, cx0), b = std::min(sg.x1 + px0, cx1);
            if (b <= a) continue;
            if (sg.opaque) {
                std::memcpy(dst + a, src + (a - px0), static_cast<size_t>(b - a) * sizeof(uint32_t));
            } else {
                for (int x = a; x < b; ++x) dst[x] = SpanInk::OverPremultiplied(dst[x], src[x - px0], alphaScreen);
            }
            pixels_ += static_cast<uint64_t>(b - a);
        }
    }
}

}  // namespace engine::backends
