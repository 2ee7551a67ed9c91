#include "engine/backends/SdlRenderer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Resources.h"
#include "engine/backends/IcuText.h"
#include "engine/backends/Spans.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace engine::backends {

namespace {

constexpr size_t kMaxCachedTexts = 384;
constexpr size_t kMaxCachedWidths = 4096;
// Marks text outside colour tags, which takes the label's own colour at draw time, so a
// label whose colour animates keeps its cached lines.
constexpr Color kUntagged{-1, -1, -1, -1};

// SDL_image, opened on the first picture read or written: linked in, it brings the TIFF, JPEG
// and WebP libraries into every start (most of a megabyte resident) for screenshots alone.
struct ImageLibrary {
    int (*savePng)(SDL_Surface*, const char*) = nullptr;
    SDL_Texture* (*loadTexture)(SDL_Renderer*, const char*) = nullptr;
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

bool SavePng(SDL_Surface* s, const std::string& file) {
    const ImageLibrary& lib = ImageLibrary::Get();
    if (!lib.savePng) {
        SDL_SetError("PNG writing is not available");
        return false;
    }
    return lib.savePng(s, file.c_str()) == 0;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::vector<SDL_Vertex>& VertexScratch() {
    static std::vector<SDL_Vertex> v;
    return v;
}

void ConfigureRun(TTF_Font* font, const TextRun& run) {
    TTF_SetFontDirection(font, run.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptTag(run.script == Script::Common ? Script::Latin : run.script));
}


}  // namespace

SdlRenderer::Path SdlRenderer::PathFromEnvironment() {
    const char* v = std::getenv("TESSERA_RENDERER");
    std::string s = v ? v : "";
    if (s == "software") return Path::Software;
    if (s == "gpu" || s == "accelerated") return Path::Accelerated;
    return Path::Auto;
}

namespace {

// True when OpenGL on this display can only be a software rasteriser, found out without
// loading any GL driver (Mesa's llvmpipe alone maps some 55 MB and takes tens of ms to start).
// Mesa reaches a GPU through the X server's DRI3 or DRI2 extension, NVIDIA's driver through
// its own; an X server with none of them (Xvfb, most remote displays) renders GL in software.
bool DisplayHasOnlySoftwareGl(SDL_Window* window) {
    if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && std::string(sw) != "0") return true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        // SDL has libX11 loaded already; borrow its XQueryExtension rather than link it.
        using QueryFn = int (*)(Display*, const char*, int*, int*, int*);
        void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        auto query = lib ? reinterpret_cast<QueryFn>(dlsym(lib, "XQueryExtension")) : nullptr;
        bool gpu = true;  // cannot tell: let the GL renderer's own name decide
        if (query) {
            int op = 0, ev = 0, err = 0;
            gpu = false;
            for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) gpu = gpu || query(info.info.x11.display, ext, &op, &ev, &err);
        }
        if (lib) dlclose(lib);
        return !gpu;
    }
#endif
    // Elsewhere (Wayland, KMS) GL goes through the kernel's render devices.
    std::error_code ec;
    if (info.subsystem != SDL_SYSWM_UNKNOWN && !std::filesystem::exists("/dev/dri", ec)) return true;
    return false;
}

