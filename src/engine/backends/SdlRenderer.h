// The SDL2 renderer: every mesh through SDL_RenderGeometry, sprites as textures, text
// shaped by SDL2_ttf (HarfBuzz) with our font fallback, bidi reordering and line breaks
// (ICU), cached per line. It draws either into a window or into an off-screen software surface (headless);
// both letterbox the design canvas the same way, so a screenshot shows what a window shows.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render.h"
#include "engine/backends/Letterbox.h"
#include "engine/backends/SdlText.h"
#include "engine/backends/SpanRaster.h"
#include "engine/backends/X11Present.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine::backends {
class KeptGroups;
class SpanFill;
}

namespace engine::backends {

class SdlRenderer : public IRenderer {
public:
    // How a window is drawn: SDL's accelerated renderer (the GPU), or the software one into
    // the window's surface. Auto takes the GPU where there is one, and software where the
    // only OpenGL is a software rasteriser (Mesa's llvmpipe or softpipe): that costs several
    // times the CPU of drawing in software ourselves, and tens of megabytes.
    enum class Path { Auto, Software, Accelerated };
    // TESSERA_RENDERER=software (or gpu) overrides Auto; anything else leaves it.
    static Path PathFromEnvironment();
    // Draws into the window (vsync when asked) and shows it; null and a log line when SDL
    // refuses. Create the window hidden: taking the GPU may have SDL make it again.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync, Path path = Path::Auto);
    // Draws into a w x h pixel surface of its own; needs no display.
    static std::unique_ptr<SdlRenderer> Offscreen(int w, int h);
    // The same for a picture of another shape (the application icon): the surface shows the
    // design area 0..canvas (bottom-left origin), drawn `supersample` times larger; a
    // screenshot averages each k x k block into one pixel, so small pictures get smooth
    // edges. A clear colour with alpha 0 leaves the background transparent.
    static std::unique_ptr<SdlRenderer> OffscreenPicture(int w, int h, Vec2 canvas, int supersample);
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    // A software target keeps its pixels between frames, so a frame may repaint one region.
    bool KeepsFrame() const override { return software_; }
    void BeginFrameRegion(Color clear, const Rect& region) override;
    // Every target keeps a layer; a software one also keeps the screen between frames and
    // sends only the changed rectangles to the window.
    bool SupportsUpdates() const override { return true; }
    uint64_t LayerSerial() const override { return layerSerial_; }
    void BeginUpdate(bool whole) override;
    void SetTarget(Target t) override;
    void SetClip(const Rect* r) override;
    void Fill(Color c) override;
    void CopyLayer() override;
    void EndUpdate(const Rect* changed, size_t n) override;
    void ReleaseLayer() override;
    bool hasLayer() const { return layer_ || layerPixels_; }
    bool accelerated() const { return !software_; }
    // Output pixels sent to the screen so far (whole frames count all of them).
    uint64_t pixelsPresented() const { return pixelsPresented_; }
    // Pixels of plain-colour spans written straight into a software screen so far.
    uint64_t spanPixelsWritten() const;
    const SpanCache& spanCache() const;
    // The spans of meshes drawn lately are kept up to this many bytes.
    static constexpr size_t kSpanCacheBytes = 1u << 20;
    // Off: everything goes through SDL's own queue, the layer is an SDL texture (tests
    // compare the two ways). Takes effect for the next layer made.
    void SetDirectSpans(bool on) { directSpans_ = on; }
    void DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId tex) override;
    // In software, a group is kept as a picture (the last few of them); elsewhere its meshes
    // are drawn as they come.
    void BeginGroup(uint64_t signature = 0) override;
    void EndGroup() override;
    bool DrawKeptGroup(uint64_t signature, Vec2 at) override;
    // Groups laid down from a kept picture, and groups drawn into a new one.
    uint64_t groupHits() const;
    uint64_t groupMisses() const;
    void DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) override;
    void EndFrame() override;
    TextureId LoadTexture(const std::string& path) override;
    Vec2 TextureSize(TextureId id) override;
    IFontMetrics* Metrics() override { return text_ && text_->hasFonts() ? text_.get() : nullptr; }

    // The next frame's EndFrame writes a PNG of the whole output (bars included); the caller
    // forces that frame (Engine::Render(true)) and then asks lastScreenshotOk().
    void RequestScreenshot(const std::string& file);
    bool lastScreenshotOk() const { return shotOk_; }
    bool offscreen() const { return surface_ != nullptr; }
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    const Letterbox& letterbox() const { return lb_; }
    // Recomputes the letterbox from the current output size (a resized window).
    void UpdateOutputSize();
    Color barColor{0, 0, 0, 1};

    // One output pixel as last drawn (tests check letterboxing and draw order with it).
    bool ReadPixel(int x, int y, uint8_t rgba[4]);
    // The whole output as last drawn, row by row, each pixel 0xAARRGGBB.
    bool ReadPixels(std::vector<uint32_t>& out);
    size_t textCacheSize() const { return text_ ? text_->cacheSize() : 0; }
    uint64_t frames() const { return frame_; }

