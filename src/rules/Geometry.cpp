/*
 * Maps the cells of five tile shapes to positions, tile sets and polygons, and derives the board's
 * extent, tile size and neighbours from them. The base class methods near the end build on the
 * virtual CellPosition, TileSet and TileProportion, so a shape supplies only its own formulas.
 * GeometryFor leads from a level through a row of LevelTypes to a shared constant object whose
 * only state is an orientation flag. To draw a board, BoardExtent comes first, TileSize turns it
 * into a tile size, and CellPosition and TilePolygon take that size. Rows grow downwards while y
 * grows upwards, hence the minus signs.
 */
#include "rules/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

using platform::Vec2;

namespace {

// The proportions of the regular tiles: an equilateral triangle's height per side, and a
// regular hexagon's vertex-to-vertex extent per side-to-side extent.
constexpr float kTriangleHeight = 0.8660254f;
constexpr float kHexagonLong = 1.1547005f;

// The bit test also holds for negative values: -1 & 1 is 1, whereas -1 % 2 is -1. MovedCell passes
// differences such as cell.y - anchorPos.y, which can go below zero.
bool Odd(int32_t v) { return (v & 1) != 0; }

// Board cell under a piece cell when nothing has to shift: a plain translation.
CellPos Translate(CellPos cell, CellPos anchorPos, CellPos gridCellPos) {
    return {gridCellPos.x + (cell.x - anchorPos.x), gridCellPos.y + (cell.y - anchorPos.y)};
}

// Offsets (rx, ry) of a piece's cells from its bounds.
int32_t Rx(const LevelData::Shape& s, const CellPos& c) { return c.x - s.bounds.x; }
int32_t Ry(const LevelData::Shape& s, const CellPos& c) { return c.y - s.bounds.y; }

// Hexagon and diamond pieces are laid out from the first tile's corner and then centred on
// the bounding box of their tiles.
void CentrePiece(PieceLayout& layout, Vec2 t) {
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = -xMin, yMax = -xMin;
    for (const Vec2& p : layout.positions) {
        xMin = std::min(xMin, p.x - t.x * 0.5f);
        yMin = std::min(yMin, p.y - t.y * 0.5f);
        xMax = std::max(xMax, p.x + t.x * 0.5f);
        yMax = std::max(yMax, p.y + t.y * 0.5f);
    }
    // Without tiles the limits are still inverted, so the layout is left as it was instead of
    // receiving a meaningless size.
    if (layout.positions.empty()) return;
    layout.size = {xMax - xMin, yMax - yMin};
    // Subtracting this centre also removes the half-tile lead of a piece that starts in an odd row
    // or column.
    Vec2 centre(xMin + layout.size.x * 0.5f, yMax - layout.size.y * 0.5f);
    for (Vec2& p : layout.positions) p -= centre;
}

class SquareGeometry final : public Geometry {
public:
    LevelData::LevelType Type() const override { return LevelData::LevelType::Square; }
    Proportion TileProportion() const override { return {1, 1}; }
    Vec2 CellPosition(int32_t x, int32_t y, Vec2 t) const override { return {float(x) * t.x, -float(y) * t.y}; }
    TileSetId TileSet(int32_t, int32_t) const override { return TileSetId::Square; }
    TileSetId SizeSet() const override { return TileSetId::Square; }
    PieceLayout LayoutPiece(const LevelData::Shape& s, Vec2 t) const override {
        PieceLayout l;
        l.size = {t.x * float(s.bounds.width), t.y * float(s.bounds.height)};
        for (const CellPos& c : s.cellPositions) {
            // The first column's centre lies half a tile inside the left edge: with t.x = 10 and a
            // width of 2, size.x is 20 and the columns stand at -5 and 5.
            l.positions.emplace_back(t.x * 0.5f - l.size.x * 0.5f + t.x * float(Rx(s, c)),
                                     l.size.y * 0.5f - t.y * 0.5f - t.y * float(Ry(s, c)));
            l.sets.push_back(TileSetId::Square);
        }
        return l;
    }
};

// Triangles alternate up and down along a row and between rows; which parity shows the plain
// (apex up) tile is the level's choice.
class TriangleGeometry final : public Geometry {
public:
    explicit TriangleGeometry(bool isReverse) : m_reverse(isReverse) {}
    LevelData::LevelType Type() const override { return LevelData::LevelType::Triangle; }
    Proportion TileProportion() const override { return {kTriangleHeight, kHexagonLong}; }
    // An upright and a flipped triangle interlock, so neighbours in a row overlap by half a width
    // and x advances half a tile per cell.
    Vec2 CellPosition(int32_t x, int32_t y, Vec2 t) const override { return {float(x) * t.x * 0.5f, -float(y) * t.y}; }
    TileSetId TileSet(int32_t x, int32_t y) const override {
        // PointType ignores m_reverse, so the flag changes only which tile a parity shows: with
        // false, type 0 is the plain one; with true, type 1 is.
        return (PointType(x, y) == 1) == m_reverse ? TileSetId::Triangle : TileSetId::TriangleFlipped;
    }
    int32_t PointType(int32_t x, int32_t y) const override { return CellPos(x, y).IsFlipped() ? 1 : 0; }
    TileSetId SizeSet() const override { return TileSetId::Triangle; }
    PieceLayout LayoutPiece(const LevelData::Shape& s, Vec2 t) const override {
        PieceLayout l;
        // Each column after the first adds half a tile: 3 cells span (3 + 1) / 2 = 2 tiles, and
        // with t.x = 10 their centres are -5, 0 and 5.
        l.size = {t.x * float(s.bounds.width + 1) * 0.5f, t.y * float(s.bounds.height)};
        for (const CellPos& c : s.cellPositions) {
            l.positions.emplace_back(t.x * 0.5f - l.size.x * 0.5f + t.x * 0.5f * float(Rx(s, c)),
                                     l.size.y * 0.5f - t.y * 0.5f - t.y * float(Ry(s, c)));
            l.sets.push_back(TileSet(c.x, c.y));
        }
        return l;
    }
    // A translation that keeps the anchor's parity keeps that of the piece's other cells too, so
    // matching the anchor is enough.
    bool AnchorNeedsSameOrientation() const override { return true; }

private:
    bool m_reverse;
};

// Vertical: pointy-top hexagons in rows three quarters of a tile apart, odd rows half a tile
// to the right. Horizontal: flat-top hexagons in columns, odd columns half a tile lower.
class HexagonGeometry final : public Geometry {
public:
    explicit HexagonGeometry(bool vertical) : m_vertical(vertical) {}
    LevelData::LevelType Type() const override { return LevelData::LevelType::Hexagon; }
    Proportion TileProportion() const override {
        return m_vertical ? Proportion{kHexagonLong, kTriangleHeight} : Proportion{kTriangleHeight, kHexagonLong};
    }
    Vec2 CellPosition(int32_t x, int32_t y, Vec2 t) const override {
        if (m_vertical) return {float(x) * t.x + (Odd(y) ? t.x * 0.5f : 0.0f), -float(y) * t.y * 0.75f};
        return {float(x) * t.x * 0.75f, -float(y) * t.y - (Odd(x) ? t.y * 0.5f : 0.0f)};
    }
    TileSetId TileSet(int32_t, int32_t) const override { return SizeSet(); }
    TileSetId SizeSet() const override { return m_vertical ? TileSetId::HexagonVertical : TileSetId::HexagonHorizontal; }
    PieceLayout LayoutPiece(const LevelData::Shape& s, Vec2 t) const override {
        PieceLayout l;
        for (const CellPos& c : s.cellPositions) {
            float xc = float(Rx(s, c)), yc = float(Ry(s, c));
            if (m_vertical) {
                // The shift follows the row's parity in the piece's own coordinates, as in
                // CellPosition. Testing yc instead would mirror the zigzag of a piece whose bounds
                // start in an odd row.
                if (Odd(c.y)) xc += 0.5f;
                l.positions.emplace_back(t.x * 0.5f + t.x * xc, -t.y * 0.5f - t.y * 0.75f * yc);
            } else {
                if (Odd(c.x)) yc += 0.5f;
                l.positions.emplace_back(t.x * 0.5f + t.x * 0.75f * xc, -t.y * 0.5f - t.y * yc);
            }
            l.sets.push_back(SizeSet());
        }
        CentrePiece(l, t);
        return l;
    }
    // When the anchor changes parity, a cell an odd number of rows away would slip to its other
    // side. Vertical example: anchor (0, 0), cell (0, 1) and grid cell (0, 1) translate to (0, 2),
    // but the cell stood half a tile to the anchor's right, so x becomes 1. From an odd anchor the
    // correction is -1. Horizontal hexagons do the same with columns and y.
    CellPos MovedCell(CellPos cell, CellPos anchorPos, CellPos gridCellPos) const override {
        CellPos p = Translate(cell, anchorPos, gridCellPos);
        if (m_vertical) {
            if (Odd(anchorPos.y) != Odd(gridCellPos.y) && Odd(cell.y - anchorPos.y)) p.x += Odd(anchorPos.y) ? -1 : 1;
        } else {
            if (Odd(anchorPos.x) != Odd(gridCellPos.x) && Odd(cell.x - anchorPos.x)) p.y += Odd(anchorPos.x) ? -1 : 1;
        }
        return p;
    }

private:
    bool m_vertical;
};

// Two right isosceles halves share each square (x = 2k and 2k + 1 in square k); the cutting
// diagonals alternate like a checkerboard.
class IsoscelesGeometry final : public Geometry {
public:
    LevelData::LevelType Type() const override { return LevelData::LevelType::Isosceles; }
    Proportion TileProportion() const override { return {1, 1}; }
    Vec2 CellPosition(int32_t x, int32_t y, Vec2 t) const override {
        // Rounding down keeps the pairs together left of zero as well: x = -2 and -1 both give
        // square -1, where plain division would put -1 into square 0.
        return {float(FloorDiv2(x)) * t.x, -float(y) * t.y};
    }
    TileSetId TileSet(int32_t x, int32_t y) const override {
        // The four isosceles sets must stay consecutive in TileSetId, in the order of the point
        // types.
        return static_cast<TileSetId>(static_cast<int32_t>(TileSetId::Isosceles0) + PointType(x, y));
    }
    // In an even row x mod 4 = 0, 1, 2, 3 gives 0, 1, 2, 3; odd rows swap the diagonals.
    int32_t PointType(int32_t x, int32_t y) const override { return (Mod(x, 4) + 2 * Mod(y, 2)) % 4; }
    bool EveryTileNeedsSameOrientation() const override { return true; }
    TileSetId SizeSet() const override { return TileSetId::Isosceles0; }
    PieceLayout LayoutPiece(const LevelData::Shape& s, Vec2 t) const override {
        PieceLayout l;
        // A piece that starts on an odd x still takes up that whole square: bounds.x = 1 with
        // width 2 covers x = 1 and 2, halves of two squares, and (2 + 1 + 1) / 2 = 2.
        int32_t squares = (s.bounds.width + Mod(s.bounds.x, 2) + 1) / 2;  // ⌈(width + x mod 2) / 2⌉
        l.size = {t.x * float(squares), t.y * float(s.bounds.height)};
        for (const CellPos& c : s.cellPositions) {
            int32_t rx = Rx(s, c);
            // The parities differ exactly when bounds.x is odd. Cells 1 and 2 of a piece at
            // bounds.x = 1 have rx 0 and 1 and get k = 0 and 1; at bounds.x = 2, cells 2 and 3
            // both get k = 0.
            int32_t k = Mod(c.x, 2) != Mod(rx, 2) ? (rx + 1) / 2 : rx / 2;  // square index within the piece
            l.positions.emplace_back(t.x * 0.5f - l.size.x * 0.5f + t.x * float(k),
                                     l.size.y * 0.5f - t.y * 0.5f - t.y * float(Ry(s, c)));
            l.sets.push_back(TileSet(c.x, c.y));
        }
        return l;
    }
    // A quarter of the drawn tile towards the half's own corner, per point type.
    Vec2 ReferenceOffset(int32_t x, int32_t y, Vec2 d) const override {
        // Both halves share their square's centre, so a nearest-cell search needs this offset to
        // tell them apart. The signs point to the right-angled corner, y up: a 40 × 40 tile of
        // type 0 gives (-10, -10).
        static constexpr Vec2 kTowardsCorner[4] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
        return Vec2::Scale(kTowardsCorner[PointType(x, y)], d / 4);
    }

private:
    // The remainder of a negative v is not positive in C++, so n is added and the remainder taken
    // again: Mod(-1, 4) is 3. n must be positive.
    static int32_t Mod(int32_t v, int32_t n) { return ((v % n) + n) % n; }
    static int32_t FloorDiv2(int32_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
};

// Squares turned by 45°, in columns half a tile apart, odd columns half a tile lower.
class DiamondGeometry final : public Geometry {
public:
    LevelData::LevelType Type() const override { return LevelData::LevelType::Diamond; }
    Proportion TileProportion() const override { return {1, 1}; }
    Vec2 CellPosition(int32_t x, int32_t y, Vec2 t) const override {
        return {float(x) * t.x * 0.5f, -float(y) * t.y - (Odd(x) ? t.y * 0.5f : 0.0f)};
    }
    TileSetId TileSet(int32_t, int32_t) const override { return TileSetId::Diamond; }
    TileSetId SizeSet() const override { return TileSetId::Diamond; }
    PieceLayout LayoutPiece(const LevelData::Shape& s, Vec2 t) const override {
        PieceLayout l;
        for (const CellPos& c : s.cellPositions) {
            float xc = float(Rx(s, c)), yc = float(Ry(s, c)) + (Odd(c.x) ? 0.5f : 0.0f);
            l.positions.emplace_back(t.x * 0.5f + t.x * 0.5f * xc, -t.y * 0.5f - t.y * yc);
            l.sets.push_back(TileSetId::Diamond);
        }
        CentrePiece(l, t);
        return l;
    }
    CellPos MovedCell(CellPos cell, CellPos anchorPos, CellPos gridCellPos) const override {
        CellPos p = Translate(cell, anchorPos, gridCellPos);
        // The same correction as for flat-top hexagons. Moving anchor (1, 0) to (0, 0) translates
        // cell (2, 0) to (1, 0); it stood half a tile above the anchor, so y becomes -1.
        if (Odd(anchorPos.x) != Odd(gridCellPos.x) && Odd(cell.x - anchorPos.x)) p.y += Odd(anchorPos.x) ? -1 : 1;
        return p;
    }
};

const SquareGeometry kSquare;
const TriangleGeometry kTriangle(false), kTriangleReverse(true);
const HexagonGeometry kHexagonVertical(true), kHexagonHorizontal(false);
const IsoscelesGeometry kIsosceles;
const DiamondGeometry kDiamond;

}  // namespace

const TileSetInfo& TileSetInfoOf(TileSetId set) {
    static const TileSetInfo sets[] = {
        {TileSetId::Square, "square", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, {1, 1}, 0, false},
        {TileSetId::Triangle, "triangle", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}}, {1, kTriangleHeight}, 0, true},
        {TileSetId::TriangleFlipped, "triangleFlipped", {{-0.5f, 0.5f}, {0.0f, -0.5f}, {0.5f, 0.5f}}, {1, kTriangleHeight}, 0, true},
        {TileSetId::HexagonVertical, "hexagonVertical",  // pointy top
         {{0.0f, 0.5f}, {-0.5f, 0.25f}, {-0.5f, -0.25f}, {0.0f, -0.5f}, {0.5f, -0.25f}, {0.5f, 0.25f}}, {1, kHexagonLong}, 0, false},
        {TileSetId::HexagonHorizontal, "hexagonHorizontal",  // flat top
         {{0.5f, 0.0f}, {0.25f, 0.5f}, {-0.25f, 0.5f}, {-0.5f, 0.0f}, {-0.25f, -0.5f}, {0.25f, -0.5f}}, {kHexagonLong, 1}, 0, false},
        // One right triangle, the lower-left half of its square, turned to the four halves.
        {TileSetId::Isosceles0, "isosceles0", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}, {1, 1}, 0, false},
        {TileSetId::Isosceles1, "isosceles1", {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, {1, 1}, 180, false},
        {TileSetId::Isosceles2, "isosceles2", {{-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, {1, 1}, 270, false},
        {TileSetId::Isosceles3, "isosceles3", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, {1, 1}, 90, false},
        {TileSetId::Diamond, "diamond", {{0.0f, -0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {-0.5f, 0.0f}}, {1, 1}, 0, false},
    };
    // This compares the count only. The order matters as well, because the enum value is used
    // directly as the index; set must be one of the enumerators.
    static_assert(sizeof(sets) / sizeof(sets[0]) == kTileSetCount, "one row per tile set, in the order of TileSetId");
    return sets[static_cast<int32_t>(set)];
}

const char* TileSetName(TileSetId set) { return TileSetInfoOf(set).name; }

const std::vector<Vec2>& TileSetPolygon(TileSetId set) { return TileSetInfoOf(set).polygon; }

const std::vector<LevelTypeInfo>& LevelTypes() {
    using LT = LevelData::LevelType;
    // Where both variants point to one object the flag changes nothing; for triangles it does,
    // although the second variant has no name.
    static const std::vector<LevelTypeInfo> types = {
        {LT::Square, "Square", {"square", &kSquare}, {nullptr, &kSquare}},
        // Field 3 false (IsReverse) shows the plain tile on the odd cells.
        {LT::Triangle, "Triangle", {"triangle", &kTriangleReverse}, {nullptr, &kTriangle}},
        {LT::Hexagon, "Hexagon", {"hex-v", &kHexagonVertical}, {"hex-h", &kHexagonHorizontal}},
        {LT::Isosceles, "Isosceles", {"isosceles", &kIsosceles}, {nullptr, &kIsosceles}},
        {LT::Diamond, "Diamond", {"diamond", &kDiamond}, {nullptr, &kDiamond}},
    };
    return types;
}

const LevelTypeInfo* LevelTypeInfoOf(LevelData::LevelType type) {
    for (const LevelTypeInfo& t : LevelTypes())
        if (t.type == type) return &t;
    return nullptr;
}

Vec2 Geometry::BoardExtent(const LevelData& level) const {
    // Positions are linear in the tile size, axis by axis, so one pass at a unit tile gives
    // the extent in tiles.
    const Vec2 unit(1, 1);
    // Example: 2 × 2 pointy-top hexagons without blanks have centres from x = 0 to 1.5 and from y
    // = 0 to -0.75, so the extent is (2.5, 1.75).
    float xMin = std::numeric_limits<float>::max(), yMin = xMin, xMax = -xMin, yMax = -xMin;
    const auto& grid = level.GridCellTypes();
    for (int32_t y = 0; y < level.YCells(); ++y)
        for (int32_t x = 0; x < level.XCells(); ++x) {
            if (grid[static_cast<size_t>(y)][static_cast<size_t>(x)] == LevelData::CellType::Blank) continue;
            const Vec2 p = CellPosition(x, y, unit);
            xMin = std::min(xMin, p.x - 0.5f);
            xMax = std::max(xMax, p.x + 0.5f);
            yMin = std::min(yMin, p.y - 0.5f);
            yMax = std::max(yMax, p.y + 0.5f);
        }
    // With no cell drawn the limits stay inverted; the zero extent then makes TileSize return zero
    // too, before it divides.
    if (xMax < xMin) return {0, 0};
    return {xMax - xMin, yMax - yMin};
}

Vec2 Geometry::TileSize(Vec2 area, float maxCellSize, Vec2 extent) const {
    if (extent.x <= 0 || extent.y <= 0) return {0, 0};
    const Proportion p = TileProportion();
    // Fit the width first and keep the shape; fit the height when the board would be too tall.
    const float a = std::min(maxCellSize, area.x / extent.x);
    if (a * p.heightPerWidth * extent.y <= area.y) return {a, a * p.heightPerWidth};
    // Reached only when area.y / extent.y is below a * heightPerWidth, so the resulting width is
    // smaller than a and still fits the area.
    const float b = std::min(maxCellSize, area.y / extent.y);
    return {b * p.widthPerHeight, b};
}

CellPos Geometry::MovedCell(CellPos cell, CellPos anchorPos, CellPos gridCellPos) const {
    return Translate(cell, anchorPos, gridCellPos);
}

std::vector<Vec2> Geometry::TilePolygon(int32_t x, int32_t y, Vec2 tileSize) const {
    Vec2 centre = CellPosition(x, y, tileSize);
    std::vector<Vec2> out;
    for (const Vec2& v : TileSetPolygon(TileSet(x, y))) out.push_back(centre + Vec2::Scale(v, tileSize));
    return out;
}

namespace geometries {
const Geometry& Square() { return kSquare; }
const Geometry& Triangle(bool isReverse) { return isReverse ? kTriangleReverse : kTriangle; }
const Geometry& Hexagon(bool isVertHexagons) { return isVertHexagons ? kHexagonVertical : kHexagonHorizontal; }
const Geometry& Isosceles() { return kIsosceles; }
const Geometry& Diamond() { return kDiamond; }
}  // namespace geometries

const Geometry* GeometryFor(LevelData::LevelType type, bool horizontal) {
    const LevelTypeInfo* t = LevelTypeInfoOf(type);
    return t ? (horizontal ? t->horizontal : t->plain).geometry : nullptr;
}

// The plain variant stands for vertical hexagons, so the flag is negated; for triangles the same
// value picks the parity.
const Geometry* GeometryFor(const LevelData& level) { return GeometryFor(level.Type(), !level.IsVertHexagons()); }

std::vector<std::vector<CellPos>> EdgeNeighbours(const Geometry& geometry, int32_t cols, int32_t rows) {
    // Negative counts are treated as zero and give an empty result, since the loops below then add
    // nothing.
    std::vector<std::vector<CellPos>> out(static_cast<size_t>(std::max(cols, 0)) * std::max(rows, 0));
    // With a tile size of 4 × 4 every vertex of every geometry is a small dyadic number, so
    // shared corners compare exactly; the layouts are affine in the tile size, so adjacency
    // does not depend on it.
    const Vec2 unit(4, 4);
    using Point = std::pair<int64_t, int64_t>;
    auto key = [](Vec2 v) { return Point{std::llround(v.x * 64), std::llround(v.y * 64)}; };
    std::map<std::pair<Point, Point>, std::vector<int32_t>> edges;
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < cols; ++x) {
            std::vector<Vec2> poly = geometry.TilePolygon(x, y, unit);
            for (size_t i = 0; i < poly.size(); ++i) {
                Point a = key(poly[i]), b = key(poly[(i + 1) % poly.size()]);
                // Two tiles with the same winding walk a shared edge in opposite directions;
                // ordering the ends gives both the same key.
                if (b < a) std::swap(a, b);
                edges[{a, b}].push_back(y * cols + x);
            }
        }
    }
    // An edge on the rim has one cell and yields nothing; a shared edge lists its cells with each
    // other. Tiles that touch only at a corner have no edge key in common.
    for (const auto& [edge, cells] : edges)
        for (int32_t a : cells)
            for (int32_t b : cells)
                if (a != b) out[a].emplace_back(b % cols, b / cols);
    // The map runs in order of edge coordinates, not of cells, hence the sort. The centre of a 3 ×
    // 3 square grid ends up with (1, 0), (0, 1), (2, 1), (1, 2).
    for (auto& list : out)
        std::sort(list.begin(), list.end(), [](const CellPos& p, const CellPos& q) {
            return std::tie(p.y, p.x) < std::tie(q.y, q.x);
        });
    return out;
}