// The OpenGL renderer's name when the current context is one, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
std::string CurrentGlRenderer() {
    using GetStringFn = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return {};
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (glRenderer.find(s) != std::string::npos) return true;
    return false;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync, Path path) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = window;
    // The software renderer draws into the window's surface. Left to itself, SDL on X11 shows
    // that surface through an OpenGL texture, which on a machine without a GPU loads Mesa's
    // LLVM rasteriser (some 90 MB, and a slower start); the window system's shared-memory
    // image does the same job. Accelerated renderers never use the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (path == Path::Auto && DisplayHasOnlySoftwareGl(window)) path = Path::Software;
    if (path != Path::Software) {
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!r->renderer_) {
            platform::Log::Warning(std::string("[Render] no accelerated renderer, using software: ") + SDL_GetError());
        } else if (std::string gl = CurrentGlRenderer(); path == Path::Auto && IsSoftwareRasteriser(gl)) {
            platform::Log::Info("[Render] OpenGL is " + gl + ": drawing in software instead");
            SDL_DestroyRenderer(r->renderer_);
            r->renderer_ = nullptr;
        }
    }
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        platform::Log::Error(std::string("[Render] cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->InitCommon();
    SDL_ShowWindow(window);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int w, int h) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        platform::Log::Error(std::string("[Render] cannot create the off-screen renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->InitCommon();
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::OffscreenPicture(int w, int h, Vec2 canvas, int supersample) {
    int k = std::clamp(supersample, 1, 16);
    auto r = Offscreen(std::max(1, w) * k, std::max(1, h) * k);
    if (!r) return r;
    r->canvas_ = canvas;
    r->supersample_ = k;
    r->outW_ = r->outH_ = 0;  // refit the letterbox to the canvas
    r->UpdateOutputSize();
    return r;
}

void SdlRenderer::InitCommon() {
    SDL_RendererInfo info{};
    software_ = surface_ || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fonts_.Load(FontSet::LocateDir());
    analysis_ = std::make_unique<IcuTextAnalysis>();
    UpdateOutputSize();
}

SdlRenderer::~SdlRenderer() {
    DropCache();
    ReleaseLayer();
    for (auto& [id, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::DropCache() {
    for (auto& [k, e] : cache_)
        for (auto& l : e.lines)
            if (l.tex) SDL_DestroyTexture(l.tex);
    cache_.clear();
    lru_.clear();
}

void SdlRenderer::UpdateOutputSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (w == outW_ && h == outH_) return;
    outW_ = w;
    outH_ = h;
    lb_ = Letterbox::Fit(w, h, canvas_.x, canvas_.y);
    // The layer no longer fits: the engine is told by the serial and paints a new one.
    ReleaseLayer();
}

void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    UpdateOutputSize();
    if (target_ != Target::Screen) SetTarget(Target::Screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Rect vp = lb_.Viewport();
    SDL_Rect clip{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                  static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    bool bars = clip.x > 0 || clip.y > 0 || clip.w < outW_ || clip.h < outH_;
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, ToByte(barColor.r), ToByte(barColor.g), ToByte(barColor.b), 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), bars ? 255 : ToByte(clear.a));
    if (bars) SDL_RenderFillRect(renderer_, &clip);
    else SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip);
    clip_ = {clip.x, clip.y, clip.w, clip.h};
}

SdlRenderer::PixelRect SdlRenderer::ToPixelRect(const Rect& region) const {
    Letterbox::PixelBox b = lb_.PixelsOf(region);
    return {b.x, b.y, b.w, b.h};
}

void SdlRenderer::BeginFrameRegion(Color clear, const Rect& region) {
    int w = outW_, h = outH_;
    UpdateOutputSize();
    if (w != outW_ || h != outH_) {  // resized since the last frame: everything moved
        BeginFrame(clear);
        return;
    }
    ++frame_;
    if (target_ != Target::Screen) SetTarget(Target::Screen);
    SetClip(&region);
    Fill(clear);
}

void SdlRenderer::BeginUpdate(bool whole) {
    ++frame_;
    UpdateOutputSize();
    if (target_ == Target::Layer) CommitStaged();
    target_ = Target::Screen;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (whole) {
        // The bars around the canvas; the canvas itself is the engine's to fill.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, ToByte(barColor.r), ToByte(barColor.g), ToByte(barColor.b), 255);
        SDL_RenderClear(renderer_);
    }
    SetClip(nullptr);
}

void SdlRenderer::ApplyClip() {
    SDL_Rect c{clipRect_.x, clipRect_.y, clipRect_.w, clipRect_.h};
    SDL_RenderSetClipRect(renderer_, &c);
    clip_ = clipRect_;
}

void SdlRenderer::ReleaseLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    if (layerPixels_) munmap(layerPixels_, layerBytes_);
    layerPixels_ = nullptr;
    layerBytes_ = 0;
    stagedRects_.clear();
    layerW_ = layerH_ = 0;
    ++layerSerial_;
}

void SdlRenderer::EnsureLayer() {
    if ((layer_ || layerPixels_) && layerW_ == outW_ && layerH_ == outH_) return;
    ReleaseLayer();
    layerW_ = outW_;
    layerH_ = outH_;
    ++layerSerial_;
    // A software screen stages the layer's drawing in its own pixels and keeps a copy of
    // them: all of it is then written directly, and copying back is a copy of rows.
    staged_ = directSpans_ && ScreenSurface();
    if (staged_) {
        layerBytes_ = static_cast<size_t>(std::max(1, outW_)) * static_cast<size_t>(std::max(1, outH_)) * 4;
        void* m = mmap(nullptr, layerBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
            layerPixels_ = static_cast<uint32_t*>(m);
            return;
        }
        layerBytes_ = 0;
        staged_ = false;  // no memory for the copy: an SDL texture, if SDL has some
    }
    // The screen's own pixel format: copying back is then a plain copy of rows.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (surface_) format = surface_->format->format;
    else if (software_ && window_)
        if (SDL_Surface* ws = SDL_GetWindowSurface(window_)) format = ws->format->format;
    layer_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, std::max(1, outW_), std::max(1, outH_));
    if (!layer_) platform::Log::Error(std::string("[Render] no layer: ") + SDL_GetError());
    else SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
}

void SdlRenderer::SetTarget(Target t) {
    if (t == Target::Layer) EnsureLayer();
    if (target_ == Target::Layer && t != Target::Layer) CommitStaged();
    target_ = t;
    SDL_SetRenderTarget(renderer_, t == Target::Layer && !staged_ ? layer_ : nullptr);
    ApplyClip();  // a change of target resets SDL's clip
}

// The rectangles drawn for the layer while it was staged on the screen go into the layer.
void SdlRenderer::CommitStaged() {
    if (stagedRects_.empty()) return;
    SDL_Surface* s = ScreenSurface();
    if (s && s->w == layerW_ && s->h == layerH_) {
        SDL_RenderFlush(renderer_);
        for (const PixelRect& r : stagedRects_) CopyRows(s, r, true);
    }
    stagedRects_.clear();
}

void SdlRenderer::NoteStaged() {
    if (target_ != Target::Layer || !staged_) return;
    if (stagedRects_.empty() || stagedRects_.back().x != clipRect_.x || stagedRects_.back().y != clipRect_.y ||
        stagedRects_.back().w != clipRect_.w || stagedRects_.back().h != clipRect_.h)
        stagedRects_.push_back(clipRect_);
}

// Rows of a rectangle between the screen and the layer, clipped to both.
void SdlRenderer::CopyRows(SDL_Surface* s, const PixelRect& r, bool intoLayer) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min({r.x + r.w, s->w, layerW_}), y1 = std::min({r.y + r.h, s->h, layerH_});
    if (x1 <= x0 || y1 <= y0) return;
    const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        Uint32* screen = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x0;
        Uint32* layer = layerPixels_ + static_cast<size_t>(y) * static_cast<size_t>(layerW_) + x0;
        if (intoLayer) std::memcpy(layer, screen, bytes);
        else std::memcpy(screen, layer, bytes);
    }
}

