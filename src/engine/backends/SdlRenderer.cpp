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
#include "engine/backends/SpanRaster.h"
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

// Rounded to the nearest byte, halves up (never negative: std::lround without its call).
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::vector<SDL_Vertex>& VertexScratch() {
    static std::vector<SDL_Vertex> v;
    return v;
}

void ConfigureRun(TTF_Font* font, const TextRun& run) {
    TTF_SetFontDirection(font, run.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptTag(run.script == Script::Common ? Script::Latin : run.script));
}


}  // namespace

// To the nearest 1/256 (halves to even): adding and taking away 1.5 * 2^23 leaves a float
// rounded to a whole number, without a library call per coordinate.
static float SnapToSubpixel(float v) {
    const float t = v * 256;
    if (!(std::fabs(t) < 4194304.0f)) return std::round(t) / 256;  // far off screen, or not a number
    constexpr float kBig = 12582912.0f;  // IEEE arithmetic: the compiler may not fold this away
    return ((t + kBig) - kBig) / 256;
}
static Vec2 SnapToSubpixel(Vec2 p) { return {SnapToSubpixel(p.x), SnapToSubpixel(p.y)}; }

// The whole pixel a mesh or a group is rasterised from (the floor of its first vertex), when
// it lies where a pixel's coordinates are exact in a float; false (and 0, 0) otherwise.
static bool WholePixelOrigin(SDL_FPoint p, int& ox, int& oy) {
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const bool near = std::fabs(fx) < 16384 && std::fabs(fy) < 16384;
    ox = near ? static_cast<int>(fx) : 0;
    oy = near ? static_cast<int>(fy) : 0;
    return near;
}

// A span's colour (r, g, b, a from the lowest byte up) as the bytes SDL takes.
static void ColourBytes(uint32_t rgba, Uint8 col[4]) {
    for (int ch = 0; ch < 4; ++ch) col[ch] = static_cast<Uint8>(rgba >> (8 * ch));
}

// A group being collected (its meshes' vertices and triangles in output pixels), and the
// pictures of the groups drawn lately. A picture holds the group drawn over transparency,
// relative to a whole-pixel origin (the floor of its first vertex), as rows of segments:
// opaque pixels are copied, partly covered ones laid over what is there, the rest skipped.
struct SdlRenderer::GroupPicture {
    struct Segment {
        int32_t x0 = 0, x1 = 0;  // columns of the picture
        bool opaque = true;
    };
    std::vector<uint32_t> key;       // every vertex relative to the origin, the triangles, the mesh breaks
    bool alphaScreen = false;        // made for a screen with an alpha channel
    int x = 0, y = 0, w = 0, h = 0;  // its box, relative to the origin
    std::vector<uint32_t> px;        // w * h, premultiplied, in the screen's format
    std::vector<Segment> segments;
    std::vector<uint32_t> rowStart;  // h + 1 entries into segments
    uint64_t signature = 0;          // the engine's name for the group, when it gave one
    float phaseX = 0, phaseY = 0;    // where in its pixel the first vertex lay
};

struct SdlRenderer::Group {
    struct Mesh {
        size_t v0 = 0, nv = 0, i0 = 0, ni = 0;
    };
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    std::vector<Mesh> meshes;
    using Picture = GroupPicture;
    using Segment = GroupPicture::Segment;
    std::list<Picture> pictures;  // most recent first
    uint64_t signature = 0;       // of the group being collected
    static constexpr size_t kPictures = 3;
};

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
    if (r->software_) r->x11_ = X11Present::For(window);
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
    // Nothing moves any more: the pictures of what moved go too.
    if (group_) group_->pictures.clear();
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
    if (x11_) {
        std::vector<X11Present::Box> boxes(n);
        for (size_t k = 0; k < n; ++k) boxes[k] = {rects[k].x, rects[k].y, rects[k].w, rects[k].h};
        if (x11_->Show(SDL_GetWindowSurface(window_), boxes.data(), n, false)) return;
    }
    std::vector<SDL_Rect> sr;
    sr.reserve(n);
    for (size_t k = 0; k < n; ++k) sr.push_back({rects[k].x, rects[k].y, rects[k].w, rects[k].h});
    if (!sr.empty() && SDL_UpdateWindowSurfaceRects(window_, sr.data(), static_cast<int>(sr.size())) != 0)
        SDL_RenderPresent(renderer_);  // the surface went away (resized): show it whole
}

