// The off-screen renderer with the real fonts: what a screenshot holds, where the canvas
// sits in it, draw order, and the widths layout relies on. Needs no display.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#include "platform/Log.h"

#if TESSERA_HAVE_BACKENDS

using engine::Color;
using engine::Node;
using engine::backends::SdlRenderer;

namespace {

struct PngSize {
    uint32_t w = 0, h = 0;
};

// Width and height from a PNG's header chunk (bytes 16..23, big-endian).
PngSize ReadPngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), 24);
    if (in.gcount() != 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {};
    auto be = [&](int o) { return (uint32_t(b[o]) << 24) | (uint32_t(b[o + 1]) << 16) | (uint32_t(b[o + 2]) << 8) | b[o + 3]; };
    return {be(16), be(20)};
}

class BackendsRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        engine::backends::InitSdlVideo(true);
    }
    std::unique_ptr<SdlRenderer> Make(int w, int h) {
        auto r = SdlRenderer::Offscreen(w, h);
        EXPECT_TRUE(r);
        if (r) eng.SetRenderer(r.get());
        return r;
    }
    Node* Solid(const char* name, Color c, engine::Vec2 pos, engine::Vec2 size) {
        auto n = std::make_unique<Node>(name);
        n->SetAnchoredPosition(pos);
        n->SetSizeDelta(size);
        n->AddComponent<engine::Image>()->SetColor(c);
        return eng.AddRoot(std::move(n));
    }
    std::array<int, 4> Pixel(SdlRenderer& r, int x, int y) {
        uint8_t p[4] = {};
        EXPECT_TRUE(r.ReadPixel(x, y, p));
        return {p[0], p[1], p[2], p[3]};
    }
    engine::Engine eng;
};

}  // namespace