void SdlRenderer::SetClip(const Rect* r) {
    Rect vp = lb_.Viewport();
    if (r) clipRect_ = ToPixelRect(*r);
    else
        clipRect_ = {static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                     static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    ApplyClip();
}

void SdlRenderer::Fill(Color c) {
    NoteStaged();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_Rect r{clipRect_.x, clipRect_.y, clipRect_.w, clipRect_.h};
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::CopyLayer() {
    if (target_ != Target::Screen) return;
    if (staged_) {
        SDL_Surface* s = ScreenSurface();
        if (!s || !layerPixels_) return;
        SDL_RenderFlush(renderer_);
        CopyRows(s, clipRect_, false);
        return;
    }
    if (!layer_) return;
    SDL_Rect r{clipRect_.x, clipRect_.y, clipRect_.w, clipRect_.h};
    SDL_RenderCopy(renderer_, layer_, &r, &r);
}

void SdlRenderer::EndUpdate(const Rect* changed, size_t n) {
    if (target_ != Target::Screen) SetTarget(Target::Screen);
    if (n == 0) {
        EndFrame();
        return;
    }
    presentScratch_.clear();
    for (size_t k = 0; k < n; ++k) {
        PixelRect p = ToPixelRect(changed[k]);
        if (p.w <= 0 || p.h <= 0) continue;
        presentScratch_.push_back(p);
        pixelsPresented_ += static_cast<uint64_t>(p.w) * static_cast<uint64_t>(p.h);
    }
    if (software_ && window_ && !surface_ && pendingShot_.empty()) Present(presentScratch_.data(), presentScratch_.size());
    else Finish();
}

// A software window: the frame is in the window's surface once SDL's queue is flushed; only
// the rectangles that changed go to the window system.
void SdlRenderer::Present(const PixelRect* rects, size_t n) {
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> sr;
    sr.reserve(n);
    for (size_t k = 0; k < n; ++k) sr.push_back({rects[k].x, rects[k].y, rects[k].w, rects[k].h});
    if (!sr.empty() && SDL_UpdateWindowSurfaceRects(window_, sr.data(), static_cast<int>(sr.size())) != 0)
        SDL_RenderPresent(renderer_);  // the surface went away (resized): show it whole
}

SDL_Surface* SdlRenderer::ScreenSurface() {
    if (!software_ || !directSpans_) return nullptr;
    SDL_Surface* s = surface_ ? surface_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!s || SDL_MUSTLOCK(s) || s->w != outW_ || s->h != outH_ || !s->pixels) return nullptr;
    return SpanInk::Supports(s) ? s : nullptr;
}

SDL_Surface* SdlRenderer::DirectSurface() {
    // A staged layer is drawn on the screen too.
    return target_ == Target::Screen || staged_ ? ScreenSurface() : nullptr;
}

static Vec2 SnapToSubpixel(Vec2 p) { return {std::round(p.x * 256) / 256, std::round(p.y * 256) / 256}; }

void SdlRenderer::DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId tex) {
    if (!v || nv == 0 || !idx || ni < 3) return;
    NoteStaged();
    auto& sv = VertexScratch();
    sv.resize(nv);
    for (size_t k = 0; k < nv; ++k) {
        // Snapped to 1/256 pixel, as GPUs snap to their sub-pixel grid: the corner two tiles
        // share, reached through different transforms, is then one point for both.
        Vec2 p = SnapToSubpixel(lb_.ToPixels(v[k].pos));
        sv[k].position = {p.x, p.y};
        sv[k].color = {ToByte(v[k].color.r), ToByte(v[k].color.g), ToByte(v[k].color.b), ToByte(v[k].color.a)};
        sv[k].tex_coord = {v[k].uv.x, v[k].uv.y};
    }
    idxScratch_.clear();
    idxScratch_.reserve(ni);
    for (size_t k = 0; k + 2 < ni; k += 3) {
        // A bad index would make SDL refuse the whole batch; drop only that triangle.
        if (idx[k] >= nv || idx[k + 1] >= nv || idx[k + 2] >= nv) continue;
        for (int j = 0; j < 3; ++j) idxScratch_.push_back(static_cast<int>(idx[k + static_cast<size_t>(j)]));
    }
    SDL_Texture* t = nullptr;
    if (tex) {
        auto it = textures_.find(tex);
        if (it != textures_.end()) t = it->second;
    }
    if (software_ && !t) {
        FillSpans(sv);
        return;
    }
    // Opaque colour needs no blending; the software rasteriser is several times faster then.
    bool opaque = !t && std::all_of(sv.begin(), sv.end(), [](const SDL_Vertex& x) { return x.color.a == 255; });
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, t, sv.data(), static_cast<int>(nv), idxScratch_.data(),
                       static_cast<int>(idxScratch_.size()));
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// SDL's software rasteriser tests every pixel of a triangle's bounding box, blending one
// at a time: a full-screen gradient costs tens of milliseconds. Plain-colour triangles, and
// those whose colour changes only from row to row (vertical gradients), are the same picture
// as rows of filled rectangles, which SDL fills at memory speed. Pixel centres decide
// coverage, half-open on the right and bottom, so triangles sharing an edge never overlap.
// std::ceil as an int without the library call, for values an int holds (the columns of
// spans; outside that range the column is clipped anyway).
static inline int CeilToInt(float v) {
    v = std::clamp(v, -1e9f, 1e9f);
    const int i = static_cast<int>(v);  // towards zero: the ceiling already for negative values
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

static std::vector<SDL_Rect>& SpanScratch() {
    static std::vector<SDL_Rect> rects;
    return rects;
}

void SdlRenderer::FillSpans(const std::vector<SDL_Vertex>& sv) {
    std::vector<int>& slow = slowScratch_;
    slow.clear();
    // Spans go straight into the pixels where they can: SDL's queue costs more per span
    // than the pixels of a short one. What SDL has queued is drawn first, to keep the order.
    SDL_Surface* direct = DirectSurface();
    if (direct) SDL_RenderFlush(renderer_);
    SpanInk ink;
    for (size_t k = 0; k + 2 < idxScratch_.size(); k += 3) {
        const SDL_Vertex* p[3] = {&sv[static_cast<size_t>(idxScratch_[k])], &sv[static_cast<size_t>(idxScratch_[k + 1])],
                                  &sv[static_cast<size_t>(idxScratch_[k + 2])]};
        float x0 = p[0]->position.x, y0 = p[0]->position.y, x1 = p[1]->position.x, y1 = p[1]->position.y;
        float x2 = p[2]->position.x, y2 = p[2]->position.y;
        float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
        if (std::fabs(area) < 1e-6f) continue;
        // Wholly beside the clip: no row of it can give a span.
        if (std::ceil(std::max({x0, x1, x2}) - 0.5f) <= static_cast<float>(clip_.x) ||
            std::ceil(std::min({x0, x1, x2}) - 0.5f) >= static_cast<float>(clip_.x + clip_.w))
            continue;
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
        float width = std::max({x0, x1, x2}) - std::min({x0, x1, x2});
        for (int ch = 0; ch < 4; ++ch) {
            float d1 = c[1][ch] - c[0][ch], d2 = c[2][ch] - c[0][ch];
            gx[ch] = (d1 * (y2 - y0) - d2 * (y1 - y0)) / area;
            gy[ch] = (d2 * (x1 - x0) - d1 * (x2 - x0)) / area;
            if (std::fabs(gx[ch]) * width > 0.5f) rowUniform = false;
        }
        if (!rowUniform) {
            slow.insert(slow.end(), {idxScratch_[k], idxScratch_[k + 1], idxScratch_[k + 2]});
            continue;
        }
        bool uniform = true;
        for (int ch = 0; ch < 4; ++ch) uniform &= c[0][ch] == c[1][ch] && c[0][ch] == c[2][ch];
        float ymin = std::min({y0, y1, y2}), ymax = std::max({y0, y1, y2});
        int r0 = static_cast<int>(std::ceil(ymin - 0.5f)), r1 = static_cast<int>(std::ceil(ymax - 0.5f));
        // Rows and columns outside the frame's clip would only be clipped away by SDL, one call each.
        r0 = std::max(r0, clip_.y);
        r1 = std::min(r1, clip_.y + clip_.h);
        if (r0 >= r1) continue;
        auto& spanRects = SpanScratch();
        spanRects.clear();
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
            auto row = [](float v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5f), -1e9f, 1e9f)); };
            rs[i] = row(std::min(ex[i][1], ex[i][3]));
            re[i] = row(std::max(ex[i][1], ex[i][3]));
        }
        int cuts[8] = {r0, r1}, nc = 2;
        for (int i = 0; i < 3; ++i)
            for (int v : {rs[i], re[i]})
                if (v > r0 && v < r1) cuts[nc++] = v;
        for (int i = 1; i < nc; ++i)  // a handful: insertion sort
            for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
        Uint8 lastA = 0;
        bool haveColour = false;
        const int clipX1 = clip_.x + clip_.w;
        for (int seg = 0; seg + 1 < nc; ++seg) {
            const int s0 = cuts[seg], s1 = cuts[seg + 1];
            if (s0 >= s1) continue;
            int pair[2], np = 0;
            for (int i = 0; i < 3 && np < 2; ++i)
                if (rs[i] <= s0 && s0 < re[i]) pair[np++] = i;
            if (np < 2) continue;
            const float* ea = ex[pair[0]];
            const float* eb = ex[pair[1]];
            for (int r = s0; r < s1; ++r) {
                float yc = static_cast<float>(r) + 0.5f;
                const float xa = ea[0] + (yc - ea[1]) * (ea[2] - ea[0]) / (ea[3] - ea[1]);
                const float xb = eb[0] + (yc - eb[1]) * (eb[2] - eb[0]) / (eb[3] - eb[1]);
                const float xl = std::min(xa, xb), xr = std::max(xa, xb);
                int a = CeilToInt(xl - 0.5f), b = CeilToInt(xr - 0.5f);
                a = std::max(a, clip_.x);
                b = std::min(b, clipX1);
                if (b <= a) continue;
                if (!uniform || !haveColour) {
                    float xm = (xl + xr) * 0.5f;
                    Uint8 col[4];
                    for (int ch = 0; ch < 4; ++ch) {
                        float v = c[0][ch] + gx[ch] * (xm - x0) + gy[ch] * (yc - y0);
                        col[ch] = static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 255.0f)));
                    }
                    if (direct) {
                        ink = SpanInk::Of(direct->format, col);
                    } else {
                        SDL_SetRenderDrawColor(renderer_, col[0], col[1], col[2], col[3]);
                        if (!haveColour || col[3] != lastA)
                            SDL_SetRenderDrawBlendMode(renderer_, col[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    }
                    lastA = col[3];
                    haveColour = true;
                }
                if (direct) {
                    ink.Fill(reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct->pixels) + r * direct->pitch) + a, b - a);
                    spanPixels_ += static_cast<uint64_t>(b - a);
                    continue;
                }
                SDL_Rect rr{a, r, b - a, 1};
                if (uniform) spanRects.push_back(rr);  // one colour: all rows in one call
                else SDL_RenderFillRect(renderer_, &rr);
            }
        }
        if (!spanRects.empty())
            SDL_RenderFillRects(renderer_, spanRects.data(), static_cast<int>(spanRects.size()));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!slow.empty())
        SDL_RenderGeometry(renderer_, nullptr, sv.data(), static_cast<int>(sv.size()), slow.data(), static_cast<int>(slow.size()));
}

