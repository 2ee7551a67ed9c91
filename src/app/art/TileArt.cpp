#include "app/art/TileArt.h"

#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "framework/Palette.h"

using engine::Color;
using engine::Node;
using engine::PolygonGraphic;
using engine::Vec2;

namespace tile_art {

namespace {

// Lines between cells and around pieces, in template units (a template is about 100 wide).
constexpr float kCellLine = 1.5f;
constexpr float kPieceEdge = 2.0f;
constexpr float kBevel = 9.0f;
constexpr float kBlockInset = 16.0f;
// The hint's marker: an outline inside the cell and stripes across it, in the piece's colour.
constexpr float kHintInset = 5.0f;
constexpr float kHintLine = 5.0f;
constexpr float kHintStripe = 5.0f;
constexpr float kHintStripePeriod = 14.0f;
constexpr float kHintStripeAlpha = 0.6f;

// Lines of a convex counter-clockwise polygon moved outwards by d (inwards when d < 0).
std::vector<Vec2> Offset(const std::vector<Vec2>& p, float d) {
    const size_t n = p.size();
    std::vector<Vec2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 e = p[(i + 1) % n] - p[i];
        normals[i] = Vec2(e.y, -e.x) / e.Length();
    }
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        // Vertex i joins edge i - 1 and edge i: solve n·q = n·p + d for both lines.
        const Vec2 &a = normals[(i + n - 1) % n], &b = normals[i];
        float ca = a.x * p[i].x + a.y * p[i].y + d, cb = b.x * p[i].x + b.y * p[i].y + d;
        float det = a.x * b.y - a.y * b.x;
        out[i] = Vec2((ca * b.y - cb * a.y) / det, (a.x * cb - b.x * ca) / det);
    }
    return out;
}

// Moved outwards by d with every corner rounded (radius d about the corner): the outline of
// a board is then the union's own outline moved out by d, whatever cells meet at a corner.
// Mitred corners would not do: two half-square cells meeting at a board's square corner
// each have a 45° corner there, whose mitres stick out past the other's rim, and cutting
// them off leaves the board's corner chamfered.
std::vector<Vec2> Grow(const std::vector<Vec2>& p, float d) {
    const size_t n = p.size();
    // Counter-clockwise polygons: the outward normal of edge i is its direction turned right.
    auto outward = [&](size_t i) {
        Vec2 e = p[(i + 1) % n] - p[i];
        return Vec2(e.y, -e.x) / e.Length();
    };
    std::vector<Vec2> out;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 from = outward((i + n - 1) % n), to = outward(i);
        float a0 = std::atan2(from.y, from.x), a1 = std::atan2(to.y, to.x);
        while (a1 < a0) a1 += 2 * engine::kPi;
        // About one point per 15° of turn keeps the arc smooth at every board size.
        const int steps = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (engine::kPi / 12))));
        for (int k = 0; k <= steps; ++k) {
            const float a = a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(steps);
            out.push_back(p[i] + Vec2(std::cos(a), std::sin(a)) * d);
        }
    }
    return out;
}

// Template units around the centre → the 0..1 rect units the polygon graphic stretches.
std::vector<Vec2> ToRect(const std::vector<Vec2>& p, Vec2 size) {
    std::vector<Vec2> out;
    out.reserve(p.size());
    for (const Vec2& v : p) out.emplace_back(v.x / size.x + 0.5f, v.y / size.y + 0.5f);
    return out;
}

// A vertex turned back by a template's rotation, in exact quarter turns so that tiles turned
// by the node meet their neighbours without a seam.
Vec2 Unturn(Vec2 v, float degrees) {
    switch (static_cast<int>(std::lround(degrees / 90)) & 3) {
        case 1: return {v.y, -v.x};
        case 2: return {-v.x, -v.y};
        case 3: return {-v.y, v.x};
        default: return v;
    }
}

// The set's polygon as the template draws it before the node turns it, from its first vertex
// counter-clockwise, in template units around the centre.
std::vector<Vec2> BaseShape(TileSetId set, Vec2 size) {
    const TileSetInfo& info = TileSetInfoOf(set);
    std::vector<Vec2> out;
    for (const Vec2& v : info.polygon) out.push_back(Vec2::Scale(Unturn(v, info.templateRotation), size));
    return out;
}

