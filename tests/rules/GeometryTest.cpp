// The five board geometries: tile sizes, cell positions, tile sets, tile polygons that meet
// edge to edge without overlapping, neighbours by shared edges, piece layouts that match the
// board, and the shifts that keep a piece's shape when its anchor moves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "rules/Geometry.h"

namespace {

using platform::Vec2;
using LT = LevelData::LevelType;

struct Named {
    std::string name;
    const Geometry* g;
};

// Every geometry of the level-type table, each variant once, so the contracts below hold for
// a row from the day it is added.
std::vector<Named> AllGeometries() {
    std::vector<Named> out;
    for (const LevelTypeInfo& t : LevelTypes()) {
        out.push_back({std::string(t.name) + " field 3 false", t.plain.geometry});
        if (t.horizontal.geometry != t.plain.geometry) out.push_back({std::string(t.name) + " field 3 true", t.horizontal.geometry});
    }
    return out;
}

// A tile size with each geometry's own proportions, as the board would choose it.
Vec2 NaturalTile(const Geometry& g) { return g.TileSize({10000, 10000}, 100, Vec2(3, 3)); }

// A level text of `rows` × `cols` cells of one piece, the first `blankCols` columns Blank.
std::string Board(LT type, bool vertical, int rows, int cols, int blankCols = 0) {
    std::string t = "t," + std::to_string(static_cast<int>(type)) + (vertical ? ",False," : ",True,") +
                    std::to_string(rows) + "," + std::to_string(cols);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) t += x < blankCols ? ",0" : ",2";
    return t;
}

