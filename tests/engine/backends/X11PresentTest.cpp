// What a software window sends to the X server: only the box of pixels that differ from what
// the window already shows, and nothing for a rectangle whose pixels came out the same.
#include <gtest/gtest.h>

#if TESSERA_HAVE_BACKENDS
#include <vector>

#include "engine/backends/X11Present.h"

using engine::backends::ChangedBox;
using engine::backends::CopyChanged;
using Box = engine::backends::X11Present::Box;

TEST(BackendsX11Present, OnlyTheBoxOfChangedPixelsIsSent) {
    constexpr int kW = 40, kH = 12;  // the rows of the second picture are padded, as a window's may be
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changed;  // pixels that differ
        Box asked, expect;
    };
    const Case cases[] = {
        {"nothing changed", {}, {0, 0, kW, kH}, {0, 0, 0, 0}},
        {"one pixel", {{17, 5}}, {0, 0, kW, kH}, {17, 5, 1, 1}},
        {"the corners of the box", {{3, 2}, {38, 9}}, {3, 2, 36, 8}, {3, 2, 36, 8}},
        {"far columns in separate rows", {{1, 1}, {30, 7}}, {0, 0, kW, kH}, {1, 1, 30, 7}},
        {"outside the rectangle asked", {{2, 2}, {20, 6}}, {10, 3, 20, 5}, {20, 6, 1, 1}},
        {"eight-pixel steps do not skip a change", {{8, 0}, {9, 0}, {31, 0}}, {0, 0, kW, 1}, {8, 0, 24, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> now(static_cast<size_t>(kW * kH), 0x00336699u), was(static_cast<size_t>((kW + 3) * kH), 0x00336699u);
        for (auto [x, y] : c.changed) now[static_cast<size_t>(y * kW + x)] = 0x00ffffffu;
        Box got = ChangedBox(now.data(), kW * 4, was.data(), (kW + 3) * 4, c.asked);
        // Copying as it compares finds the same box and leaves the mirror showing the rectangle
        // asked as it is now, and the rest as it was.
        std::vector<uint32_t> mirror = was;
        Box copied = CopyChanged(now.data(), kW * 4, mirror.data(), (kW + 3) * 4, c.asked);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= c.asked.x && x < c.asked.x + c.asked.w && y >= c.asked.y && y < c.asked.y + c.asked.h;
                ASSERT_EQ(mirror[static_cast<size_t>(y * (kW + 3) + x)], inside ? now[static_cast<size_t>(y * kW + x)] : was[static_cast<size_t>(y * (kW + 3) + x)])
                    << x << "," << y;
            }
        for (const Box& b : {got, copied}) {
            if (c.expect.w == 0) {
                EXPECT_TRUE(b.w <= 0 || b.h <= 0);
                continue;
            }
            EXPECT_EQ(b.x, c.expect.x);
            EXPECT_EQ(b.y, c.expect.y);
            EXPECT_EQ(b.w, c.expect.w);
            EXPECT_EQ(b.h, c.expect.h);
        }
    }
}
#endif