// The part of a convex polygon where d·p <= c.
std::vector<Vec2> ClipBelow(const std::vector<Vec2>& p, Vec2 d, float c) {
    std::vector<Vec2> out;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 &a = p[i], &b = p[(i + 1) % n];
        const float da = d.x * a.x + d.y * a.y - c, db = d.x * b.x + d.y * b.y - c;
        if (da <= 0) out.push_back(a);
        if ((da < 0) != (db < 0) && da != db) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Diagonal bands across a convex polygon, rising to the right on screen whatever the
// template's rotation, at the same spacing in every tile set.
std::vector<std::vector<Vec2>> Stripes(const std::vector<Vec2>& shape, float rotationDegrees) {
    const float r = -rotationDegrees * engine::kDeg2Rad;
    // Across the bands: the screen's (1, -1) direction turned back into the template's frame.
    const Vec2 screen(0.70710678f, -0.70710678f);
    const Vec2 d(screen.x * std::cos(r) - screen.y * std::sin(r), screen.x * std::sin(r) + screen.y * std::cos(r));
    float lo = 1e9f, hi = -1e9f;
    for (const Vec2& v : shape) {
        lo = std::min(lo, d.x * v.x + d.y * v.y);
        hi = std::max(hi, d.x * v.x + d.y * v.y);
    }
    std::vector<std::vector<Vec2>> out;
    // Bands at fixed offsets from the tile's centre, so the pattern is the same in every tile.
    for (float c = std::floor(lo / kHintStripePeriod) * kHintStripePeriod; c < hi; c += kHintStripePeriod) {
        std::vector<Vec2> band = ClipBelow(ClipBelow(shape, d, c + kHintStripe * 0.5f), d * -1.0f, -(c - kHintStripe * 0.5f));
        if (band.size() >= 3) out.push_back(std::move(band));
    }
    return out;
}

std::unique_ptr<Node> NewTemplateNode(const char* name, TileSetId set, Vec2 size) {
    auto n = std::make_unique<Node>(name);
    n->SetSizeDelta(size);  // anchored and pivoted at the centre: the node defaults
    n->SetLocalEulerAngles({0, 0, TemplateRotation(set)});
    return n;
}

PolygonGraphic* AddPolys(Node& n, std::vector<PolygonGraphic::Poly> polys) {
    auto* g = n.AddComponent<PolygonGraphic>();
    g->scaleToRect = true;
    g->raycastTarget = false;  // the board takes the pointer, not its tiles
    g->SetPolys(std::move(polys));
    return g;
}

Node* StretchedChild(Node& parent, const char* name) {
    Node* c = parent.CreateChild(name);
    c->StretchToParent();
    return c;
}

engine::NodeTemplate PieceTile(TileSetId set, Vec2 size) {
    const BoardPalette& pal = Palette();
    auto n = NewTemplateNode("Tile", set, size);
    std::vector<Vec2> shape = BaseShape(set, size);
    auto* bkg = AddPolys(*n, {{ToRect(shape, size), Color::White()}});
    n->AddComponent<Tile>()->tileBkg = bkg;

    // A bevel lit from above: edges facing up lighter, edges facing down darker. Isosceles
    // tiles are turned, so the light is turned back into the tile's own frame.
    std::vector<Vec2> inner = Offset(shape, -kBevel);
    float r = -TemplateRotation(set) * engine::kDeg2Rad;
    Vec2 up(-std::sin(r), std::cos(r));
    std::vector<PolygonGraphic::Poly> bevel;
    for (size_t i = 0; i < shape.size(); ++i) {
        size_t j = (i + 1) % shape.size();
        Vec2 e = shape[j] - shape[i];
        Vec2 normal = Vec2(e.y, -e.x) / e.Length();
        float facing = normal.x * up.x + normal.y * up.y;
        Color c = facing > 0 ? pal.pieceLight.WithAlpha(pal.pieceLight.a * facing)
                             : pal.pieceShade.WithAlpha(pal.pieceShade.a * -facing);
        bevel.push_back({ToRect({shape[i], shape[j], inner[j], inner[i]}, size), c});
    }
    bevel.push_back({ToRect(shape, size), pal.pieceEdge, kPieceEdge});
    Node* bevelNode = StretchedChild(*n, "Bevel");
    AddPolys(*bevelNode, std::move(bevel));
    Tile* tile = n->GetComponent<Tile>();
    tile->bevel = bevelNode;

    // The hint's marker, shown instead of the fill and the bevel (white: the piece colour tints it).
    std::vector<Vec2> inside = Offset(shape, -kHintInset);
    std::vector<PolygonGraphic::Poly> mark;
    for (auto& band : Stripes(inside, TemplateRotation(set)))
        mark.push_back({ToRect(band, size), Color::White().WithAlpha(kHintStripeAlpha)});
    mark.push_back({ToRect(inside, size), Color::White(), kHintLine});
    Node* markNode = StretchedChild(*n, "HintMark");
    tile->hintMark = AddPolys(*markNode, std::move(mark));
    markNode->SetActive(false);
    return engine::NodeTemplate(std::move(n));
}

engine::NodeTemplate EmptyCell(TileSetId set, Vec2 size) {
    const BoardPalette& pal = Palette();
    auto n = NewTemplateNode("EmptyCell", set, size);
    std::vector<Vec2> shape = BaseShape(set, size);
    AddPolys(*n, {{ToRect(shape, size), pal.emptyCell}, {ToRect(shape, size), pal.emptyCellLine, kCellLine}});
    return engine::NodeTemplate(std::move(n));
}

engine::NodeTemplate BlockCell(TileSetId set, Vec2 size) {
    const BoardPalette& pal = Palette();
    auto n = NewTemplateNode("BlockCell", set, size);
    std::vector<Vec2> shape = BaseShape(set, size);
    float inset = std::min(kBlockInset, std::min(size.x, size.y) * 0.12f);
    AddPolys(*n, {{ToRect(shape, size), pal.blockCell},
                  {ToRect(Offset(shape, -inset), size), pal.blockCellInner},
                  {ToRect(shape, size), pal.emptyCellLine, kCellLine}});
    return engine::NodeTemplate(std::move(n));
}

// Slightly larger than its cell and drawn below the cells, so it shows as a rim around the
// board's edge and around a held piece.
engine::NodeTemplate Outline(TileSetId set, Vec2 size) {
    const BoardPalette& pal = Palette();
    auto n = NewTemplateNode("Outline", set, size);
    std::vector<PolygonGraphic::Poly> rim = {{ToRect(Grow(BaseShape(set, size), kOutlineRim), size), pal.outline}};
    AddPolys(TileSetInfoOf(set).outlineOnChild ? *StretchedChild(*n, "Image") : *n, std::move(rim));
    return engine::NodeTemplate(std::move(n));
}

}  // namespace