void SdlRenderer::BeginGroup(uint64_t signature) {
    if (grouping_) EndGroup();
    // Pictures only where spans are written straight into a software screen.
    if (!DirectSurface()) return;
    if (!group_) group_ = std::make_unique<Group>();
    group_->signature = signature;
    group_->verts.clear();
    group_->idx.clear();
    group_->meshes.clear();
    grouping_ = true;
}

// The group's meshes drawn one by one, as if there were no group.
void SdlRenderer::FillGroupDirect() {
    Group& g = *group_;
    auto& sv = VertexScratch();
    for (const Group::Mesh& m : g.meshes) {
        sv.assign(g.verts.begin() + static_cast<long>(m.v0), g.verts.begin() + static_cast<long>(m.v0 + m.nv));
        idxScratch_.assign(g.idx.begin() + static_cast<long>(m.i0), g.idx.begin() + static_cast<long>(m.i0 + m.ni));
        FillSpans(sv);
    }
    g.meshes.clear();
}

void SdlRenderer::EndGroup() {
    if (!grouping_) return;
    grouping_ = false;
    Group& g = *group_;
    SDL_Surface* screen = DirectSurface();
    if (g.meshes.empty()) return;
    int ox = 0, oy = 0;
    if (!screen || !WholePixelOrigin(g.verts[0].position, ox, oy)) {
        FillGroupDirect();
        return;
    }
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    // The key: every vertex relative to the origin, the triangles and where each mesh starts.
    // Checked against the latest picture as it is worked out (a held piece comes again
    // unchanged nearly every frame); written out whole only when that one differs.
    const bool alphaScreen = screen->format->Amask != 0;
    auto keyWord = [&](size_t k) -> uint32_t {
        const size_t nv = g.verts.size();
        if (k < nv * 3) {
            const SDL_Vertex& v = g.verts[k / 3];
            uint32_t w;
            switch (k % 3) {
                case 0: { float f = v.position.x - fx; std::memcpy(&w, &f, sizeof w); break; }
                case 1: { float f = v.position.y - fy; std::memcpy(&w, &f, sizeof w); break; }
                default: std::memcpy(&w, &v.color, sizeof w); break;
            }
            return w;
        }
        k -= nv * 3;
        if (k < g.idx.size()) return static_cast<uint32_t>(g.idx[k]);
        const Group::Mesh& m = g.meshes[k - g.idx.size()];
        return static_cast<uint32_t>(m.nv) << 16 ^ static_cast<uint32_t>(m.ni);
    };
    const size_t keyLength = g.verts.size() * 3 + g.idx.size() + g.meshes.size();
    auto matches = [&](const Group::Picture& p) {
        if (p.alphaScreen != alphaScreen || p.key.size() != keyLength) return false;
        for (size_t k = 0; k < keyLength; ++k)
            if (p.key[k] != keyWord(k)) return false;
        return true;
    };
    auto pic = std::find_if(g.pictures.begin(), g.pictures.end(), matches);
    if (pic != g.pictures.end()) {
        ++groupHits_;
        g.pictures.splice(g.pictures.begin(), g.pictures, pic);
        if (g.signature) g.pictures.front().signature = g.signature;
    } else {
        // Each mesh rasterised relative to the group's origin, into a transparent picture.
        std::vector<RasterMesh> meshes(g.meshes.size());
        std::vector<SDL_Vertex> rel;
        int x0 = 1 << 30, x1 = -(1 << 30), y0 = 1 << 30, y1 = -(1 << 30);
        for (size_t k = 0; k < g.meshes.size(); ++k) {
            const Group::Mesh& m = g.meshes[k];
            rel.assign(g.verts.begin() + static_cast<long>(m.v0), g.verts.begin() + static_cast<long>(m.v0 + m.nv));
            for (auto& v : rel) v.position = {v.position.x - fx, v.position.y - fy};
            RasteriseSpans(rel.data(), g.idx.data() + m.i0, m.ni, -(1 << 30), 1 << 30, -32767, 32767, meshes[k]);
            if (!meshes[k].slow.empty()) {  // a sideways gradient: SDL draws it, not into a picture
                FillGroupDirect();
                return;
            }
            meshes[k].ForEach([&](int y, const Span& sp) {
                x0 = std::min(x0, static_cast<int>(sp.x0)), x1 = std::max(x1, static_cast<int>(sp.x1));
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            });
        }
        ++groupMisses_;
        if (x1 <= x0 || y1 <= y0) return;  // covers no pixel centre
        if (static_cast<int64_t>(x1 - x0) * (y1 - y0) * 2 > static_cast<int64_t>(outW_) * outH_) {
            // Half the screen or more (a fading cover, not a piece): a picture would cost more
            // to make and lay down than drawing it, and its memory.
            FillGroupDirect();
            return;
        }
        if (g.pictures.size() >= Group::kPictures) g.pictures.pop_back();
        g.pictures.emplace_front();
        Group::Picture& p = g.pictures.front();
        p.key.resize(keyLength);
        for (size_t k = 0; k < keyLength; ++k) p.key[k] = keyWord(k);
        p.alphaScreen = alphaScreen;
        p.signature = g.signature;
        p.phaseX = g.verts[0].position.x - fx;
        p.phaseY = g.verts[0].position.y - fy;
        p.x = x0, p.y = y0, p.w = x1 - x0, p.h = y1 - y0;
        p.px.assign(static_cast<size_t>(p.w) * static_cast<size_t>(p.h), 0);
        // Drawn as onto a screen with an alpha channel, so that coverage is known per pixel:
        // premultiplied colour over premultiplied colour, as the spans blend.
        SDL_PixelFormat* argb = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
        if (!argb) {
            g.pictures.pop_front();
            FillGroupDirect();
            return;
        }
        for (auto& mesh : meshes)
            mesh.ForEach([&](int y, const Span& sp) {
                Uint8 col[4];
                ColourBytes(sp.rgba, col);
                SpanInk::Of(argb, col).Fill(p.px.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(p.w) + (sp.x0 - x0),
                                            sp.x1 - sp.x0);
            });
        SDL_FreeFormat(argb);
        // Rows of segments; an opaque pixel takes the screen's format (no alpha byte on an
        // XRGB screen, as a span writes it).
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
    }
    LayDown(g.pictures.front(), ox, oy, screen);
}