void ExpectVec(Vec2 actual, Vec2 expected, float eps = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

TEST(GeometryTest, TileSizeFitsTheAreaAndKeepsTheShape) {
    struct Case { const char* what; LT type; bool vert; Vec2 area; float m; int cols, rows, blank; Vec2 extent, size; };
    for (const Case& c : std::vector<Case>{
             // Full rectangles: the documented sizes.
             {"capped", LT::Square, true, {900, 1000}, 120, 6, 8, 0, {6, 8}, {120, 120}},
             {"height-bound", LT::Square, true, {900, 1000}, 500, 6, 8, 0, {6, 8}, {125, 125}},
             {"width-fit too tall", LT::Triangle, true, {900, 600}, 200, 9, 4, 0, {5, 4}, {173.205f, 150}},
             {"triangle width-fit", LT::Triangle, true, {900, 2000}, 200, 9, 4, 0, {5, 4}, {180, 155.885f}},
             {"hex rows", LT::Hexagon, true, {1000, 1000}, 150, 7, 8, 0, {7.5f, 6.25f}, {133.333f, 153.960f}},
             {"hex columns", LT::Hexagon, false, {1000, 600}, 150, 9, 5, 0, {7, 5.5f}, {125.967f, 109.091f}},
             {"six halves in three squares", LT::Isosceles, true, {600, 1000}, 500, 6, 2, 0, {3, 2}, {200, 200}},
             {"diamond capped", LT::Diamond, true, {600, 1000}, 150, 6, 2, 0, {3.5f, 2.5f}, {150, 150}},
             // The half-tile offsets count. Height-fitted rows of hexagons: three quarters of a
             // tile per row and a quarter more (the old 103.43 ran 6.5 units over).
             {"hex rows height-fit", LT::Hexagon, true, {700, 640}, 120, 7, 8, 0, {7.5f, 6.25f}, {88.681f, 102.4f}},
             // Width-fitted columns: three quarters of a tile per column and a quarter more.
             {"hex columns width-fit", LT::Hexagon, false, {1000, 2000}, 500, 9, 5, 0, {7, 5.5f}, {142.857f, 123.718f}},
             {"hex one row", LT::Hexagon, true, {800, 1000}, 500, 4, 1, 0, {4, 1}, {200, 230.940f}},
             // Diamonds: half a tile wider than their columns and, with odd columns, half a
             // tile taller than their rows.
             {"diamond offsets", LT::Diamond, true, {700, 640}, 120, 10, 6, 0, {5.5f, 6.5f}, {98.462f, 98.462f}},
             {"diamond one column", LT::Diamond, true, {700, 640}, 500, 1, 4, 0, {1, 4}, {160, 160}},
             // An odd Blank margin puts six halves into four squares.
             {"isosceles odd margin", LT::Isosceles, true, {800, 1000}, 500, 7, 2, 1, {4, 2}, {200, 200}},
         }) {
        SCOPED_TRACE(c.what);
        LevelData level(Board(c.type, c.vert, c.rows, c.cols, c.blank), "t", 0);
        const Geometry& g = *GeometryFor(level);
        ExpectVec(g.BoardExtent(level), c.extent, 1e-5f);
        const Vec2 size = g.TileSize(c.area, c.m, level);
        ExpectVec(size, c.size);
        EXPECT_LE(c.extent.x * size.x, c.area.x + 0.01f);
        EXPECT_LE(c.extent.y * size.y, c.area.y + 0.01f);
    }
    EXPECT_EQ(GeometryFor(static_cast<LT>(5), false), nullptr);
    EXPECT_EQ(GeometryFor(static_cast<LT>(-1), true), nullptr);
}

TEST(GeometryTest, CellPositionsAndTileSets) {
    struct Case { LT type; bool vert, reverse; int x, y; Vec2 tile; Vec2 pos; TileSetId set; };
    const Vec2 t(100, 80);
    for (const Case& c : std::vector<Case>{
             {LT::Square, true, true, 2, 3, {120, 120}, {240, -360}, TileSetId::Square},
             {LT::Triangle, false, false, 0, 0, t, {0, 0}, TileSetId::Triangle},
             {LT::Triangle, false, false, 1, 0, t, {50, 0}, TileSetId::TriangleFlipped},
             {LT::Triangle, true, true, 0, 0, t, {0, 0}, TileSetId::TriangleFlipped},
             {LT::Triangle, true, true, 1, 0, t, {50, 0}, TileSetId::Triangle},
             {LT::Triangle, true, true, 3, 2, t, {150, -160}, TileSetId::Triangle},
             {LT::Hexagon, true, true, 2, 1, t, {250, -60}, TileSetId::HexagonVertical},
             {LT::Hexagon, true, true, 2, 2, t, {200, -120}, TileSetId::HexagonVertical},
             {LT::Hexagon, false, false, 1, 2, t, {75, -200}, TileSetId::HexagonHorizontal},
             {LT::Hexagon, false, false, 2, 2, t, {150, -160}, TileSetId::HexagonHorizontal},
             {LT::Isosceles, true, true, 0, 0, t, {0, 0}, TileSetId::Isosceles0},
             {LT::Isosceles, true, true, 1, 0, t, {0, 0}, TileSetId::Isosceles1},
             {LT::Isosceles, true, true, 0, 1, t, {0, -80}, TileSetId::Isosceles2},
             {LT::Isosceles, true, true, 1, 1, t, {0, -80}, TileSetId::Isosceles3},
             {LT::Isosceles, true, true, 2, 0, t, {100, 0}, TileSetId::Isosceles2},
             {LT::Isosceles, true, true, 7, 1, t, {300, -80}, TileSetId::Isosceles1},
             {LT::Diamond, true, true, 3, 1, t, {150, -120}, TileSetId::Diamond},
             {LT::Diamond, true, true, 4, 1, t, {200, -80}, TileSetId::Diamond},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + CellPos(c.x, c.y).ToString());
        const Geometry* g = GeometryFor(c.type, !c.vert);
        ExpectVec(g->CellPosition(c.x, c.y, c.tile), c.pos);
        EXPECT_EQ(g->TileSet(c.x, c.y), c.set);
    }
}

// Signed area, for the no-overlap check.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// Convex polygons whose interiors overlap have no separating axis among their edge normals.
bool InteriorsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b, float eps) {
    for (const auto* poly : {&a, &b}) {
        for (size_t i = 0; i < poly->size(); ++i) {
            Vec2 e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
            Vec2 n(-e.y, e.x);
            float aMin = 1e30f, aMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
            for (const Vec2& v : a) { float d = n.x * v.x + n.y * v.y; aMin = std::min(aMin, d); aMax = std::max(aMax, d); }
            for (const Vec2& v : b) { float d = n.x * v.x + n.y * v.y; bMin = std::min(bMin, d); bMax = std::max(bMax, d); }
            if (aMax <= bMin + eps * n.Length() || bMax <= aMin + eps * n.Length()) return false;
        }
    }
    return true;
}

