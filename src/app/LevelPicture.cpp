/*
 * Turns a level's text into a PNG of its board, drawn off-screen with the game's own tile art.
 * Render parses and checks the level, builds a standalone board, steps the engine once so the
 * board sets itself up, can then move the pieces to their solved places, and steps again before
 * drawing. Failures come out as exceptions, and a build without the SDL backends throws at once.
 */
#include "app/LevelPicture.h"

#include <stdexcept>

#include "app/TileArt.h"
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

void PlaceOnSolution(Arena& arena, Arena::ShapeObject& piece) { arena.MoveShapeToGrid(piece, piece.shape->Anchor()); }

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
    Arena::CheckLevelPlayable(level);
    tile_art::StandaloneBoardOptions options;
    // The board is given the address of this local, so level has to stay alive until the drawing
    // is done.
    options.level = &level;
    Arena& arena = *tile_art::BuildStandaloneBoard(options);
    // Capturing starts before the step, because the reason for a failed set-up is read from the
    // last logged line.
    platform::LogCapture log;
    eng.Step(0);  // the board sets up its level, as before the game's first frame
    if (arena.activeLevelData != &level) {
        std::string why = log.Lines().empty() ? "the board did not set up the level" : log.Lines().back().second;
        throw std::runtime_error(why);
    }
    if (solved)
        for (auto& piece : arena.shapeObjects) PlaceOnSolution(arena, *piece);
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

}  // namespace level_picture
