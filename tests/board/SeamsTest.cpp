// Half-square boards (isosceles triangles and diamonds) drawn at window sizes whose letterbox
// scale is odd: the cells meet without a gap, and the rim runs the same width all round the
// board, corners too, so no pixel inside the board or its rim shows the background.
#include <gtest/gtest.h>

#if TESSERA_HAVE_BACKENDS
#include <cmath>
#include <cstdlib>
#include <map>

#include "ShippedPacks.h"
#include "app/art/TileArt.h"
#include "board/Arena.h"
#include "engine/Engine.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#include "platform/Log.h"

namespace {

using engine::Vec2;
using engine::backends::SdlRenderer;

// The last level of a shipped pack file: the largest board of its geometry.
LevelData LastShippedLevel(const char* file) {
    // The file must hold at least one pack, and its last pack at least one level, since back() on
    // an empty container is undefined.
    const std::vector<PackInfo> packs = shipped::Packs(shipped::LevelsDir() / file);
    const LevelData& last = packs.back().LevelDatas().back();
    return LevelData(last.LevelText(), "p", 0);
}

// Pixels are stored row by row, so (x, y) is at y * w + x; at() does no bounds check, and callers
// keep x below w and y below h.
struct Screen {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
};

// The cells' polygons in output pixels.
std::vector<std::vector<Vec2>> CellPolygons(Arena& arena, const engine::backends::Letterbox& lb) {
    std::vector<std::vector<Vec2>> out;
    for (const auto& row : arena.nodes.gridTiles)
        for (const auto& cell : row) {
            // Grid places with no tile, or whose tile has no polygon, add nothing to the result.
            if (!cell || !cell->tile) continue;
            auto* g = cell->tile->GetComponent<engine::PolygonGraphic>();
            if (!g || g->polys.empty()) continue;
            const engine::Rect r = cell->tile->rect();
            const engine::Affine m = cell->tile->WorldMatrix();
            std::vector<Vec2> poly;
            // Polygon points are fractions of the tile's rect: with r.x = -50 and a width of 100,
            // p.x = 0.25 lies at -25 before the world matrix and the letterbox are applied.
            for (const Vec2& p : g->polys[0].points) poly.push_back(lb.ToPixels(m.Apply(Vec2(r.x + p.x * r.width, r.y + p.y * r.height))));
            out.push_back(std::move(poly));
        }
    return out;
}

// Even-odd test: each edge crossed to the right of p flips the answer, so the winding does not
// matter. Comparing both ends with the same strict > counts a shared corner once and skips
// horizontal edges, which would otherwise divide by zero.
bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// Projects p onto the line and clamps to the segment, so past an end the distance is to that end
// point. The 1e-9 floor makes a zero-length edge act as the point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / std::max(1e-9f, ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    Vec2 q = a + ab * t;
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Edges of the union of the cells: those no second cell shares.
std::vector<std::pair<Vec2, Vec2>> BoundaryEdges(const std::vector<std::vector<Vec2>>& cells) {
    // Corners are rounded to a sixteenth of a pixel, so float noise between two cells' copies of
    // one corner does not split it: 10.01 and 10.02 both give 160.
    auto key = [](Vec2 v) { return std::make_pair(std::lround(v.x * 16), std::lround(v.y * 16)); };
    std::map<std::pair<std::pair<long, long>, std::pair<long, long>>, std::vector<std::pair<Vec2, Vec2>>> edges;
    for (const auto& c : cells)
        for (size_t i = 0; i < c.size(); ++i) {
            Vec2 a = c[i], b = c[(i + 1) % c.size()];
            auto ka = key(a), kb = key(b);
            // The ends are put in order because neighbouring cells may walk their common edge in
            // opposite directions.
            edges[ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka)].push_back({a, b});
        }
    std::vector<std::pair<Vec2, Vec2>> out;
    for (auto& [k, list] : edges)
        if (list.size() == 1) out.push_back(list[0]);
    return out;
}

// Window sizes: the design's own shape at two odd scales, and a phone's full HD.
constexpr int kSizes[][2] = {{450, 800}, {391, 695}, {1080, 1920}};