TEST_F(BackendsRenderer, ScreenshotIsTheWholeOutputAtItsSize) {
    auto tmp = std::filesystem::temp_directory_path() / (std::string("tessera-shot-test-") + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    for (auto [w, h] : {std::pair{750, 1334}, std::pair{900, 1334}, std::pair{450, 800}}) {
        auto r = Make(w, h);
        ASSERT_TRUE(r);
        std::string f = (tmp / ("s" + std::to_string(w) + ".png")).string();
        r->RequestScreenshot(f);
        eng.Render(true);
        ASSERT_TRUE(r->lastScreenshotOk());
        PngSize s = ReadPngSize(f);
        EXPECT_EQ(s.w, uint32_t(w));
        EXPECT_EQ(s.h, uint32_t(h));
    }
    // An unwritable target is an error, not a crash or a false success.
    auto r = Make(750, 1334);
    r->RequestScreenshot((tmp / "no-such-dir" / "x.png").string());
    eng.Render(true);
    EXPECT_FALSE(r->lastScreenshotOk());
    std::filesystem::remove_all(tmp);
}

TEST_F(BackendsRenderer, CanvasIsLetterboxedAndDrawnInTreeOrder) {
    // A wider output than the canvas: bars left and right in the bar colour.
    auto r = Make(1000, 1334);
    ASSERT_TRUE(r);
    eng.clearColor = Color::Hex(0x204060);
    Solid("Red", Color::Hex(0xFF0000), {0, 0}, {200, 200});
    Solid("Blue", Color::Hex(0x0000FF), {50, 0}, {200, 200});  // later root: drawn over Red
    eng.Render(true);
    EXPECT_EQ(Pixel(*r, 10, 667), (std::array<int, 4>{0, 0, 0, 255}));         // bar
    EXPECT_EQ(Pixel(*r, 990, 667), (std::array<int, 4>{0, 0, 0, 255}));        // bar
    EXPECT_EQ(Pixel(*r, 200, 100), (std::array<int, 4>{0x20, 0x40, 0x60, 255}));  // canvas
    // Design (375, 667) is the output centre, 125 pixels of bar on each side.
    EXPECT_EQ(Pixel(*r, 125 + 375 - 90, 667), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(*r, 125 + 375 + 10, 667), (std::array<int, 4>{0, 0, 255, 255}));
    // Design y grows upwards: a node 300 units above the centre is 300 pixels higher.
    Solid("Green", Color::Hex(0x00FF00), {0, 300}, {40, 40});
    eng.Render(true);
    EXPECT_EQ(Pixel(*r, 500, 667 - 300), (std::array<int, 4>{0, 255, 0, 255}));
}

TEST_F(BackendsRenderer, HalfTransparentAndGradientFillsBlendOnce) {
    // Row filling must cover shared triangle edges exactly once: a half-transparent white
    // quad over black gives the same grey on its diagonal as elsewhere.
    auto r = Make(750, 1334);
    ASSERT_TRUE(r);
    eng.clearColor = Color::Black();
    Solid("Veil", Color{1, 1, 1, 0.5f}, {0, 0}, {400, 400});
    eng.Render(true);
    auto mid = Pixel(*r, 375, 667), off = Pixel(*r, 375 - 150, 667 - 120);
    EXPECT_NEAR(mid[0], 128, 2);
    EXPECT_EQ(mid, off);
    for (int k = -150; k <= 150; k += 15) EXPECT_EQ(Pixel(*r, 375 + k, 667 - k), mid) << k;
}

TEST_F(BackendsRenderer, MeasuredWidthIgnoresMarkupAndCoversEveryScript) {
    auto r = Make(750, 1334);
    ASSERT_TRUE(r);
    ASSERT_NE(r->Metrics(), nullptr) << "fonts missing from the build's fonts folder";
    auto* m = r->Metrics();
    for (const char* s : {"Hello", "你好", "مرحبا", "สวัสดี", "Привет", "Xin chào", "こんにちは", "안녕하세요"})
        EXPECT_GT(m->MeasureWidth(s, 36), 10) << s;
    EXPECT_NEAR(m->MeasureWidth("ab", 72), 2 * m->MeasureWidth("ab", 36), 2);
    EXPECT_GT(m->MeasureWidth("مرحبا 25", 36), m->MeasureWidth("مرحبا", 36));
    // The label's preferred width (what a tip background follows) comes from these metrics.
    auto n = std::make_unique<Node>("Lab");
    auto* t = n->AddComponent<engine::Text>();
    eng.AddRoot(std::move(n));
    t->SetText("<color=#FF0000>25</color> coins");
    float marked = t->preferredWidth();
    t->SetText("25 coins");
    EXPECT_FLOAT_EQ(marked, t->preferredWidth());
    EXPECT_FLOAT_EQ(marked, m->MeasureWidth("25 coins", t->fontSize));
}

TEST_F(BackendsRenderer, TextCacheReusesLinesWhileColourAnimates) {
    auto r = Make(750, 1334);
    ASSERT_TRUE(r);
    auto n = std::make_unique<Node>("Lab");
    n->SetSizeDelta({600, 80});
    auto* t = n->AddComponent<engine::Text>();
    t->SetText("Taps: 1");
    eng.AddRoot(std::move(n));
    eng.Render(true);
    size_t after = r->textCacheSize();
    EXPECT_EQ(after, 1u);
    for (int k = 0; k < 20; ++k) {
        t->SetColor(Color{k / 20.0f, 1, 1, 1});
        eng.Render(true);
    }
    EXPECT_EQ(r->textCacheSize(), after);
    // A runaway line is cut, not drawn into a surface of unbounded width.
    t->SetText(std::string(200000, 'W'));
    eng.Render(true);
    // Many different texts stay within the cache's bound.
    for (int k = 0; k < 1000; ++k) {
        t->SetText("n" + std::to_string(k));
        eng.Render(true);
    }
    EXPECT_LE(r->textCacheSize(), 400u);
}

TEST_F(BackendsRenderer, SpansWrittenDirectlyMatchSdlsOwnFills) {
    // A software screen takes plain-colour spans straight into its pixels, and keeps the
    // layer as a copy of them; SDL's queue and texture layer must give the same pixel for
    // every destination colour and every opacity, on the screen and through the layer.
    auto paint = [](SdlRenderer& r) {
        auto quad = [&](float x0, float y0, float x1, float y1, int cr, int cg, int cb, int ca) {
            Color c{cr / 255.0f, cg / 255.0f, cb / 255.0f, ca / 255.0f};
            engine::Vertex v[4] = {{{x0, y0}, c, {}}, {{x1, y0}, c, {}}, {{x1, y1}, c, {}}, {{x0, y1}, c, {}}};
            const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
            r.DrawTriangles(v, 4, idx, 6, 0);
        };
        r.SetClip(nullptr);
        for (int x = 0; x < 256; ++x) quad(float(x), 0, float(x + 1), 256, x, 255 - x, (x * 7) & 255, 255);
        for (int a = 0; a < 256; ++a) quad(0, float(a), 256, float(a + 1), (a * 5) & 255, (a * 11) & 255, 255 - a, a);
    };
    std::vector<uint32_t> out[2][2];  // [direct][screen, from the layer]
    for (int direct = 0; direct < 2; ++direct) {
        auto r = SdlRenderer::OffscreenPicture(256, 256, {256, 256}, 1);
        ASSERT_TRUE(r);
        r->SetDirectSpans(direct == 1);
        uint64_t before = r->spanPixelsWritten();
        r->BeginUpdate(true);
        paint(*r);
        ASSERT_TRUE(r->ReadPixels(out[direct][0]));
        r->SetTarget(SdlRenderer::Target::Layer);
        paint(*r);
        r->SetTarget(SdlRenderer::Target::Screen);
        r->SetClip(nullptr);
        r->Fill(Color::Black());
        r->CopyLayer();
        ASSERT_TRUE(r->ReadPixels(out[direct][1]));
        r->EndUpdate(nullptr, 0);
        EXPECT_EQ(r->spanPixelsWritten() - before, direct ? 4u * 256 * 256 : 0u);
    }
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(out[0][k].size(), out[1][k].size());
        size_t differ = 0;
        for (size_t i = 0; i < out[0][k].size(); ++i) differ += out[0][k][i] != out[1][k][i];
        EXPECT_EQ(differ, 0u) << (k ? "through the layer" : "on the screen");
    }
    EXPECT_EQ(out[1][0], out[1][1]);
    EXPECT_NE(out[1][0][128 * 256 + 10], out[1][0][255 * 256 + 10]) << "nothing was blended";
}

#endif