bool SdlRenderer::ReadPixel(int x, int y, uint8_t rgba[4]) {
    if (x < 0 || y < 0 || x >= outW_ || y >= outH_) return false;
    Uint32 px = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return false;
    rgba[0] = static_cast<uint8_t>(px >> 16);
    rgba[1] = static_cast<uint8_t>(px >> 8);
    rgba[2] = static_cast<uint8_t>(px);
    rgba[3] = static_cast<uint8_t>(px >> 24);
    return true;
}

bool SdlRenderer::ReadPixels(std::vector<uint32_t>& out) {
    out.assign(static_cast<size_t>(outW_) * static_cast<size_t>(outH_), 0);
    if (out.empty()) return false;
    if (target_ != Target::Screen) SetTarget(Target::Screen);
    SDL_RenderFlush(renderer_);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), outW_ * 4) == 0;
}

void SdlRenderer::EndFrame() {
    if (target_ != Target::Screen) SetTarget(Target::Screen);
    pixelsPresented_ += static_cast<uint64_t>(outW_) * static_cast<uint64_t>(outH_);
    Finish();
}

void SdlRenderer::Finish() {
    if (!pendingShot_.empty()) {
        std::string file = std::move(pendingShot_);
        pendingShot_.clear();
        shotOk_ = false;
        if (surface_) {
            SDL_RenderFlush(renderer_);
            shotOk_ = SaveSurface(file);
        } else if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, outW_, outH_, 32, SDL_PIXELFORMAT_ARGB8888)) {
            if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
                shotOk_ = SavePng(s, file);
            SDL_FreeSurface(s);
        }
        if (!shotOk_) platform::Log::Error("[Render] screenshot not written: " + file + ": " + SDL_GetError());
    }
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::SaveSurface(const std::string& file) {
    const int k = supersample_;
    if (k <= 1) return SavePng(surface_, file);
    const int w = surface_->w / k, h = surface_->h / k;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return false;
    SDL_LockSurface(surface_);
    // A box filter over premultiplied colour, so transparent pixels lend no colour to an edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < k; ++sy) {
                auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + (y * k + sy) * surface_->pitch);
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
            if (sum[3] > 0) {
                auto c = [&](int i) { return static_cast<Uint32>(std::lround(std::clamp(sum[i] / sum[3], 0.0, 255.0))); };
                px = static_cast<Uint32>(std::lround(sum[3] / (k * k) * 255.0)) << 24 | c(0) << 16 | c(1) << 8 | c(2);
            }
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch)[x] = px;
        }
    SDL_UnlockSurface(surface_);
    bool ok = SavePng(out, file);
    SDL_FreeSurface(out);
    return ok;
}

