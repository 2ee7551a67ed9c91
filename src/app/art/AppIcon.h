// The application icon, drawn by the board's own art: a small board of square cells, three
// pieces on it and a fourth lifted above its empty cell, on a dark rounded plate. Rendered
// off-screen at any size for the desktop's icon theme and the web page's manifest.
#pragma once
#include <string>
#include <vector>

namespace app_icon {

// The sizes a desktop icon theme (hicolor) has folders for.
const std::vector<int>& StandardSizes();

// Writes a size x size PNG with a transparent background. Throws std::invalid_argument for
// a size outside 8..2048 and std::runtime_error when nothing could be drawn or written.
void Render(int size, const std::string& pngFile);

}  // namespace app_icon
