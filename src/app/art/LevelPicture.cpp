/*
 * Draws PNG pictures off-screen: one of a level's board, and one of difficulty curves as stacked
 * bar charts. Both start SDL video, give the engine an off-screen renderer, put nodes into the
 * engine, step it so the nodes are laid out, request the screenshot, render, and then check that
 * the file was written. The board picture uses an extra step first, because the board sets up its
 * level during it. Failures are thrown as exceptions; without the SDL backends both throw at once.
 */
#include "app/art/LevelPicture.h"

#include <algorithm>
#include <stdexcept>

#include "app/art/TileArt.h"
#include "engine/Engine.h"
#include "platform/Log.h"

#if TESSERA_HAVE_BACKENDS
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#endif

namespace level_picture {

bool Available() {
#if TESSERA_HAVE_BACKENDS
    return true;
#else
    return false;
#endif
}

void PlaceOnSolution(Arena& arena, Arena::ShapeObject& piece) { arena.nodes.MoveShapeToGrid(piece, piece.shape->Anchor()); }

void Render(const std::string& levelText, bool solved, const std::string& pngFile) {
#if TESSERA_HAVE_BACKENDS
    using engine::backends::SdlRenderer;
    if (!engine::backends::InitSdlVideo(true)) throw std::runtime_error("SDL video did not start");
    engine::Engine eng;
    auto renderer = SdlRenderer::Offscreen(static_cast<int>(engine::Engine::kDesignWidth),
                                           static_cast<int>(engine::Engine::kDesignHeight));
    if (!renderer) throw std::runtime_error("no off-screen renderer");
    eng.SetRenderer(renderer.get());
    eng.clearColor = tile_art::Palette().backgroundBottom;

    // Errors of the text and refusals surface here; the board's own set-up only logs them.
    LevelData level(levelText, "picture", 0);
    ArenaNodes::CheckLevelPlayable(level);
    tile_art::StandaloneBoardOptions options;
    options.level = &level;
    Arena& arena = *tile_art::BuildStandaloneBoard(options);
    platform::LogCapture log;
    eng.Step(0);  // the board sets up its level, as before the game's first frame
    // A failed set-up is recognised by the board not holding this very level object; the last
    // captured log line then becomes the exception's message.
    if (arena.activeLevelData != &level) {
        std::string why = log.Lines().empty() ? "the board did not set up the level" : log.Lines().back().second;
        throw std::runtime_error(why);
    }
    if (solved)
        for (auto& piece : arena.nodes.shapeObjects) PlaceOnSolution(arena, *piece);
    eng.Step(0);  // lays out what moved
    renderer->RequestScreenshot(pngFile);
    eng.Render(true);
    if (!renderer->lastScreenshotOk()) throw std::runtime_error("the picture could not be written to " + pngFile);
#else
    (void)levelText;
    (void)solved;
    (void)pngFile;
    throw std::runtime_error("this build has no renderer (it was built without the SDL backends)");
#endif
}

void RenderCurves(const std::vector<Curve>& curves, const std::string& pngFile) {
#if TESSERA_HAVE_BACKENDS
    using engine::backends::SdlRenderer;
    using engine::Vec2;
    if (!engine::backends::InitSdlVideo(true)) throw std::runtime_error("SDL video did not start");
    engine::Engine eng;
    const Vec2 screen(engine::Engine::kDesignWidth, engine::Engine::kDesignHeight);
    auto renderer = SdlRenderer::Offscreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (!renderer) throw std::runtime_error("no off-screen renderer");
    eng.SetRenderer(renderer.get());
    const tile_art::BoardPalette& palette = tile_art::Palette();
    eng.clearColor = palette.backgroundBottom;

    auto root = std::make_unique<engine::Node>("Curves");
    // Filling the screen makes the children's {0, 0} anchors mean the screen's bottom-left corner.
    root->StretchToParent();
    // A rect from the screen's bottom-left corner, in design units.
    auto box = [&](const std::string& name, Vec2 at, Vec2 size, engine::Color c) {
        engine::Node* n = root->CreateChild(name);
        n->SetAnchors({0, 0}, {0, 0});
        n->SetPivot({0, 0});
        n->SetSizeDelta(size);
        n->SetAnchoredPosition(at);
        n->AddComponent<engine::Image>()->SetColor(c);
        return n;
    };
    // One maximum for all curves keeps their bars comparable, and starting at 1 keeps the division
    // for the bar height from being by zero.
    int64_t top = 1;
    for (const Curve& c : curves)
        for (int64_t d : c.difficulty) top = std::max(top, d);
    const float margin = 40, labelHeight = 44;
    const float band = curves.empty() ? 0 : (screen.y - 2 * margin) / float(curves.size());
    for (size_t i = 0; i < curves.size(); ++i) {
        const Curve& c = curves[i];
        // y0 is the floor of a curve's band, counted down from the top of the screen, so the first
        // curve is on top. A band of 400 units gives a plot of 400 - 44 - 16 = 340, with 8 free
        // units below the label and 8 above it.
        const float y0 = screen.y - margin - band * float(i + 1);
        const float plotHeight = band - labelHeight - 16;
        engine::Node* label = root->CreateChild("label");
        label->SetAnchors({0, 0}, {0, 0});
        label->SetPivot({0, 0});
        label->SetSizeDelta({screen.x - 2 * margin, labelHeight});
        label->SetAnchoredPosition({margin, y0 + plotHeight + 8});
        auto* text = label->AddComponent<engine::Text>();
        text->SetText(c.name + "   " + std::to_string(c.difficulty.empty() ? 0 : c.difficulty.front()) + " to " +
                      std::to_string(c.difficulty.empty() ? 0 : c.difficulty.back()));
        text->fontSize = 28;
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->SetColor(palette.outline);
        box("axis", {margin, y0 - 2}, {screen.x - 2 * margin, 2}, palette.outline);
        const float step = c.difficulty.empty() ? 0 : (screen.x - 2 * margin) / float(c.difficulty.size());
        for (size_t k = 0; k < c.difficulty.size(); ++k) {
            // A curve whose pack list is too short uses pack 0 for the rest; the remainder below
            // reuses colours when packs outnumber them.
            const int32_t pack = k < c.pack.size() ? c.pack[k] : 0;
            const engine::Color colour = palette.pieces[static_cast<size_t>(pack) % palette.pieces.size()];
            // With plotHeight 340 and top 200, a difficulty of 50 gives a bar of 85; the minimum
            // of 2 keeps a difficulty of 0 visible.
            const float h = std::max(2.0f, plotHeight * float(c.difficulty[k]) / float(top));
            // A bar is one unit narrower than its step to leave a gap, but stays at least 1 wide
            // when a curve has many values.
            box("bar", {margin + step * float(k), y0}, {std::max(1.0f, step - 1), h}, colour);
        }
    }
    // The tree goes to the engine once it is complete: after the move root is empty and box can no
    // longer be used.
    eng.AddRoot(std::move(root));
    eng.Step(0);
    renderer->RequestScreenshot(pngFile);
    eng.Render(true);
    if (!renderer->lastScreenshotOk()) throw std::runtime_error("the picture could not be written to " + pngFile);
#else
    (void)curves;
    throw std::runtime_error("this build has no renderer (it was built without the SDL backends): no picture of " + pngFile);
#endif
}

}  // namespace level_picture