// The parameters are a pack file's name and an index into kSizes.
class SeamsTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(SeamsTest, NoBackgroundShowsInsideTheBoard) {
    const auto [file, size] = GetParam();
    const int w = kSizes[size][0], h = kSizes[size][1];
    platform::Log::SetEchoToStderr(false);
    ASSERT_TRUE(engine::backends::InitSdlVideo(true));
    auto renderer = SdlRenderer::Offscreen(w, h);
    ASSERT_TRUE(renderer);
    // Declared after the renderer, so it is destroyed first and its raw renderer pointer does not
    // outlive the renderer.
    engine::Engine eng;
    eng.SetRenderer(renderer.get());
    LevelData level = LastShippedLevel(file);
    tile_art::StandaloneBoardOptions o;
    o.level = &level;
    Arena& arena = *tile_art::BuildStandaloneBoard(o);
    eng.Step(1.0f / 60);
    auto shot = [&] {
        Screen s{{}, w, h};
        eng.Render(true);
        EXPECT_TRUE(renderer->ReadPixels(s.px));
        return s;
    };
    const Screen board = shot();
    if (const char* d = std::getenv("TESSERA_SHOT_DIR")) {
        renderer->RequestScreenshot(std::string(d) + "/seams-" + file + "-" + std::to_string(w) + ".png");
        eng.Render(true);
    }
    const auto cells = CellPolygons(arena, renderer->letterbox());
    // The rim's width in pixels: the art's rim at the cells' scale.
    float rim = 0;
    // The first tile found sets the width for the whole board. The length of the transformed unit
    // vector is the tile's scale, and the letterbox scale turns that into pixels.
    for (const auto& row : arena.nodes.gridTiles)
        for (const auto& cell : row)
            if (cell && cell->tile && rim == 0)
                rim = tile_art::kOutlineRim * cell->tile->WorldMatrix().ApplyVector({1, 0}).Length() * renderer->letterbox().scale;
    // Half a pixel is left out at both sides of the rim below, so a width of 2 would leave only
    // the band from 0.5 to 1.5 to look at.
    ASSERT_GT(rim, 2.0f);
    const auto boundary = BoundaryEdges(cells);
    // Hiding the grid gives the reference picture: a pixel that is the same in both shots counts
    // as background. The board's own shot has to be taken before this.
    arena.gridContainer->SetActive(false);
    const Screen bare = shot();

    int inside = 0, holes = 0, rimPixels = 0, rimHoles = 0;
    std::string first, firstRim;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            bool in = false;
            for (const auto& c : cells)
                if (Inside(c, p)) {
                    in = true;
                    break;
                }
            float edge = 1e9f;
            // Only outer edges are measured, so pixels along the seams between cells are still
            // checked, which is where a gap would show.
            for (const auto& [a, b] : boundary) edge = std::min(edge, SegmentDistance(p, a, b));
            if (edge < 0.5f) continue;  // where cell and rim meet, either may take the pixel
            const bool background = (board.at(x, y) & 0xFFFFFF) == (bare.at(x, y) & 0xFFFFFF);
            const std::string at = std::to_string(x) + "," + std::to_string(y);
            if (in) {
                ++inside;
                // The post-increment runs only for background pixels and records the position of
                // the first one.
                if (background && !holes++) first = at;
            } else if (edge < rim - 0.5f) {
                // Within the rim's width of the cells, corners included.
                ++rimPixels;
                if (background && !rimHoles++) firstRim = at;
            }
        }
    // Finding no holes means nothing unless enough pixels were looked at, hence the lower bounds
    // here and for the rim.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(holes, 0) << "first at " << first << " of " << inside << " pixels inside the board";
    EXPECT_GT(rimPixels, 200);
    EXPECT_EQ(rimHoles, 0) << "first at " << firstRim << " of " << rimPixels << " pixels of the rim";
}

INSTANTIATE_TEST_SUITE_P(HalfSquareBoards, SeamsTest,
                         ::testing::Combine(::testing::Values("isosceles.json", "diamond.json"), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             const int* s = kSizes[std::get<1>(info.param)];
                             // Test names may not contain the file name's dot, so four letters are
                             // kept, as in isos_450x800; they must differ between the files or
                             // names would repeat.
                             return std::string(std::get<0>(info.param)).substr(0, 4) + "_" + std::to_string(s[0]) + "x" +
                                    std::to_string(s[1]);
                         });

}  // namespace
#endif
