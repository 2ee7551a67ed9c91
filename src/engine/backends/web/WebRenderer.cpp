/*
 * Draws the engine's triangles and text with WebGL 2, in design units that the vertex shader maps
 * to canvas pixels. The first BeginFrame or BeginFrameRegion makes the context; until that has
 * worked, draw calls do nothing. Triangles and text quads both end in Submit, which uploads to the
 * buffers that InitGl left bound. Text is laid out and rasterised by the page, one texture a line,
 * and Layout keeps the results by content and pixel size, so a change of scale empties the caches.
 * EndFrame takes a screenshot if one is pending.
 */
#if defined(__EMSCRIPTEN__)
#include "engine/backends/web/WebRenderer.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

extern "C" {
double tessera_text_measure(const char* text, int px, int bold);
int tessera_text_wrap(const char* text, int px, int bold, float widthPx, int* out, int max);
int tessera_text_render(unsigned tex, const char* text, const uint32_t* colors, int nPieces, int px, int bold, int* outH,
                        int* outRtl);
int tessera_screenshot(const char* name, const uint8_t* pixels, int w, int h);
int tessera_gl_supported();
}

namespace engine::backends {

namespace {

// At this many texts Layout evicts the least recently used one; the width cache below has no such
// order and is emptied whole.
constexpr size_t kMaxCachedTexts = 384;
constexpr size_t kMaxCachedWidths = 4096;
// Size of the cut array in Wrap. Text after the last cut that fits stays together as the final
// piece.
constexpr int kMaxWrapLines = 256;
// Text outside colour tags takes the label's colour when drawn.
constexpr Color kUntagged{-1, -1, -1, -1};

// Design y grows upwards and pixel y downwards, hence uMap.w - aPos.y. With uMap (2, 100, 0, 720),
// the point (10, 700) lands on pixel (120, 40); the second step turns pixels into clip space,
// flipping y again.
const char* kVertexShader = R"(#version 300 es
in vec2 aPos;
in vec4 aColor;
in vec2 aUV;
uniform vec4 uMap;   // pixels per design unit, left and top of the canvas in pixels, design height
uniform vec2 uSize;  // drawing buffer in pixels
out vec4 vColor;
out vec2 vUV;
void main() {
    vec2 px = vec2(uMap.y + aPos.x * uMap.x, uMap.z + (uMap.w - aPos.y) * uMap.x);
    gl_Position = vec4(px.x / uSize.x * 2.0 - 1.0, 1.0 - px.y / uSize.y * 2.0, 0.0, 1.0);
    vColor = aColor;
    vUV = aUV;
})";

// One program serves shapes and text: with the white texel bound, the product is just the vertex
// colour.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = vColor * texture(uTex, vUV); })";

// Each status asked of WebGL waits for the GPU: a shader's is asked only when the program
// it is in did not link.
GLuint Compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
}

void LogShader(GLuint s) {
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return;
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    platform::Log::Error(std::string("[Render] shader: ") + log);
}

uint32_t Pack(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// Red alone decides: kUntagged has -1 there, and a real colour is not negative.
bool Tagged(const Color& c) { return c.r >= 0; }

}  // namespace

std::unique_ptr<WebRenderer> WebRenderer::Create() {
    if (!tessera_gl_supported()) {
        platform::Log::Error("[Render] this browser gives no WebGL 2 context");
        return nullptr;
    }
    std::unique_ptr<WebRenderer> r(new WebRenderer());
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    r->SetOutputSize(w, h);
    return r;
}

// The WebGL context is made when the first frame is drawn, not when the game starts: the
// GPU's side of it starts in the background as the page loads (index.html), and the game
// sets up its first scene meanwhile, so that by the first frame the context comes at once.
bool WebRenderer::Ready() {
    if (gl_ == Gl::Ready) return true;
    if (gl_ == Gl::Failed) return false;
    // Set before the attempt, so that a failure is final: later frames return at once and
    // onUnavailable is called a single time.
    gl_ = Gl::Failed;
    if (!InitGl()) {
        if (onUnavailable) onUnavailable();
        return false;
    }
    gl_ = Gl::Ready;
    return true;
}