private:
    SdlRenderer() = default;
    void InitCommon();
    bool SaveSurface(const std::string& file);
    void FillSpans(const std::vector<SDL_Vertex>& sv);
    // The screen's pixels when they may be written directly (a software surface of a 32-bit
    // format that needs no locking), else null; DirectSurface: the same while drawing goes there.
    SDL_Surface* ScreenSurface();
    SDL_Surface* DirectSurface();
    void FillGroupDirect();
    std::unique_ptr<KeptGroups> groups_;
    bool grouping_ = false;
    std::unique_ptr<SpanFill> spans_;

    SDL_Renderer* renderer_ = nullptr;
    struct PixelRect {
        int x = 0, y = 0, w = 1 << 20, h = 1 << 20;
    };
    PixelRect ToPixelRect(const Rect& design) const;
    void EnsureLayer();
    void CommitStaged();
    void NoteStaged();
    void CopyRows(SDL_Surface* s, const PixelRect& r, bool intoLayer);
    void ApplyClip();
    void Present(const PixelRect* rects, size_t n);
    void Finish();  // the screenshot asked for, then SDL's present
    SDL_Texture* layer_ = nullptr;            // the layer as an SDL target (GPU path)
    uint32_t* layerPixels_ = nullptr;          // or as a copy of the screen's pixels (staged),
    size_t layerBytes_ = 0;                    // mapped apart so that its memory goes back when released
    bool staged_ = false;
    bool directSpans_ = true;
    std::vector<PixelRect> stagedRects_;       // drawn on the screen for the layer, not yet copied
    int layerW_ = 0, layerH_ = 0;
    uint64_t layerSerial_ = 1;
    Target target_ = Target::Screen;
    bool clipped_ = false;
    PixelRect clipRect_;
    uint64_t pixelsPresented_ = 0;
    std::vector<PixelRect> presentScratch_;
    PixelRect clip_;  // the current frame's clip, in output pixels
    SDL_Surface* surface_ = nullptr;  // headless target
    bool software_ = false;           // SDL's software rasteriser draws (off screen or in a window)
    SDL_Window* window_ = nullptr;
    std::unique_ptr<X11Present> x11_;  // a software window's pixels to an X server, unwaited
    int outW_ = 0, outH_ = 0;
    Letterbox lb_;
    Vec2 canvas_{750, 1334};  // the design area the output shows
    int supersample_ = 1;
    std::unique_ptr<SdlText> text_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::unordered_map<std::string, TextureId> texturePaths_;
    TextureId nextTexture_ = 1;
    std::string pendingShot_;
    bool shotOk_ = false;
    uint64_t frame_ = 0;
    std::vector<int> idxScratch_;
};

}  // namespace engine::backends