TEST(GeometryTest, TilesMeetEdgeToEdgeWithoutOverlapping) {
    const int cols = 8, rows = 6;
    for (const Named& n : AllGeometries()) {
        SCOPED_TRACE(n.name);
        Vec2 t = NaturalTile(*n.g);
        std::vector<std::vector<Vec2>> polys;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                polys.push_back(n.g->TilePolygon(x, y, t));
                EXPECT_GT(Area(polys.back()), 0) << "counter-clockwise";
            }
        for (size_t i = 0; i < polys.size(); ++i)
            for (size_t j = i + 1; j < polys.size(); ++j)
                EXPECT_FALSE(InteriorsOverlap(polys[i], polys[j], 0.01f)) << i << " and " << j;
        // Tiles of regular shapes have sides of one length at the board's own proportions.
        const auto& p = polys[0];
        if (p.size() == 6 || (p.size() == 3 && n.g->Type() == LT::Triangle)) {
            for (size_t i = 0; i < p.size(); ++i)
                EXPECT_NEAR((p[(i + 1) % p.size()] - p[i]).Length(), (p[1] - p[0]).Length(), 0.01f);
        }
    }
}

TEST(GeometryTest, InteriorCellsHaveTheirGeometrysNeighbours) {
    struct Case { const char* name; CellPos cell; std::vector<CellPos> expected; };
    const std::map<std::string, const Geometry*> byName = {
        {"square", GeometryFor(LT::Square, false)},       {"triangle", GeometryFor(LT::Triangle, true)},
        {"hexVertical", GeometryFor(LT::Hexagon, false)}, {"hexHorizontal", GeometryFor(LT::Hexagon, true)},
        {"isosceles", GeometryFor(LT::Isosceles, false)}, {"diamond", GeometryFor(LT::Diamond, false)}};
    for (const Case& c : std::vector<Case>{
             {"square", {2, 2}, {{2, 1}, {1, 2}, {3, 2}, {2, 3}}},
             {"triangle", {2, 2}, {{1, 2}, {3, 2}, {2, 3}}},          // apex up: base below
             {"triangle", {3, 2}, {{3, 1}, {2, 2}, {4, 2}}},          // apex down: base above
             {"hexVertical", {2, 2}, {{1, 1}, {2, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}}},
             {"hexVertical", {2, 3}, {{2, 2}, {3, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 4}}},
             {"hexHorizontal", {2, 2}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {2, 3}}},
             {"hexHorizontal", {3, 2}, {{3, 1}, {2, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}},
             {"isosceles", {2, 2}, {{2, 1}, {1, 2}, {3, 2}}},  // upper-left half: above, left, partner
             {"isosceles", {0, 1}, {{0, 0}, {1, 1}}},          // left edge of the board
             {"diamond", {2, 2}, {{1, 1}, {3, 1}, {1, 2}, {3, 2}}},
             {"diamond", {3, 2}, {{2, 2}, {4, 2}, {2, 3}, {4, 3}}},
         }) {
        SCOPED_TRACE(std::string(c.name) + " " + c.cell.ToString());
        auto table = EdgeNeighbours(*byName.at(c.name), 6, 6);
        EXPECT_EQ(table[c.cell.y * 6 + c.cell.x], c.expected);
    }
    // Adjacency is symmetric and every shared edge joins exactly two tiles.
    for (const Named& n : AllGeometries()) {
        auto table = EdgeNeighbours(*n.g, 7, 5);
        for (int i = 0; i < 35; ++i)
            for (const CellPos& p : table[i]) {
                const auto& back = table[p.y * 7 + p.x];
                EXPECT_NE(std::find(back.begin(), back.end(), CellPos(i % 7, i / 7)), back.end()) << n.name;
            }
    }
}