bool WebRenderer::InitGl() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    // Pixel-centre coverage as the desktop's renderer has it; no multisampling.
    attrs.antialias = false;
    attrs.premultipliedAlpha = false;
    // Kept between frames so a frame may repaint only the region that changed.
    attrs.preserveDrawingBuffer = true;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
    // The drawing is WebGL 2 core: enabling every extension the browser has only costs start-up.
    attrs.enableExtensionsByDefault = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context("#canvas", &attrs);
    if (ctx <= 0) {
        platform::Log::Error("[Render] this browser gives no WebGL 2 context");
        return false;
    }
    emscripten_webgl_make_context_current(ctx);
    // Kept before the shaders are built, so the destructor also destroys the context when linking
    // fails.
    context_ = static_cast<int>(ctx);

    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect at link time, so they are bound before it. They must match the
    // attribute numbers set up further down.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aColor");
    glBindAttribLocation(program_, 2, "aUV");
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        LogShader(vs);
        LogShader(fs);
        platform::Log::Error("[Render] the shader program does not link");
        return false;
    }
    glUseProgram(program_);
    uMap_ = glGetUniformLocation(program_, "uMap");
    uSize_ = glGetUniformLocation(program_, "uSize");
    glUniform1i(glGetUniformLocation(program_, "uTex"), 0);

    glGenVertexArrays(1, &vao_);
    // The vertex array, which remembers the index buffer and the attribute layout, stays bound
    // together with vbo_; Submit relies on this and binds no buffer itself.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // The engine's vertices go up as they are: position, colour, uv.
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));

    // Plain colour samples a white texel.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps; without this line the one-level texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque canvas stays opaque: drawing 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1, where SRC_ALPHA for both would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    return true;
}

WebRenderer::~WebRenderer() {
    // Runs while the context still exists, as deleting textures needs it. The program and buffers
    // go with the context.
    DropTextCache();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebRenderer::SetOutputSize(int w, int h) {
    // At least one pixel each way, so the shader's division by uSize never meets a zero.
    w = std::max(1, w);
    h = std::max(1, h);
    if (w == outW_ && h == outH_) return;
    float oldScale = lb_.scale;
    outW_ = w;
    outH_ = h;
    lb_ = Letterbox::Fit(w, h);
    // Lines were drawn for the old pixel size; widths are in design units and keep.
    if (std::fabs(oldScale - lb_.scale) > 1e-4f) {
        DropTextCache();
        widthCache_.clear();
    }
}

void WebRenderer::DropTextCache() {
    // Textures exist only once the context is ready; before that there is nothing to delete and no
    // GL to call.
    if (gl_ == Gl::Ready)
        for (auto& [k, e] : cache_)
            for (auto& l : e.lines)
                if (l.tex) glDeleteTextures(1, &l.tex);
    cache_.clear();
    lru_.clear();
    widthCache_.clear();
}

void WebRenderer::ClipTo(int x, int y, int w, int h) {
    // GL's scissor counts rows from the bottom.
    glScissor(x, outH_ - (y + h), std::max(0, w), std::max(0, h));
}

void WebRenderer::BeginFrame(Color clear) {
    if (!Ready()) return;
    ++frames_;
    glViewport(0, 0, outW_, outH_);
    glUseProgram(program_);
    glUniform4f(uMap_, lb_.scale, lb_.offX, lb_.offY, lb_.designH);
    glUniform2f(uSize_, static_cast<float>(outW_), static_cast<float>(outH_));
    // A clear obeys the scissor, which the last frame left on; it has to be off for the bar colour
    // to reach the whole canvas.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(barColor.r, barColor.g, barColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Rect vp = lb_.Viewport();
    // Stays on after the clear, so that nothing drawn in this frame spills onto the bars.
    glEnable(GL_SCISSOR_TEST);
    ClipTo(static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)), static_cast<int>(std::lround(vp.width)),
           static_cast<int>(std::lround(vp.height)));
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void WebRenderer::BeginFrameRegion(Color clear, const Rect& region) {
    if (!Ready()) return;
    ++frames_;
    glViewport(0, 0, outW_, outH_);
    glUseProgram(program_);
    glUniform4f(uMap_, lb_.scale, lb_.offX, lb_.offY, lb_.designH);
    glUniform2f(uSize_, static_cast<float>(outW_), static_cast<float>(outH_));
    // Only this box is cleared and drawn into. The rest, bars included, stays from earlier frames,
    // so the caller has to draw again whatever touches the region.
    Letterbox::PixelBox b = lb_.PixelsOf(region);
    glEnable(GL_SCISSOR_TEST);
    ClipTo(b.x, b.y, b.w, b.h);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A texture of 0 means plain colour. The indices are read from the start of the bound index
// buffer, hence the null pointer at the end.
void WebRenderer::Submit(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, unsigned tex) {
    glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(nv * sizeof(Vertex)), v, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ni * sizeof(uint32_t)), idx, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ni), GL_UNSIGNED_INT, nullptr);
}

