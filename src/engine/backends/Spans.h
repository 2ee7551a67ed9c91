// Spans of one colour written straight into a 32-bit software surface (the window's, or an
// off-screen one), giving exactly the pixels SDL's software fill gives, without its command
// queue: a drag frame writes thousands of short spans, and the queue cost more than they do.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::backends {

// One colour of a span written straight into a 32-bit surface, as SDL's software fill
// writes it: opaque colour as the mapped pixel; translucent colour premultiplied and laid
// over what is there, every product divided by 255 and rounded down.
struct SpanInk {
    // Surfaces spans can be written into: ARGB8888 and XRGB8888 (SDL's RGB888).
    static bool Supports(const SDL_Surface* s) {
        const Uint32 f = s->format->format;
        return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
    }
    bool opaque = true;
    bool alpha = false;  // the surface keeps an alpha channel
    Uint32 pixel = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0, inva = 0;
    static SpanInk Of(const SDL_PixelFormat* f, const Uint8 c[4]) {
        SpanInk k;
        k.alpha = f->Amask != 0;
        k.opaque = c[3] == 255;
        if (k.opaque) {
            k.pixel = SDL_MapRGBA(f, c[0], c[1], c[2], 255);
            return k;
        }
        k.a = c[3];
        k.inva = 255 - k.a;
        k.r = c[0] * k.a / 255;
        k.g = c[1] * k.a / 255;
        k.b = c[2] * k.a / 255;
        return k;
    }
    // A premultiplied pixel (0xAARRGGBB, as Fill leaves one on a surface with alpha) laid
    // over a pixel with the same integer steps as Fill.
    static Uint32 OverPremultiplied(Uint32 d, Uint32 s, bool alpha) {
        const Uint32 inva = 255 - (s >> 24);
        const Uint32 keep = alpha ? 0x00ff00ffu : 0x000000ffu;
        Uint32 rb = (d & 0x00ff00ffu) * inva, ga = ((d >> 8) & keep) * inva;
        rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        ga = ((ga + 0x00010001u + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        const Uint32 srb = s & 0x00ff00ffu, sga = (s >> 8) & keep;
        return (rb + srb) | (ga + sga) << 8;
    }
    void Fill(Uint32* p, int n) const {
        int i = 0;
#if defined(__SSE2__)
        // Four pixels at a time, the same integer steps as below in 16-bit lanes.
        if (opaque) {
            const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
            for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        } else {
            const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
            const __m128i k = _mm_set1_epi16(static_cast<short>(inva));
            const short sa = static_cast<short>(alpha ? a : 0);
            const __m128i src = _mm_setr_epi16(static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), sa,
                                               static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), sa);
            const __m128i keep = _mm_set1_epi32(alpha ? -1 : 0x00ffffff);
            auto over = [&](__m128i d16) {
                const __m128i x = _mm_mullo_epi16(d16, k);
                const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
                return _mm_add_epi16(q, src);
            };
            for (; i + 4 <= n; i += 4) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                const __m128i out = _mm_packus_epi16(over(_mm_unpacklo_epi8(d, zero)), over(_mm_unpackhi_epi8(d, zero)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_and_si128(out, keep));
            }
        }
#endif
        if (opaque) {
            std::fill(p + i, p + n, pixel);
            return;
        }
        // Red and blue side by side in one word, green and alpha in another: each product is
        // below 2^16, and (x + 1 + (x >> 8)) >> 8 is x / 255 rounded down for every such x.
        const Uint32 srb = r << 16 | b, sga = (alpha ? a << 16 : 0) | g;
        const Uint32 keep = alpha ? 0x00ff00ffu : 0x000000ffu;
        for (; i < n; ++i) {
            const Uint32 d = p[i];
            Uint32 rb = (d & 0x00ff00ffu) * inva, ga = ((d >> 8) & keep) * inva;
            rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
            ga = ((ga + 0x00010001u + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
            p[i] = (rb + srb) | (ga + sga) << 8;
        }
    }
};

// The whole pixel a mesh or a group is rasterised from (the floor of its first vertex), when
// it lies where a pixel's coordinates are exact in a float; false (and 0, 0) otherwise.
inline bool WholePixelOrigin(SDL_FPoint p, int& ox, int& oy) {
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const bool near = std::fabs(fx) < 16384 && std::fabs(fy) < 16384;
    ox = near ? static_cast<int>(fx) : 0;
    oy = near ? static_cast<int>(fy) : 0;
    return near;
}

// A span's colour (r, g, b, a from the lowest byte up) as the bytes SDL takes.
inline void ColourBytes(uint32_t rgba, Uint8 col[4]) {
    for (int ch = 0; ch < 4; ++ch) col[ch] = static_cast<Uint8>(rgba >> (8 * ch));
}

}  // namespace engine::backends
