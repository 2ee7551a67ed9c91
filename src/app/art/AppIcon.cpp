#include "app/art/AppIcon.h"

#include <stdexcept>

#include "app/art/TileArt.h"
#include "board/Tile.h"
#include "engine/Engine.h"

#if TESSERA_HAVE_BACKENDS
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#endif

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace app_icon {

namespace {

// The icon is laid out on a 512-unit square; the renderer scales it to the size asked for.
constexpr float kCanvas = 512;
constexpr float kPlateInset = 24;  // icon themes leave a little room around the shape
constexpr float kPlateRadius = 96;
constexpr float kCell = 112;
constexpr float kRim = 6;
// Cells of the 3 x 3 board by row from the top: the piece (palette index) on each, -1 for
// the cell the lifted piece belongs in.
constexpr int kBoard[3][3] = {{0, 0, 1}, {0, 2, 1}, {2, 2, -1}};
constexpr int kLiftedPiece = 3;
const Vec2 kLift{26, 30};

Node* Child(Node& parent, const char* name, Vec2 centre, Vec2 size) {
    Node* n = parent.CreateChild(name);
    n->SetAnchors({0, 0}, {0, 0});
    n->SetAnchoredPosition(centre);
    n->SetSizeDelta(size);
    return n;
}

void RoundedPlate(Node& n, float radius, Color fill, float rimWidth, Color rim) {
    Vec2 s = n.sizeDelta();
    std::vector<Vec2> pts = engine::RoundPolygon({{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}}, radius, 8);
    for (Vec2& p : pts) p = Vec2(p.x / s.x, p.y / s.y);
    auto* g = n.AddComponent<engine::PolygonGraphic>();
    g->scaleToRect = true;
    std::vector<engine::PolygonGraphic::Poly> polys{{pts, fill}};
    if (rimWidth > 0) polys.push_back({pts, rim, rimWidth});
    g->SetPolys(std::move(polys));
}

// A copy of the board's piece tile in a piece colour.
void PieceTile(engine::Engine& eng, const engine::NodeTemplate& tile, Node& parent, Vec2 centre, Color colour) {
    Node* t = eng.Instantiate(*tile, &parent);
    t->SetAnchors({0, 0}, {0, 0});
    t->SetAnchoredPosition(centre);
    t->SetSizeDelta({kCell, kCell});
    if (auto* art = t->GetComponent<Tile>())
        if (engine::Graphic* g = art->tileBkg.get()) g->SetColor(colour);
}

void BuildIcon(engine::Engine& eng) {
    const tile_art::BoardPalette& pal = tile_art::Palette();
    auto root = std::make_unique<Node>("AppIcon");
    root->SetAnchors({0, 0}, {0, 0});
    root->SetPivot({0, 0});
    root->SetAnchoredPosition({0, 0});
    root->SetSizeDelta({kCanvas, kCanvas});
    Node& icon = *root;

    const float plate = kCanvas - 2 * kPlateInset;
    RoundedPlate(*Child(icon, "Plate", {kCanvas / 2, kCanvas / 2}, {plate, plate}), kPlateRadius, pal.backgroundTop, 4,
                 pal.emptyCellLine);

    // The board, its rim showing around the cells as it does in the game.
    const float board = 3 * kCell;
    const Vec2 origin{(kCanvas - board) / 2 - kLift.x * 0.4f, (kCanvas - board) / 2 - kLift.y * 0.4f};
    RoundedPlate(*Child(icon, "Rim", origin + Vec2(board / 2, board / 2), {board + 2 * kRim, board + 2 * kRim}), kRim,
                 pal.outline, 0, {});
    Arena::TileTemplates art = tile_art::MakeTileTemplates(TileSetId::Square, Vec2(kCell, kCell));
    auto cellCentre = [&](int col, int row) {
        return origin + Vec2((static_cast<float>(col) + 0.5f) * kCell, (2.5f - static_cast<float>(row)) * kCell);
    };
    Vec2 hole;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            int piece = kBoard[row][col];
            if (piece >= 0) {
                PieceTile(eng, art.tileTemplate, icon, cellCentre(col, row), pal.pieces[static_cast<size_t>(piece)]);
                continue;
            }
            hole = cellCentre(col, row);
            Node* empty = eng.Instantiate(*art.emptyGridTileTemplate, &icon);
            empty->SetAnchors({0, 0}, {0, 0});
            empty->SetAnchoredPosition(hole);
            empty->SetSizeDelta({kCell, kCell});
        }

    // The held piece, a little above and beside its cell, over its own soft shadow.
    Node* shadow = Child(icon, "Shadow", hole + Vec2(kLift.x * 0.5f, kLift.y * 0.1f), {kCell, kCell});
    RoundedPlate(*shadow, 14, Color(0, 0, 0, 0.35f), 0, {});
    PieceTile(eng, art.tileTemplate, icon, hole + kLift, pal.pieces[kLiftedPiece]);
    eng.AddRoot(std::move(root));
}

}  // namespace

const std::vector<int>& StandardSizes() {
    static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

void Render(int size, const std::string& pngFile) {
    if (size < 8 || size > 2048) throw std::invalid_argument("an icon size from 8 to 2048 pixels, not " + std::to_string(size));
#if TESSERA_HAVE_BACKENDS
    using engine::backends::SdlRenderer;
    if (!engine::backends::InitSdlVideo(true)) throw std::runtime_error("SDL video did not start");
    engine::Engine eng;
    // Small icons are drawn larger and averaged down, so their edges are smooth.
    int supersample = std::max(2, (1024 + size - 1) / size);
    auto renderer = SdlRenderer::OffscreenPicture(size, size, {kCanvas, kCanvas}, std::min(supersample, 16));
    if (!renderer) throw std::runtime_error("no off-screen renderer");
    eng.SetRenderer(renderer.get());
    eng.clearColor = Color(0, 0, 0, 0);
    BuildIcon(eng);
    eng.Step(0);  // lays the nodes out
    renderer->RequestScreenshot(pngFile);
    eng.Render(true);
    if (!renderer->lastScreenshotOk()) throw std::runtime_error("the icon could not be written to " + pngFile);
#else
    (void)pngFile;
    throw std::runtime_error("this build has no renderer (it was built without the SDL backends)");
#endif
}

}  // namespace app_icon
