// The browser's renderer: the engine's triangle lists drawn with WebGL 2 into the page's
// canvas (at the device pixel ratio, the design canvas letterboxed as in the desktop window),
// text shaped and drawn by the browser's canvas 2D into textures, one per line, cached.
// The drawing buffer is kept between frames, so a frame may repaint only what changed.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render.h"
#include "engine/backends/Letterbox.h"
#include "engine/backends/TextLayout.h"

namespace engine::backends {

class WebRenderer : public IRenderer, public IFontMetrics {
public:
    // Draws into the page's canvas; null and a log line when the browser has no WebGL 2.
    static std::unique_ptr<WebRenderer> Create();
    // Called once when the WebGL context cannot be made after all (nothing is drawn then).
    std::function<void()> onUnavailable;
    ~WebRenderer() override;

    void BeginFrame(Color clear) override;
    bool KeepsFrame() const override { return true; }
    void BeginFrameRegion(Color clear, const Rect& region) override;
    void DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId tex) override;
    void DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) override;
    void EndFrame() override;
    IFontMetrics* Metrics() override { return this; }
    float MeasureWidth(std::string_view plainText, float fontSize, bool bold = false) override;

    // The canvas's drawing buffer changed size (the page resized it).
    void SetOutputSize(int w, int h);
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    const Letterbox& letterbox() const { return lb_; }
    // Fonts arrived (a web font finished loading): every cached line is drawn again.
    void DropTextCache();
    // The next frame is handed to the page as a PNG under this name (see the harness).
    void RequestScreenshot(const std::string& name) { pendingShot_ = name; shotOk_ = false; }
    bool lastScreenshotOk() const { return shotOk_; }
    uint64_t frames() const { return frames_; }
    Color barColor{0, 0, 0, 1};

private:
    WebRenderer() = default;
    struct Piece {
        float x0 = 0, x1 = 0;
    };
    struct Line {
        unsigned tex = 0;
        int w = 0, h = 0;
        bool rtl = false;
        bool baked = false;  // colours drawn into the texture (markup), not tinted
    };
    struct CacheEntry {
        std::vector<Line> lines;
        std::list<std::string>::iterator lru;
    };
    const CacheEntry& Layout(const TextRequest& req, int px, float wrapWidthPx);
    Line RenderLine(const StyledLine& line, int px, bool bold, Color base);
    std::vector<StyledLine> Wrap(std::vector<StyledLine> lines, int px, bool bold, float widthPx);
    void Submit(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, unsigned tex);
    bool Ready();  // the WebGL context and program, made on the first frame
    bool InitGl();
    void ClipTo(int x, int y, int w, int h);

    enum class Gl { NotYet, Ready, Failed };
    Gl gl_ = Gl::NotYet;
    int context_ = 0;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    int uMap_ = -1, uSize_ = -1;
    int outW_ = 1, outH_ = 1;
    Letterbox lb_;
    std::unordered_map<std::string, CacheEntry> cache_;
    std::list<std::string> lru_;
    std::unordered_map<std::string, float> widthCache_;
    std::vector<uint32_t> idxScratch_;
    std::vector<Vertex> vtxScratch_;
    std::string pendingShot_;
    bool shotOk_ = false;
    uint64_t frames_ = 0;
};

}  // namespace engine::backends
