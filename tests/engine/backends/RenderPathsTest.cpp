// The accelerated (GPU) path and the software path draw the same pictures. Mesa's software
// OpenGL stands in for a GPU here, reached without a display through SDL's off-screen video
// driver; the test is skipped where there is no OpenGL at all.
#include <gtest/gtest.h>

#if TESSERA_HAVE_BACKENDS
#include <cstdlib>
#include <vector>

#include "DragBoard.h"
#include "engine/Engine.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#include "platform/Log.h"

using engine::backends::SdlRenderer;

namespace {

// One screen of a drag: the piece held over a board cell, its preview on the board.
std::vector<uint32_t> DragScreen(SdlRenderer& r, const drag_board::Geometry& g) {
    engine::Engine eng;
    eng.SetRenderer(&r);
    drag_board::HeldPiece held(eng, g, 8, 8);
    EXPECT_TRUE(held.holding());
    if (!held.holding()) return {};
    eng.PointerMove(0, held.Over({3, 3}));
    eng.Step(1.0f / 60);
    eng.PointerMove(0, held.Over({4, 3}));
    eng.Step(1.0f / 60);
    std::vector<uint32_t> px;
    EXPECT_TRUE(r.ReadPixels(px));
    eng.PointerUp(0, held.Over({4, 3}));
    eng.Step(1.0f / 60);
    return px;
}

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

}  // namespace

TEST(BackendsRenderPaths, TheGpuAndTheSoftwarePathDrawTheSameDragScreens) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL driver keeps allocations past its unload, where no suppression can name it;
    // the pictures are compared in the ordinary build.
    GTEST_SKIP() << "the GL driver's own leaks cannot be told apart under the address sanitizer";
#endif
    platform::Log::SetEchoToStderr(false);
    bool video = engine::backends::RestartSdlVideo("offscreen");
    auto win = video ? engine::backends::SdlWindow::Create("paths", 450, 800) : nullptr;
    std::unique_ptr<SdlRenderer> gpu = win ? SdlRenderer::ForWindow(win->handle(), false, SdlRenderer::Path::Accelerated) : nullptr;
    bool accelerated = gpu && gpu->accelerated(), haveWindow = win != nullptr;
    if (accelerated) {
        auto soft = SdlRenderer::Offscreen(450, 800);
        ASSERT_TRUE(soft);
        for (auto& g : drag_board::kGeometries) {
            SCOPED_TRACE(g.name);
            auto a = DragScreen(*soft, g);
            auto b = DragScreen(*gpu, g);
            ASSERT_EQ(a.size(), b.size());
            ASSERT_FALSE(a.empty());
            // Edges may fall on the other side of a pixel centre and gradients round apart;
            // nothing may be missing, moved or recoloured.
            size_t far = 0;
            double sum = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                int d = 0;
                for (int sh : {0, 8, 16}) d = std::max(d, std::abs(Channel(a[i], sh) - Channel(b[i], sh)));
                sum += d;
                far += d > 48;
            }
            EXPECT_LT(sum / static_cast<double>(a.size()), 1.5);
            EXPECT_LT(far, a.size() / 100) << far << " pixels differ by more than 48 levels";
        }
    }
    gpu.reset();
    win.reset();
    engine::backends::RestartSdlVideo("dummy");  // the other tests run without a display
    if (!haveWindow) GTEST_SKIP() << "no off-screen video here";
    if (!accelerated) GTEST_SKIP() << "no OpenGL here";
}
#endif