void SdlRenderer::RequestScreenshot(const std::string& file) {
    pendingShot_ = file;
    shotOk_ = false;
}

TextureId SdlRenderer::LoadTexture(const std::string& path) {
    if (auto it = texturePaths_.find(path); it != texturePaths_.end()) return it->second;
    std::error_code ec;
    std::string file = path;
    if (!std::filesystem::exists(file, ec) && !Resources::Root().empty()) file = Resources::Root() + "/" + path;
    const ImageLibrary& lib = ImageLibrary::Get();
    SDL_Texture* t = lib.loadTexture ? lib.loadTexture(renderer_, file.c_str()) : nullptr;
    if (!t) {
        platform::Log::Warning("[Render] cannot load texture " + path + ": " + SDL_GetError());
        texturePaths_[path] = 0;
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    TextureId id = nextTexture_++;
    textures_[id] = t;
    texturePaths_[path] = id;
    return id;
}

Vec2 SdlRenderer::TextureSize(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return {0, 0};
    int w = 0, h = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// ---- Text ----

float SdlRenderer::MeasureLinePx(const StyledLine& line, int px, bool bold) {
    LineRuns lr = SplitRuns(line, fonts_.Coverage(), *analysis_, platform::CurrentLanguageTag());
    int total = 0;
    for (auto& run : lr.runs) {
        TTF_Font* f = fonts_.Get(run.font, px, bold);
        if (!f) continue;
        ConfigureRun(f, run);
        std::string s = EncodeUtf8(std::u32string_view(line.text).substr(run.start, run.length));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) total += w;
    }
    return static_cast<float>(total);
}

float SdlRenderer::MeasureWidth(std::string_view plainText, float fontSize, bool bold) {
    if (fonts_.count() == 0) return ApproxFontMetrics().MeasureWidth(plainText, fontSize, bold);
    float scale = lb_.scale > 0 ? lb_.scale : 1;
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    std::string key(plainText);
    key += '\x1f';
    key += std::to_string(px);
    key += bold ? 'b' : 'r';
    key += platform::CurrentLanguageTag();
    if (auto it = widthCache_.find(key); it != widthCache_.end()) return it->second;
    float best = 0;
    for (auto& l : ParseStyled(plainText, false, kUntagged)) best = std::max(best, MeasureLinePx(l, px, bold));
    float w = best / scale;
    if (widthCache_.size() > kMaxCachedWidths) widthCache_.clear();
    widthCache_[key] = w;
    return w;
}

std::vector<StyledLine> SdlRenderer::Wrap(std::vector<StyledLine> lines, int px, bool bold, float widthPx) {
    std::vector<StyledLine> out;
    auto measure = [&](const StyledLine& l) { return MeasureLinePx(l, px, bold); };
    for (auto& line : lines)
        for (auto& piece : WrapLine(line, widthPx, measure, *analysis_, platform::CurrentLanguageTag()))
            out.push_back(std::move(piece));
    return out;
}

SdlRenderer::Line SdlRenderer::RenderLine(const StyledLine& line, int px, bool bold) {
    Line out;
    LineRuns lr = SplitRuns(line, fonts_.Coverage(), *analysis_, platform::CurrentLanguageTag());
    out.rtl = lr.rtl;
    struct Part {
        SDL_Surface* surf;
        int x, adv, asc;
        const TextRun* run;
    };
    std::vector<Part> parts;
    int x = 0, asc = 0, desc = 0, width = 0;
    if (TTF_Font* f0 = fonts_.Get(0, px, bold)) {
        asc = TTF_FontAscent(f0);
        desc = -TTF_FontDescent(f0);
    }
    for (auto& run : lr.runs) {
        TTF_Font* f = fonts_.Get(run.font, px, bold);
        if (!f) continue;
        ConfigureRun(f, run);
        std::string s = EncodeUtf8(std::u32string_view(line.text).substr(run.start, run.length));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0 || w <= 0) continue;
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surf) continue;
        int a = TTF_FontAscent(f);
        asc = std::max(asc, a);
        desc = std::max(desc, -TTF_FontDescent(f));
        parts.push_back({surf, x, w, a, &run});
        width = std::max(width, x + std::max(w, surf->w));
        x += w;
    }
    out.h = std::max(1, asc + desc);
    out.w = width;
    if (parts.empty()) return out;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (dst) {
        // White with zero alpha underneath: blending white glyphs onto it keeps their
        // coverage as alpha, and neighbouring runs that overhang merge instead of erasing.
        SDL_FillRect(dst, nullptr, SDL_MapRGBA(dst->format, 255, 255, 255, 0));
        for (auto& p : parts) {
            SDL_SetSurfaceBlendMode(p.surf, SDL_BLENDMODE_BLEND);
            SDL_Rect r{p.x, asc - p.asc, p.surf->w, p.surf->h};
            SDL_BlitSurface(p.surf, nullptr, dst, &r);
        }
        out.tex = SDL_CreateTextureFromSurface(renderer_, dst);
        if (out.tex) {
            SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(out.tex, SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(dst);
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        Piece pc;
        pc.x0 = static_cast<float>(parts[k].x);
        pc.x1 = k + 1 == parts.size() ? static_cast<float>(out.w) : static_cast<float>(parts[k].x + parts[k].adv);
        pc.tagged = parts[k].run->color.r >= 0;
        pc.color = parts[k].run->color;
        out.pieces.push_back(pc);
        SDL_FreeSurface(parts[k].surf);
    }
    return out;
}

const SdlRenderer::CacheEntry& SdlRenderer::Layout(const TextRequest& req, int px, float wrapWidthPx) {
    // Where a wrapped text breaks, and which forms Han characters take, depend on the language.
    std::string key = TextCacheKey(req.text, px, req.bold, req.richText, req.wrap, wrapWidthPx) +
                      platform::CurrentLanguageTag();
    if (auto it = cache_.find(key); it != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second;
    }
    while (cache_.size() >= kMaxCachedTexts && !lru_.empty()) {
        auto old = cache_.find(lru_.back());
        if (old != cache_.end()) {
            for (auto& l : old->second.lines)
                if (l.tex) SDL_DestroyTexture(l.tex);
            cache_.erase(old);
        }
        lru_.pop_back();
    }
    auto lines = ParseStyled(req.text, req.richText, kUntagged);
    CutLongLines(lines);
    if (req.wrap) lines = Wrap(std::move(lines), px, req.bold, wrapWidthPx);
    CacheEntry e;
    for (auto& l : lines) e.lines.push_back(RenderLine(l, px, req.bold));
    lru_.push_front(key);
    e.lru = lru_.begin();
    return cache_.emplace(key, std::move(e)).first->second;
}

void SdlRenderer::DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) {
    if (fonts_.count() == 0 || req.text.empty() || req.fontSize <= 0) return;
    NoteStaged();
    float det = std::fabs(world.a * world.d - world.b * world.c);
    float sWorld = std::sqrt(det);
    if (!(sWorld > 1e-3f)) return;
    // Shape at the size the text appears on screen, in steps of 1/8 while it scales, so a
    // scaling tween reuses a few cached sizes instead of making one per frame.
    float sq = std::fabs(sWorld - 1) < 0.02f ? 1 : std::max(0.125f, std::round(sWorld * 8) / 8);
    float pxScale = lb_.scale * sq;
    int px = static_cast<int>(std::lround(req.fontSize * pxScale));
    if (px < 2) return;
    px = std::min(px, 512);
    const float unit = 1.0f / pxScale;  // local units per texture pixel
    const CacheEntry& e = Layout(req, px, req.wrap ? localRect.width * pxScale : 0);
    if (e.lines.empty()) return;

    const float lineH = req.fontSize * 1.25f * (req.lineSpacing > 0 ? req.lineSpacing : 1);
    const float blockH = lineH * static_cast<float>(e.lines.size());
    int a = static_cast<int>(req.alignment);
    int row = a / 3, col = a % 3;  // row 0 upper .. 2 lower; col 0 left .. 2 right
    float top = row == 0 ? localRect.yMax() : row == 1 ? localRect.center().y + blockH / 2 : localRect.yMin() + blockH;
    bool axisAligned = std::fabs(world.b) < 1e-5f && std::fabs(world.c) < 1e-5f;

    for (size_t li = 0; li < e.lines.size(); ++li) {
        const Line& line = e.lines[li];
        if (!line.tex || line.w <= 0) continue;
        float w = static_cast<float>(line.w) * unit, h = static_cast<float>(line.h) * unit;
        // A right-to-left paragraph starts at the right edge.
        int c = (line.rtl && col == 0) ? 2 : col;
        float x0 = c == 0 ? localRect.xMin() : c == 1 ? localRect.center().x - w / 2 : localRect.xMax() - w;
        float lineTop = top - lineH * static_cast<float>(li);
        float y1 = lineTop - (lineH - h) / 2, y0 = y1 - h;
        Vec2 shift{0, 0};
        if (axisAligned) {
            // Land texels on pixels: a half-pixel offset blurs small text.
            Vec2 p = lb_.ToPixels(world.Apply({x0, y1}));
            shift = {std::round(p.x) - p.x, std::round(p.y) - p.y};
        }
        auto& sv = VertexScratch();
        sv.clear();
        idxScratch_.clear();
        for (auto& pc : line.pieces) {
            Color col8 = pc.tagged ? Color{pc.color.r, pc.color.g, pc.color.b, pc.color.a * req.color.a} : req.color;
            col8.a *= alpha;
            SDL_Color sc{ToByte(col8.r), ToByte(col8.g), ToByte(col8.b), ToByte(col8.a)};
            float u0 = pc.x0 / static_cast<float>(line.w), u1 = pc.x1 / static_cast<float>(line.w);
            float lx0 = x0 + pc.x0 * unit, lx1 = x0 + pc.x1 * unit;
            Vec2 corners[4] = {{lx0, y0}, {lx1, y0}, {lx1, y1}, {lx0, y1}};
            Vec2 uvs[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
            int base = static_cast<int>(sv.size());
            for (int k = 0; k < 4; ++k) {
                Vec2 p = lb_.ToPixels(world.Apply(corners[k])) + shift;
                sv.push_back({{p.x, p.y}, sc, {uvs[k].x, uvs[k].y}});
            }
            idxScratch_.insert(idxScratch_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        SDL_RenderGeometry(renderer_, line.tex, sv.data(), static_cast<int>(sv.size()), idxScratch_.data(),
                           static_cast<int>(idxScratch_.size()));
    }
}

}  // namespace engine::backends
