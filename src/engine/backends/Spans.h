// Spans of one colour written straight into a 32-bit software surface (the window's, or an
// off-screen one), giving exactly the pixels SDL's software fill gives, without its command
// queue: a drag frame writes thousands of short spans, and the queue cost more than they do.
#pragma once
#include <SDL.h>

#include <algorithm>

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
    void Fill(Uint32* p, int n) const {
        if (opaque) {
            std::fill(p, p + n, pixel);
            return;
        }
        // Red and blue side by side in one word, green and alpha in another: each product is
        // below 2^16, and (x + 1 + (x >> 8)) >> 8 is x / 255 rounded down for every such x.
        const Uint32 srb = r << 16 | b, sga = (alpha ? a << 16 : 0) | g;
        const Uint32 keep = alpha ? 0x00ff00ffu : 0x000000ffu;
        for (int i = 0; i < n; ++i) {
            const Uint32 d = p[i];
            Uint32 rb = (d & 0x00ff00ffu) * inva, ga = ((d >> 8) & keep) * inva;
            rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
            ga = ((ga + 0x00010001u + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
            p[i] = (rb + srb) | (ga + sga) << 8;
        }
    }
};

}  // namespace engine::backends