void WebRenderer::DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId) {
    if (gl_ != Gl::Ready || !v || nv == 0 || !idx || ni < 3) return;
    // Leftover indices that make no full triangle are dropped: 8 become 6.
    ni -= ni % 3;
    // WebGL refuses a whole draw with one bad index; drop only that triangle.
    bool bad = false;
    for (size_t k = 0; k < ni && !bad; ++k) bad = idx[k] >= nv;
    if (bad) {
        // The common case goes up without a copy; only a bad list is filtered. With 4 vertices, 0
        // 1 2 0 2 9 keeps just 0 1 2.
        idxScratch_.clear();
        for (size_t k = 0; k < ni; k += 3)
            if (idx[k] < nv && idx[k + 1] < nv && idx[k + 2] < nv) idxScratch_.insert(idxScratch_.end(), idx + k, idx + k + 3);
        if (idxScratch_.empty()) return;
        Submit(v, nv, idxScratch_.data(), idxScratch_.size(), 0);
        return;
    }
    Submit(v, nv, idx, ni, 0);
}

void WebRenderer::EndFrame() {
    if (pendingShot_.empty()) return;
    // Without a context the request is dropped and marked as failed rather than left waiting for a
    // later frame.
    if (gl_ != Gl::Ready) {
        pendingShot_.clear();
        shotOk_ = false;
        return;
    }
    std::string name = std::move(pendingShot_);
    pendingShot_.clear();
    // Four bytes a pixel. GL fills the rows from the bottom one up, and they go to the page in
    // that order.
    std::vector<uint8_t> px(static_cast<size_t>(outW_) * static_cast<size_t>(outH_) * 4);
    glDisable(GL_SCISSOR_TEST);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, outW_, outH_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    shotOk_ = tessera_screenshot(name.c_str(), px.data(), outW_, outH_) != 0;
    if (!shotOk_) platform::Log::Error("[Render] screenshot not taken: " + name);
}

// ---- Text ----

float WebRenderer::MeasureWidth(std::string_view plainText, float fontSize, bool bold) {
    float scale = lb_.scale > 0 ? lb_.scale : 1;
    // Measured at the whole pixel size the text is drawn at, then brought back to design units:
    // size 20 at scale 1.5 is measured at 30 px, and a width of 90 px returns 60.
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    std::string key(plainText);
    // Keeps text and size apart: without it, "a1" at 6 px and "a" at 16 px would share a key.
    key += '\x1f';
    key += std::to_string(px);
    key += bold ? 'b' : 'r';
    if (auto it = widthCache_.find(key); it != widthCache_.end()) return it->second;
    float best = 0;
    // Markup is not read here, and the widest line counts.
    for (auto& l : ParseStyled(plainText, false, kUntagged))
        best = std::max(best, static_cast<float>(tessera_text_measure(EncodeUtf8(l.text).c_str(), px, bold)));
    float w = best / scale;
    if (widthCache_.size() > kMaxCachedWidths) widthCache_.clear();
    widthCache_[key] = w;
    return w;
}

