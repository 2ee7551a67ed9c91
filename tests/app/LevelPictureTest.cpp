// Pictures of a solved level of each geometry, drawn by the game's renderer, against the
// reference pictures next to this file: the tiles must meet without gaps or overlaps and the
// pieces cover their cells. Set TESSERA_UPDATE_REFERENCES=1 to write new references after a
// deliberate change of the art (and look at them before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "PngReader.h"
#include "app/art/LevelPicture.h"

namespace {

struct Level {
    const char* name;
    const char* text;
};

const Level kLevels[] = {
    {"square", "0,0,true,4,5, 2,2,3,3,3, 2,4,4,3,1, 5,5,4,6,6, 0,5,7,7,6"},
    {"triangle", "0,1,true,3,7, 2,2,2,3,3,3,4, 5,2,6,6,3,4,4, 5,5,6,7,7,7,4"},
    {"hexagonVertical", "0,2,false,4,4, 2,2,3,3, 2,4,4,3, 5,4,6,6, 5,5,1,6"},
    {"hexagonHorizontal", "0,2,true,4,4, 2,2,3,3, 2,4,4,3, 5,4,6,6, 5,5,1,6"},
    {"isosceles", "0,3,true,3,6, 2,2,3,3,4,4, 2,5,5,3,4,6, 7,7,5,6,6,6"},
    {"diamond", "0,4,true,4,6, 2,2,3,3,4,4, 2,5,5,3,4,6, 7,7,5,6,6,1, 7,8,8,8,0,0"},
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

class LevelPictureTest : public ::testing::TestWithParam<Level> {};

TEST_P(LevelPictureTest, SolvedPictureMatchesTheReference) {
    if (!level_picture::Available()) GTEST_SKIP() << "built without a renderer";
    const Level& level = GetParam();
    namespace fs = std::filesystem;
    const fs::path reference = fs::path(TESSERA_SOURCE_DIR) / "tests/app/reference" / (std::string(level.name) + ".png");
    const fs::path out = fs::temp_directory_path() / ("tessera-picture-" + std::to_string(::getpid()) + "-" + level.name + ".png");
    level_picture::Render(level.text, true, out.string());
    if (const char* update = std::getenv("TESSERA_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        fs::copy_file(out, reference, fs::copy_options::overwrite_existing);
        fs::remove(out);
        GTEST_SKIP() << "reference written: " << reference;
    }
    png_reader::Image got = png_reader::Read(out.string());
    fs::remove(out);
    png_reader::Image want = png_reader::Read(reference.string());
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    // Renderers may round the pixels along an edge differently, so pixels next to an edge of
    // the reference are left out; a changed tile, a gap or an offset still shows as clearly
    // different pixels in the flat inside of tiles and background.
    auto near = [](const uint8_t* a, const uint8_t* b) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(a[k]) - int(b[k])) > 24) return false;
        return true;
    };
    size_t off = 0;
    for (int y = 1; y + 1 < want.height; ++y)
        for (int x = 1; x + 1 < want.width; ++x) {
            const uint8_t* w = want.At(x, y);
            bool flat = true;
            for (int dy = -1; dy <= 1 && flat; ++dy)
                for (int dx = -1; dx <= 1 && flat; ++dx) flat = near(w, want.At(x + dx, y + dy));
            if (flat && !near(got.At(x, y), w)) ++off;
        }
    EXPECT_LE(off, static_cast<size_t>(got.width) * got.height / 1000) << off << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(EveryGeometry, LevelPictureTest, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& i) { return std::string(i.param.name); });

TEST(LevelPictureTest, RefusedLevelsRaiseTheirErrors) {
    if (!level_picture::Available()) GTEST_SKIP() << "built without a renderer";
    const std::string out = (std::filesystem::temp_directory_path() / (std::string("tessera-picture-refused-") + std::to_string(::getpid()) + ".png")).string();
    EXPECT_THROW(level_picture::Render("0,6,true,1,1,2", false, out), std::invalid_argument);
    EXPECT_THROW(level_picture::Render("0,0,true,2,2,2", false, out), std::out_of_range);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(LevelPictureTest, CurvesDrawABarPerLevelOnOneScale) {
    if (!level_picture::Available()) GTEST_SKIP() << "built without a renderer";
    namespace fs = std::filesystem;
    const fs::path out = fs::temp_directory_path() / ("tessera-curves-" + std::to_string(::getpid()) + ".png");
    level_picture::RenderCurves({{"a", {2, 4, 8}, {0, 0, 1}}, {"b", {8}, {0}}}, out.string());
    png_reader::Image got = png_reader::Read(out.string());
    fs::remove(out);
    ASSERT_EQ(got.width, 750);
    ASSERT_EQ(got.height, 1334);
    // Bands of 627 units from 40 below the top; each bar stands on its band's axis. The
    // highest bar of the first band reaches its top, the first bar a quarter of that.
    auto coloured = [&](int x, int y) {
        const uint8_t* p = got.At(x, got.height - 1 - y);  // rows of the file run top down
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
    };
    const int base = 1334 - 40 - 627;
    EXPECT_TRUE(coloured(600, base + 500));
    EXPECT_FALSE(coloured(150, base + 300));
    EXPECT_TRUE(coloured(150, base + 100));
}

}  // namespace
