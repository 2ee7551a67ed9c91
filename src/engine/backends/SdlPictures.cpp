/*
 * Writes surfaces as PNG files and reads pictures as textures through functions looked up in
 * SDL_image at run time. SavePng and LoadPictureTexture fetch the shared ImageLibrary and fail
 * with an SDL error set if their function is missing. SaveDownsampledPng averages blocks into a
 * smaller surface first and then goes through SavePng.
 */
#include "engine/backends/SdlPictures.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine::backends {

namespace {

// SDL_image, opened on the first picture read or written: linked in, it brings the TIFF, JPEG
// and WebP libraries into every start (most of a megabyte resident) for screenshots alone.
struct ImageLibrary {
    int (*savePng)(SDL_Surface*, const char*) = nullptr;
    SDL_Texture* (*loadTexture)(SDL_Renderer*, const char*) = nullptr;
    // The lookup runs once, on the first call, and its result is kept even when it failed: the
    // pointers are then null, so callers test them. The library is never closed, which keeps the
    // pointers valid.
    static const ImageLibrary& Get() {
        static const ImageLibrary lib = [] {
            ImageLibrary l;
            void* h = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!h) {
                platform::Log::Error(std::string("[Render] no SDL_image: ") + dlerror());
                return l;
            }
            l.savePng = reinterpret_cast<int (*)(SDL_Surface*, const char*)>(dlsym(h, "IMG_SavePNG"));
            l.loadTexture = reinterpret_cast<SDL_Texture* (*)(SDL_Renderer*, const char*)>(dlsym(h, "IMG_LoadTexture"));
            return l;
        }();
        return lib;
    }
};

}  // namespace

bool SavePng(SDL_Surface* s, const std::string& file) {
    const ImageLibrary& lib = ImageLibrary::Get();
    if (!lib.savePng) {
        SDL_SetError("PNG writing is not available");
        return false;
    }
    return lib.savePng(s, file.c_str()) == 0;
}

SDL_Texture* LoadPictureTexture(SDL_Renderer* r, const std::string& file) {
    const ImageLibrary& lib = ImageLibrary::Get();
    if (!lib.loadTexture) {
        SDL_SetError("picture reading is not available");
        return nullptr;
    }
    return lib.loadTexture(r, file.c_str());
}

// Reads src as 32-bit pixels with alpha in the top byte, without converting. Division drops
// leftover edges: 1925 pixels at k = 4 give 481, and the last column is not used.
bool SaveDownsampledPng(SDL_Surface* src, int k, const std::string& file) {
    if (k <= 1) return SavePng(src, file);
    const int w = src->w / k, h = src->h / k;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return false;
    SDL_LockSurface(src);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < k; ++sy) {
                auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + (y * k + sy) * src->pitch);
                for (int sx = 0; sx < k; ++sx) {
                    Uint32 p = row[x * k + sx];
                    double a = (p >> 24) / 255.0;
                    sum[0] += ((p >> 16) & 255) * a;
                    sum[1] += ((p >> 8) & 255) * a;
                    sum[2] += (p & 255) * a;
                    sum[3] += a;
                }
            }
            Uint32 px = 0;
            // A wholly transparent block stays 0, which also avoids dividing by zero. With k = 2,
            // one opaque red pixel among three clear ones sums to red 255 and alpha 1: the colour
            // stays 255 and alpha is a quarter of 255, rounded to 64.
            if (sum[3] > 0) {
                auto c = [&](int i) { return static_cast<Uint32>(std::lround(std::clamp(sum[i] / sum[3], 0.0, 255.0))); };
                px = static_cast<Uint32>(std::lround(sum[3] / (k * k) * 255.0)) << 24 | c(0) << 16 | c(1) << 8 | c(2);
            }
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch)[x] = px;
        }
    SDL_UnlockSurface(src);
    bool ok = SavePng(out, file);
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace engine::backends
