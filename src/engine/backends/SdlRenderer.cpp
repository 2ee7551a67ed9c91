#include "engine/backends/SdlRenderer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Resources.h"
#include "engine/backends/KeptGroups.h"
#include "engine/backends/SdlPictures.h"
#include "engine/backends/SpanFill.h"
#include "engine/backends/SpanRaster.h"
#include "engine/backends/Spans.h"
#include "platform/Log.h"

namespace engine::backends {

namespace {

// Rounded to the nearest byte, halves up (never negative: std::lround without its call).
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::vector<SDL_Vertex>& VertexScratch() {
    static std::vector<SDL_Vertex> v;
    return v;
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
    groups_ = std::make_unique<KeptGroups>();
    spans_ = std::make_unique<SpanFill>(kSpanCacheBytes);
    text_ = std::make_unique<SdlText>(renderer_);
    UpdateOutputSize();
}

SdlRenderer::~SdlRenderer() {
    text_.reset();  // its textures before the renderer
    ReleaseLayer();
    for (auto& [id, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::UpdateOutputSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (w == outW_ && h == outH_) return;
    outW_ = w;
    outH_ = h;
    lb_ = Letterbox::Fit(w, h, canvas_.x, canvas_.y);
    if (text_) text_->SetLetterbox(lb_);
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
    if (groups_) groups_->Forget();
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
    groups_->Begin(signature);
    grouping_ = true;
}

// The group's meshes drawn one by one, as if there were no group.
void SdlRenderer::FillGroupDirect() {
    auto& sv = VertexScratch();
    groups_->DrainMeshes([&](const SDL_Vertex* v, size_t nv, const int* idx, size_t ni) {
        sv.assign(v, v + nv);
        idxScratch_.assign(idx, idx + ni);
        FillSpans(sv);
    });
}

uint64_t SdlRenderer::groupHits() const { return groups_->hits(); }
uint64_t SdlRenderer::groupMisses() const { return groups_->misses(); }
uint64_t SdlRenderer::spanPixelsWritten() const { return spans_->pixelsWritten() + groups_->pixelsWritten(); }
const SpanCache& SdlRenderer::spanCache() const { return spans_->cache(); }

void SdlRenderer::EndGroup() {
    if (!grouping_) return;
    grouping_ = false;
    if (!groups_->End(DirectSurface(), KeptGroups::Clip{clip_.x, clip_.y, clip_.w, clip_.h}, outW_, outH_)) FillGroupDirect();
}

bool SdlRenderer::DrawKeptGroup(uint64_t signature, Vec2 at) {
    SDL_Surface* screen = DirectSurface();
    if (grouping_ || !screen) return false;
    const Vec2 p = SnapToSubpixel(lb_.ToPixels(at));
    return groups_->LayDownKept(signature, {p.x, p.y}, screen, KeptGroups::Clip{clip_.x, clip_.y, clip_.w, clip_.h});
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
        groups_->Add(sv.data(), sv.size(), idxScratch_.data(), idxScratch_.size());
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

// Spans go straight into the pixels where they can: SDL's queue costs more per span than
// the pixels of a short one. What SDL has queued is drawn first, to keep the order.
void SdlRenderer::FillSpans(const std::vector<SDL_Vertex>& sv) {
    SDL_Surface* direct = DirectSurface();
    if (direct) SDL_RenderFlush(renderer_);
    SpanFill::Target t{direct, renderer_, clip_.x, clip_.y, clip_.w, clip_.h, outW_, outH_};
    spans_->Fill(sv.data(), sv.size(), idxScratch_.data(), idxScratch_.size(), t);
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
    return supersample_ <= 1 ? SavePng(surface_, file) : SaveDownsampledPng(surface_, supersample_, file);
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
    SDL_Texture* t = LoadPictureTexture(renderer_, file);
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

void SdlRenderer::DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) {
    if (!text_) return;
    NoteStaged();
    text_->Draw(req, world, localRect, alpha, software_);
}

}  // namespace engine::backends