// A few pieces of various shapes, in board coordinates of their solution.
std::vector<LevelData::Shape> SamplePieces() {
    std::vector<std::vector<CellPos>> cellSets = {
        {{1, 0}, {2, 0}, {2, 1}},
        {{3, 1}, {2, 2}, {3, 2}, {4, 2}},
        {{2, 2}, {3, 2}, {2, 3}, {3, 3}, {4, 4}},
        {{1, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}},
    };
    std::vector<LevelData::Shape> out;
    for (auto& cells : cellSets) {
        LevelData::Shape s;
        int minX = 99, minY = 99, maxX = -1, maxY = -1;
        for (auto& c : cells) { minX = std::min(minX, c.x); maxX = std::max(maxX, c.x); minY = std::min(minY, c.y); maxY = std::max(maxY, c.y); }
        s.bounds = {minX, minY, maxX - minX + 1, maxY - minY + 1};
        s.cellPositions = cells;
        out.push_back(s);
    }
    return out;
}

TEST(GeometryTest, PieceTilesStandAsTheirCellsDoOnTheBoard) {
    // Laid out with the board tile as template, a piece's tiles have the same offsets from
    // each other as the board cells they stand for, so a piece covers its cells exactly; and
    // the piece's rect contains every tile.
    for (const Named& n : AllGeometries()) {
        Vec2 t = NaturalTile(*n.g);
        for (const auto& s : SamplePieces()) {
            SCOPED_TRACE(std::string(n.name) + " piece at " + s.Anchor().ToString());
            PieceLayout l = n.g->LayoutPiece(s, t);
            ASSERT_EQ(l.positions.size(), s.cellPositions.size());
            Vec2 board0 = n.g->CellPosition(s.Anchor().x, s.Anchor().y, t);
            for (size_t i = 0; i < l.positions.size(); ++i) {
                const CellPos& c = s.cellPositions[i];
                ExpectVec(l.positions[i] - l.positions[0], n.g->CellPosition(c.x, c.y, t) - board0);
                EXPECT_EQ(l.sets[i], n.g->TileSet(c.x, c.y));
                EXPECT_LE(std::fabs(l.positions[i].x) + t.x * 0.5f, l.size.x * 0.5f + 0.01f);
                EXPECT_LE(std::fabs(l.positions[i].y) + t.y * 0.5f, l.size.y * 0.5f + 0.01f);
            }
        }
    }
}

TEST(GeometryTest, PieceLayoutSizesAndTileOffsetsOfEachGeometry) {
    LevelData::Shape tri;
    tri.bounds = {1, 0, 2, 2};
    tri.cellPositions = {{1, 0}, {2, 0}, {2, 1}};
    const Geometry* g = GeometryFor(LT::Triangle, true);
    PieceLayout l = g->LayoutPiece(tri, {100, 86.6f});
    ExpectVec(l.size, {150, 173.2f});
    ExpectVec(l.positions[0], {-25, 43.3f});
    ExpectVec(l.positions[1], {25, 43.3f});
    ExpectVec(l.positions[2], {25, -43.3f});
    EXPECT_EQ(l.sets, (std::vector<TileSetId>{TileSetId::TriangleFlipped, TileSetId::Triangle, TileSetId::TriangleFlipped}));

    LevelData::Shape iso;
    iso.bounds = {1, 0, 2, 1};
    iso.cellPositions = {{1, 0}, {2, 0}};
    l = GeometryFor(LT::Isosceles, false)->LayoutPiece(iso, {100, 100});
    ExpectVec(l.size, {200, 100});
    ExpectVec(l.positions[0], {-50, 0});
    ExpectVec(l.positions[1], {50, 0});

    // Vertical hexagons: a tile on an odd board row sits half a template right of one on an
    // even row.
    LevelData::Shape hex;
    hex.bounds = {0, 0, 1, 2};
    hex.cellPositions = {{0, 0}, {0, 1}};
    l = GeometryFor(LT::Hexagon, false)->LayoutPiece(hex, {100, 115.47f});
    ExpectVec(l.positions[1] - l.positions[0], {50, -86.6f});
    ExpectVec(l.size, {150, 202.07f});
}