const BoardPalette& Palette() {
    using palette::Colour;
    using palette::Ink;
    static const BoardPalette p{
        Colour(Ink::BoardTop), Colour(Ink::BoardBottom), Colour(Ink::EmptyCell), Colour(Ink::CellLine),
        Colour(Ink::BlockCell), Colour(Ink::BlockCellInner), Colour(Ink::BoardRim), Colour(Ink::PieceLight),
        Colour(Ink::PieceShade), Colour(Ink::PieceEdge), palette::PieceColours(),
    };
    return p;
}

// A template is about 100 units across; its proportions are the set's.
Vec2 TemplateSize(TileSetId set) { return TileSetInfoOf(set).aspect * 100; }

float TemplateRotation(TileSetId set) { return TileSetInfoOf(set).templateRotation; }

Arena::TileTemplates MakeTileTemplates(TileSetId set, std::optional<Vec2> size) {
    Vec2 s = size.value_or(TemplateSize(set));
    Arena::TileTemplates t;
    t.tileTemplate = PieceTile(set, s);
    t.emptyGridTileTemplate = EmptyCell(set, s);
    t.blockGridTileTemplate = BlockCell(set, s);
    t.borderGridTileTemplate = Outline(set, s);
    return t;
}

void InstallTileArt(Arena& arena, std::optional<Vec2> templateSize) {
    for (size_t i = 0; i < arena.tileTemplates.size(); ++i)
        arena.tileTemplates[i] = MakeTileTemplates(static_cast<TileSetId>(i), templateSize);
    arena.shapeColors = Palette().pieces;
}

Arena* BuildStandaloneBoard(const StandaloneBoardOptions& o) {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) throw std::runtime_error("a stand-alone board needs a running engine");
    auto root = std::make_unique<Node>("Board");
    root->StretchToParent();
    // A calm dark background with a soft vertical gradient; it also takes the board's pointer.
    auto* bkg = root->AddComponent<engine::Image>();
    bkg->SetColor(Palette().backgroundBottom);
    bkg->topColor = Palette().backgroundTop;
    const float gap = 20;
    const float top = (engine::Engine::kDesignHeight - o.gridArea.y - o.tray.y - gap) * 0.5f;
    Node* grid = root->CreateChild("grid_container");
    grid->SetAnchors({0.5f, 1}, {0.5f, 1});
    grid->SetSizeDelta(o.gridArea);
    grid->SetAnchoredPosition({0, -top - o.gridArea.y * 0.5f});
    Node* tray = root->CreateChild("shapes_container");
    tray->SetAnchors({0.5f, 1}, {0.5f, 1});
    tray->SetSizeDelta(o.tray);
    tray->SetAnchoredPosition({0, -top - o.gridArea.y - gap - o.tray.y * 0.5f});
    auto* layout = tray->AddComponent<engine::GridLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->padding = o.trayPadding;

    auto* arena = root->AddComponent<Arena>();
    InstallTileArt(*arena, o.templateSize);
    arena->gridContainer = grid;
    arena->shapesContainer = layout;
    arena->maxCellSize = o.maxCellSize;
    arena->shapesInRow = o.shapesInRow;
    arena->levelOverride = o.level;
    eng->AddRoot(std::move(root));
    return arena;
}

}  // namespace tile_art