std::vector<StyledLine> WebRenderer::Wrap(std::vector<StyledLine> lines, int px, bool bold, float widthPx) {
    std::vector<StyledLine> out;
    int cuts[kMaxWrapLines];
    for (auto& line : lines) {
        std::string utf8 = EncodeUtf8(line.text);
        // The cuts are used as indices into line.text, so they count code points, not UTF-8 bytes.
        // No width or an empty line means no cuts.
        int n = widthPx > 0 && !line.text.empty() ? tessera_text_wrap(utf8.c_str(), px, bold, widthPx, cuts, kMaxWrapLines) : 0;
        size_t start = 0;
        for (int k = 0; k <= n; ++k) {
            // n cuts make up to n + 1 pieces, the last running to the end. "ab cd" cut at 3 gives
            // "ab", its trailing space trimmed, and "cd". The clamps keep a cut inside the line.
            size_t end = k < n ? std::min(static_cast<size_t>(std::max(cuts[k], 0)), line.text.size()) : line.text.size();
            if (end < start) continue;
            size_t e = end;
            while (e > start && line.text[e - 1] == ' ') --e;
            // A piece left empty after a cut is dropped, but a line without cuts is kept even when
            // blank, so empty lines hold their place.
            if (e > start || n == 0) out.push_back(Slice(line, start, e));
            start = end;
        }
    }
    return out;
}