TEST(GeometryTest, MovedAnchorsShiftOffsetRows) {
    const Geometry* hex = GeometryFor(LT::Hexagon, false);
    // Anchor on row 2, cell one row below: dropped on row 3 shifts right, as on row 4 not.
    EXPECT_EQ(hex->MovedCell({2, 3}, {2, 2}, {5, 3}), CellPos(6, 4));
    EXPECT_EQ(hex->MovedCell({2, 3}, {2, 2}, {5, 4}), CellPos(5, 5));
    EXPECT_EQ(hex->MovedCell({2, 4}, {2, 3}, {5, 4}), CellPos(4, 5));  // odd anchor row: left
    EXPECT_EQ(hex->MovedCell({2, 5}, {2, 3}, {2, 5}), CellPos(2, 7));  // odd to odd: none
    EXPECT_EQ(hex->MovedCell({3, 5}, {2, 3}, {2, 4}), CellPos(3, 6));  // even row distance: none

    // Every move that keeps the anchor's tile set keeps the piece's shape: the moved cells
    // stand relative to the moved anchor as the solution cells stand relative to the anchor.
    for (const Named& n : AllGeometries()) {
        Vec2 t = NaturalTile(*n.g);
        for (const auto& s : SamplePieces()) {
            const CellPos a = s.Anchor();
            for (int gy = 0; gy < 4; ++gy)
                for (int gx = 0; gx < 8; ++gx) {
                    if (n.g->TileSet(gx, gy) != n.g->TileSet(a.x, a.y)) continue;
                    // Isosceles halves keep their set only on moves by whole squares with the
                    // diagonal pattern; a move onto a square of the other diagonal is refused.
                    bool sameSets = true;
                    for (const CellPos& c : s.cellPositions) {
                        CellPos m = n.g->MovedCell(c, a, {gx, gy});
                        sameSets = sameSets && n.g->TileSet(m.x, m.y) == n.g->TileSet(c.x, c.y);
                    }
                    if (!sameSets) continue;
                    for (const CellPos& c : s.cellPositions) {
                        SCOPED_TRACE(std::string(n.name) + " cell " + c.ToString() + " to " + CellPos(gx, gy).ToString());
                        CellPos m = n.g->MovedCell(c, a, {gx, gy});
                        ExpectVec(n.g->CellPosition(m.x, m.y, t) - n.g->CellPosition(gx, gy, t),
                                  n.g->CellPosition(c.x, c.y, t) - n.g->CellPosition(a.x, a.y, t));
                    }
                }
        }
    }
}

TEST(GeometryTest, IsoscelesReferencePointsSeparateTheTwoHalves) {
    const Geometry* g = GeometryFor(LT::Isosceles, false);
    ExpectVec(g->ReferenceOffset(0, 0, {100, 100}), {-25, -25});
    ExpectVec(g->ReferenceOffset(1, 0, {100, 100}), {25, 25});
    ExpectVec(g->ReferenceOffset(0, 1, {100, 100}), {-25, 25});
    ExpectVec(g->ReferenceOffset(1, 1, {100, 100}), {25, -25});
    // Each reference point lies inside its own half.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) {
            Vec2 r = g->ReferenceOffset(x, y, {1, 1});
            const auto& poly = TileSetPolygon(g->TileSet(x, y));
            for (size_t i = 0; i < poly.size(); ++i) {
                Vec2 e = poly[(i + 1) % poly.size()] - poly[i], d = r - poly[i];
                EXPECT_GT(e.x * d.y - e.y * d.x, 0);
            }
        }
    EXPECT_TRUE(GeometryFor(LT::Triangle, false)->AnchorNeedsSameOrientation());
    EXPECT_FALSE(GeometryFor(LT::Hexagon, false)->AnchorNeedsSameOrientation());
}


// The orientation classes: a tile set never mixes two point types, and only triangles and
// isosceles halves have more than one.
TEST(GeometryTest, PointTypesTellTheOrientations) {
    for (const Named& n : AllGeometries()) {
        SCOPED_TRACE(n.name);
        std::map<TileSetId, int32_t> typeOfSet;
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 8; ++x) {
                auto [it, added] = typeOfSet.try_emplace(n.g->TileSet(x, y), n.g->PointType(x, y));
                EXPECT_EQ(it->second, n.g->PointType(x, y)) << CellPos(x, y).ToString();
            }
    }
    const Geometry& tri = *GeometryFor(LT::Triangle, false);
    EXPECT_EQ(tri.PointType(0, 0), 0);
    EXPECT_EQ(tri.PointType(1, 0), 1);
    EXPECT_EQ(tri.PointType(2, 3), 1);
    const Geometry& iso = *GeometryFor(LT::Isosceles, false);
    EXPECT_EQ(std::vector<int32_t>({iso.PointType(0, 0), iso.PointType(1, 0), iso.PointType(0, 1), iso.PointType(1, 1),
                                    iso.PointType(2, 0), iso.PointType(-1, 0)}),
              std::vector<int32_t>({0, 1, 2, 3, 2, 3}));
    EXPECT_TRUE(iso.EveryTileNeedsSameOrientation());
    EXPECT_EQ(GeometryFor(LT::Hexagon, true)->PointType(3, 1), 0);
}

