// The level tools' output: the JSON that level makers read and scripts parse.
#include <gtest/gtest.h>

#include <sstream>

// The tools are their own executable; their commands are compiled in here to check them.
#include "../../tools/LevelsCommon.cpp"
#include "../../tools/LevelsInspect.cpp"
#include "../../tools/LevelsLayout.cpp"

namespace {

using levels_tool::Args;
using levels_tool::Json;

// The names in the list are the options that take a value; what remains is the level text. A
// non-zero result is only recorded as a failure, and the output is still returned.
std::string RunTool(int (*command)(const Args&, std::ostream&), std::vector<std::string> argv) {
    std::ostringstream out;
    Args args = Args::Parse(argv, {"--file", "--area", "--max-cell", "--tray", "--shapes-in-row", "--template"});
    EXPECT_EQ(command(args, out), 0);
    return out.str();
}

// The whole text is compared, so key order and line breaks count too. After the type and the flag
// come 2 rows and 3 columns, then the cells row by row: 0 is blank, 1 a block, and from 2 up a
// piece, so 3 is the piece with index 1. The flag is turned round: "False" gives isVertHexagons
// true.
TEST(LevelsToolTest, InspectPrintsTheParsedLevel) {
    EXPECT_EQ(RunTool(levels_tool::Inspect, {"0,0,False,2,3,2,2,0,1,3,3"}),
              R"({
  "type": "Square",
  "isVertHexagons": true,
  "xCells": 3,
  "yCells": 2,
  "grid": [["Normal", "Normal", "Blank"], ["Block", "Normal", "Normal"]],
  "visualXCells": 3,
  "visualYCells": 2,
  "shapes": [
    {
      "index": 0,
      "bounds": {"x": 0, "y": 0, "width": 2, "height": 1},
      "cells": [[0, 0], [1, 0]],
      "anchor": [0, 0],
      "anchorFlipped": false
    },
    {
      "index": 1,
      "bounds": {"x": 1, "y": 1, "width": 2, "height": 1},
      "cells": [[1, 1], [2, 1]],
      "anchor": [1, 1],
      "anchorFlipped": false
    }
  ]
}
)");
    // Inspect prints a type it has no name for as its number, whereas Layout refuses one.
    Json odd = Json::parse(RunTool(levels_tool::Inspect, {"t,7,true,1,1,2"}));
    EXPECT_EQ(odd["type"], 7);
    EXPECT_FALSE(odd["isVertHexagons"].get<bool>());
}

TEST(LevelsToolTest, InspectAndLayoutRaiseTheParsersErrors) {
    std::ostringstream out;
    // Two rows of three need six cells, but one is given.
    Args args = Args::Parse({"0,0,False,2,3,2"}, {});
    EXPECT_THROW(levels_tool::Inspect(args, out), std::out_of_range);
    Args layout = Args::Parse({"0,8,False,1,1,2", "--area", "900x900", "--max-cell", "100"}, {"--area", "--max-cell"});
    EXPECT_THROW(levels_tool::Layout(layout, out), std::invalid_argument);
    Args noArea = Args::Parse({"0,0,False,1,1,2"}, {});
    EXPECT_THROW(levels_tool::Layout(noArea, out), levels_tool::UsageError);
}

TEST(LevelsToolTest, LayoutGivesTheBoardsPositionsAndTray) {
    // The left column is blank, so the board is laid out as 2 by 2 around the centre, while cells
    // keep their column numbers from the level. The area would allow 450 a cell, so --max-cell
    // decides: 120, with centres 60 either side of the middle and y upwards.
    Json j = Json::parse(RunTool(levels_tool::Layout, {"0,0,true,2,3, 0,2,2, 0,1,3", "--area", "900x1000", "--max-cell", "120",
                                                   "--tray", "900x300", "--template", "100x100"}));
    EXPECT_EQ(j["tileSize"], Json::array({120.0, 120.0}));
    ASSERT_EQ(j["cells"].size(), 4u);
    EXPECT_EQ(j["cells"][0], Json({{"x", 1}, {"y", 0}, {"position", {-60.0, 60.0}}, {"tileSet", "square"}}));
    EXPECT_EQ(j["cells"][3]["position"], Json::array({60.0, -60.0}));
    // The two-cell piece (200 × 100) limits the tray scale: 405 / 200.
    EXPECT_NEAR(j["tray"]["shapeScale"].get<double>(), 2.025, 1e-6);
    j["tray"].erase("shapeScale");
    // Two pieces share one row: (900 - 90) / 2 = 405 wide, with the full 300 of height.
    EXPECT_EQ(j["tray"], Json({{"columns", 2}, {"rows", 1}, {"spacing", {90.0, 20.0}}, {"cellSize", {405.0, 300.0}}}));
    Json hex = Json::parse(RunTool(levels_tool::Layout, {"0,2,true,1,2,2,3", "--area", "900x900", "--max-cell", "100"}));
    EXPECT_EQ(hex["cells"][1]["tileSet"], "hexagonHorizontal");
    EXPECT_FALSE(hex.contains("tray"));
}

}  // namespace
