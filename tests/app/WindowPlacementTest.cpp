// The desktop window's first size and its remembered place: the first window fits the work
// area (title bar included) at the display's scale in the portrait shape; a stored place is
// taken only when it reads whole and can still be grabbed on a screen.
#include <gtest/gtest.h>

#include "app/startup/WindowPlacement.h"

using app::FirstWindow;
using app::ReadPlacement;
using app::WindowRect;

TEST(WindowPlacement, TheFirstWindowFitsTheWorkAreaAtTheDisplaysScale) {
    struct Case {
        WindowRect usable;
        float scale;
        int w, h;
    } cases[] = {
        {{0, 0, 1920, 1050}, 1, 450, 800},    // room enough: the design's own size
        {{0, 27, 1366, 741}, 1, 390, 693},    // a laptop's screen under a panel: shrunk to fit
        {{0, 0, 3840, 2110}, 2, 900, 1600},   // Xft.dpi 192: twice the size
        {{0, 0, 2560, 1400}, 2, 761, 1352},   // twice, but not past the work area
        {{0, 0, 1920, 1050}, 0, 450, 800},    // no scale known
    };
    for (const Case& c : cases) {
        const WindowRect r = FirstWindow(c.usable, c.scale);
        EXPECT_EQ(r.w, c.w) << c.usable.w << "x" << c.usable.h << " at " << c.scale;
        EXPECT_EQ(r.h, c.h) << c.usable.w << "x" << c.usable.h << " at " << c.scale;
        // Inside the work area, with the title bar's room above it.
        EXPECT_GE(r.y - 32, c.usable.y);
        EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h);
        EXPECT_GE(r.x, c.usable.x);
        EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w);
    }
}

TEST(WindowPlacement, AStoredPlaceIsTakenOnlyWhenItReadsAndLiesOnAScreen) {
    const std::vector<WindowRect> screens = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
    const WindowRect kept{100, 80, 500, 890};
    EXPECT_EQ(ReadPlacement(app::WritePlacement(kept), screens), kept);
    EXPECT_EQ(ReadPlacement(app::WritePlacement({2000, 50, 400, 700}), screens), (WindowRect{2000, 50, 400, 700}));
    for (const char* bad : {"", "{", "[]", "{\"x\":1,\"y\":2,\"w\":500}", "{\"x\":\"1\",\"y\":2,\"w\":500,\"h\":800}",
                            "{\"x\":1,\"y\":2,\"w\":20,\"h\":30}",                 // smaller than the window may be
                            "{\"x\":5000,\"y\":100,\"w\":500,\"h\":800}",          // on a screen no longer there
                            "{\"x\":100,\"y\":-900,\"w\":500,\"h\":800}",          // its title bar above the screen
                            "{\"x\":1e12,\"y\":0,\"w\":500,\"h\":800}"})
        EXPECT_FALSE(ReadPlacement(bad, screens)) << bad;
}
