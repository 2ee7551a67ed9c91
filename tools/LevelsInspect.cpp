// `inspect`: the level as the game parses it.
#include "LevelsCommon.h"
#include "rules/Geometry.h"
#include "rules/LevelData.h"

namespace levels_tool {

namespace {
const char* CellTypeName(LevelData::CellType t) {
    switch (t) {
        case LevelData::CellType::Blank: return "Blank";
        case LevelData::CellType::Block: return "Block";
        case LevelData::CellType::Normal: return "Normal";
    }
    // Reached only for a value that matches none of the cases.
    return "?";
}

// Gives a string for a known type and a plain number otherwise, so whoever reads the output must
// expect both.
Json TypeJson(LevelData::LevelType t) {
    if (const LevelTypeInfo* info = LevelTypeInfoOf(t)) return info->name;
    return static_cast<int32_t>(t);  // stored as it stands; the board refuses it
}
}  // namespace

int Inspect(const Args& args, std::ostream& out) {
    LevelData level(LevelTextFrom(args), "input", 0);
    // Has to run before the accessors below, which report what it parsed.
    level.ParseLevelFile();  // throws on a malformed text
    // The JSON type keeps insertion order, so the order of these assignments is the order of the
    // output.
    Json j;
    j["type"] = TypeJson(level.Type());
    j["isVertHexagons"] = level.IsVertHexagons();
    j["xCells"] = level.XCells();
    j["yCells"] = level.YCells();
    Json grid = Json::array();
    for (const auto& row : level.GridCellTypes()) {
        Json r = Json::array();
        for (LevelData::CellType t : row) r.push_back(CellTypeName(t));
        grid.push_back(std::move(r));
    }
    j["grid"] = std::move(grid);
    j["visualXCells"] = level.VisualXCells();
    j["visualYCells"] = level.VisualYCells();
    Json shapes = Json::array();
    for (const LevelData::Shape& s : level.Shapes()) {
        Json cells = Json::array();
        // A braced pair of numbers becomes the array [x, y]; only pairs that start with a string
        // can form an object, as in the shape below.
        for (const CellPos& c : s.cellPositions) cells.push_back({c.x, c.y});
        shapes.push_back({{"index", s.index},
                          {"bounds", {{"x", s.bounds.x}, {"y", s.bounds.y}, {"width", s.bounds.width}, {"height", s.bounds.height}}},
                          {"cells", std::move(cells)},
                          {"anchor", {s.Anchor().x, s.Anchor().y}},
                          {"anchorFlipped", s.IsAnchorFlipped()}});
    }
    // Moved rather than copied, so shapes must not be used after this.
    j["shapes"] = std::move(shapes);
    PrintJson(out, j);
    return 0;
}

}  // namespace levels_tool
