// Where the desktop window opens: its first size fits the screen's work area and follows the
// display's scale, keeping the portrait design's shape; later runs open it where the player
// left it, when that place still lies on a screen. Kept in the data folder as window.json.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

// The first window: 800 points tall at scale 1 (the design's shape), times the display's
// scale, shrunk to fit the usable area with room for the title bar and frame; centred in it.
WindowRect FirstWindow(const WindowRect& usable, float scale);

// The stored placement, when it reads as one and its top edge (where the title bar is)
// lies on one of the usable areas; else none.
std::optional<WindowRect> ReadPlacement(const std::string& json, const std::vector<WindowRect>& usable);
std::string WritePlacement(const WindowRect& r);

// The file beside the save.
std::string PlacementFile();

}  // namespace app