bool SdlRenderer::DrawKeptGroup(uint64_t signature, Vec2 at) {
    SDL_Surface* screen = DirectSurface();
    if (!signature || !group_ || grouping_ || !screen) return false;
    const Vec2 p = SnapToSubpixel(lb_.ToPixels(at));
    int ox = 0, oy = 0;
    if (!WholePixelOrigin({p.x, p.y}, ox, oy)) return false;
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    const bool alphaScreen = screen->format->Amask != 0;
    // The same group at the same place within a pixel (a whole-pixel move, give or take
    // rounding): its picture stands for it; anything else draws the group again.
    constexpr float kPhase = 1.0f / 16;
    Group& g = *group_;
    auto pic = std::find_if(g.pictures.begin(), g.pictures.end(), [&](const Group::Picture& q) {
        return q.signature == signature && q.alphaScreen == alphaScreen && std::fabs(q.phaseX - (p.x - fx)) < kPhase &&
               std::fabs(q.phaseY - (p.y - fy)) < kPhase;
    });
    if (pic == g.pictures.end()) return false;
    ++groupHits_;
    g.pictures.splice(g.pictures.begin(), g.pictures, pic);
    LayDown(g.pictures.front(), ox, oy, screen);
    return true;
}

// A group's picture laid down inside the clip, its origin at (ox, oy).
void SdlRenderer::LayDown(const GroupPicture& p, int ox, int oy, SDL_Surface* screen) {
    const bool alphaScreen = p.alphaScreen;
    const int px0 = p.x + ox, py0 = p.y + oy;
    const int cy0 = std::max(py0, clip_.y), cy1 = std::min(py0 + p.h, clip_.y + clip_.h);
    const int cx0 = clip_.x, cx1 = clip_.x + clip_.w;
    for (int y = cy0; y < cy1; ++y) {
        const int py = y - py0;
        const uint32_t* src = p.px.data() + static_cast<size_t>(py) * static_cast<size_t>(p.w);
        uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch);
        for (uint32_t k = p.rowStart[static_cast<size_t>(py)]; k < p.rowStart[static_cast<size_t>(py) + 1]; ++k) {
            const Group::Segment& sg = p.segments[k];
            const int a = std::max(sg.x0 + px0, cx0), b = std::min(sg.x1 + px0, cx1);
            if (b <= a) continue;
            if (sg.opaque) {
                std::memcpy(dst + a, src + (a - px0), static_cast<size_t>(b - a) * sizeof(uint32_t));
            } else {
                for (int x = a; x < b; ++x) dst[x] = SpanInk::OverPremultiplied(dst[x], src[x - px0], alphaScreen);
            }
            spanPixels_ += static_cast<uint64_t>(b - a);
        }
    }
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
    if (grouping_ && !t) {
        Group& g = *group_;
        g.meshes.push_back({g.verts.size(), sv.size(), g.idx.size(), idxScratch_.size()});
        g.verts.insert(g.verts.end(), sv.begin(), sv.end());
        g.idx.insert(g.idx.end(), idxScratch_.begin(), idxScratch_.end());
        return;
    }
    if (grouping_) {  // a picture in the group: what came before is drawn as it is, in order
        std::vector<int> idx = std::move(idxScratch_);
        std::vector<SDL_Vertex> keep = sv;
        FillGroupDirect();
        grouping_ = false;
        idxScratch_ = std::move(idx);
        sv = std::move(keep);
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
// as rows of filled spans (SpanRaster.h), which are written at memory speed. A mesh is
// rasterised relative to a whole-pixel origin, and its spans are kept: the same mesh drawn
// again, in the same place or moved by whole pixels, is only written.
static std::vector<SDL_Rect>& SpanScratch() {
    static std::vector<SDL_Rect> rects;
    return rects;
}

void SdlRenderer::FillSpans(const std::vector<SDL_Vertex>& sv) {
    if (sv.empty() || idxScratch_.size() < 3) return;
    // Spans go straight into the pixels where they can: SDL's queue costs more per span
    // than the pixels of a short one. What SDL has queued is drawn first, to keep the order.
    SDL_Surface* direct = DirectSurface();
    if (direct) SDL_RenderFlush(renderer_);
    int ox = 0, oy = 0;
    const bool near = WholePixelOrigin(sv[0].position, ox, oy);
    static std::vector<SDL_Vertex> rel;
    rel.resize(sv.size());
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (size_t k = 0; k < sv.size(); ++k) {
        rel[k].position = {sv[k].position.x - static_cast<float>(ox), sv[k].position.y - static_cast<float>(oy)};
        rel[k].color = sv[k].color;
        rel[k].tex_coord = {0, 0};
        x0 = std::min(x0, rel[k].position.x), x1 = std::max(x1, rel[k].position.x);
        y0 = std::min(y0, rel[k].position.y), y1 = std::max(y1, rel[k].position.y);
    }
    const int clipX1 = clip_.x + clip_.w, clipY1 = clip_.y + clip_.h;
    // Wholly beside the clip: nothing to draw.
    if (std::ceil(x1 - 0.5f) + static_cast<float>(ox) <= static_cast<float>(clip_.x) ||
        std::ceil(x0 - 0.5f) + static_cast<float>(ox) >= static_cast<float>(clipX1) ||
        std::ceil(y1 - 0.5f) + static_cast<float>(oy) <= static_cast<float>(clip_.y) ||
        std::ceil(y0 - 0.5f) + static_cast<float>(oy) >= static_cast<float>(clipY1))
        return;
    // One span drawn, clipped: straight into the pixels, or queued for SDL.
    struct Painter {
        SdlRenderer& r;
        SDL_Surface* direct;
        int ox, oy, clipX1, clipY1;
        uint32_t inkOf = 0;
        bool haveInk = false;
        SpanInk ink;
        std::vector<SDL_Rect>& batch;
        Uint8 lastA = 0;
        void Flush() {
            if (!batch.empty()) SDL_RenderFillRects(r.renderer_, batch.data(), static_cast<int>(batch.size()));
            batch.clear();
        }
        void Span(int y, int x0, int x1, uint32_t rgba) {
            y += oy;
            const int a = std::max(x0 + ox, r.clip_.x), b = std::min(x1 + ox, clipX1);
            if (b <= a || y < r.clip_.y || y >= clipY1) return;
            if (!haveInk || rgba != inkOf) {
                Uint8 col[4];
                ColourBytes(rgba, col);
                if (direct) {
                    ink = SpanInk::Of(direct->format, col);
                } else {
                    Flush();
                    SDL_SetRenderDrawColor(r.renderer_, col[0], col[1], col[2], col[3]);
                    if (!haveInk || col[3] != lastA)
                        SDL_SetRenderDrawBlendMode(r.renderer_, col[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    lastA = col[3];
                }
                inkOf = rgba;
                haveInk = true;
            }
            if (direct) {
                ink.Fill(reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct->pixels) + y * direct->pitch) + a, b - a);
                r.spanPixels_ += static_cast<uint64_t>(b - a);
            } else {
                batch.push_back({a, y, b - a, 1});
            }
        }
    };
    auto& batch = SpanScratch();
    batch.clear();
    Painter paint{*this, direct, ox, oy, clipX1, clipY1, 0, false, {}, batch, 0};
    // A mesh of screen size drawn again is kept and drawn from its rows; the first time, or
    // far larger (or far away), it is drawn as it is rasterised, the clip's rows only.
    const float limit = static_cast<float>(std::min(4 * std::max({outW_, outH_, 1024}), 30000));
    const RasterMesh* mesh =
        near && x1 - x0 < limit && y1 - y0 < limit ? spanCache_.Get(rel.data(), rel.size(), idxScratch_.data(), idxScratch_.size()) : nullptr;
    if (mesh) {
        // Only the clip's rows are looked at.
        const int ry0 = mesh->y0 + oy;
        const int from = std::max(ry0, clip_.y), to = std::min(ry0 + mesh->rows(), clipY1);
        for (int y = from; y < to; ++y) {
            const size_t row = static_cast<size_t>(y - ry0);
            for (uint32_t k = mesh->rowStart[row]; k < mesh->rowStart[row + 1]; ++k)
                paint.Span(y - oy, mesh->spans[k].x0, mesh->spans[k].x1, mesh->spans[k].rgba);
        }
        slowScratch_ = mesh->slow;  // the mesh may not outlive another draw
    } else {
        slowScratch_.clear();
        ForEachSpan(rel.data(), idxScratch_.data(), idxScratch_.size(), clip_.y - oy, clipY1 - oy, clip_.x - ox, clipX1 - ox,
                    slowScratch_, [](void* p, int y, int a, int b, uint32_t rgba) { static_cast<Painter*>(p)->Span(y, a, b, rgba); },
                    &paint);
    }
    paint.Flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!slowScratch_.empty())
        SDL_RenderGeometry(renderer_, nullptr, sv.data(), static_cast<int>(sv.size()), slowScratch_.data(),
                           static_cast<int>(slowScratch_.size()));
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
    if (x11_ && !surface_ && window_) {
        SDL_RenderFlush(renderer_);
        const X11Present::Box all{0, 0, outW_, outH_};
        if (x11_->Show(SDL_GetWindowSurface(window_), &all, 1, true)) return;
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
        if (software_ && axisAligned && world.a > 0 && world.d > 0) {
            // Upright text in software: each piece is a blit with the colour as a modulation,
            // instead of SDL's textured triangles, which sample and blend pixel by pixel.
            for (auto& pc : line.pieces) {
                Color col8 = pc.tagged ? Color{pc.color.r, pc.color.g, pc.color.b, pc.color.a * req.color.a} : req.color;
                col8.a *= alpha;
                Vec2 p0 = lb_.ToPixels(world.Apply({x0 + pc.x0 * unit, y1})) + shift;
                Vec2 p1 = lb_.ToPixels(world.Apply({x0 + pc.x1 * unit, y0})) + shift;
                SDL_Rect src{static_cast<int>(pc.x0), 0, static_cast<int>(pc.x1 - pc.x0), line.h};
                // Whole pixels (SDL's software copy would truncate a hair below one).
                const float dx0 = std::round(p0.x), dy0 = std::round(p0.y);
                SDL_FRect dst{dx0, dy0, std::round(p1.x) - dx0, std::round(p1.y) - dy0};
                if (src.w <= 0 || !(dst.w > 0) || !(dst.h > 0)) continue;
                SDL_SetTextureColorMod(line.tex, ToByte(col8.r), ToByte(col8.g), ToByte(col8.b));
                SDL_SetTextureAlphaMod(line.tex, ToByte(col8.a));
                SDL_RenderCopyF(renderer_, line.tex, &src, &dst);
            }
            SDL_SetTextureColorMod(line.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(line.tex, 255);
            continue;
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