WebRenderer::Line WebRenderer::RenderLine(const StyledLine& line, int px, bool bold, Color base) {
    Line out;
    // Pieces of one colour each, in logical order; the browser orders and shapes them.
    std::string text;
    std::vector<uint32_t> colors;
    bool anyTag = false;
    for (auto& c : line.colors) anyTag |= Tagged(c);
    size_t i = 0;
    while (i < line.text.size()) {
        size_t j = i + 1;
        while (j < line.text.size() && line.colors[j] == line.colors[i]) ++j;
        // Separates the pieces, so that each one pairs with the colour at the same place in
        // colors.
        if (!colors.empty()) text += '\x1f';
        text += EncodeUtf8(std::u32string_view(line.text).substr(i, j - i));
        // Untagged text in a tagged line takes the label's colour at full alpha; DrawText applies
        // the label's alpha later.
        Color c = Tagged(line.colors[i]) ? line.colors[i] : Color{base.r, base.g, base.b, 1};
        // With no tags the colour stays out of the texture and DrawText tints it, so labels of
        // different colours can share one entry.
        colors.push_back(anyTag ? Pack(c) : 0);
        i = j;
    }
    // A blank line gets no texture, and DrawText skips it, but it still counts as a line when the
    // block is placed.
    if (text.empty()) return out;
    glGenTextures(1, &out.tex);
    glBindTexture(GL_TEXTURE_2D, out.tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    int h = 0, rtl = 0;
    out.w = tessera_text_render(out.tex, text.c_str(), colors.data(), static_cast<int>(colors.size()), px, bold, &h, &rtl);
    out.h = h;
    out.rtl = rtl != 0;
    out.baked = anyTag;
    return out;
}

const WebRenderer::CacheEntry& WebRenderer::Layout(const TextRequest& req, int px, float wrapWidthPx) {
    std::string key = TextCacheKey(req.text, px, req.bold, req.richText, req.wrap, wrapWidthPx);
    // Markup colours are drawn into the texture, and with them the label's own colour.
    bool markup = req.richText && req.text.find("<color") != std::string_view::npos;
    if (markup) key += "c" + std::to_string(Pack(req.color));
    if (auto it = cache_.find(key); it != cache_.end()) {
        // splice moves the node without invalidating iterators, so the one stored in the entry
        // stays right.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second;
    }
    // Makes room before the new entry goes in. The key leaves the list even if the cache no longer
    // has it, so the loop always moves on.
    while (cache_.size() >= kMaxCachedTexts && !lru_.empty()) {
        auto old = cache_.find(lru_.back());
        if (old != cache_.end()) {
            for (auto& l : old->second.lines)
                if (l.tex) glDeleteTextures(1, &l.tex);
            cache_.erase(old);
        }
        lru_.pop_back();
    }
    auto lines = ParseStyled(req.text, req.richText, kUntagged);
    CutLongLines(lines);
    if (req.wrap) lines = Wrap(std::move(lines), px, req.bold, wrapWidthPx);
    CacheEntry e;
    for (auto& l : lines) e.lines.push_back(RenderLine(l, px, req.bold, req.color));
    lru_.push_front(key);
    e.lru = lru_.begin();
    // The reference holds only until a later Layout evicts the entry or DropTextCache empties the
    // cache, so it is for use at once.
    return cache_.emplace(key, std::move(e)).first->second;
}

void WebRenderer::DrawText(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha) {
    if (gl_ != Gl::Ready || req.text.empty() || req.fontSize <= 0) return;
    const TextPixelSize size = ShapedTextSize(world, req.fontSize, lb_.scale);
    if (size.px == 0) return;
    const int px = size.px;
    const float unit = 1.0f / size.pxScale;
    const CacheEntry& e = Layout(req, px, req.wrap ? localRect.width * size.pxScale : 0);
    if (e.lines.empty()) return;
    const TextBlock block(req.fontSize, req.lineSpacing, static_cast<int>(req.alignment), localRect, e.lines.size());
    bool axisAligned = std::fabs(world.b) < 1e-5f && std::fabs(world.c) < 1e-5f;
    const float padPx = std::ceil(static_cast<float>(px) * 0.15f);  // the page pads each line this much

    for (size_t li = 0; li < e.lines.size(); ++li) {
        const Line& line = e.lines[li];
        if (!line.tex || line.w <= 0) continue;
        float w = static_cast<float>(line.w) * unit, h = static_cast<float>(line.h) * unit;
        // Placed by its ink; the padding lies outside it.
        const TextBlock::LineBox box = block.Line(li, w - 2 * padPx * unit, h, line.rtl);
        // At 30 px the padding is 5: a texture 100 px wide is placed as 90 px of ink, and the quad
        // then begins 5 px further left to cover all of it.
        const float x0 = box.x0 - padPx * unit, y0 = box.y0, y1 = box.y1;
        Vec2 corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y1}, {x0, y1}};
        // v is 1 at the lower edge, because the first row of the texture is the top of the text
        // while design y grows upwards.
        Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        Vec2 shift{0, 0};
        if (axisAligned) {
            // Texels on pixels: a half-pixel offset blurs small text.
            Vec2 p = lb_.ToPixels(world.Apply({x0, y1}));
            // The y part changes sign because pixel rows run downwards. At scale 2, a corner at
            // pixel (10.4, 10.4) moves by (-0.2, 0.2) units and lands on (10, 10).
            shift = {(std::round(p.x) - p.x) / lb_.scale, -(std::round(p.y) - p.y) / lb_.scale};
        }
        // A baked line has its colours in the texture already, so white leaves them alone and only
        // the alpha still applies.
        Color col8 = line.baked ? Color{1, 1, 1, req.color.a} : req.color;
        col8.a *= alpha;
        vtxScratch_.clear();
        for (int k = 0; k < 4; ++k) vtxScratch_.push_back({world.Apply(corners[k]) + shift, col8, uvs[k]});
        static const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
        Submit(vtxScratch_.data(), 4, quad, 6, line.tex);
    }
}

}  // namespace engine::backends
#endif