// The tile-set table: the isosceles sets are one triangle turned by their template rotation,
// the proportions are the regular tiles', and every set has its own name.
TEST(GeometryTest, TileSetTableIsConsistent) {
    std::set<std::string> names;
    for (int32_t i = 0; i < kTileSetCount; ++i) {
        const TileSetInfo& info = TileSetInfoOf(static_cast<TileSetId>(i));
        EXPECT_EQ(static_cast<int32_t>(info.id), i);
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
    }
    const auto& base = TileSetPolygon(TileSetId::Isosceles0);
    for (TileSetId s : {TileSetId::Isosceles1, TileSetId::Isosceles2, TileSetId::Isosceles3}) {
        const TileSetInfo& info = TileSetInfoOf(s);
        const float r = info.templateRotation * 3.14159265f / 180;
        for (const Vec2& v : base) {
            const Vec2 turned(v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r));
            bool found = false;
            for (const Vec2& w : info.polygon) found = found || Vec2::Distance(w, turned) < 1e-5f;
            EXPECT_TRUE(found) << info.name;
        }
    }
    EXPECT_NEAR(TileSetInfoOf(TileSetId::Triangle).aspect.y, std::sqrt(3.0f) / 2, 1e-6f);
    EXPECT_NEAR(TileSetInfoOf(TileSetId::HexagonHorizontal).aspect.x, 2 / std::sqrt(3.0f), 1e-6f);
    EXPECT_TRUE(TileSetInfoOf(TileSetId::TriangleFlipped).outlineOnChild);
    EXPECT_FALSE(TileSetInfoOf(TileSetId::Diamond).outlineOnChild);
}

// The level type table: every type once, each variant's geometry of that type, and the names
// the tools and the generator use.
TEST(GeometryTest, LevelTypeTableMapsEveryType) {
    std::set<std::string> names;
    for (const LevelTypeInfo& row : LevelTypes()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LevelTypeInfoOf(row.type), &row);
        EXPECT_TRUE(names.insert(row.name).second);
        for (bool horizontal : {false, true}) {
            const LevelTypeInfo::Variant& v = horizontal ? row.horizontal : row.plain;
            ASSERT_NE(v.geometry, nullptr);
            EXPECT_EQ(v.geometry->Type(), row.type);
            EXPECT_EQ(GeometryFor(row.type, horizontal), v.geometry);
            // Every tile set a geometry shows is a row of the tile-set table.
            for (int32_t y = 0; y < 4; ++y)
                for (int32_t x = 0; x < 4; ++x) {
                    const auto set = static_cast<int32_t>(v.geometry->TileSet(x, y));
                    EXPECT_TRUE(set >= 0 && set < kTileSetCount) << x << "," << y;
                }
        }
    }
    // The types are numbered from 0 without gaps: the level text's field 2 indexes the table.
    EXPECT_EQ(LevelTypeInfoOf(static_cast<LT>(LevelTypes().size())), nullptr);
    EXPECT_STREQ(LevelTypeInfoOf(LT::Hexagon)->name, "Hexagon");
    EXPECT_STREQ(LevelTypeInfoOf(LT::Hexagon)->horizontal.name, "hex-h");
    EXPECT_EQ(LevelTypeInfoOf(LT::Square)->horizontal.name, nullptr);
    // Field 3 false is IsReverse: the triangle of that variant shows the plain tile on odd cells.
    EXPECT_EQ(GeometryFor(LT::Triangle, false)->TileSet(1, 0), TileSetId::Triangle);
}

}  // namespace
